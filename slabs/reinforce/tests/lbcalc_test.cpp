// The base reinforcement of slabs and stretches, the base area at a law
// point, the anchorage of each face with its own steel, and the ends of a
// bar by calculation, on the installed EHE-08 materials: HA-25 (index 0),
// B 400 S (0), B 500 S (1), bars 8 (index 1), 12 (3) and 16 mm (5).
//
// EHE-08 69.5.1.2 for a 12 mm bar in HA-25 (m = 1.2 for B 400 S, 1.5 for
// B 500 S), lengths in mm:
//   B 500 S, position I:  max(1.5 x 12^2, 500/20 x 12) = max(216, 300) = 300
//   B 400 S, position I:  max(1.2 x 12^2, 400/20 x 12) = max(172.8, 240) = 240
//   B 500 S, position II: max(1.4 x 1.5 x 12^2, 500/14 x 12) = 428.6
//   B 400 S, position II: max(1.4 x 1.2 x 12^2, 400/14 x 12) = 342.9
//   lb,neta >= max(10 fi, 150, lb/3) = 150; with a hook 0.7 lb, >= 150.
// 12/200 provides 5.6549 cm2/m.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "armrech.h"
#include "datmater.h"
#include "lbcalc.h"
#include "prueba_informes.h"
#include "prueba_materiales.h"
#include "prueba_rutas.h"
#include "tabrec.h"
#include "velkconf.h"

namespace {

const double A12_200 = 1000.0 / 200 * M_PI / 4 * 0.012 * 0.012 * 10000.0;

class Calculo : public PruebaMateriales {
protected:
    void SetUp() override
    {
        PruebaMateriales::SetUp();
        if (HasFatalFailure()) return;
        dmater_lee_datmater(1, 1);
        ASSERT_STREQ(DatMater.acero[0].nombre, "B 400 S");
        ASSERT_STREQ(DatMater.acero[1].nombre, "B 500 S");
        ASSERT_STREQ(DatMater.hormigon[0].nombre, "HA-25");
        ASSERT_STREQ(DatMater.serie[0].diam[3].nombre, "12");
        for (tabla_armado_t *t : {&inf, &sup, &retiInf, &retiSup}) t->diametros.serie = 0;
        inf.clase = sup.clase = TABLA_LOSAS, retiInf.clase = retiSup.clase = TABLA_RETI;
        tablaArm.losasInf = &inf, tablaArm.losasSup = &sup, tablaArm.retiInf = &retiInf, tablaArm.retiSup = &retiSup;
        losas.assign(4, vs_datos_losa_t{});
        for (vs_datos_losa_t &l : losas) l.es_de_la_malla = 1, l.canto = 0.20, l.tipo = 'L', l.Reti_de_Abaco = 0xFFFF;
        base.assign(4, {});
        m.malla = 3, m.Reti_o_Losa = 'L', m.numdelosas = 4, m.numdelosas_de_calculo = 4;
        m.indHorm = 0, m.indAceroP = 1, m.indAceroN = 0;
        m.tablaArm = &tablaArm, m.norma = 1;
        pon();
        vs_limpia_rechazo();
    }
    void TearDown() override
    {
        vs_limpia_rechazo();
        PruebaMateriales::TearDown();
    }
    void pon() { m.losas = losas.data(), m.base = (const vs_par_base_t(*)[4])base.data(); }
    tabla_armado_t inf{}, sup{}, retiInf{}, retiSup{};
    tablaArm_t tablaArm{};
    std::vector<vs_datos_losa_t> losas;
    std::vector<std::array<vs_par_base_t, 4>> base;
    lb_malla_t m{};
};

// With B 500 S bottom and B 400 S top, each bar takes its own face's
// table (and the other way round when the steels swap).
TEST_F(Calculo, CadaCaraSeAnclaConSuAcero)
{
    struct caso {
        uint16_t P, N;
        char IoS;
        double necesaria, recto, patilla;
    };
    const caso casos[] = {
        {1, 0, 'I', A12_200, 0.30, 0.21},          // B 500 S bottom: 300 mm, hooked 0.7 x 300
        {1, 0, 'I', 0.8 * A12_200, 0.24, 0.168},   // the need's share of it
        {1, 0, 'I', 0.0, 0.15, 0.15},              // nothing to anchor: the minimum
        {1, 0, 'S', A12_200, 0.343, 0.240},        // B 400 S top, position II
        {0, 1, 'I', A12_200, 0.24, 0.168},         // B 400 S bottom
        {0, 1, 'S', A12_200, 0.429, 0.300},        // B 500 S top
    };
    for (const caso &c : casos) {
        m.indAceroP = c.P, m.indAceroN = c.N;
        double l = 0.0, h = 0.0, hmin = 0.0;
        ASSERT_TRUE(lc_anclaje_recto(200, 3, c.necesaria, c.IoS, &m, &l)) << lb_motivo_calc();
        ASSERT_TRUE(lc_anclaje_patilla(200, 3, c.necesaria, c.IoS, &m, &h, &hmin)) << lb_motivo_calc();
        // the tables hold whole centimetres: within 1 cm of the hand figure
        EXPECT_NEAR(l, c.recto, 0.01) << c.P << c.IoS << c.necesaria;
        EXPECT_NEAR(h, c.patilla, 0.01) << c.P << c.IoS << c.necesaria;
        EXPECT_NEAR(hmin, 0.15, 0.005) << c.P << c.IoS;
    }
    // the two faces differ by the steels' grades, not by chance
    m.indAceroP = 1, m.indAceroN = 0;
    double inf5 = 0, sup4 = 0;
    ASSERT_TRUE(lc_anclaje_recto(200, 3, A12_200, 'I', &m, &inf5));
    m.indAceroP = 0, m.indAceroN = 1;
    double inf4 = 0;
    ASSERT_TRUE(lc_anclaje_recto(200, 3, A12_200, 'I', &m, &inf4));
    ASSERT_TRUE(lc_anclaje_recto(200, 3, A12_200, 'S', &m, &sup4));
    EXPECT_GT(inf5, inf4);
    EXPECT_GT(sup4, inf5);
    // a diameter the materials lack is refused, never anchored with 0
    double l = 1.0;
    EXPECT_FALSE(lc_anclaje_recto(200, 200, 1.0, 'I', &m, &l));
    EXPECT_EQ(l, 0.0);
}

// Points of slabs 0, 1, 2 (two each); the base of the stretch.
TEST_F(Calculo, BaseDeUnTramo)
{
    std::vector<lc_punto_ley_t> p(7, lc_punto_ley_t{});
    const uint16_t losa[7] = {LC_SIN_LOSA, 0, 0, 1, 1, 2, 2};
    for (int i = 0; i < 7; i++) p[i].abscisa = 50 * i, p[i].losa = losa[i];
    const lc_trozo_t t{0, 0, 20, 20, 0, 7, p.data()};
    struct caso {
        vs_par_base_t b0, b1, b2;
        int izq, der;
        vs_par_base_t esperada;
    };
    const caso casos[] = {
        {{0, 0}, {200, 3}, {250, 1}, 1, 6, {250, 1}},     // the first has none: the last later one with an area
        {{150, 5}, {200, 3}, {250, 1}, 1, 6, {150, 5}},   // none passes the first's 13.40
        {{250, 1}, {150, 5}, {200, 3}, 1, 6, {200, 3}},   // both pass 2.01: the last wins
        {{0, 0}, {200, 3}, {250, 1}, 1, 4, {200, 3}},     // the stretch ends in slab 1
        {{200, 3}, {0, 0}, {0, 0}, 0, 6, {200, 3}},       // from the limit point (no slab): the slab after it
    };
    for (const caso &c : casos) {
        base[0][0] = c.b0, base[1][0] = c.b1, base[2][0] = c.b2;
        vs_par_base_t b{9, 9};
        ASSERT_TRUE(lc_armado_base_tramo(&t, c.izq, c.der, 'H', 'I', &m, &b)) << lb_motivo_calc();
        EXPECT_EQ(b.cada, c.esperada.cada) << c.b0.cada << " " << c.izq << ".." << c.der;
        EXPECT_EQ(b.indfi, c.esperada.indfi) << c.b0.cada << " " << c.izq << ".." << c.der;
    }
    vs_par_base_t b;
    EXPECT_FALSE(lc_armado_base_tramo(&t, 3, 2, 'H', 'I', &m, &b));
    EXPECT_FALSE(lc_armado_base_tramo(&t, 0, 7, 'H', 'I', &m, &b));
    // a drop panel takes its waffle slab's base; without one it is refused
    losas[1].tipo = 'A', losas[1].Reti_de_Abaco = 2, losas[2].tipo = 'R';
    base[2][2] = vs_par_base_t{2, 3};
    ASSERT_TRUE(lc_armado_base_losa(1, 'H', 'S', &m, &b));
    EXPECT_EQ(b.cada, 2u);
    EXPECT_EQ(b.indfi, 3u);
    losas[1].Reti_de_Abaco = 0xFFFF;
    EXPECT_FALSE(lc_armado_base_losa(1, 'H', 'S', &m, &b));
    losas[1].tipo = 'X';
    EXPECT_FALSE(lc_armado_base_losa(1, 'H', 'S', &m, &b));
    base[0][1] = vs_par_base_t{0, 3};   // a diameter with no spacing
    EXPECT_FALSE(lc_armado_base_losa(0, 'V', 'I', &m, &b));
}

// A waffle point between two drop panels: its own rib's base and half of
// each panel's own base, each by its weight (bytes of 255).
TEST_F(Calculo, BaseEnUnPuntoReticular)
{
    const double a12 = M_PI / 4 * 0.012 * 0.012 * 10000.0, a16 = M_PI / 4 * 0.016 * 0.016 * 10000.0;
    m.Reti_o_Losa = 'R';
    losas[0].tipo = 'R', losas[1].tipo = 'A', losas[2].tipo = 'A';
    losas[1].Reti_de_Abaco = losas[2].Reti_de_Abaco = 0;
    base[0][2] = vs_par_base_t{1, 3};   // the rib: one 12 a rib, top H
    base[1][2] = vs_par_base_t{2, 3};   // the panels' own
    base[2][2] = vs_par_base_t{1, 5};
    lc_punto_ley_t p{};
    p.losa = 0;
    for (int k = 0; k < 3; k++) p.losaIzq[k] = p.losaDer[k] = LC_SIN_LOSA;
    p.losaIzq[0] = 1, p.losaDer[0] = 2;
    p.factorNeg[0] = 255, p.factorNeg[1] = 102, p.factorNeg[4] = 51;
    p.factorPos[0] = 255;   // the bottom weights: nothing from the panels
    double q = 0.0;
    ASSERT_TRUE(lc_cuantia_base_punto(&p, 'H', 'S', &m, FALSO, &q)) << lb_motivo_calc();
    EXPECT_NEAR(q, a12 + 2 * a12 * 0.4 / 2 + a16 * 0.2 / 2, 1e-6);
    ASSERT_TRUE(lc_cuantia_base_punto(&p, 'H', 'S', &m, CIERTO, &q));
    EXPECT_NEAR(q, 2 * a12 * 0.4 / 2 + a16 * 0.2 / 2, 1e-6);   // the excess: not the own rib's
    // the far neighbour (losaDer 2) counts whole, with its waffle slab's base
    p.losaDer[2] = 2, p.factorNeg[6] = 255;
    ASSERT_TRUE(lc_cuantia_base_punto(&p, 'H', 'S', &m, CIERTO, &q));
    EXPECT_NEAR(q, 2 * a12 * 0.4 / 2 + a16 * 0.2 / 2 + a12, 1e-6);
    // a solid slab's point: its base, or nothing as excess; no slab: nothing
    m.Reti_o_Losa = 'L';
    losas[3].tipo = 'L';
    base[3][0] = vs_par_base_t{200, 3};
    lc_punto_ley_t s{};
    s.losa = 3;
    ASSERT_TRUE(lc_cuantia_base_punto(&s, 'H', 'I', &m, FALSO, &q));
    EXPECT_NEAR(q, A12_200, 1e-6);
    ASSERT_TRUE(lc_cuantia_base_punto(&s, 'H', 'I', &m, CIERTO, &q));
    EXPECT_EQ(q, 0.0);
    s.losa = LC_SIN_LOSA;
    ASSERT_TRUE(lc_cuantia_base_punto(&s, 'H', 'I', &m, FALSO, &q));
    EXPECT_EQ(q, 0.0);
}

// A piece with a limit at 0 and at its end; the bar 12/200 at the maximum.
struct punto_t {
    int32_t abscisa;
    char tipo;
    double necesaria, minima;
    uint8_t auxiliar;
};

struct tramo_t {
    std::vector<lc_punto_ley_t> p;
    std::vector<lb_necesidad_t> n;
    lc_trozo_t t{};
    explicit tramo_t(const std::vector<punto_t> &v, uint16_t cantoOrg = 20)
    {
        for (const punto_t &x : v) {
            lc_punto_ley_t q{};
            q.abscisa = x.abscisa, q.IniContFin = x.tipo, q.auxiliar = x.auxiliar;
            q.losa = x.tipo == 'L' ? LC_SIN_LOSA : 0;
            p.push_back(q);
            n.push_back(lb_necesidad_t{x.necesaria, x.minima});
        }
        t = lc_trozo_t{0, 0, cantoOrg, 20, 4, (uint16_t)p.size(), p.data()};
    }
};

TEST_F(Calculo, ExtremosPorCalculo)
{
    // Origin by hand, shift 0: at the maximum (1.0 m, 5 cm2) the bar runs
    // lb x 5 / 5.6549 = 0.2653 m further (B 500 S bottom, 300 mm).
    const double a5 = 0.30 * 5.0 / A12_200;
    struct caso {
        const char *que;
        char IoS;
        std::vector<punto_t> puntos;
        uint16_t cantoOrg;
        int posicion;
        double abscorg, patorg;
        int origen, izqCubrir;
    };
    const caso casos[] = {
        {"a point needing only its minimum at 0.35 m: bottom stays", 'I',
         {{0, 'L', -1, 0, 0}, {35, 'I', -1, 0.5, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}},
         20, 2, 0.30, 0.0, 0, 0},
        {"the same on top: within 0.4 m of the limit, 0.02 from it", 'S',
         {{0, 'L', -1, 0, 0}, {35, 'I', -1, 0.5, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}},
         20, 2, 0.02, 0.0, 0, 0},
        {"a bottom end within 0.1 m: 0.02 from the limit", 'I',
         {{0, 'L', -1, 0, 0}, {8, 'I', -1, 0.5, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}},
         20, 2, 0.02, 0.0, 0, 0},
        // at 0.10 m the anchorage (0.15) does not fit: a hook of
        // max(0.15 - 0.10, 0.15) = 0.15, raised to the hook of a 0.30 m depth, 0.24
        {"no room to anchor: L + 0.02 and a hook", 'I',
         {{0, 'L', -1, 0, 0}, {10, 'I', 0.5, 0, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}},
         30, 2, 0.02, 0.24, 0, 0},
        // an inserted 'I' point anchors nothing: the minimum 0.15 from 1.0
        {"an inserted first point adds no need", 'I',
         {{0, 'L', -1, 0, 0}, {100, 'I', 5, 0, 1}, {200, ' ', 5.5, 0, 0}, {300, 'F', -1, 0, 0}, {310, 'L', -1, 0, 0}},
         20, 2, 0.85, 0.0, 0, 0},
        {"the same point not inserted anchors its 5 cm2", 'I',
         {{0, 'L', -1, 0, 0}, {100, 'I', 5, 0, 0}, {200, ' ', 5.5, 0, 0}, {300, 'F', -1, 0, 0}, {310, 'L', -1, 0, 0}},
         20, 2, 1.0 - a5, 0.0, 0, 0},
        // a gap of 151 cm stops the search at the point after it, needed or not
        {"a gap over 150 cm stops", 'I',
         {{0, 'L', -1, 0, 0}, {10, 'I', 1, 0, 0}, {100, ' ', 3, 0, 0}, {251, ' ', 4, 0, 0}, {300, ' ', 5, 0, 0},
          {400, 'F', -1, 0, 0}, {410, 'L', -1, 0, 0}},
         20, 4, 2.51 - 0.30 * 4.0 / A12_200, 0.0, 3, 3},
        {"a gap of 150 cm does not", 'I',
         {{0, 'L', -1, 0, 0}, {10, 'I', 1, 0, 0}, {100, ' ', 3, 0, 0}, {250, ' ', 4, 0, 0}, {300, ' ', 5, 0, 0},
          {400, 'F', -1, 0, 0}, {410, 'L', -1, 0, 0}},
         20, 4, 0.02, 0.15, 0, 0},
    };
    for (const caso &c : casos) {
        vs_limpia_rechazo();
        tramo_t tr(c.puntos, c.cantoOrg);
        const int n = (int)tr.p.size();
        std::vector<barra_losa_t> B;
        std::vector<int> pos;
        lb_nueva_barra(&B, &pos, 3, 200, &tr.t, 0, n - 1, c.posicion, 0);
        int izq = 0, der = n - 1, origen = -1, extremo = -1;
        ASSERT_EQ(lc_limites_barra_calculo(&B[0], c.IoS, &tr.t, c.posicion, tr.n.data(), 0, n - 1, &izq, &der, 0.0,
                                           &origen, &extremo, &m),
                  VS_BIEN)
            << c.que << ": " << vs_motivo();
        EXPECT_NEAR(B[0].abscorg, c.abscorg, 1e-4) << c.que;
        EXPECT_NEAR(B[0].patorg, c.patorg, 1e-9) << c.que;
        EXPECT_EQ(origen, c.origen) << c.que;
        EXPECT_EQ(izq, c.izqCubrir) << c.que;
        EXPECT_EQ(B[0].abscorg_calculo, B[0].abscorg) << c.que;
        EXPECT_LE(origen, extremo) << c.que;
    }
}

// The end search is the origin's mirror: from the maximum at 1.0 m the bar
// runs to where the need crosses zero (2.0 - 1/6 m) and anchors the
// minimum beyond it.
TEST_F(Calculo, ExtremoEsElEspejoDelOrigen)
{
    tramo_t tr({{0, 'L', -1, 0, 0}, {35, 'I', -1, 0.5, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}});
    std::vector<barra_losa_t> B;
    std::vector<int> pos;
    lb_nueva_barra(&B, &pos, 3, 200, &tr.t, 0, 4, 2, 0);
    int izq = 0, der = 4, origen = -1, extremo = -1;
    ASSERT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, 2, tr.n.data(), 0, 4, &izq, &der, 0.0, &origen, &extremo, &m),
              VS_BIEN)
        << vs_motivo();
    EXPECT_NEAR(B[0].abscext, 2.0 - 1.0 / 6.0 + 0.15, 1e-4);
    EXPECT_EQ(B[0].patext, 0.0);
    EXPECT_EQ(extremo, 3);
    EXPECT_EQ(der, 3);
    // with the shift: the effective depth 0.20 - 0.025 m beyond each point
    B.clear(), pos.clear();
    lb_nueva_barra(&B, &pos, 3, 200, &tr.t, 0, 4, 2, 0);
    izq = 0, der = 4;
    ASSERT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, 2, tr.n.data(), 0, 4, &izq, &der, 1.0, &origen, &extremo, &m),
              VS_BIEN)
        << vs_motivo();
    // 1.8333 + 0.175 = 2.0083 lies within 0.1 of the limit at 2.10: 2.08, the
    // anchorage then does not fit and the bar gets a hook at 2.08
    EXPECT_NEAR(B[0].abscext, 2.08, 1e-6);
    EXPECT_GT(B[0].patext, 0.0);
}

// A stretch on a slab with no base that needs 2 cm2/m at 2.0 m only: every
// other point asks nothing (0).  By hand (shift 0, 12/200 bottom, B 500 S,
// lb 300 mm, least net length 150 mm): the need crosses zero at 1.0 and
// 3.0 m, the anchorage 0.30 x 0 / 5.6549 gives the least 0.15 m, so the bar
// runs 0.85 to 3.15.  The first bar of a package stops there; so does a
// further bar, which is laid for what the first leaves and finds nothing
// left beyond the zeros (it ran to both limits, 0.02 and 4.08 with hooks,
// through the points that need nothing).  With a base the other points
// lie below it (-1): the need crosses zero at 1.0 + 1/3 and 3.0 - 1/3 m,
// and the bar runs 1.1833 to 2.8167, as it always did.
TEST_F(Calculo, BarraDelPaqueteSinBaseNoCruzaPuntosSinNecesidad)
{
    struct caso {
        const char *que;
        uint16_t numero;
        double cero;
        double abscorg, abscext;
    };
    const caso casos[] = {{"first bar, no base", 0, 0.0, 0.85, 3.15},
                          {"second bar, no base", 1, 0.0, 0.85, 3.15},
                          {"second bar, below the base", 1, -1.0, 4.0 / 3.0 - 0.15, 8.0 / 3.0 + 0.15}};
    for (const caso &c : casos) {
        SCOPED_TRACE(c.que);
        vs_limpia_rechazo();
        tramo_t tr({{0, 'L', -1, 0, 0},
                    {10, 'I', c.cero, 0, 0},
                    {100, ' ', c.cero, 0, 0},
                    {200, ' ', 2.0, 0, 0},
                    {300, ' ', c.cero, 0, 0},
                    {400, 'F', c.cero, 0, 0},
                    {410, 'L', -1, 0, 0}});
        std::vector<barra_losa_t> B;
        std::vector<int> pos;
        lb_nueva_barra(&B, &pos, 3, 200, &tr.t, 0, 6, 3, c.numero);
        int izq = 0, der = 6, origen = -1, extremo = -1;
        ASSERT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, 3, tr.n.data(), 0, 6, &izq, &der, 0.0, &origen, &extremo,
                                           &m),
                  VS_BIEN)
            << vs_motivo();
        EXPECT_NEAR(B[0].abscorg, c.abscorg, 1e-9);
        EXPECT_NEAR(B[0].abscext, c.abscext, 1e-9);
        EXPECT_EQ(B[0].patorg, 0.0);
        EXPECT_EQ(B[0].patext, 0.0);
    }
}

// A broken precondition gives the bar no ends: refused naming the mesh,
// the alignment, the stretch and the point.
TEST_F(Calculo, PrecondicionesRotasSeRechazan)
{
    tramo_t tr({{0, 'L', -1, 0, 0}, {100, ' ', 5, 0, 0}, {200, 'F', -1, 0, 0}, {210, 'L', -1, 0, 0}});
    std::vector<barra_losa_t> B;
    std::vector<int> pos;
    lb_nueva_barra(&B, &pos, 3, 200, &tr.t, 0, 3, 1, 0);
    int izq = 0, der = 3, origen = -1, extremo = -1;
    // the point of the maximum is next to a limit 'L'
    EXPECT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, 1, tr.n.data(), 0, 3, &izq, &der, 0.0, &origen, &extremo, &m),
              VS_FICHEROS);
    EXPECT_NE(std::string(vs_motivo()).find("malla 3, alineaci\xA2n 5, cara inferior, tramo 0..3, punto a 100 cm"),
              std::string::npos)
        << vs_motivo();
    vs_limpia_rechazo();
    izq = 2;   // the cover starts after the maximum
    EXPECT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, 1, tr.n.data(), 0, 3, &izq, &der, 0.0, &origen, &extremo, &m),
              VS_FICHEROS);
    vs_limpia_rechazo();
    izq = 0;
    EXPECT_EQ(lc_limites_barra_calculo(&B[0], 'I', &tr.t, -1, tr.n.data(), 0, 3, &izq, &der, 0.0, &origen, &extremo, &m),
              VS_FICHEROS);
}

}  // namespace
