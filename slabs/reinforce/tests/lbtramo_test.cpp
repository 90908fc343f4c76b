// The bars of one stretch laid around its maxima, on laws written byte by
// byte from a table of points and on the installed EHE-08 materials:
// HA-25 (index 0), B 500 S (1) on both faces, bars of 12 mm (series index
// 3), a solid slab 0.20 m deep, no base, no shift of the law.
//
// By hand, EHE-08 69.5.1.2 for a 12 mm bar of B 500 S in HA-25, position I:
//   lb = max(1.5 x 12^2, 500/20 x 12) = 300 mm,  lb,neta >= max(10 fi, 150,
//   lb/3) = 150 mm;  the straight anchorage of a need v with the set's
//   area A is max(0.30 v / A, 0.15) m.
// A 12 mm bar is pi 0.6^2 = 1.130973 cm2: 4 bars a metre at 250 mm give
// 4.523893 cm2/m, 6.67 at 150 mm 7.539822 cm2/m.
// The bottom lap of two 12 mm bars is 2.0 lb = 0.60 m (EHE-08 69.5.2.2,
// all bars lapped in one section).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "fal.h"
#include "lbextrem.h"
#include "lbley.h"
#include "lbmalla.h"
#include "lbtramo.h"
#include "mallarm.h"
#include "leyfich.h"
#include "prueba_leyes.h"
#include "prueba_materiales.h"
#include "tabrec.h"

namespace {

const uint16_t SIN = 0xFFFF;
const double AREA12 = M_PI * 0.36;   // cm2

class ArmadoTramo : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        if (HasFatalFailure()) return;
        dmater_lee_datmater(1, 1);
        ASSERT_STREQ(DatMater.acero[1].nombre, "B 500 S");
        ASSERT_STREQ(DatMater.hormigon[0].nombre, "HA-25");
        ASSERT_STREQ(DatMater.serie[0].diam[3].nombre, "12");
        inf.clase = sup.clase = TABLA_LOSAS;
        inf.diametros.serie = sup.diametros.serie = 0;
        inf.numEntradas = sup.numEntradas = 3;
        inf.lista.losas = sup.lista.losas = entradas;
        tablaArm.losasInf = &inf, tablaArm.losasSup = &sup;
        tablaArm.longitud_maxima = 12.0, tablaArm.decalaje = 0.0;
        tablaArm.pos_min[0] = 0.75, tablaArm.pos_min[1] = 0.6;
        tablaArm.neg_min_extremo[0] = tablaArm.neg_min_extremo[1] = 0.15;
        tablaArm.neg_min_centro[0] = tablaArm.neg_min_centro[1] = 0.25;
        for (vs_datos_losa_t &l : losas) l.es_de_la_malla = 1, l.tipo = 'L', l.canto = 0.20, l.Reti_de_Abaco = SIN;
        m.malla = 1, m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 2, m.losas = losas;
        m.base = base, m.tablaArm = &tablaArm, m.norma = 1;
        m.indHorm = 0, m.indAceroP = 1, m.indAceroN = 1;
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        vs_limpia_rechazo();
        PruebaMateriales::TearDown();
    }
    // A stretch over slab 0 between two mesh limits (cut marks 'D' and
    // 'I', the points between 'N', the slab's first and last points its
    // contour's start and end), the bottom quantities at the points given (cm, cm2/m).
    static prueba_trozo_ley_t tramo(const std::vector<std::pair<int32_t, float>> &v, int32_t fin, char IoS = 'I')
    {
        prueba_trozo_ley_t t;
        prueba_punto_ley_t a{0};
        a.losa = SIN, a.icf = 'L', a.cortePos = -1, a.corteNeg = -1;
        t.puntos.push_back(a);
        for (const auto &p : v) {
            prueba_punto_ley_t q{p.first};
            (IoS == 'I' ? q.pos : q.neg) = p.second, q.cortePos = q.corteNeg = -2;   // no bar limit inside
            t.puntos.push_back(q);
        }
        t.puntos[1].icf = 'I', t.puntos.back().icf = 'F';   // the slab's contour
        prueba_punto_ley_t b{fin};
        b.losa = SIN, b.icf = 'L', b.cortePos = 1, b.corteNeg = 1;
        t.puntos.push_back(b);
        return t;
    }
    // The law written and read back, then laid on its bottom face.
    int arma(const prueba_trozo_ley_t &t, std::vector<barra_losa_t> *B, lb_cuenta_trozo_t *cuenta = nullptr,
             char IoS = 'I', vs_agrupaciones_t *grupos = NULL, lista_alins_t *lista = NULL,
             const lc_geometria_t *geo = NULL)
    {
        std::vector<uint32_t> pos;
        FILE *f = prueba_fichero_leyes({{t}}, &pos);
        fseek(f, 0, SEEK_END);
        lc_fichero_ls_t fls{f, const_cast<char *>("LS.ley"), (uint32_t)ftell(f)};
        lc_ley_t ley{};
        lc_maximos_t max{};
        EXPECT_TRUE(lc_lee_ley(&ley, &fls, pos[0]));
        lb_maximos_ley(&ley, &max);
        lc_datos_malla_t dm{};
        dm.cos_alfa = 1, dm.sen_alfa = 0, dm.cos_beta = 0, dm.sen_beta = 1;
        const lb_contexto_trozo_t c{&m, 'H', IoS, 0, 0, grupos, lista, geo, &dm, this, anota};
        const int r = lb_arma_trozo(&ley.trozo[0], &max.maximosTrozo[0], &c, B, cuenta);
        lc_libera_ley(&ley, &max);
        fclose(f);
        return r;
    }
    static void anota(void *datos, const char *texto) { ((ArmadoTramo *)datos)->avisos.push_back(texto); }
    std::vector<std::string> avisos;
    tab_ent_losas_t entradas[3] = {
        {{0, 0}, {250, 3}, 0.10, 0.50}, {{0, 0}, {150, 3}, 0.10, 0.50}, {{0, 0}, {100, 3}, 0.10, 0.50}};
    tabla_armado_t inf{}, sup{};
    tablaArm_t tablaArm{};
    vs_datos_losa_t losas[2] = {};
    vs_par_base_t base[2][4] = {};
    lb_malla_t m{};
};

// One bar a maximum: the first entry whose area covers the need, its ends
// the law's zero plus lb,neta, or the need's own anchorage where the zero
// lies close.
TEST_F(ArmadoTramo, UnaBarraPorMaximoConSusAnclajes)
{
    struct caso {
        const char *nombre;
        std::vector<std::pair<int32_t, float>> puntos;
        uint16_t cada;
        double org, ext;
    };
    const double a45 = std::max(0.30 * 4.5 / (4 * AREA12), 0.15);   // 0.2984 m
    const caso casos[] = {
        // 3.0 over 2..4 m, zero at 1 and 5 m: 12/250 (4.52 >= 3.0); the
        // need's anchorage 0.30 x 3.0/4.52 = 0.20 m from 2 m reaches 1.80,
        // the zero's 0.15 m from 1 m reaches 0.85
        {"a 1 m del cero", {{100, 0.0f}, {200, 3.0f}, {300, 3.0f}, {400, 3.0f}, {500, 0.0f}}, 250, 0.85, 5.15},
        // 4.5 at 1.5 m with the zero 10 cm away: 1.5 - 0.2984 < 1.4 - 0.15
        {"cero cercano", {{140, 0.0f}, {150, 4.5f}, {300, 4.5f}, {450, 4.5f}, {460, 0.0f}}, 250, 1.5 - a45, 4.5 + a45},
        // 6.0 passes 4.52: the next entry, 12/150 (7.54)
        {"6 cm2/m", {{100, 0.0f}, {200, 6.0f}, {300, 6.0f}, {400, 6.0f}, {500, 0.0f}}, 150, 0.85, 5.15},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<barra_losa_t> B;
        ASSERT_EQ(arma(tramo(c.puntos, 600), &B), VS_BIEN) << vs_motivo();
        ASSERT_EQ(B.size(), 1u);
        EXPECT_EQ(B[0].indfi, 3);
        EXPECT_EQ(B[0].cada, c.cada);
        EXPECT_NEAR(B[0].abscorg, c.org, 1e-4);
        EXPECT_NEAR(B[0].abscext, c.ext, 1e-4);
        EXPECT_EQ(B[0].patorg + B[0].patext, 0.0);
        EXPECT_EQ(B[0].numero_en_paquete, 0);
        // what it gives covers the need at every point it spans
        const double A = 1000.0 / B[0].cada * AREA12;
        for (const auto &p : c.puntos)
            if (p.first / 100.0 >= B[0].abscorg && p.first / 100.0 <= B[0].abscext) {
                EXPECT_GE(A, p.second);
            }
    }
}

// No need on the face, in one pass: without a base the slab gets the
// table's weakest bar, 0.05 m past its outer points; with the slab's base
// it gets none.
TEST_F(ArmadoTramo, SinNecesidadSoloBarrasConstructivas)
{
    std::vector<barra_losa_t> B;
    lb_cuenta_trozo_t n{};
    const prueba_trozo_ley_t t = tramo({{100, 0.0f}, {300, 0.0f}, {500, 0.0f}}, 600);
    ASSERT_EQ(arma(t, &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.pasadas, 1u);
    ASSERT_EQ(B.size(), 1u);
    EXPECT_EQ(B[0].cada, 250u);
    EXPECT_NEAR(B[0].abscorg, 0.95, 1e-9);
    EXPECT_NEAR(B[0].abscext, 5.05, 1e-9);
    base[0][0] = vs_par_base_t{250, 3};
    ASSERT_EQ(arma(t, &B), VS_BIEN) << vs_motivo();
    EXPECT_TRUE(B.empty());
}

// Two maxima 6 m apart (3.0 at 4 and 10 m, zero 1 m either side):
//   - with no support between, the second bar is merged with the first
//     (the minimum between them raised) and the stretch laid again: one
//     bar by calculation from 2.85 (the zero at 3 m less 0.15) to 11.15;
//     carried then to the slab's first point less 0.25 m (0.75) and to its
//     last, held at L = 12 m (12.75); a constructive bar covers the rest,
//     0.05 m past the last point (13.05);
//   - with a top-face maximum at 7 m, a support between them, the two stay
//     apart and are joined there by the lap: 7.30 and 6.70.
TEST_F(ArmadoTramo, DosMaximosSeFundenOSeSolapanEnElApoyo)
{
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 1300; x += 100) v.push_back({x, x == 400 || x == 1000 ? 3.0f : 0.0f});
    std::vector<barra_losa_t> B;
    lb_cuenta_trozo_t n{};
    prueba_trozo_ley_t t = tramo(v, 1400);
    ASSERT_EQ(arma(t, &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.pasadas, 2u);
    EXPECT_EQ(n.fusiones, 1u);
    ASSERT_EQ(B.size(), 2u);
    EXPECT_NEAR(B[0].abscorg_calculo, 2.85, 1e-4);
    EXPECT_NEAR(B[0].abscext_calculo, 11.15, 1e-4);
    EXPECT_NEAR(B[0].abscorg, 0.75, 1e-4);
    EXPECT_NEAR(B[0].abscext, 12.75, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 12.95 - 1.0, 1e-4);
    EXPECT_NEAR(B[1].abscext, 13.05, 1e-4);
    // a support at 7 m
    for (prueba_punto_ley_t &p : t.puntos)
        if (p.abscisa == 700) p.neg = 2.0f;
    n = lb_cuenta_trozo_t{};
    ASSERT_EQ(arma(t, &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.fusiones, 0u);
    ASSERT_EQ(B.size(), 2u);
    std::sort(B.begin(), B.end(), [](const barra_losa_t &x, const barra_losa_t &y) { return x.abscorg < y.abscorg; });
    EXPECT_NEAR(B[0].abscext, 7.30, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 6.70, 1e-4);
}

// A run of need of 13 m (3.0 from 1 to 14 m) with L = 12: cut at 7 m
// before any bar is laid,
// two bars joined there by the 0.60 m lap, each end the need's own
// anchorage past the slab's first and last points: 1 - 0.30 x 3.0/4.52 =
// 0.8011 and 14.1989.
TEST_F(ArmadoTramo, TramoDeTreceMetrosConBarrasDeDoce)
{
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 1400; x += 100) v.push_back({x, 3.0f});
    std::vector<barra_losa_t> B;
    lb_cuenta_trozo_t n{};
    ASSERT_EQ(arma(tramo(v, 1500), &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.pasadas, 1u);   // the run is cut before any bar
    ASSERT_EQ(B.size(), 2u);
    std::sort(B.begin(), B.end(), [](const barra_losa_t &x, const barra_losa_t &y) { return x.abscorg < y.abscorg; });
    const double a = 0.30 * 3.0 / (4 * AREA12);
    EXPECT_NEAR(B[0].abscorg, 1.0 - a, 1e-4);
    EXPECT_NEAR(B[0].abscext, 7.30, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 6.70, 1e-4);
    EXPECT_NEAR(B[1].abscext, 14.0 + a, 1e-4);
}

// The lap check of a new bar K against an earlier bar P, both first bars
// of 12/250 (6/250 where said) without hooks within the same limits:
//   - top face, rule 1 merges K beginning up to 0.28 m after P's end
//     (2 x 0.01 less the top face's 0.3); at 0.30 rule 3 takes it by the
//     calculated ends (3.30 - 0.3 <= 3.0), at 0.31 none;
//   - bottom face, rule 1 asks K to begin 4 s + 0.02 before P's end, s the
//     half overlap: half the 12 mm lap less 0.01, 0.29, gives 1.18 m; the
//     6 mm lap is the fixed 0.32 m, s = 0.15 and 0.62 m.  Short of that,
//     rule 3 takes the pair.
TEST_F(ArmadoTramo, CondicionesDeSolape)
{
    ASSERT_STREQ(DatMater.serie[0].diam[0].nombre, "6");
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 900; x += 100) v.push_back({x, 0.0f});
    prueba_trozo_ley_t pt = tramo(v, 1000);
    std::vector<uint32_t> pos;
    FILE *f = prueba_fichero_leyes({{pt}}, &pos);
    fseek(f, 0, SEEK_END);
    lc_fichero_ls_t fls{f, const_cast<char *>("LS.ley"), (uint32_t)ftell(f)};
    lc_ley_t ley{};
    ASSERT_TRUE(lc_lee_ley(&ley, &fls, pos[0]));
    auto barra = [](double o, double e, int16_t fi) {
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 10.0, o, e);
        b.abscorg_calculo = o, b.abscext_calculo = e, b.cada = 250, b.indfi = fi;
        return b;
    };
    struct caso {
        char IoS;
        double oP, eP, oK, eK;
        int16_t fi;
        int regla;
    };
    const caso casos[] = {
        {'S', 1.0, 3.0, 3.27, 5.0, 3, 1}, {'S', 1.0, 3.0, 3.30, 5.0, 3, 3}, {'S', 1.0, 3.0, 3.31, 5.0, 3, 0},
        {'I', 1.5, 5.0, 3.82, 8.0, 3, 1}, {'I', 1.5, 5.0, 3.83, 8.0, 3, 3},
        {'I', 1.5, 5.0, 4.38, 8.0, 0, 1}, {'I', 1.5, 5.0, 4.39, 8.0, 0, 3},
    };
    for (const caso &c : casos) {
        SCOPED_TRACE(std::string(1, c.IoS) + " " + std::to_string(c.oK) + " fi " + std::to_string(c.fi));
        const std::vector<barra_losa_t> B{barra(c.oP, c.eP, c.fi), barra(c.oK, c.eK, c.fi)};
        EXPECT_EQ(lb_condicion_solape(B, 1, 0, c.IoS, &ley.trozo[0], NULL, &m), c.regla);
    }
    lc_libera_ley(&ley);
    fclose(f);
}

// A group line across the stretch at 3 m on the top face, where nothing
// needs a bar, its set 12/200 (1.0 m left, 1.5 m right) and 12/250 (0.5 m
// a side).  The group's span asks for a tiny need at the first point from
// its middle, 4 m, which takes the table's first entry, 12/250, laid by
// calculation from the zeros at 3 and 5 m plus lb,neta (2.85 to 5.15).
// The package is weaker than the group's set (4.52 against 5.65 + 4.52
// cm2/m): it takes the set and is laid again, 12/200 then 12/250, both
// bars tied to the group at 3 m.  The first bar starts at the group's start,
// 3 - 1.0 = 2.0, and ends where the calculation asks, 5.15, so the group's
// first bar reaches 2.15 m to the right from now on.  The second bar starts
// centred on the first with 60 % of its length, 3.575 -/+ 0.945 = 2.63 to
// 4.52; the first bar leaves it nothing to cover, so its calculation keeps
// those ends (it does not run through the points that need nothing to the
// stretch's limits); the group's 12/250 reach, 0.5 m left of 3 m, moves its
// start to 2.5, and its end makes that bar of the group reach 1.52 m to the
// right.  Without the group, no bar at all.
TEST_F(ArmadoTramo, LasAgrupacionesQueCruzanElPaquete)
{
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 900; x += 100) v.push_back({x, 0.0f});
    const prueba_trozo_ley_t t = tramo(v, 1000);
    vs_barra_agrup_t *e = (vs_barra_agrup_t *)mem_calloc(2, sizeof *e);
    e[0] = {200, 3, 1.0, 0.0, 1.5, 0.0}, e[1] = {250, 3, 0.5, 0.0, 0.5, 0.0};
    vs_agrupacion_t *g = (vs_agrupacion_t *)mem_calloc(1, sizeof *g);
    *g = {3, -1, 3, 1, 0.5, 0.5, 2, e};
    vs_agrupaciones_t a[4]{};
    a[2] = {1, g};
    lc_geometria_t geo{};
    geo.deltaX = geo.deltaY = 1.0, geo.cos_alfa = geo.sen_beta = geo.Det = 1.0;
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    std::vector<barra_losa_t> B;
    ASSERT_EQ(arma(t, &B, nullptr, 'S', a, &l.alinsHorz, &geo), VS_BIEN) << vs_motivo();
    ASSERT_EQ(B.size(), 2u);
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(B[(size_t)k].numero_en_paquete, k);
        EXPECT_EQ(B[(size_t)k].grupoI, 0);
        EXPECT_EQ(B[(size_t)k].grupoD, 0);
        EXPECT_FLOAT_EQ(B[(size_t)k].lnodoI, 3.0f);
        EXPECT_FLOAT_EQ(B[(size_t)k].lnodoD, 3.0f);
    }
    EXPECT_EQ(B[0].cada, 200u);
    EXPECT_EQ(B[1].cada, 250u);
    EXPECT_NEAR(B[0].abscorg, 2.0, 1e-4);
    EXPECT_NEAR(B[0].abscext, 5.15, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 2.5, 1e-4);
    EXPECT_NEAR(B[1].abscext, 5.15 - 0.4 * 3.15 / 2.0, 1e-4);
    ASSERT_EQ(g->numbarras_en_agrup, 2);
    EXPECT_NEAR(g->barras_en_agrup[0].longIzq, 1.0, 1e-4);
    EXPECT_NEAR(g->barras_en_agrup[0].longDer, 2.15, 1e-4);
    EXPECT_NEAR(g->barras_en_agrup[1].longIzq, 0.5, 1e-4);
    EXPECT_NEAR(g->barras_en_agrup[1].longDer, 1.52, 1e-4);
    lb_libera_agrupaciones(a);
    lista_libera(&l);
    // no group: no bar
    ASSERT_EQ(arma(t, &B, nullptr, 'S'), VS_BIEN) << vs_motivo();
    EXPECT_TRUE(B.empty());
}

// A run of need of 11.9 m (3.0 from 1 to 12.9 m) that the calculation
// makes a bar of 12.3 m (0.8011 to 13.0989) with L = 12, and whose only
// point to cut, its middle, lies among points 1 cm apart, which take no
// cut: the bar is capped at 12 m within the ends the calculation asked
// for (1.0989 to 13.0989), and the need left at 1 m gets its own bar in
// the same pass, 1 - 0.1989 = 0.8011 to the zero crossing 1 + 3.0/4.524 =
// 1.6631 plus 0.15, lapped over the long one by more than the 0.60 m lap.
TEST_F(ArmadoTramo, BarraQueNingunCorteAcortaSeLimita)
{
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 600; x += 100) v.push_back({x, 3.0f});
    for (int32_t x = 690; x <= 700; x += 1) v.push_back({x, 3.0f});
    for (int32_t x = 800; x <= 1200; x += 100) v.push_back({x, 3.0f});
    v.push_back({1290, 3.0f});
    std::vector<barra_losa_t> B;
    lb_cuenta_trozo_t n{};
    ASSERT_EQ(arma(tramo(v, 1400), &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.pasadas, 1u);
    EXPECT_EQ(n.limitadas, 1u);
    ASSERT_EQ(B.size(), 2u);
    EXPECT_NEAR(B[0].abscorg, 13.0989 - 12.0, 1e-4);
    EXPECT_NEAR(B[0].abscext, 13.0989, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 1.0 - 0.30 * 3.0 / (4 * AREA12), 1e-4);
    EXPECT_NEAR(B[1].abscext, 1.0 + 3.0 / (4 * AREA12) + 0.15, 1e-4);
    EXPECT_GE(B[1].abscext - B[0].abscorg, 0.60);
}

// Top bars over two supports, 3.0 cm2/m at 6 and 12 m and nothing
// between: by calculation 4.85 to 7.15 and 10.85 to 13.15 (the zeros 1 m
// away plus lb,neta 0.15).  The options' negative-moment factor is 0.1 of
// the interior span (6 m): 6.6 and 11.4 fall inside the bars, which stay as
// the calculation left them.  Under ACI 318 (code 6) the factor is at
// least 0.30 (ACI 318-19 8.7.4.1.3): the bars reach 6 + 1.8 = 7.80 and
// 12 - 1.8 = 10.20, and the option is reported once.
TEST_F(ArmadoTramo, ProlongacionDeNegativosMinimaDeLaAci)
{
    tablaArm.neg_min_centro[0] = tablaArm.neg_min_centro[1] = 0.1;
    tablaArm.neg_min_extremo[0] = tablaArm.neg_min_extremo[1] = 0.1;
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 1800; x += 100) v.push_back({x, x == 600 || x == 1200 ? 3.0f : 0.0f});
    const prueba_trozo_ley_t t = tramo(v, 1900, 'S');
    struct caso {
        int32_t norma;
        double e0, o1;
        size_t avisos;
    };
    for (const caso &c : {caso{1, 7.15, 10.85, 0}, caso{6, 7.80, 10.20, 1}}) {
        SCOPED_TRACE(c.norma);
        m.norma = c.norma;
        lb_reinicia_avisos_factor();
        avisos.clear();
        std::vector<barra_losa_t> B;
        ASSERT_EQ(arma(t, &B, nullptr, 'S'), VS_BIEN) << vs_motivo();
        ASSERT_EQ(B.size(), 2u);
        std::sort(B.begin(), B.end(), [](const barra_losa_t &x, const barra_losa_t &y) { return x.abscorg < y.abscorg; });
        EXPECT_NEAR(B[0].abscorg, 4.85, 1e-4);
        EXPECT_NEAR(B[0].abscext, c.e0, 1e-4);
        EXPECT_NEAR(B[1].abscorg, c.o1, 1e-4);
        EXPECT_NEAR(B[1].abscext, 13.15, 1e-4);
        ASSERT_EQ(avisos.size(), c.avisos);
        if (c.avisos > 0) {
            EXPECT_NE(avisos[0].find("0.10"), std::string::npos) << avisos[0];
            EXPECT_NE(avisos[0].find("0.30"), std::string::npos) << avisos[0];
        }
    }
}

// Montage on, the slab's base 12/250 (4.5239 cm2/m) and an entry that
// adds 12/250 to it: a need of 12.0 at 2 to 4 m (zeros at 1 and 5 m) less
// the base, 7.4761, takes the package (base, entry), 9.05 cm2/m.
//   - First bar, the base, by calculation: from the crossing at 1 m
//     (-4.5239) and 2 m (7.4761), 2 - 7.4761/12 = 1.3770, less lb,neta
//     0.15: 1.2270 (the need's own anchorage from 2 m, 0.30 x 7.4761/4.5239
//     = 0.4958, reaches only 1.5042); 4.7730 at the end.  Carried then to
//     the slab's first and last points less 0.25 m: 0.75 and 5.25.
//   - Second bar, started centred with 10 % of the first's length, by
//     calculation over what is left, 2.9522 at 2..4 m: the crossing from
//     1 m, 1 + 4.5239/7.4761 = 1.6051, less 0.15: 1.4551 (4.5449).
//   - The least length of a package's second bar, 0.75 of the first bar's
//     half a side about their middle: 3 -+ 0.75 x 2.25 = 1.3125, 4.6875.
TEST_F(ArmadoTramo, SegundaBarraDelPaqueteConSuLongitudMinima)
{
    tablaArm.detallar_montaje_losas = 1;
    base[0][0] = vs_par_base_t{250, 3};
    entradas[0] = tab_ent_losas_t{{250, 3}, {250, 3}, 0.10, 0.50};
    std::vector<barra_losa_t> B;
    ASSERT_EQ(arma(tramo({{100, 0.0f}, {200, 12.0f}, {300, 12.0f}, {400, 12.0f}, {500, 0.0f}}, 600), &B), VS_BIEN)
        << vs_motivo();
    ASSERT_EQ(B.size(), 2u);
    EXPECT_EQ(B[0].numero_en_paquete, 0);
    EXPECT_EQ(B[1].numero_en_paquete, 1);
    const double r = 7.4761 / 12.0;
    EXPECT_NEAR(B[0].abscorg_calculo, 2.0 - r - 0.15, 1e-4);
    EXPECT_NEAR(B[0].abscext_calculo, 4.0 + r + 0.15, 1e-4);
    EXPECT_NEAR(B[0].abscorg, 0.75, 1e-4);
    EXPECT_NEAR(B[0].abscext, 5.25, 1e-4);
    EXPECT_NEAR(B[1].abscorg_calculo, 1.0 + 4 * AREA12 / 7.4761 - 0.15, 1e-4);
    EXPECT_NEAR(B[1].abscorg, 3.0 - 0.75 * 2.25, 1e-4);
    EXPECT_NEAR(B[1].abscext, 3.0 + 0.75 * 2.25, 1e-4);
}

// A waffle mesh takes its bars from the face's waffle table (bars a rib),
// never from the solid-slab table (12/250 here): both faces of a stretch
// of ribs lay only the waffle entry's 12 mm bars, one a rib.
TEST_F(ArmadoTramo, MallaReticularConSuTabla)
{
    static tab_ent_reti_t e[] = {{{0, 0}, {1, 3}, {1, 3}, 0.20, 0.35}};
    tabla_armado_t r{};
    r.clase = TABLA_RETI, r.diametros.serie = 0, r.numEntradas = 1, r.lista.reti = e;
    tablaArm.retiInf = tablaArm.retiSup = &r;
    m.Reti_o_Losa = 'R';
    losas[0].tipo = 'R';
    for (char IoS : {'I', 'S'}) {
        SCOPED_TRACE(IoS);
        std::vector<std::pair<int32_t, float>> v;
        for (int32_t x = 100; x <= 500; x += 100) v.push_back({x, x == 300 ? 1.0f : 0.0f});
        std::vector<barra_losa_t> B;
        ASSERT_EQ(arma(tramo(v, 600, IoS), &B, nullptr, IoS), VS_BIEN) << vs_motivo();
        ASSERT_FALSE(B.empty());
        for (const barra_losa_t &b : B) {
            EXPECT_EQ(b.cada, 1u);
            EXPECT_EQ(b.indfi, 3);
        }
    }
}

// A group line at 4 m across a bottom bar, the group still without bars
// (as the slab model leaves it), over a slab from 1 to 7 m with 3.0 cm2/m
// at 3 to 5 m: the bar laid by calculation, 1.85 to 6.15 (the zeros at 2
// and 6 m plus lb,neta), gives the group its entry, 12/250 reaching 2.15 m
// a side; carried then to the slab's edges less 0.25 m (0.75 to 7.25), it
// is fitted to the group again, which now reaches 3.25 m a side.
TEST_F(ArmadoTramo, AgrupacionQueSigueALaBarraProlongada)
{
    vs_agrupacion_t *g = (vs_agrupacion_t *)mem_calloc(1, sizeof *g);
    *g = {4, -1, 4, 1, 0.5, 0.5, 0, NULL};
    vs_agrupaciones_t a[4]{};
    a[0] = {1, g};
    lc_geometria_t geo{};
    geo.deltaX = geo.deltaY = 1.0, geo.cos_alfa = geo.sen_beta = geo.Det = 1.0;
    alins_a_armar_t l;
    lista_inicia(&l, 0, 1, 3, 1);
    std::vector<barra_losa_t> B;
    const prueba_trozo_ley_t t = tramo(
        {{100, 0.0f}, {200, 0.0f}, {300, 3.0f}, {400, 3.0f}, {500, 3.0f}, {600, 0.0f}, {700, 0.0f}}, 800);
    ASSERT_EQ(arma(t, &B, nullptr, 'I', a, &l.alinsHorz, &geo), VS_BIEN) << vs_motivo();
    ASSERT_EQ(B.size(), 1u);
    EXPECT_NEAR(B[0].abscorg_calculo, 1.85, 1e-4);
    EXPECT_NEAR(B[0].abscext_calculo, 6.15, 1e-4);
    EXPECT_NEAR(B[0].abscorg, 0.75, 1e-4);
    EXPECT_NEAR(B[0].abscext, 7.25, 1e-4);
    EXPECT_EQ(B[0].grupoI, 0);
    EXPECT_EQ(B[0].grupoD, 0);
    ASSERT_EQ(g->numbarras_en_agrup, 1);
    EXPECT_EQ(g->barras_en_agrup[0].cada, 250);
    EXPECT_EQ(g->barras_en_agrup[0].indfi, 3);
    EXPECT_NEAR(g->barras_en_agrup[0].longIzq, 3.25, 1e-4);
    EXPECT_NEAR(g->barras_en_agrup[0].longDer, 3.25, 1e-4);
    lb_libera_agrupaciones(a);
    lista_libera(&l);
}

// A bottom stretch of 360 m with a short maximum every 1.2 m (3.0 cm2/m
// at x and x + 0.1, zero halfway): close maxima are merged one pair a
// pass.  Merges end with the 101st pass; the 102nd shows text 9 once and
// lays what is left without merging, so the stretch ends.
TEST_F(ArmadoTramo, TrasCientoUnaPasadasSeArmaSinFundir)
{
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 100; x <= 36000; x += 120) v.push_back({x, 3.0f}), v.push_back({x + 10, 3.0f}), v.push_back({x + 65, 0.0f});
    std::vector<barra_losa_t> B;
    lb_cuenta_trozo_t n{};
    ASSERT_EQ(arma(tramo(v, 36200), &B, &n), VS_BIEN) << vs_motivo();
    EXPECT_EQ(n.pasadas, 102u);
    EXPECT_EQ(n.fusiones, 101u);
    EXPECT_FALSE(B.empty());
    const std::string r = registro();
    size_t veces = 0;
    for (size_t p = r.find("demasiadas veces"); p != std::string::npos; p = r.find("demasiadas veces", p + 1)) veces++;
    EXPECT_EQ(veces, 1u) << r;
}

}  // namespace
