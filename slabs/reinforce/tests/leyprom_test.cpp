// Tests of the averaged law of a rectangular slab: laws merged by
// abscissa, the points only some laws have, the hinged ends, the values
// written back, and the slab's design values by fifths of its span.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "leyprom.h"

namespace {

// A piece of slab 0 on an H alignment at y = 2: points (abscissa cm,
// bottom, top, kind), between two mesh limits.
struct LeyPrueba {
    std::vector<lc_punto_ley_t> p;
    lc_trozo_t t{};
    lc_ley_t ley{};
    struct punto {
        int32_t E;
        float pos, neg;
        char k = ' ';
        bool aux = false, articulado = false;
    };
    explicit LeyPrueba(const std::vector<punto> &puntos, uint16_t alin = 0)
    {
        for (const punto &q : puntos) {
            lc_punto_ley_t x{};
            x.abscisa = q.E, x.cuanPos = q.pos, x.cuanNeg = q.neg, x.IniContFin = q.k;
            x.auxiliar = q.aux, x.articulado = q.articulado;
            x.losa = 0;
            p.push_back(x);
        }
        t.xTrozo = 0.0, t.yTrozo = 2.0, t.alin = alin;
        t.numpuntos = (uint16_t)p.size();
        t.punto = p.data();
        ley.numtrozos = 1;
        ley.trozo = &t;
    }
};

lc_datos_malla_t malla()
{
    lc_datos_malla_t m{};
    m.cos_alfa = 1.0, m.sen_alfa = 0.0, m.cos_beta = 0.0, m.sen_beta = 1.0;
    return m;
}

double pos_en(const lc_ley_promedio_t &pr, int32_t E)
{
    for (const lprom_punto_t &q : pr.punto)
        if (q.abscisa == E) return q.cuanPos;
    return -1;
}

TEST(LeyPromedio, LeyesMezcladasPorAbscisa)
{
    const lc_datos_malla_t m = malla();
    // 1, 2 and 3 at shared abscissae average to 2.
    lc_ley_promedio_t pr;
    for (float v : {1.0f, 2.0f, 3.0f}) {
        LeyPrueba l({{0, v, v, 'I'}, {50, v, v}, {100, v, v, 'F'}});
        ASSERT_TRUE(lprom_mezcla(&pr, &l.ley, 0, 'H', &m)) << lprom_motivo();
    }
    ASSERT_EQ(pr.punto.size(), 3u);
    for (const lprom_punto_t &q : pr.punto) {
        EXPECT_DOUBLE_EQ(q.cuanPos, 2.0);
        EXPECT_EQ(q.numLeyes, 3);
    }
    EXPECT_EQ(pr.coordMin, 0.0);
    EXPECT_EQ(pr.coordMax, 1.0);

    // A point only one law has: 10 cm from the others' 50 and 70 (values 2
    // and 4) it starts from 3 with their count 2, so with its own 9 it is
    // (2 x 3 + 9) / 3 = 5; 30 cm from 50 and 110 it starts from 0.
    lc_ley_promedio_t p2;
    for (int k = 0; k < 2; k++) {
        LeyPrueba l({{0, 1, 0, 'I'}, {50, 2, 0}, {70, 4, 0}, {110, 4, 0}, {140, 1, 0, 'F'}});
        ASSERT_TRUE(lprom_mezcla(&p2, &l.ley, 0, 'H', &m));
    }
    LeyPrueba c({{0, 1, 0, 'I'}, {50, 2, 0}, {60, 9, 0}, {70, 4, 0}, {80, 9, 0}, {110, 4, 0}, {140, 1, 0, 'F'}});
    ASSERT_TRUE(lprom_mezcla(&p2, &c.ley, 0, 'H', &m)) << lprom_motivo();
    EXPECT_NEAR(pos_en(p2, 60), 5.0, 1e-9);
    EXPECT_NEAR(pos_en(p2, 80), 9.0, 1e-9);   // 10 from 70 but 30 from 110: from 0, count 0

    // A law that steps over an averaged point within 25 cm folds its own
    // interpolation into it: 1 there and 3 from the law gives 2.
    lc_ley_promedio_t p3;
    LeyPrueba a({{0, 1, 0, 'I'}, {10, 1, 0}, {20, 1, 0, 'F'}});
    LeyPrueba d({{0, 3, 0, 'I'}, {20, 3, 0, 'F'}});
    ASSERT_TRUE(lprom_mezcla(&p3, &a.ley, 0, 'H', &m));
    ASSERT_TRUE(lprom_mezcla(&p3, &d.ley, 0, 'H', &m));
    EXPECT_NEAR(pos_en(p3, 10), 2.0, 1e-9);
    EXPECT_EQ(p3.punto[1].numLeyes, 2);
}

TEST(LeyPromedio, ValoresDevueltosALasLeyes)
{
    const lc_datos_malla_t m = malla();
    lc_ley_promedio_t pr;
    LeyPrueba a({{0, 2, 1, 'I'}, {50, 4, 0}, {100, 2, 1, 'F'}}), b({{0, 4, 3, 'I'}, {50, 6, 0}, {100, 4, 3, 'F'}});
    ASSERT_TRUE(lprom_mezcla(&pr, &a.ley, 0, 'H', &m));
    ASSERT_TRUE(lprom_mezcla(&pr, &b.ley, 0, 'H', &m));
    LeyPrueba c({{0, 0, 0, 'I'}, {50, 0, 0, ' ', true}, {100, 0, 0, 'F'}});
    ASSERT_TRUE(lprom_aplica(&pr, &c.ley, 0)) << lprom_motivo();
    EXPECT_FLOAT_EQ(c.p[0].cuanPos, 3.0f);
    EXPECT_FLOAT_EQ(c.p[0].cuanNeg, 2.0f);
    EXPECT_FLOAT_EQ(c.p[1].cuanPos, 0.0f);   // an inserted point gets no bottom value
    EXPECT_FLOAT_EQ(c.p[2].cuanNeg, 2.0f);
    // A point missing from the averaged law is refused.
    LeyPrueba e({{0, 0, 0, 'I'}, {40, 0, 0}, {100, 0, 0, 'F'}});
    EXPECT_FALSE(lprom_aplica(&pr, &e.ley, 0));
    EXPECT_NE(std::string(lprom_motivo()).find("no est"), std::string::npos);
}

TEST(LeyPromedio, ExtremoArticuladoPasaLaSuperiorALaInferior)
{
    for (const std::vector<float> &neg : {std::vector<float>{4, 3, 2, 1, 0}, std::vector<float>{1, 5, 2, 0, 0}}) {
        LeyPrueba l({{0, 1, neg[0], 'I', false, true}, {25, 1, neg[1]}, {50, 1, neg[2]}, {75, 1, neg[3]}, {100, 1, neg[4], 'F'}});
        double antes = 0;
        for (const lc_punto_ley_t &q : l.p) antes += q.cuanPos + q.cuanNeg;
        ASSERT_TRUE(lprom_redistribuye_articulados(&l.ley, 0)) << lprom_motivo();
        double despues = 0;
        for (const lc_punto_ley_t &q : l.p) despues += q.cuanPos + q.cuanNeg;
        EXPECT_NEAR(despues, antes, 1e-5);   // moved, not lost
        for (int i = 0; i < 2; i++) EXPECT_LE(l.p[i].cuanNeg, 0.0f) << i;   // none left in its first half
        EXPECT_GT(l.p[0].cuanPos, 1.0f);
    }
    LeyPrueba sin_fin({{0, 1, 1, 'I', false, true}, {25, 1, 1}});
    EXPECT_FALSE(lprom_redistribuye_articulados(&sin_fin.ley, 0));
}

TEST(LeyPromedio, ValoresDeCalculoDeLaLosa)
{
    // Points at 0 .. 100: fifths [0, 20) support, [20, 80) span (the
    // centre [40, 60)), [80, 100] support.
    lc_ley_promedio_t pr;
    pr.punto = {{0, 0, 5, 0, 1}, {10, 1, 6, 0, 1}, {30, 3, 0, 0, 1}, {50, 4, 2, 0, 1}, {70, 2, 0, 0, 1},
                {90, 1, 7, 0, 1}, {100, 0, 4, 0, 1}};
    pr.coordMin = 1.0, pr.coordMax = 2.0;
    llr_datos_t d{};
    ASSERT_TRUE(lc_datos_losa_rectangular(&pr, &d)) << lprom_motivo();
    EXPECT_EQ(d.momNegIni, 6.0);
    EXPECT_EQ(d.momPos, 4.0);
    EXPECT_EQ(d.momNegCentro, 2.0);
    EXPECT_EQ(d.momNegFin, 7.0);
    EXPECT_EQ(d.abscIni, 1.0);
    EXPECT_EQ(d.abscFin, 2.0);
    // All but the last in the first fifth: span and centre from the point
    // nearest the middle (10, 40 from it).
    lc_ley_promedio_t q;
    q.punto = {{0, 1, 5, 0, 1}, {5, 2, 6, 0, 1}, {10, 3, 7, 0, 1}, {100, 9, 8, 0, 1}};
    ASSERT_TRUE(lc_datos_losa_rectangular(&q, &d));
    EXPECT_EQ(d.momPos, 3.0);
    EXPECT_EQ(d.momNegCentro, 7.0);
    EXPECT_EQ(d.momNegFin, 8.0);
    // One point of the laws' own: no record.
    lc_ley_promedio_t r;
    r.punto = {{0, 1, 1, 1, 1}, {50, 1, 1, 0, 1}};
    EXPECT_FALSE(lc_datos_losa_rectangular(&r, &d));
}

TEST(LeyPromedio, PuntoDeLaAlineacion)
{
    const lc_datos_malla_t m = malla();
    LeyPrueba l({{0, 0, 0, 'I'}, {100, 0, 0, 'F'}});
    double x, y;
    lc_coordenadas_punto_alin(3.0, 'H', &m, &l.t, &x, &y);
    EXPECT_DOUBLE_EQ(x, 3.0);
    EXPECT_DOUBLE_EQ(y, 2.0);
    l.t.xTrozo = 4.0;
    lc_coordenadas_punto_alin(3.0, 'V', &m, &l.t, &x, &y);
    EXPECT_DOUBLE_EQ(x, 4.0);
    EXPECT_DOUBLE_EQ(y, 3.0);
}

// The walk over a direction's laws: three alignments through rectangular
// slab 0 with 1, 2 and 3 cm2/m at the same abscissae all end with 2, the
// slab's maxima follow, and its record goes to the LLR file; a slab that
// is not rectangular, or whose averaged law has one point of its own, is
// left as built and writes no record.
TEST(LeyPromedio, RecorridoDeLasLosasRectangulares)
{
    std::vector<LeyPrueba> l;
    l.reserve(3);   // each points into itself
    for (int k = 0; k < 3; k++) {
        const float q = (float)(k + 1);
        l.emplace_back(std::vector<LeyPrueba::punto>{{0, 0, 0, 'L'}, {100, q, 0, 'I'}, {200, q, 0}, {300, q, 0, 'F'},
                                                     {400, 0, 0, 'L'}},
                       (uint16_t)k);
        l.back().p[0].losa = l.back().p[4].losa = LC_SIN_LOSA;
    }
    std::vector<lc_ley_t> leyes;
    for (LeyPrueba &x : l) leyes.push_back(x.ley);
    vs_datos_losa_t losas[1] = {};
    losas[0].es_de_la_malla = 1, losas[0].tipo = 'L', losas[0].canto = 0.2, losas[0].losa_rectangular = 1;
    losas[0].InerciaX = losas[0].InerciaY = 0.2 * 0.2 * 0.2 / 12, losas[0].yGX = losas[0].yGY = 0.1;
    const lc_datos_malla_t dm = malla();
    tablaArm_t t{};
    const rp_minimos_t minimos{&t, 250.0 / 1.5, 4347.8, 4347.8, 0.0};
    std::vector<std::string> avisos;
    struct aviso_t {
        static void anota(void *d, const char *texto) { ((std::vector<std::string> *)d)->push_back(texto); }
    };
    const lprom_malla_t m{'H', 1, 0, 3, 0, &dm, losas, 1, 1, &minimos, 1.0, NULL, &avisos, aviso_t::anota};
    uint16_t alins[3] = {0, 1, 2};
    alins_de_losa_t al[1] = {{3.0, 0.0, 3, alins}};
    FILE *llr = tmpfile();
    uint16_t n = 0;
    ASSERT_EQ(lc_promedia_leyes_losas(&m, leyes, al, llr, &n), 0) << lprom_motivo();
    EXPECT_EQ(n, 1);
    for (int k = 0; k < 3; k++)
        for (int i = 1; i <= 3; i++) EXPECT_FLOAT_EQ(l[k].p[i].cuanPos, 2.0f) << k << " " << i;
    EXPECT_DOUBLE_EQ(al[0].maxPos, 2.0);
    fflush(llr);
    EXPECT_GT(ftell(llr), 0);
    // not rectangular: nothing changes
    fclose(llr);
    llr = tmpfile();
    l[0].p[2].cuanPos = 7.0f;
    losas[0].losa_rectangular = 0;
    n = 0;
    ASSERT_EQ(lc_promedia_leyes_losas(&m, leyes, al, llr, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(l[0].p[2].cuanPos, 7.0f);
    EXPECT_EQ(ftell(llr), 0);
    // one point of the laws' own: no record, the laws as built, the slab named
    losas[0].losa_rectangular = 1;
    for (LeyPrueba &x : l) x.p[1].auxiliar = x.p[3].auxiliar = 1;
    ASSERT_EQ(lc_promedia_leyes_losas(&m, leyes, al, llr, &n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_FLOAT_EQ(l[0].p[2].cuanPos, 7.0f);
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_NE(avisos[0].find("losa 1"), std::string::npos) << avisos[0];
    fclose(llr);
}

}  // namespace
