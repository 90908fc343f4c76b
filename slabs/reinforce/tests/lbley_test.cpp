// The law of a stretch edited for the bar layout: zones joined or kept
// apart, runs longer than the longest bar cut, cuts at a point, contour
// points, and the maxima of the top face.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "lbley.h"
#include "velkspy.h"

namespace {

// A piece of the bottom face: a limit 'D' at 0, points of slab 0 at the
// abscissae given (cm) with their bottom quantities, a limit 'I' after them.
struct tramo_t {
    lc_trozo_t t{};
    explicit tramo_t(const std::vector<std::pair<int32_t, float>> &v)
    {
        t.numpuntos = (uint16_t)(v.size() + 2);
        t.punto = (lc_punto_ley_t *)mem_calloc(t.numpuntos, sizeof *t.punto);
        t.cantoOrg = t.cantoExt = 20;
        for (size_t i = 0; i < v.size(); i++) {
            lc_punto_ley_t &p = t.punto[i + 1];
            p.abscisa = v[i].first, p.cuanPos = p.cuanNeg = v[i].second, p.losa = 0, p.IniContFin = ' ';
            for (int k = 0; k < 3; k++) p.losaIzq[k] = p.losaDer[k] = LC_SIN_LOSA;
        }
        lc_punto_ley_t &a = t.punto[0], &b = t.punto[t.numpuntos - 1];
        a.abscisa = v.front().first - 10, b.abscisa = v.back().first + 10;
        a.losa = b.losa = LC_SIN_LOSA, a.IniContFin = b.IniContFin = 'L';
        a.CortarBarrasPos = a.CortarBarrasNeg = -1;   // 'D'
        b.CortarBarrasPos = b.CortarBarrasNeg = 1;    // 'I'
    }
    ~tramo_t() { mem_free(t.punto); }
};

// Points every 10 cm over [x, x + l] (cm) with quantity q.
void zona(std::vector<std::pair<int32_t, float>> &v, int32_t x, int32_t l, float q)
{
    for (int32_t k = 0; k <= l; k += 10) v.push_back({x + k, q});
}

struct malla_t {
    vs_datos_losa_t losa{};
    vs_par_base_t base[1][4] = {};
    tablaArm_t tablaArm{};
    lb_malla_t m{};
    malla_t()
    {
        losa.es_de_la_malla = 1, losa.tipo = 'L', losa.canto = 0.20;
        m.Reti_o_Losa = 'L', m.numdelosas = m.numdelosas_de_calculo = 1, m.losas = &losa, m.base = base;
        m.tablaArm = &tablaArm, m.norma = 1;
    }
};

TEST(LeyDelTramo, ZonasQueSeUnenYZonasQueNo)
{
    struct caso {
        int32_t l, o, m;   // cm: the zones and the gap
        bool une;
    };
    const caso casos[] = {
        {40, 90, 40, true},      // neither zone reaches 0.5 m
        {120, 90, 120, false},   // both 1 m and more
        {300, 50, 60, true},     // 0.6 m below 1 m, 4.1 m in all
        {300, 60, 150, false},   // both over 1 m
        {40, 100, 40, false},    // a gap of 1 m is never filled
    };
    malla_t mm;
    for (const caso &c : casos) {
        std::vector<std::pair<int32_t, float>> v;
        zona(v, 100, c.l, 5.0f);
        for (int32_t x = 100 + c.l + 10; x < 100 + c.l + c.o; x += 10) v.push_back({x, 0.0f});
        zona(v, 100 + c.l + c.o, c.m, 5.0f);
        tramo_t tr(v);
        ASSERT_TRUE(lb_une_zonas(&tr.t, NULL, 'H', 'I', &mm.m)) << lb_motivo_ley();
        int rellenos = 0, huecos = 0;
        for (int i = 1; i + 1 < tr.t.numpuntos; i++)
            if (tr.t.punto[i].cuanPos == 0.0f) {
                huecos++;
                rellenos += tr.t.punto[i].cuanPosMin == 0.0001f;
            }
        ASSERT_GT(huecos, 0) << c.l << " " << c.o << " " << c.m;
        EXPECT_EQ(rellenos, c.une ? huecos : 0) << c.l << " " << c.o << " " << c.m;
    }
}

TEST(LeyDelTramo, TramosMasLargosQueLaBarraMayor)
{
    malla_t mm;
    for (int32_t ultimo : {1300, 1301}) {
        // need at 1 m .. 13 m (or 13.01 m) every metre, none after
        std::vector<std::pair<int32_t, float>> v;
        for (int32_t x = 100; x <= 1200; x += 100) v.push_back({x, 5.0f});
        v.push_back({ultimo, 5.0f});
        v.push_back({1400, 0.0f});
        v.push_back({1500, 0.0f});
        tramo_t tr(v);
        std::vector<lb_necesidad_t> n(tr.t.numpuntos, lb_necesidad_t{-1.0, 0.0});
        for (int i = 1; i <= 13; i++) n[(size_t)i] = lb_necesidad_t{5.0, 0.0};
        const int antes = tr.t.numpuntos;
        const int cortes = lb_corta_tramos_largos(12.0, &tr.t, NULL, &n, &mm.m, 'I');
        ASSERT_GE(cortes, 0) << lb_motivo_ley();
        if (ultimo == 1300) {
            EXPECT_EQ(cortes, 0);   // exactly 12 m
            EXPECT_EQ(tr.t.numpuntos, antes);
            continue;
        }
        // 12.01 m: cut at the point nearest the middle (7 m), copies 1 cm to either side
        EXPECT_EQ(cortes, 1);
        ASSERT_EQ(tr.t.numpuntos, antes + 2);
        ASSERT_EQ(n.size(), (size_t)tr.t.numpuntos);
        EXPECT_EQ(tr.t.punto[7].abscisa, 699);
        EXPECT_EQ(tr.t.punto[8].abscisa, 700);
        EXPECT_EQ(tr.t.punto[9].abscisa, 701);
        EXPECT_EQ(tr.t.punto[8].cuanPos, 0.0f);
        EXPECT_EQ(n[8].necesaria, 0.0);
        EXPECT_EQ(n[7].necesaria, 5.0);
        EXPECT_EQ(tr.t.punto[7].CortarBarrasPos, -2);   // 'N'
        EXPECT_EQ(tr.t.punto[9].CortarBarrasPos, -2);
        EXPECT_EQ(tr.t.punto[8].cuanNeg, 5.0f);         // the other face keeps its quantity
    }
}

TEST(LeyDelTramo, CorteEnUnPuntoConVecinosCercanos)
{
    malla_t mm;
    tramo_t tr({{100, 3.0f}, {199, 4.0f}, {200, 5.0f}, {201, 4.0f}, {300, 3.0f}});
    std::vector<lb_necesidad_t> n(tr.t.numpuntos, lb_necesidad_t{4.0, 0.0});
    BOOL cambiado = FALSO;
    // the middle of [1, 3] m is the point at 2 m, whose neighbours lie 1 cm away
    EXPECT_EQ(lb_corta_trozo('I', 1.0, 3.0, &tr.t, NULL, &mm.m, &n, &cambiado), 0);
    EXPECT_TRUE(cambiado);
    EXPECT_EQ(tr.t.numpuntos, 7);
    const lc_punto_ley_t &p = tr.t.punto[3];
    EXPECT_EQ(p.cuanPos + p.cuanNeg + p.cuanPosMin + p.cuanNegMin, 0.0f);
    EXPECT_EQ(n[3].necesaria, 0.0);
    // again: the point has nothing left; the cut goes to the next one, whose
    // right neighbour lies 99 cm away and gets a copy 1 cm beyond it
    EXPECT_EQ(lb_corta_trozo('I', 1.0, 3.0, &tr.t, NULL, &mm.m, &n, &cambiado), 1);
    EXPECT_TRUE(cambiado);
    ASSERT_EQ(tr.t.numpuntos, 8);
    EXPECT_EQ(tr.t.punto[4].cuanPos, 0.0f);
    EXPECT_EQ(tr.t.punto[5].abscisa, 202);
    EXPECT_EQ(tr.t.punto[5].cuanPos, 4.0f);
    // three points 1 cm apart and all empty: no cut, nothing changes
    tramo_t vacio({{100, 0.0f}, {101, 0.0f}, {102, 0.0f}, {103, 0.0f}});
    vacio.t.punto[0].abscisa = 99, vacio.t.punto[5].abscisa = 104;
    EXPECT_EQ(lb_corta_trozo('I', 1.0, 1.03, &vacio.t, NULL, &mm.m, NULL, &cambiado), 0);
    EXPECT_FALSE(cambiado);
    EXPECT_EQ(vacio.t.numpuntos, 6);
}

TEST(LeyDelTramo, CopiasJuntoAlComienzoYAlFinDeLosContornos)
{
    for (int32_t d : {50, 49}) {
        tramo_t tr({{100, 0.0f}, {100 + d, 5.0f}, {300, 5.0f}, {400, 0.0f}});
        tr.t.punto[2].IniContFin = 'I';
        lb_separa_contornos(&tr.t, 'I');
        if (d == 49) {
            EXPECT_EQ(tr.t.numpuntos, 6);
            continue;
        }
        ASSERT_EQ(tr.t.numpuntos, 7);
        EXPECT_EQ(tr.t.punto[2].abscisa, 149);
        EXPECT_EQ(tr.t.punto[2].IniContFin, 'I');
        EXPECT_EQ(tr.t.punto[2].cuanPos, 0.0f);
        EXPECT_EQ(tr.t.punto[3].abscisa, 150);
        EXPECT_EQ(tr.t.punto[3].IniContFin, ' ');
        EXPECT_EQ(tr.t.punto[3].CortarBarrasPos, -2);
        EXPECT_EQ(tr.t.punto[3].CortarBarrasNeg, -2);
        EXPECT_EQ(tr.t.punto[3].cuanPos, 5.0f);
    }
    // a contour end 50 cm before the next point: its copy 1 cm after it
    tramo_t tr({{100, 0.0f}, {200, 5.0f}, {250, 0.0f}, {400, 0.0f}});
    tr.t.punto[2].IniContFin = 'F';
    lb_separa_contornos(&tr.t, 'I');
    ASSERT_EQ(tr.t.numpuntos, 7);
    EXPECT_EQ(tr.t.punto[3].abscisa, 201);
    EXPECT_EQ(tr.t.punto[3].IniContFin, 'F');
    EXPECT_EQ(tr.t.punto[2].IniContFin, ' ');
}

TEST(LeyDelTramo, MaximosDeLaCaraSuperior)
{
    struct caso {
        std::vector<std::pair<int32_t, float>> puntos;
        std::vector<double> maximos;
    };
    const caso casos[] = {
        // a plateau at 300 and 301 cm in the left half: floor(300.5 + 0.1)
        {{{100, 1.0f}, {300, 5.0f}, {301, 5.0f}, {500, 1.0f}, {900, 0.5f}}, {300}},
        // in the right half: floor(300.5 + 0.6)
        {{{100, 1.0f}, {300, 5.0f}, {301, 5.0f}, {390, 1.0f}}, {301}},
        // two strict peaks, a valley of two points between them
        {{{100, 1.0f}, {200, 4.0f}, {300, 0.0f}, {350, 0.0f}, {450, 4.0f}, {550, 1.0f}}, {200, 450}},
        // one valley point: compared with the chord of its neighbours (4) it
        // is no valley, and the two peaks make one plateau, its middle 300
        {{{100, 1.0f}, {200, 4.0f}, {300, 1.0f}, {400, 4.0f}, {500, 1.0f}}, {300}},
        // a peak at a contour end 30 cm before the next contour start: at the
        // gap's middle (the case marks its points 'F' and 'I')
        {{{100, 1.0f}, {200, 5.0f}, {230, 1.0f}, {400, 1.0f}}, {}},
    };
    for (const caso &c : casos) {
        tramo_t tr(c.puntos);
        if (c.maximos.empty()) tr.t.punto[2].IniContFin = 'F', tr.t.punto[3].IniContFin = 'I';
        lc_ley_t ley{1, &tr.t};
        lc_maximos_t M{};
        lb_maximos_ley(&ley, &M);
        ASSERT_EQ(M.numTrozos, 1u);
        std::vector<double> v(M.maximosTrozo[0].listaMaximos,
                              M.maximosTrozo[0].listaMaximos + M.maximosTrozo[0].numMaximos);
        EXPECT_EQ(v, c.maximos.empty() ? std::vector<double>{215} : c.maximos) << c.puntos.size() << " " << c.puntos[1].first;
        for (uint16_t k = 0; k < M.numTrozos; k++) mem_free(M.maximosTrozo[k].listaMaximos);
        mem_free(M.maximosTrozo);
    }
}

// The next position to cover over points every metre from 1 to 7 m.
TEST(LeyDelTramo, SiguientePosicionACubrir)
{
    auto barra = [](double a, double b) {
        barra_losa_t x{};
        lb_inicia_barra(&x, 0.0, 10.0, a, b);
        return x;
    };
    struct caso {
        const char *que;
        std::vector<double> necesidad;   // points 1..7
        std::vector<barra_losa_t> barras;
        int posicion;
        double maxima;
    };
    const caso casos[] = {
        {"no bars: the largest", {1, 3, 0, 5, 0, 2, 0}, {}, 4, 5},
        {"inside a bar first", {0, 5, 0, 0, 3, 0, 0}, {barra(1.5, 2.5)}, 2, 5},
        {"the first pass forgets what lies outside the bars", {0, 3, 0, 0, 5, 0, 0}, {barra(1.5, 2.5)}, 5, 5},
        {"equal needs: the first, unless its neighbours are equal", {1, 4, 4, 1, 0, 0, 0}, {}, 2, 4},
        {"nothing left", {0, 0, -1, 0, 0, 0, 0}, {}, -1, 0},
    };
    for (const caso &c : casos) {
        std::vector<std::pair<int32_t, float>> v;
        for (int i = 1; i <= 7; i++) v.push_back({100 * i, 1.0f});
        tramo_t tr(v);
        std::vector<lb_necesidad_t> n(tr.t.numpuntos, lb_necesidad_t{-1.0, 0.0});
        for (size_t i = 0; i < c.necesidad.size(); i++) n[i + 1] = lb_necesidad_t{c.necesidad[i], 0.0};
        double maxima = -1;
        int pos = -2;
        ASSERT_TRUE(lb_maxima_necesidad(&tr.t, &n, 'I', c.barras, &maxima, &pos)) << c.que << lb_motivo_ley();
        EXPECT_EQ(pos, c.posicion) << c.que;
        EXPECT_EQ(maxima, c.maxima) << c.que;
    }
    // no room between the cut limits 2 cm inside: that zone is zeroed and
    // the next largest taken
    std::vector<std::pair<int32_t, float>> v;
    for (int i = 1; i <= 7; i++) v.push_back({100 * i, 1.0f});
    tramo_t tr(v);
    tr.t.punto[3].abscisa = 299, tr.t.punto[4].abscisa = 300, tr.t.punto[5].abscisa = 301;
    tr.t.punto[3].CortarBarrasPos = -1, tr.t.punto[5].CortarBarrasPos = 1;   // 'D' and 'I' 1 cm away
    std::vector<lb_necesidad_t> n(tr.t.numpuntos, lb_necesidad_t{-1.0, 0.0});
    n[4] = lb_necesidad_t{6.0, 0.0}, n[7] = lb_necesidad_t{2.0, 0.0};
    double maxima = 0;
    int pos = -1;
    ASSERT_TRUE(lb_maxima_necesidad(&tr.t, &n, 'I', {}, &maxima, &pos)) << lb_motivo_ley();
    EXPECT_EQ(pos, 7);
    EXPECT_EQ(maxima, 2.0);
    EXPECT_EQ(n[4].necesaria, 0.0);
}

// A group with bars crossing at 2 m, reaching 0.5 m left (its own) and
// 0.8 m right (its bar's): its span 1.5 .. 2.8 m, the middle 2.15 m; the
// first point from there, 2.2 m, gets the tiny need.  A group without bars
// asks for nothing.
TEST(LeyDelTramo, NecesidadDeLasAgrupaciones)
{
    malla_t mm;
    std::vector<std::pair<int32_t, float>> v;
    for (int32_t x = 10; x <= 390; x += 10) v.push_back({x, 0.0f});
    tramo_t tr(v);
    std::vector<lb_necesidad_t> n(tr.t.numpuntos, lb_necesidad_t{-1.0, 0.0});
    vs_barra_agrup_t barra{200, 3, 0.3, 0.0, 0.8, 0.0};
    vs_agrupacion_t g[2] = {{2, -1, 2, 1, 0.5, 0.5, 1, &barra}, {3, -1, 3, 1, 0.5, 0.5, 0, NULL}};
    const vs_agrupaciones_t grupos{2, g};
    agr_tramo_t t;
    t.corte = {{0, 2.0, 2.0, 0.0}, {1, 3.0, 3.0, 0.0}};
    ASSERT_TRUE(lb_necesidad_agrupaciones(&tr.t, &n, &t, &grupos, &mm.m, 'H', 'I')) << lb_motivo_ley();
    int marcados = 0;
    for (int i = 0; i < tr.t.numpuntos; i++)
        if (n[(size_t)i].minima > 0.0) {
            marcados++;
            EXPECT_EQ(tr.t.punto[i].abscisa, 220);
            EXPECT_FLOAT_EQ(tr.t.punto[i].cuanPosMin, 0.00001f);
        }
    EXPECT_EQ(marcados, 1);
    // a point that needs its bar already gets nothing more
    n.assign(tr.t.numpuntos, lb_necesidad_t{-1.0, 0.0});
    n[22] = lb_necesidad_t{1.0, 0.0};
    tr.t.punto[22].cuanPosMin = 0.0f;
    ASSERT_TRUE(lb_necesidad_agrupaciones(&tr.t, &n, &t, &grupos, &mm.m, 'H', 'I'));
    EXPECT_EQ(tr.t.punto[22].cuanPosMin, 0.0f);
}

}  // namespace
