// Tests of the release of a beam alignment's reinforcement.
#include <gtest/gtest.h>
#include <malloc.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

#include "armvialn.h"
#include "prueba_informes.h"
#include "velkspy.h"

template <typename T> static T *nuevo() { return (T *)mem_calloc(1, sizeof(T)); }

// Whether the block at p went back to the allocator: poisoned under the
// address sanitizer; otherwise the heap in use is compared as a whole.
#if defined(__SANITIZE_ADDRESS__)
static bool liberado(const void *p) { return __asan_address_is_poisoned(p) != 0; }
#endif

// Every bar of the four lists, every record of the fifth with its arrays
// (some missing), then the record itself go back to the allocator.
TEST(ArmadoAlineacion, LiberaTodo)
{
    const size_t antes = mallinfo2().uordblks;
    std::vector<const void *> bloques;
    armado_t *a = nuevo<armado_t>();
    bloques.push_back(a);
    for (int l = 0; l < 4; l++)
        for (int i = 0; i < l + 1; i++) {
            rvi_t *r = nuevo<rvi_t>();
            r->sig = a->barras[l];
            a->barras[l] = r;
            bloques.push_back(r);
        }
    for (int i = 0; i < 3; i++) {
        arv_elemento_t *e = nuevo<arv_elemento_t>();
        for (int k = 0; k < 4; k++)
            if ((k + i) % 2 == 0) bloques.push_back(e->arrays[k] = mem_calloc(8, 1));
        e->sig = a->elementos;
        a->elementos = e;
        bloques.push_back(e);
    }
    ASSERT_EQ(bloques.size(), 1u + 10u + 3u + 6u);
    arv_libera(a);
#if defined(__SANITIZE_ADDRESS__)
    for (size_t i = 0; i < bloques.size(); i++) EXPECT_TRUE(liberado(bloques[i])) << "bloque " << i;
    (void)antes;
#else
    bloques.clear();
    bloques.shrink_to_fit();
    EXPECT_EQ(mallinfo2().uordblks, antes);
#endif
}

TEST(ArmadoAlineacion, CadaRegistroDevuelveSuSiguiente)
{
    rvi_t *b = nuevo<rvi_t>(), *r = nuevo<rvi_t>();
    r->sig = b;
    EXPECT_EQ(rvi_libera(r), b);
    EXPECT_EQ(rvi_libera(b), nullptr);
    arv_elemento_t *f = nuevo<arv_elemento_t>(), *e = nuevo<arv_elemento_t>();
    e->sig = f;
    e->arrays[2] = mem_calloc(4, 1);
    EXPECT_EQ(arv_libera_elemento(e), f);
    EXPECT_EQ(arv_libera_elemento(f), nullptr);
}

class ArmadoCatalogo : public PruebaCatalogoActual {};

TEST_F(ArmadoCatalogo, RegistrosNulos)
{
    auto cajas = prueba_informes([] {
        arv_libera(NULL);
        EXPECT_EQ(rvi_libera(NULL), nullptr);
    });
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_NE(cajas[0].find("(armado) != NULL"), std::string::npos);
    EXPECT_NE(cajas[1].find("(rvi) != NULL"), std::string::npos);
}
