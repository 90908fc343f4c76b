// Tests of the section at a column's base: the plate type of every admitted
// profile and member type, and the section rectangles of the I, the T, the
// channel, the haunched I and the channel pairs, by hand from the profile
// dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "array.h"
#include "cartela.h"
#include "defperf.h"
#include "metalrec.h"
#include "perdefec.h"
#include "plataban.h"
#include "placas_prueba.h"
#include "rigalma.h"
#include "pzmetdef.h"
#include "pzmetstr.h"
#include "rectng.h"
#include "separvar.h"
#include "serperf.h"
#include "soldlong.h"

namespace {

struct Dim {
    double h, b, tw, tf;
};

// A series of one profile of type tipo with the dimensions given (the box
// takes them as its vertical depth, horizontal width and wall thicknesses).
struct Series {
    array_t *a = arr_Crear(0, elem_PUNTERO, 0);
    void anyade(uint16_t tipo, Dim d)
    {
        serie_t *s = serperf_crea("P", "", tipo);
        array_t *datos = NULL, *def = NULL;
        perdefec_perfil_por_defecto(tipo, &datos, &def);
        const int tipos[4] = {DATPERF_CANTO, DATPERF_ANCHO_ALA, DATPERF_ESPESOR_ALMA, DATPERF_ESPESOR_ALA};
        const int cajon[4] = {DATPERF_CANTO_VERTICAL, DATPERF_ANCHO_HORIZONTAL, 28, 29};
        const double v[4] = {d.h, d.b, d.tw, d.tf};
        for (int k = 0; k < 4; k++)
            arr_SetDouble(datos, defperf_indice_tipo_dato_real(tipo, tipo == DEFPERF_CAJON_ARMADO ? cajon[k] : tipos[k]),
                          v[k]);
        serperf_anyade_perfil(s, "P", datos, def);
        arr_Destruir(datos);
        if (def != NULL) arr_Destruir(def);
        arr_AnyadirPuntero(a, s);
    }
    ~Series() { serperf_libera_series(&a); }
};

struct Rect {
    double ox, oy, ex, ey;
};

std::vector<Rect> rectangulos(array_t *r)
{
    std::vector<Rect> v;
    for (uint32_t i = 0; i < arr_GetNumElementos(r); i++) {
        Rect q;
        rec_GetLimites((const limites_t *)arr_GetPuntero(r, i), &q.ox, &q.oy, &q.ex, &q.ey);
        v.push_back(q);
    }
    arr_DestruirPunteros(r, rec_LiberaDato);
    return v;
}

void iguales(const std::vector<Rect> &v, std::initializer_list<Rect> esperados)
{
    ASSERT_EQ(v.size(), esperados.size());
    size_t i = 0;
    for (const Rect &e : esperados) {
        EXPECT_NEAR(v[i].ox, e.ox, 1e-12) << i;
        EXPECT_NEAR(v[i].oy, e.oy, 1e-12) << i;
        EXPECT_NEAR(v[i].ex, e.ex, 1e-12) << i;
        EXPECT_NEAR(v[i].ey, e.ey, 1e-12) << i;
        i++;
    }
}

class SeccionDeArranque : public MaterialesPlacas {
protected:
    Series series;
    std::vector<miembro_metalico_t *> piezas;
    const double L = 10.;
    // The member on series i.
    miembro_metalico_t *pieza(uint16_t tipo_pieza, uint16_t i, cartelas_t *c = NULL, separacion_t *s = NULL,
                              soldadura_t *w = NULL, platabanda_t *p = NULL, rigidizadores_t *r = NULL)
    {
        // the plain attributes the pair carries: no web stiffeners, a continuous weld
        BOOL con_rigid = FALSO, con_sold = FALSO;
        pzmetdef_atributos(((const serie_t *)arr_GetPuntero(series.a, i))->tipo_perfil, tipo_pieza, NULL, NULL,
                           NULL, NULL, &con_rigid, &con_sold, NULL, NULL, NULL, NULL, NULL);
        if (con_rigid && r == NULL) r = rigalma_crea(FALSO, 0.);
        if (con_sold && w == NULL) w = soldlong_crea(CIERTO);
        miembro_metalico_t *m = pzmetstr_crea_de_series(tipo_pieza, series.a, i, 0, c, NULL, s, r, w, p, NULL,
                                                        NULL, NULL, NULL);
        piezas.push_back(m);
        return m;
    }
    void TearDown() override
    {
        for (miembro_metalico_t *m : piezas) pzmetstr_libera(m);
        MaterialesPlacas::TearDown();
    }
};

TEST_F(SeccionDeArranque, PerfilEnDobleTe)
{
    series.anyade(DEFPERF_DOBLETE_LAMINADA, {0.30, 0.15, 0.007, 0.011});   // 0
    series.anyade(DEFPERF_DOBLETE_LAMINADA, {0.20, 0.60, 0.010, 0.020});   // 1
    // h - 2 tf = 0.278 > (0.15 - 0.007) / 2 = 0.0715: deep
    miembro_metalico_t *ipe = pieza(PIEZAMET_SIMPLE, 0);
    EXPECT_EQ(tipoancl_tipo_placa(ipe, series.a, CIERTO), 1);
    iguales(rectangulos(metalrec_rectangulos_perfil(ipe, series.a, CIERTO)),
            {{-0.0035, -0.139, 0.0035, 0.139}, {-0.075, -0.15, 0.075, -0.139}, {-0.075, 0.139, 0.075, 0.15}});
    // 0.16 is not above 0.295: wide
    EXPECT_EQ(tipoancl_tipo_placa(pieza(PIEZAMET_SIMPLE, 1), series.a, CIERTO), 2);
    // half the I as a T: depth 0.15, flange at the bottom
    miembro_metalico_t *t = pieza(PIEZAMET_MEDIO_PERFIL_EN_T, 0);
    EXPECT_EQ(tipoancl_tipo_placa(t, series.a, CIERTO), 0);
    iguales(rectangulos(metalrec_rectangulos_perfil(t, series.a, CIERTO)),
            {{-0.075, -0.075, 0.075, -0.064}, {-0.0035, -0.064, 0.0035, 0.075}});
}

TEST_F(SeccionDeArranque, DobleTeConCartelaInferior)
{
    series.anyade(DEFPERF_DOBLETE_LAMINADA, {0.30, 0.15, 0.007, 0.011});
    // a bottom haunch 1 m long at the start: at the start its depth is the
    // cut profile's, h - tf = 0.289; at the end there is none
    miembro_metalico_t *m = pieza(PIEZAMET_SIMPLE_CON_CARTELAS, 0, cartela_crea(0, 0, cartela_LONGITUD, 1.0, 0, 0, 0, 0, &L));
    EXPECT_EQ(tipoancl_tipo_placa(m, series.a, CIERTO), 1);
    // H = 0.30 + 0.289 = 0.589, all moved up by 0.15 + 0.289 - 0.2945 = 0.1445
    const double H = 0.589, d = 0.1445;
    iguales(rectangulos(metalrec_rectangulos_perfil(m, series.a, CIERTO)),
            {{-0.0035, -0.139 + d, 0.0035, 0.139 + d},
             {-0.075, -0.15 + d, 0.075, -0.139 + d},
             {-0.075, 0.139 + d, 0.075, 0.15 + d},
             {-0.075, -H / 2, 0.075, -H / 2 + 0.011},                // the haunch's flange
             {-0.0035, -H / 2 + 0.011, 0.0035, -H / 2 + 0.289}});   // and its web, up to the I
    // at the end: the plain I, centred
    iguales(rectangulos(metalrec_rectangulos_perfil(m, series.a, FALSO)),
            {{-0.0035, -0.139, 0.0035, 0.139}, {-0.075, -0.15, 0.075, -0.139}, {-0.075, 0.139, 0.075, 0.15}});
}

TEST_F(SeccionDeArranque, CanalesSolosYPareados)
{
    series.anyade(DEFPERF_CANAL_LAMINADA, {0.20, 0.08, 0.006, 0.011});
    // one channel: type 6, its web on the negative x side
    miembro_metalico_t *u = pieza(PIEZAMET_SIMPLE, 0);
    EXPECT_EQ(tipoancl_tipo_placa(u, series.a, CIERTO), 6);
    iguales(rectangulos(metalrec_rectangulos_perfil(u, series.a, CIERTO)),
            {{-0.04, -0.089, -0.034, 0.089}, {-0.04, -0.10, 0.04, -0.089}, {-0.04, 0.089, 0.04, 0.10}});
    // a welded box of two channels: 2 x 0.08 = 0.16 is not above 0.20: type 4;
    // four flanges, then the webs outside
    miembro_metalico_t *caja = pieza(PIEZAMET_DOBLE_EN_CAJON_SOLDADO, 0, NULL, NULL, soldlong_crea(CIERTO));
    EXPECT_EQ(tipoancl_tipo_placa(caja, series.a, CIERTO), 4);
    iguales(rectangulos(metalrec_rectangulos_perfil(caja, series.a, CIERTO)),
            {{-0.08, -0.10, 0.0, -0.089},
             {0.0, -0.10, 0.08, -0.089},
             {-0.08, 0.089, 0.0, 0.10},
             {0.0, 0.089, 0.08, 0.10},
             {-0.08, -0.089, -0.074, 0.089},
             {0.074, -0.089, 0.08, 0.089}});
    // closed by 0.008 plates 0.10 apart: 0.26 > 0.20, type 3; a box 0.26
    // wide whose flanges are the thicker of 0.011 and 0.008
    miembro_metalico_t *platab = pieza(PIEZAMET_DOBLE_EN_CAJON_CON_PLATABANDA, 0, NULL, separvar_crea(0.10, 0.10),
                                       soldlong_crea(CIERTO), plataban_crea(0.008));
    EXPECT_EQ(tipoancl_tipo_placa(platab, series.a, CIERTO), 3);
    iguales(rectangulos(metalrec_rectangulos_perfil(platab, series.a, CIERTO)),
            {{-0.13, -0.10, -0.124, 0.10},
             {0.124, -0.10, 0.13, 0.10},
             {-0.124, -0.10, 0.124, -0.089},
             {-0.124, 0.089, 0.124, 0.10}});
    // back to back, welded: h - 2 tf = 0.178 > b - tw = 0.074, type 1; the webs inside
    miembro_metalico_t *i = pieza(PIEZAMET_DOBLE_EN_I_SOLDADO, 0, NULL, NULL, soldlong_crea(CIERTO));
    EXPECT_EQ(tipoancl_tipo_placa(i, series.a, CIERTO), 1);
    const std::vector<Rect> r = rectangulos(metalrec_rectangulos_perfil(i, series.a, CIERTO));
    ASSERT_EQ(r.size(), 6u);
    EXPECT_NEAR(r[4].ox, -0.006, 1e-12);
    EXPECT_NEAR(r[4].ex, 0.0, 1e-12);
    EXPECT_NEAR(r[5].ox, 0.0, 1e-12);
    EXPECT_NEAR(r[5].ex, 0.006, 1e-12);
}

TEST_F(SeccionDeArranque, TiposDePlacaDeOtrosPerfiles)
{
    struct Caso {
        uint16_t tipo_perfil;
        Dim d;
        int tipo_placa;
    };
    const Caso casos[] = {
        {DEFPERF_DOBLETE_ARMADA, {0.40, 0.20, 0.008, 0.015}, 1},   // 0.37 > 0.096
        {DEFPERF_DOBLETE_ARMADA, {0.20, 0.50, 0.008, 0.015}, 2},   // 0.17 < 0.246
        {DEFPERF_CAJON_ARMADO, {0.30, 0.40, 0.010, 0.012}, 3},     // wider than deep
        {DEFPERF_CAJON_ARMADO, {0.40, 0.30, 0.010, 0.012}, 4},
        {DEFPERF_TE_LAMINADA, {0.10, 0.10, 0.008, 0.008}, 0},
    };
    for (const Caso &c : casos) series.anyade(c.tipo_perfil, c.d);
    for (uint16_t i = 0; i < std::size(casos); i++)
        EXPECT_EQ(tipoancl_tipo_placa(pieza(PIEZAMET_SIMPLE, i), series.a, CIERTO), casos[i].tipo_placa) << i;
    // the welded box: webs over the whole depth, flanges between them
    iguales(rectangulos(metalrec_rectangulos_perfil(piezas[2], series.a, CIERTO)),
            {{-0.20, -0.15, -0.19, 0.15}, {0.19, -0.15, 0.20, 0.15}, {-0.19, -0.15, 0.19, -0.138},
             {-0.19, 0.138, 0.19, 0.15}});
}

TEST_F(SeccionDeArranque, PerfilSinPlacaEsErrorInterno)
{
    series.anyade(DEFPERF_PLETINA_LAMINADA, {0.10, 0.01, 0.01, 0.01});
    miembro_metalico_t *m = pieza(PIEZAMET_SIMPLE, 0);
    ignora_informes(2);
    EXPECT_EQ(tipoancl_tipo_placa(m, series.a, CIERTO), -1);
    EXPECT_TRUE(rectangulos(metalrec_rectangulos_perfil(m, series.a, CIERTO)).empty());
}

}  // namespace
