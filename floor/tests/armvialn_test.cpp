// Tests of the release of a beam alignment's reinforcement.
#include <gtest/gtest.h>

#include "armvialn.h"
#include "prueba_informes.h"
#include "velkspy.h"

template <typename T> static T *nuevo() { return (T *)mem_calloc(1, sizeof(T)); }

// Every bar of the four lists, every record of the fifth with its arrays
// (some missing), then the record: nothing left behind (the leak check of
// the test run), in list order.
TEST(ArmadoAlineacion, LiberaTodo)
{
    armado_t *a = nuevo<armado_t>();
    for (int l = 0; l < 4; l++)
        for (int i = 0; i < l + 1; i++) {
            rvi_t *r = nuevo<rvi_t>();
            r->sig = a->barras[l];
            a->barras[l] = r;
        }
    for (int i = 0; i < 3; i++) {
        arv_elemento_t *e = nuevo<arv_elemento_t>();
        for (int k = 0; k < 4; k++)
            if ((k + i) % 2 == 0) e->arrays[k] = mem_calloc(8, 1);
        e->sig = a->elementos;
        a->elementos = e;
    }
    arv_libera(a);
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
