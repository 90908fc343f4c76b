// The overlap of consecutive bottom bars from the materials' laps and the
// top-bar extension factors under the ACI codes, on the installed files.
//
// EHE-08 69.5.2.2 (the table's lap: tension, every bar lapped at one
// section, laps closer than 10 fi, alpha 2.0) over lb of 69.5.1.2 for B 500
// S in HA-25: 12 mm: 2 x max(1.5 x 144, 25 x 12) mm = 600 mm; 8 mm: 2 x
// max(96, 200) = 400 mm; 6 mm: 2 x max(54, 150) = 300 mm, under the least
// overlap of 2 (0.15 + 0.01) = 0.32 m.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "datmater.h"
#include "lbextrem.h"
#include "prueba_informes.h"
#include "prueba_materiales.h"
#include "prueba_rutas.h"
#include "velkconf.h"

namespace {

class Solapes : public PruebaMateriales {};

TEST_F(Solapes, BarrasInferioresConsecutivas)
{
    dmater_lee_datmater(1, 1);
    ASSERT_STREQ(DatMater.serie[0].diam[0].nombre, "6");
    ASSERT_STREQ(DatMater.serie[0].diam[1].nombre, "8");
    ASSERT_STREQ(DatMater.serie[0].diam[3].nombre, "12");
    lb_malla_t m{};
    m.norma = 1, m.indHorm = 0, m.indAceroP = 1, m.indAceroN = 0;   // HA-25, B 500 S bottom
    struct caso {
        uint16_t a, b;
        double solape;
    };
    const caso casos[] = {{3, 3, 0.60}, {1, 1, 0.40}, {1, 3, 0.60}, {3, 1, 0.60}, {0, 0, 0.32}};
    for (const caso &c : casos) {
        double s = 0.0;
        ASSERT_TRUE(lb_solape_inferior(&m, c.a, c.b, &s)) << c.a << " " << c.b;
        EXPECT_NEAR(s, c.solape, 1e-9) << c.a << " " << c.b;
    }
    double s = 0.0;
    EXPECT_FALSE(lb_solape_inferior(&m, 3, 200, &s));   // a bar past the series
    EXPECT_NEAR(s, 0.32, 1e-9);
    // Every code: never below the least overlap, 0.32 m or 0.12 m under 5 to 7,
    // and at least the table's lap of the bar
    for (int32_t n = 1; n <= 7; n++) {
        dmater_lee_datmater(n, 1);
        ASSERT_EQ(DatMater.normaHorm, n);
        m.norma = n, m.indAceroP = 0, m.indHorm = 0;
        const uint16_t fi = DatMater.serie[DatMater.acero[0].serie].numDiams > 3 ? 3 : 0;
        ASSERT_TRUE(lb_solape_inferior(&m, fi, fi, &s)) << n;
        EXPECT_GE(s, n >= 5 ? 0.12 : 0.32) << n;
        EXPECT_GE(s + 1e-9, dmater_long_solape(0, 0, fi, FALSO) / 100.0) << n;
        EXPECT_GT(s, n >= 5 ? 0.12 : 0.32) << n;   // a tension lap is longer than the fixed overlap
    }
}

TEST(FactoresNegativos, MinimosDeLaACI)
{
    tablaArm_t t{};
    t.neg_min_extremo[0] = t.neg_min_extremo[1] = 0.15;
    t.neg_min_centro[0] = t.neg_min_centro[1] = 0.25;
    std::vector<std::string> avisos;
    const lb_aviso_factor_f aviso = [](void *d, const char *o, double v, double n) {
        ((std::vector<std::string> *)d)->push_back(std::string(o) + " " + std::to_string(v) + " " + std::to_string(n));
    };
    lb_reinicia_avisos_factor();
    struct caso {
        int32_t norma;
        BOOL extremo, primera;
        double factor;
    };
    const caso casos[] = {
        {1, CIERTO, CIERTO, 0.15}, {1, FALSO, FALSO, 0.25},   // other codes: the options
        {6, CIERTO, CIERTO, 0.30}, {6, FALSO, CIERTO, 0.30}, {7, CIERTO, FALSO, 0.20}, {6, FALSO, FALSO, 0.25},
        {6, CIERTO, CIERTO, 0.30},   // the second time: raised, not reported again
    };
    for (const caso &c : casos)
        EXPECT_DOUBLE_EQ(lb_factor_negativos(&t, c.norma, c.extremo, c.primera, aviso, &avisos), c.factor)
            << c.norma << c.extremo << c.primera;
    EXPECT_EQ(avisos, (std::vector<std::string>{"neg_min_extremo[0] 0.150000 0.300000", "neg_min_centro[0] 0.250000 0.300000",
                                                "neg_min_extremo[1] 0.150000 0.200000"}));
    // a 0.1 option under an ACI code is designed at 0.30; one above the code's stands
    t.neg_min_centro[0] = 0.1;
    EXPECT_DOUBLE_EQ(lb_factor_negativos(&t, 6, FALSO, CIERTO, NULL, NULL), 0.30);
    t.neg_min_centro[0] = 0.4;
    EXPECT_DOUBLE_EQ(lb_factor_negativos(&t, 6, FALSO, CIERTO, NULL, NULL), 0.4);
}

// A top bar over the support maximum at 5 m, the neighbouring maxima at 1
// and 9 m (spans of 4 m): the options' 0.25 extends it to 4 and 6 m; under
// an ACI code 0.30 of the span, to 3.8 and 6.2 m, the option reported.
TEST(FactoresNegativos, BarraSuperiorSobreUnApoyo)
{
    std::vector<lc_punto_ley_t> p(21, lc_punto_ley_t{});
    for (int i = 0; i <= 20; i++) p[i].abscisa = 50 * i, p[i].losa = 0, p[i].IniContFin = ' ', p[i].CortarBarrasNeg = -2;
    p[0].IniContFin = p[20].IniContFin = 'L', p[0].losa = p[20].losa = 0xFFFF;
    p[0].CortarBarrasNeg = -1, p[20].CortarBarrasNeg = 1;   // 'D', 'I'
    const lc_trozo_t t{0, 0, 20, 20, 0, 21, p.data()};
    double maximos[3] = {100, 500, 900};
    const lc_maximos_trozo_t M{3, maximos};
    vs_datos_losa_t losas[1] = {};
    losas[0].es_de_la_malla = 1, losas[0].tipo = 'L', losas[0].canto = 0.2;
    tablaArm_t tab{};
    tab.neg_min_extremo[0] = tab.neg_min_extremo[1] = 0.15;
    tab.neg_min_centro[0] = tab.neg_min_centro[1] = 0.25;
    lb_malla_t m{};
    m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = losas, m.tablaArm = &tab;
    int avisos = 0;
    const lb_aviso_factor_f aviso = [](void *d, const char *, double, double) { ++*(int *)d; };
    lb_reinicia_avisos_factor();
    struct caso {
        int32_t norma;
        uint16_t numero;
        double org, ext;
    };
    const caso casos[] = {{1, 0, 4.0, 6.0}, {6, 0, 3.8, 6.2}, {7, 0, 3.8, 6.2}, {6, 1, 4.0, 6.0}};
    for (const caso &c : casos) {
        m.norma = c.norma;
        barra_losa_t b{};
        lb_inicia_barra(&b, 0.0, 10.0, 4.6, 5.4);
        b.numero_en_paquete = c.numero;
        ASSERT_TRUE(lb_porcentajes_negativos(&b, &t, &M, &m, 12.0, aviso, &avisos)) << c.norma;
        EXPECT_NEAR(b.abscorg, c.org, 1e-9) << c.norma << " " << c.numero;
        EXPECT_NEAR(b.abscext, c.ext, 1e-9) << c.norma << " " << c.numero;
    }
    EXPECT_EQ(avisos, 1);   // neg_min_centro[0] below 0.30, once
}

// Two bottom bars of 12 mm over a 10 m solid slab (0.20 m) with a support
// maximum at 5 m are joined there with the lap of the materials, half of it
// each side: EHE-08 B 500 S in HA-25, 0.60 m (see above); ACI 318-19 #4
// (12.7 mm) Grade 420 in f'c 21: ld = 420 / (2.1 sqrt 21) x 12.7 = 554 mm,
// class B 1.3 ld = 721 mm, 0.72 m.
TEST_F(Solapes, UnionDeBarrasInferioresConsecutivas)
{
    vs_datos_losa_t losa{};
    losa.es_de_la_malla = 1, losa.tipo = 'L', losa.canto = 0.20;
    std::vector<lc_punto_ley_t> p(101, lc_punto_ley_t{});
    for (int i = 0; i <= 100; i++) p[i].abscisa = 10 * i, p[i].IniContFin = ' ';
    p[0].CortarBarrasPos = -1, p[100].CortarBarrasPos = 1;
    const lc_trozo_t t{0, 0, 20, 20, 0, 101, p.data()};
    double maximo = 500.0;
    const lc_maximos_trozo_t maximos{1, &maximo};
    struct caso {
        const char *que;
        int32_t norma;
        uint16_t acero, fi;
        double mExt, nOrg, L;
        double mExtFin, nOrgFin;
    };
    const caso casos[] = {
        {"EHE-08 apart", 1, 1, 3, 4.5, 5.5, 12.0, 5.3, 4.7},
        {"EHE-08 0.32 m overlap (the fixed one) is carried to the lap", 1, 1, 3, 5.16, 4.84, 12.0, 5.3, 4.7},
        {"EHE-08 already lapped by 0.60 m", 1, 1, 3, 5.4, 4.8, 12.0, 5.4, 4.8},
        {"ACI 318-19 apart", 6, 1, 1, 4.5, 5.5, 12.0, 5.36, 4.64},
    };
    for (const caso &c : casos) {
        dmater_lee_datmater(c.norma, 1);
        ASSERT_EQ(DatMater.normaHorm, c.norma);
        lb_malla_t m{};
        m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = &losa;
        m.norma = c.norma, m.indHorm = 0, m.indAceroP = c.acero;
        std::vector<barra_losa_t> B(2);
        lb_inicia_barra(&B[0], 0.0, 10.0, 0.02, c.mExt);
        lb_inicia_barra(&B[1], 0.0, 10.0, c.nOrg, 9.98);
        B[0].indfi = B[1].indfi = (int16_t)c.fi;
        std::swap(B[0], B[1]);   // any order
        std::string motivo;
        ASSERT_TRUE(lb_une_barras_inferiores(&B, &t, &maximos, &m, c.L, 'H', CIERTO, &motivo)) << c.que << motivo;
        EXPECT_NEAR(B[1].abscext, c.mExtFin, 1e-9) << c.que;
        EXPECT_NEAR(B[0].abscorg, c.nOrgFin, 1e-9) << c.que;
        EXPECT_NEAR(B[1].abscorg, 0.02, 1e-9) << c.que;
        EXPECT_NEAR(B[0].abscext, 9.98, 1e-9) << c.que;
        EXPECT_EQ(B[0].patorg + B[1].patext, 0.0) << c.que;
    }
    // With L = 5 neither bar reaches the other's lap: both are held at L.
    dmater_lee_datmater(1, 1);
    lb_malla_t m{};
    m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = &losa;
    m.norma = 1, m.indHorm = 0, m.indAceroP = 1;
    std::vector<barra_losa_t> B(2);
    lb_inicia_barra(&B[0], 0.0, 10.0, 0.02, 4.5);
    lb_inicia_barra(&B[1], 0.0, 10.0, 5.5, 9.98);
    B[0].indfi = B[1].indfi = 3;
    std::string motivo;
    ASSERT_TRUE(lb_une_barras_inferiores(&B, &t, &maximos, &m, 5.0, 'H', CIERTO, &motivo)) << motivo;
    for (const barra_losa_t &b : B) EXPECT_LE(b.abscext - b.abscorg + b.patorg + b.patext, 5.0 + 1e-9);
    EXPECT_GT(B[0].abscext, 4.5);
    EXPECT_LT(B[1].abscorg, 5.5);
}

}  // namespace
