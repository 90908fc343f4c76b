// The column measurement over the column drawings' groups and bar lists:
// the per-floor bar weights of a job of two equal columns against the hand
// sum of bars x lengths x the bar tables' weights, with the waste, and the
// groups the measurement sees.
#include "dibcpumed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>

#include "obramat.h"
#include "obtramo.h"
#include "planos.h"
#include "tablas.h"
#include "prueba_obra.h"
#include "prueba_pilares_dibujo.h"

namespace {

// Weight (kg, to 0.01) of n bars of cm centimetres of diameter d mm, at
// 7.85 t/m3, as the listing rounds each row.
double kg(double n, double cm, double d)
{
    const double area = 3.14159265358979 * d * d / 4.0 / 1e6;
    return std::floor(n * cm * area * 7.85 * 10.0 * 100.0 + 0.5) / 100.0;
}

class MedicionPilares : public PruebaObra {
protected:
    void SetUp() override
    {
        PruebaObra::SetUp();
        obra_crea(&o, CIERTO, FALSO);
        for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&o, 1);
        prueba_pilar_en_grupos(&o, "P1", 0, 4, 0.0, 0.0);
        prueba_pilar_en_grupos(&o, "P4", 0, 4, 5.0, 0.0);
        for (uint16_t i = 0; i < 2; i++) {
            prueba_dib_zonas(&o, i);
            prueba_dib_seccion_rect(&o, i, 0.40, 0.40);
            prueba_dib_resultados_rect(&o, i, prueba_dib_armado_p1(), CIERTO);
        }
        o.con_resultados = CIERTO;
        const lstmedpl_servicios_t s = dibcpumed_servicios();
        lstmedpl_registra_servicios(&s);
    }
    void TearDown() override
    {
        lstmedpl_registra_servicios(NULL);
        obra_libera_resultados_pilares_y_pantallas(&o);
        obra_libera(&o);
        PruebaObra::TearDown();
    }
    obra_t o{};
};

TEST_F(MedicionPilares, PesosPorPlantaAMano)
{
    // The job: tie cover 2 cm, bar-length step 0.05, ties also in the slab,
    // no head or foot zones (the series: 20, 16 and 8 mm at indices 6, 5, 1).
    const opcPil_t *op = o.datosRes.opcPil;
    ASSERT_DOUBLE_EQ(op->recubrimiento_geometrico_estribos, 2.0);
    ASSERT_DOUBLE_EQ(op->redondeo_longitud_barras, 0.05);
    ASSERT_TRUE(op->estribos_en_forjado);
    ASSERT_FALSE(op->refuerzo_estribos_cabeza || op->refuerzo_estribos_pie);
    ASSERT_DOUBLE_EQ(obra_diametros_barras_pilares(&o)->diam[6].diametro_mm, 20.0);
    ASSERT_DOUBLE_EQ(obra_diametros_estr_pilares(&o)->diam[1].diametro_mm, 8.0);
    // One piece from 0 to 12.00 (the column's top), lap 0.40 at the top:
    // bars up(12.00 + 0.40) = 12.40 m.  Ties over 11.70 + the 0.30 slab =
    // 12.00 at 0.20: 60 - 1 + 2 = 61 positions.  Closed tie on the corners:
    // 0.40 - 2 (0.02 + 0.008 + 0.010) = 0.324 + (20 + 8) / 1000 = 0.352 ->
    // 0.35 a side, 4 x 0.35 + 2 x 0.020 + 2 x 0.05 = 1.54 m; leg between the
    // 16 mm bars: 0.40 - 2 (0.02 + 0.008 + 0.008) = 0.328 + 0.024 = 0.352 ->
    // 0.35, 0.35 + 2 x 0.032 + 0.10 = 0.514 -> 51 cm.
    // Each diameter's total of both columns with the 10 % waste, to 1 kg.
    auto total = [](double una) { return std::floor(2 * una * 1.10 + 0.5); };
    const double esperado =
        total(kg(4, 1240, 20)) + total(kg(4, 1240, 16)) + total(kg(61, 154, 8) + kg(61, 51, 8));   // 269 + 172 + 109
    lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, BATCH_COMPONER);
    ASSERT_NE(r, nullptr);
    for (int p = 0; p < 3; p++) EXPECT_NEAR(r[p].peso_barras, 0.0, 1e-9) << p;
    // Both columns, one group, at the floor of the piece's top.
    EXPECT_NEAR(r[3].peso_barras, esperado, 1e-9);
    EXPECT_NEAR(esperado, 550.0, 1e-9);
    mem_free(r);
}

TEST_F(MedicionPilares, SinDisposicionGuardadaNoSeEscribeLaObra)
{
    // No stored tie arrangement: measured with the design's own, the job
    // left as it was.
    for (uint16_t i = 0; i < 2; i++) {
        pilar_t *p = &o.pilar[i];
        for (uint16_t t = 0; t < obtramo_num_tramos(p); t++) {
            tramo_result_t *r = obtramo_resultado(p, t);
            tabla_libera_disp_cercos(r->rr.disp_cercos);
            r->rr.disp_cercos = NULL;
        }
    }
    lstmedpl_planta_t *r = lstmedpl_resumen_plantas(&o, BATCH_COMPONER);
    ASSERT_NE(r, nullptr);
    for (uint16_t i = 0; i < 2; i++)
        for (uint16_t t = 0; t < obtramo_num_tramos(&o.pilar[i]); t++)
            EXPECT_EQ(obtramo_resultado(&o.pilar[i], t)->rr.disp_cercos, nullptr);
    // The bars alone weigh 269 + 172 kg: the ties are there too.
    EXPECT_GT(r[3].peso_barras, 269.0 + 172.0);
    mem_free(r);
}

// A column on a transfer 0.60 deep: its starter bars anchored with the
// job's foundation cover and the 0.30 foot.
class MedicionArranques : public PruebaObra {};

TEST_F(MedicionArranques, BarrasDeEsperaConElAnclajeDeLaObra)
{
    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    for (int g = 0; g < 4; g++) prueba_grupo_de_plantas(&o, 1);
    const uint16_t i = prueba_pilar_en_grupos(&o, "P6", 1, 4, 0.0, 0.0);   // on a transfer at floor 1's level
    prueba_dib_zonas(&o, i);
    prueba_dib_seccion_rect(&o, i, 0.40, 0.40);
    pilar_t *p = &o.pilar[i];
    p->cota_inf_apoyo_gpi = -0.60;   // the support 0.60 deep under its base
    prueba_dib_resultados_rect(&o, i, prueba_dib_armado_p1(), CIERTO);
    prueba_dib_rect(&p->result->arranque, prueba_rect_t{6, 2, 5, 2, 5, 1, 0.20, 0.50}, FALSO);
    o.con_resultados = CIERTO;
    ASSERT_NE(o.datosRes.opcVigas, nullptr);
    o.datosRes.opcVigas->recubrimiento_cimentacion[1] = 5.0;   // cm
    const lstmedpl_servicios_t s = dibcpumed_servicios();
    uint16_t n = 0;
    pildib_grupo_t *g = NULL;
    s.agrupa_pilares(&n, &g, &o, 1, 4, BATCH_COMPONER);
    ASSERT_EQ(n, 1);
    pildib_barras_t *l = s.crea_barras();
    s.barras_verticales(l, &o, &g[0], 0, 0.0);
    uint32_t nb = 0;
    lstmedpl_barra_t *t = s.tabla_barras(l, &nb);
    // Depth 0.60, lap 0.50, cover 0.05, foot 0.30: 0.55 + 0.30 + 0.50 =
    // 1.35 m (a whole step of 0.05): 4 corner bars of 20 mm and 4 face bars
    // of 16 mm.
    int esperas = 0;
    for (uint32_t k = 0; k < nb; k++)
        if (t[k].tipo == 7) {
            esperas += t[k].numero;
            EXPECT_EQ(t[k].longitud[0], 135);
            EXPECT_TRUE(t[k].codigo == lstmedpl_codigo(0, 6) || t[k].codigo == lstmedpl_codigo(0, 5));
        }
    EXPECT_EQ(esperas, 8);
    mem_free(t);
    s.libera_barras(l);
    s.libera_grupos(n, g);
    obra_libera_resultados_pilares_y_pantallas(&o);
    obra_libera(&o);
}

// The fixture's narrowing column P3 (0.50 on floors 1-2, 0.40 above, a
// 0.30 slab): the corners pass (0.05 offset over 0.30 is within the job's
// ratio 0.4); the bottom X face passes none and adds one, so its bar stops
// hooked and a transition bar starts at the slab.
TEST_F(MedicionArranques, PilarQueEstrechaEnLaPlanta3)
{
    obra_t o{};
    obra_crea(&o, CIERTO, FALSO);
    const prueba_pilares_dibujo_t f = prueba_pilares_dibujo(&o);
    pilar_t *p3 = &o.pilar[f.p3];
    tramo_result_t *r = obtramo_resultado(p3, 1);   // the top span of floor 2
    ASSERT_TRUE(r->rr.armadura_transicion);
    r->rr.transCaraXInf = transicion_cara_t{0, 1};
    ASSERT_DOUBLE_EQ(o.datosRes.opcPil->rel_max_delta_h_transicion, 0.4);
    const lstmedpl_servicios_t s = dibcpumed_servicios();
    uint16_t n = 0;
    pildib_grupo_t *g = NULL;
    s.agrupa_pilares(&n, &g, &o, 1, 2, BATCH_COMPONER);
    const pildib_grupo_t *abajo = NULL;
    for (uint16_t k = 0; k < n; k++)
        if (g[k].es_pilar && g[k].indice[0] == f.p3) abajo = &g[k];
    ASSERT_NE(abajo, nullptr);
    pildib_barras_t *l = s.crea_barras();
    s.barras_verticales(l, &o, abajo, 0, 0.0);
    uint32_t nb = 0;
    lstmedpl_barra_t *t = s.tabla_barras(l, &nb);
    // h = 6.00 (floor 1's level to floor 3's), lap 0.40: straight up(6.40) =
    // 6.40; hooked s - canto = 0.10: up(6.10) = 6.10; transition h' = 0.70:
    // up(1.10) = 1.10.  4 corners + 4 face bars passing + 1 hooked + 1 added.
    std::map<std::pair<int, int>, int> cuenta;   // (kind, cm) -> bars
    for (uint32_t k = 0; k < nb; k++) cuenta[{t[k].tipo, t[k].longitud[0]}] += t[k].numero;
    EXPECT_EQ((cuenta[{0, 640}]), 7);
    EXPECT_EQ((cuenta[{5, 610}]), 1);
    EXPECT_EQ((cuenta[{6, 110}]), 1);
    EXPECT_EQ(cuenta.size(), 3u);
    mem_free(t);
    s.libera_barras(l);
    s.libera_grupos(n, g);
    obra_libera_resultados_pilares_y_pantallas(&o);
    obra_libera(&o);
}

TEST_F(MedicionPilares, GruposDeLaMedicion)
{
    uint16_t n = 0;
    pildib_grupo_t *g = NULL;
    dibcpumed_agrupa(&n, &g, &o, 1, 4, BATCH_COMPONER);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(g[0].numpil_o_pant, 2);
    ASSERT_EQ(g[0].numTramos, 1);
    EXPECT_EQ(g[0].tramo[0].plinic, 1);
    EXPECT_EQ(g[0].tramo[0].plfin, 4);
    // Per floor the clear height: 3.00 - 0.30.
    for (int f = 0; f < 4; f++) EXPECT_NEAR(g[0].tramo[0].z_arriba[f] - g[0].tramo[0].z_abajo[f], 2.70, 1e-9) << f;
    dibcpumed_libera_grupos(n, g);
}

}   // namespace

namespace {

TEST_F(MedicionPilares, TandasDeEstribosEntreForjados)
{
    // P1: four floors of 3 m, each span under a 0.30 slab.  Each span is a
    // run of its own; with the second floor's slab taken away the second
    // and third spans make one run; ties of another diameter on the third
    // span part them again.
    const pilar_t *p = &o.pilar[0];
    ASSERT_EQ(obtramo_num_tramos(p), 4);
    EXPECT_EQ(dibcpu_ultimo_tramo_igual(&o, p, 0, 3), 0);
    EXPECT_EQ(dibcpu_ultimo_tramo_igual(&o, p, 3, 3), 3);
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(p, 1, &ip, &tr);
    tramos_pilar_t *l = &o.pilar[0].planta[ip].tramos;
    l->tramo[tr].cota_inferior = l->tramo[tr].cota_superior;   // no slab above the second span
    EXPECT_EQ(dibcpu_ultimo_tramo_igual(&o, p, 1, 3), 2);
    EXPECT_EQ(dibcpu_ultimo_tramo_igual(&o, p, 0, 3), 0);
    // the run's ties over 2.70 + 3.00 + the 0.30 slab = 6.00 at 0.20 (ties in
    // the slab, no head or foot zones): 30 - 1 + 2 = 31; with the first run
    // (3.00: 16, its top tie the next run's first: 15) and the last (16):
    // 15 + 31 - 1 + 16 = 61, as when every floor had its slab
    pildib_grupo_t *g = NULL;
    uint16_t n = 0;
    dibcpumed_agrupa(&n, &g, &o, 4, 4, BATCH_COMPONER);
    ASSERT_GE(n, 1);
    std::vector<dibcpumed_tanda_t> v;
    ASSERT_TRUE(dibcpumed_tandas(&o, &g[0], 0, &v));
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[1].primero, 1);
    EXPECT_EQ(v[1].ultimo, 2);
    EXPECT_NEAR(v[1].sofito - v[1].pie, 5.70, 1e-9);
    EXPECT_EQ(dibcpu_num_estribos(&v[0].zonas), 15u);
    EXPECT_EQ(dibcpu_num_estribos(&v[1].zonas), 30u);
    EXPECT_EQ(dibcpu_num_estribos(&v[2].zonas), 16u);
    ind_diam_sep_t z{};
    ASSERT_TRUE(dibcpumed_zonas(&o, &g[0], 0, &z));
    EXPECT_EQ(dibcpu_num_estribos(&z), 61u);
    // ties of another diameter on the third span: a run of their own
    tramo_result_t *r = obtramo_resultado(&o.pilar[0], 2);
    r->rr.estrR.indDiam = 2;
    EXPECT_EQ(dibcpu_ultimo_tramo_igual(&o, p, 1, 3), 1);
    dibcpumed_libera_grupos(n, g);
}

}   // namespace
