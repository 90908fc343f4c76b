// Tests of the job's points at exact coordinates: an existing point of the
// kind is reused, another kind or position makes a new one, and the index
// a reader uses gives the very points the plain lookups give.
#include "sdpilar.h"

#include <gtest/gtest.h>

#include "cotas.h"
#include "obra.h"
#include "prueba_grupos_obra.h"
#include "prueba_obra.h"

namespace {

class Sdpilar : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, CIERTO);
        prueba_grupo_de_plantas(&o, 1);
    }
    void TearDown() override
    {
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o{};
};

TEST_F(Sdpilar, ElIndiceDaLosMismosPuntosQueLasBusquedas)
{
    const uint16_t a = sdpilar_punto_xy(&o, 1.0, 2.0), h = sdpilar_punto_h(&o, 2.0), v = sdpilar_punto_v(&o, 1.0);
    EXPECT_EQ(o.puntos->PunBase.numero, 3);   // one of each kind at the same place
    EXPECT_EQ(sdpilar_punto_xy(&o, 1.0, 2.0), a);
    EXPECT_EQ(sdpilar_punto_xy(&o, -0.0, 0.0), sdpilar_punto_xy(&o, 0.0, -0.0));   // -0 is 0
    const uint16_t n = o.puntos->PunBase.numero;
    sdpilar_indice_t *ind = sdpilar_crea_indice(&o);
    EXPECT_EQ(sdpilar_punto_xy_indice(&o, ind, 1.0, 2.0), a);
    EXPECT_EQ(sdpilar_punto_h_indice(&o, ind, 2.0), h);
    EXPECT_EQ(sdpilar_punto_v_indice(&o, ind, 1.0), v);
    const uint16_t cero = sdpilar_punto_xy_indice(&o, ind, 0.0, 0.0);
    EXPECT_EQ(sdpilar_punto_xy(&o, 0.0, 0.0), cero);
    EXPECT_EQ(o.puntos->PunBase.numero, n);
    const uint16_t b = sdpilar_punto_xy_indice(&o, ind, 3.0, 4.0);   // new, then found
    EXPECT_EQ(o.puntos->PunBase.numero, n + 1);
    EXPECT_EQ(sdpilar_punto_xy_indice(&o, ind, 3.0, 4.0), b);
    EXPECT_EQ(sdpilar_punto_xy(&o, 3.0, 4.0), b);
    const uint16_t h4 = sdpilar_punto_h_indice(&o, ind, 4.0);
    EXPECT_EQ(sdpilar_punto_h(&o, 4.0), h4);
    sdpilar_libera_indice(ind);
    EXPECT_EQ(sdpilar_punto_xy_indice(&o, NULL, 3.0, 4.0), b);   // no index: the plain lookup
}

}  // namespace
