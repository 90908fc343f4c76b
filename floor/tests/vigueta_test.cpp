// Tests of the joist record: kind codes of multiple joists, solid lengths
// in their 16-bit millimetres, the points it keeps, and the hollow-core
// panel check.
#include "vigueta.h"

#include <gtest/gtest.h>

#include <string>

#include "prueba_informes.h"
#include "prueba_planta.h"

namespace {

class Vigueta : public PruebaPlanta {};

vigueta_t *Con(char id)
{
    vigueta_t d{};
    d.vt_id = id;
    return vt_crea(&d);
}

TEST_F(Vigueta, CodigosDeViguetasMultiples)
{
    struct Caso {
        char id;
        int dobles;
        bool doble;
    } casos[] = {{1, 0, false}, {2, 0, true}, {5, 0, false}, {6, 1, false}, {7, 2, false},
                 {'8', '8' - 5, false}, {-3, 0, false}};
    for (const Caso &c : casos) {
        vigueta_t *vt = Con(c.id);
        EXPECT_EQ(vt_num_dobles(vt), c.dobles) << (int)c.id;
        EXPECT_EQ(vt_es_doble(vt) != 0, c.doble) << (int)c.id;
        vt_libera(vt);
    }
}

// Solid lengths: half away from zero to mm, 0 below 5 cm when read for the
// joist layout, and held at 32.767 m with a report beyond it.
TEST_F(Vigueta, LongitudesMacizas)
{
    struct Caso {
        double m;
        int16_t mm;
        double leido;
        bool informe;
    } casos[] = {
        {0.0125, 13, 0.0, false}, {0.0124, 12, 0.0, false}, {0.049, 49, 0.0, false},
        {0.050, 50, 0.05, false}, {1.2345, 1235, 1.235, false}, {32.767, 32767, 32.767, false},
        {40.0, 32767, 32.767, true},
    };
    for (const Caso &c : casos) {
        vigueta_t *vt = Con(1);
        auto cajas = prueba_informes([&] { vt_asigna_longitudes(c.m, 0.3, vt); });
        EXPECT_EQ(vt->longOrg, c.mm) << c.m;
        EXPECT_EQ(vt->longExt, 300);
        EXPECT_EQ(!cajas.empty(), c.informe) << c.m;
        double o = -1, e = -1;
        vt_longitudes(&o, &e, vt);
        EXPECT_DOUBLE_EQ(o, c.leido) << c.m;
        EXPECT_DOUBLE_EQ(e, 0.3);
        vt_libera(vt);
    }
    vigueta_t *vt = Con(VTLINEAIGUSL);
    auto cajas = prueba_informes([&] { vt_longitudes(NULL, NULL, vt); });
    EXPECT_EQ(cajas.size(), 1u);
    vt_libera(vt);
}

// Codes '7' and ':' leave both points to the caller; any other frees them
// (the leak check of the run sees either fault).
TEST_F(Vigueta, PuntosDeLaCreacion)
{
    for (char id : {'7', ':'}) {
        punto_t *o = p_crea(1, 2), *e = p_crea(3, 4);
        vigueta_t *vt = vt_crea(o, e, id);
        EXPECT_EQ(vt_punto_extremo(vt)->y, 4.0);
        EXPECT_EQ(o->x, 1.0);
        p_libera(o);
        p_libera(e);
        vt_libera(vt);
    }
    vigueta_t *vt = vt_crea(p_crea(1, 2), p_crea(3, 4), '8');
    EXPECT_EQ(vt_punto_origen(vt)->x, 1.0);
    EXPECT_EQ(vt_momento(vt), 0);
    EXPECT_EQ(vt_asigna_momento(-12, vt), 0);
    EXPECT_EQ(vt_asigna_momento(5, vt), -12);
    vt_asigna_cortantes(-4, 9, vt);
    int16_t co, ce;
    vt_cortantes(&co, &ce, vt);
    EXPECT_EQ(co, -4);
    EXPECT_EQ(ce, 9);
    vigueta_t *c = vt_copia(vt);
    EXPECT_EQ(c->valor[1], vt->valor[1]);
    vt_libera(c);
    vt_libera(vt);
}

// A run of pieces with the hollow-core panel on both sides longer than
// 0.3 m fails the check; the same pieces split by a boundary piece pass.
TEST_F(Vigueta, TramoInteriorDeUnaAlveoplaca)
{
    planta();
    apoyo_t *a = apoyo(APO_VIGA, 0, 0), *b = apoyo(APO_VIGA, 0.2, 0), *c = apoyo(APO_VIGA, 0.4, 0),
            *d = apoyo(APO_VIGA, 0.6, 0), *e = apoyo(APO_VIGA, 0.8, 0);
    viga_t *v = viga(VPLANA, 0.0, {a, b, c, d, e});
    trozo_viga_t *t[4];
    for (int i = 0; i < 4; i++) t[i] = vi_trozo_viga((uint16_t)i, v);
    panyo_t *pa = panyo(PANYO_ALVEOPLACA, {{t[0], LADO_TRV_IZQ}, {t[0], LADO_TRV_DER}, {t[1], LADO_TRV_IZQ},
                                           {t[1], LADO_TRV_DER}, {t[2], LADO_TRV_IZQ}, {t[3], LADO_TRV_IZQ}});
    EXPECT_TRUE(pa_tramo_interior_mayor(pa, 0.3));
    EXPECT_FALSE(pa_tramo_interior_mayor(pa, 0.4));
    prueba_alveoplaca(pa);
    EXPECT_FALSE(pa_alveoplaca_aceptable(pa));
    // The second interior piece moved to the end, after the boundary piece.
    trozo_viga_t *tmp = pa->trozos_viga[1];
    pa->trozos_viga[1] = pa->trozos_viga[2];
    pa->trozos_viga[2] = tmp;
    EXPECT_FALSE(pa_tramo_interior_mayor(pa, 0.3));
    EXPECT_TRUE(pa_alveoplaca_aceptable(pa));
    prueba_alveoplaca(pa)->comprobar_panyo = FALSO;
    EXPECT_FALSE(pa_alveoplaca_aceptable(pa));
}

}   // namespace
