// The walk of a floor's beam alignment, which the beam lines follow so
// that an alignment walked against +x still has its frame in its order.
#include <gtest/gtest.h>

#include <initializer_list>

#include "aliviga.h"
#include "alivigas.h"
#include "kiralv.h"
#include "kirpost.h"
#include "prueba_planta.h"

namespace {

class Sentido : public PruebaPlanta {
protected:
    void SetUp() override
    {
        PruebaPlanta::SetUp();
        planta();
        // beams along x: A from 0 to 5, B from 5 to 10, C drawn from 15 back to 10
        apoyo_t *a0 = apoyo(APO_NADA, 0, 0), *a5 = apoyo(APO_VIGA, 5, 0), *a10 = apoyo(APO_VIGA, 10, 0);
        viga(VPLANA, 0.3, {a0, a5});
        viga(VPLANA, 0.3, {a5, a10});
        viga(VPLANA, 0.3, {apoyo(APO_NADA, 15, 0), a10});
    }
    // An alignment of the floor's beams at positions pos (1-based), in that order.
    static aliviga_t *alineacion(std::initializer_list<int> pos)
    {
        aliviga_t *a = alvi_crea(CIERTO);
        for (int p : pos) alvi_anyade_posicion((uint16_t)p, a, CIERTO);
        return a;
    }
};

TEST_F(Sentido, ElRecorridoVaDeLaPrimeraVigaALaUltima)
{
    const struct {
        const char *nombre;
        std::initializer_list<int> vigas;
        double xa, xb;
    } casos[] = {
        {"two beams along +x", {1, 2}, 0., 10.},
        {"the same beams from the last", {2, 1}, 10., 0.},
        {"a beam alone: its own direction", {1}, 0., 5.},
        {"a beam alone drawn backwards", {3}, 15., 10.},
        {"three beams, the last drawn backwards", {1, 2, 3}, 0., 15.},
        {"from the beam drawn backwards", {3, 2, 1}, 15., 0.},
    };
    for (const auto &k : casos) {
        SCOPED_TRACE(k.nombre);
        aliviga_t *a = alineacion(k.vigas);
        kir_sentido_t s{};
        ASSERT_TRUE(kir_sentido_alineacion(a, pl_, 2, &s));
        EXPECT_EQ(s.grupo, 2);
        EXPECT_DOUBLE_EQ(s.xa, k.xa);
        EXPECT_DOUBLE_EQ(s.xb, k.xb);
        EXPECT_DOUBLE_EQ(s.ya, 0.);
        EXPECT_DOUBLE_EQ(s.yb, 0.);
        alvi_libera(a);
    }
    aliviga_t *vacia = alvi_crea(CIERTO);
    kir_sentido_t s{};
    EXPECT_FALSE(kir_sentido_alineacion(vacia, pl_, 1, &s));
    alvi_libera(vacia);
}

}  // namespace
