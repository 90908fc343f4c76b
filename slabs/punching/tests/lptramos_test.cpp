// The shear along a checked contour: the cuts kept in order, the peaks
// spread within 0.4 m (the shear's integral along the contour kept, the
// window's reach by hand), the short gaps joined and the stretches found,
// and the bars of a stretch against EHE-08 46.4.1 and ACI 318-19 22.6.6
// worked by hand (spacing, positions, the round bar's area, halving, a
// closed stretch, the stretch that cannot be reinforced), with the broken
// cut records each refusing the slab at its point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <tuple>
#include <vector>

#include "fpunz.h"
#include "lpcalc.h"
#include "lptramos.h"
#include "velkdir.h"
#include "velkspy.h"

namespace {

const double TkN = 9.80665;   // kN a tonne-force

struct Contorno {
    lp_contornos_t *set = lp_crea_contornos(0.15);
    lp_contorno_t *c = nullptr;
    ~Contorno() { lp_libera_contornos(set); }
};

// A contour through the points, one cut at the start of every side (an open
// one also at its end), each cut's shear and factor given by its number.
void hace(Contorno *k, const std::vector<std::pair<double, double>> &pts, char ac,
          const std::function<double(int)> &cortante, const std::function<double(int)> &factor)
{
    const int i = lp_nuevo_contorno(k->set);
    for (auto &p : pts) {
        lp_punto_t q = {};
        q.x = p.first, q.y = p.second, q.tipolado = 'P';
        lp_anyade_punto(&q, &k->set->contorno[i]);
    }
    k->c = &k->set->contorno[i];
    k->c->abierto_o_cerrado = ac;
    const int lados = ac == 'A' ? k->c->numPuntos - 1 : k->c->numPuntos;
    int n = 0;
    for (int j = 0; j < lados; j++, n++)
        lp_inserta_corte(&k->c->punto[j], 0, (float)cortante(n), (float)factor(n));
    if (ac == 'A') lp_inserta_corte(&k->c->punto[lados - 1], LP_DIST_ORG_FIN, (float)cortante(n), (float)factor(n));
}

std::vector<std::pair<double, double>> recta(int lados, double paso)
{
    std::vector<std::pair<double, double>> v;
    for (int i = 0; i <= lados; i++) v.push_back({i * paso, 0.0});
    return v;
}

std::vector<std::pair<double, double>> cuadrado(double lado, double paso)
{
    std::vector<std::pair<double, double>> v;
    const int n = (int)std::lround(lado / paso);
    for (int i = 0; i < n; i++) v.push_back({i * paso, 0.0});
    for (int i = 0; i < n; i++) v.push_back({lado, i * paso});
    for (int i = 0; i < n; i++) v.push_back({lado - i * paso, lado});
    for (int i = 0; i < n; i++) v.push_back({0.0, lado - i * paso});
    return v;
}

std::vector<const lp_corte_t *> cortes(const lp_contorno_t *c)
{
    std::vector<const lp_corte_t *> v;
    const int lados = c->abierto_o_cerrado == 'A' ? c->numPuntos - 1 : c->numPuntos;
    for (int i = 0; i < lados; i++)
        for (int j = 0; j < c->punto[i].numCortes; j++) v.push_back(&c->punto[i].corte[j]);
    return v;
}

// The trapezoid integral of the shear along the contour (the closing step
// on a closed one).
double integral(const lp_contorno_t *c)
{
    std::vector<lp_posicion_corte_t> pos;
    double T = 0;
    EXPECT_TRUE(lp_posiciones_cortes(c, 0.0, "prueba", &pos, &T));
    auto v = cortes(c);
    double s = 0;
    for (size_t k = 1; k < pos.size(); k++) s += (pos[k].abscisa - pos[k - 1].abscisa) * (v[k]->cortante + v[k - 1]->cortante) / 2;
    if (c->abierto_o_cerrado != 'A') s += (T - pos.back().abscisa) * (v.back()->cortante + v[0]->cortante) / 2;
    return s;
}

TEST(Cortes, SeGuardanEnOrdenSinRepetirNiLimite)
{
    lp_punto_t p = {};
    EXPECT_EQ(lp_inserta_corte(&p, 500, 1, 1), 0);
    EXPECT_EQ(lp_inserta_corte(&p, 100, 2, 2), 0);
    EXPECT_EQ(lp_inserta_corte(&p, 300, 3, 3), 1);
    EXPECT_EQ(lp_inserta_corte(&p, 300, 9, 9), 1);   // held: unchanged
    ASSERT_EQ(p.numCortes, 3);
    EXPECT_EQ(p.corte[0].dist_org, 100);
    EXPECT_EQ(p.corte[1].cortante, 3.0f);
    EXPECT_EQ(p.corte[2].dist_org, 500);
    for (int i = 0; i < 600; i++) lp_inserta_corte(&p, (uint16_t)(1000 + i), 1, 1);
    EXPECT_EQ(p.numCortes, 603);   // no cap of 505 a side
    mem_free(p.corte);
}

TEST(Reparto, LaIntegralDelCortanteSeConserva)
{
    // A peak and a smooth field along closed squares cut every 0.125 and
    // 0.25 m and an open line of uneven steps.  The cuts keep their shear
    // in float32, so the figures agree to its precision.
    auto campo = [](int n) { return 2.0 + std::sin(0.37 * n) + (n == 5 ? 30.0 : 0.0); };
    auto uno = [](int) { return 1.5; };
    for (double paso : {0.125, 0.25}) {
        Contorno k;
        hace(&k, cuadrado(2.0, paso), 'C', campo, uno);
        const double antes = integral(k.c);
        EXPECT_EQ(lp_distribuye_cortante(k.c, 1.0, 0.0), 1);
        EXPECT_NEAR(integral(k.c), antes, 2e-7 * antes) << paso;
    }
    Contorno k;
    std::vector<std::pair<double, double>> irregular = {{0, 0}, {0.1, 0}, {0.35, 0}, {0.4, 0.05}, {0.9, 0.05},
                                                          {0.95, 0.3}, {1.3, 0.3}, {1.32, 0.31}};
    hace(&k, irregular, 'A', campo, uno);
    const double antes = integral(k.c);
    lp_distribuye_cortante(k.c, 1.0, 0.0);
    EXPECT_NEAR(integral(k.c), antes, 2e-7 * antes);
}

TEST(Reparto, UnCortanteUniformeSigueUniforme)
{
    // A uniform shear needs no spreading, however unevenly the cuts lie:
    // the open line of uneven steps above, and a closed contour round a
    // 0.40 m column at 0.105 m with its corners in 8 chords of 0.02 m and
    // a cut at the start of each 0.40 m side.  (Spread by each cut's share
    // over its window, a uniform 1.2 became 0.73 to 1.49 round such a
    // column, and the stretches of 0.73 got no bars.)
    std::vector<std::pair<double, double>> irregular = {{0, 0}, {0.1, 0}, {0.35, 0}, {0.4, 0.05}, {0.9, 0.05},
                                                          {0.95, 0.3}, {1.3, 0.3}, {1.32, 0.31}};
    std::vector<std::pair<double, double>> pilar;
    const double cx[4] = {0.2, -0.2, -0.2, 0.2}, cy[4] = {0.2, 0.2, -0.2, -0.2};
    for (int q = 0; q < 4; q++)
        for (int n = 0; n <= 8; n++) {
            const double t = (q * 90.0 + n * 90.0 / 8) * M_PI / 180;
            pilar.push_back({cx[q] + 0.105 * std::cos(t), cy[q] + 0.105 * std::sin(t)});
        }
    struct Caso {
        const std::vector<std::pair<double, double>> *puntos;
        char abierto;
    } casos[] = {{&irregular, 'A'}, {&pilar, 'C'}};
    for (const Caso &cs : casos) {
        Contorno k;
        hace(&k, *cs.puntos, cs.abierto, [](int) { return 5.0; }, [](int) { return 1.2; });
        ASSERT_GT(cortes(k.c).size(), cs.puntos->size() / 2);
        EXPECT_EQ(lp_distribuye_cortante(k.c, 1.0, 0.0), 1);
        for (const lp_corte_t *x : cortes(k.c)) {
            EXPECT_NEAR(x->cortante, 5.0, 1e-5);
            EXPECT_NEAR(x->factor, 1.2, 1e-5);
        }
    }
}

TEST(Reparto, VentanaDeCuatroDecimas)
{
    // A peak of 10 on a floor of 0.001 at cut 8 of a straight line.  At
    // 0.25 m it reaches one cut each way: W = 0.125 (1 + 1/2) + 0.125 / 2 on
    // each side = 0.5, the peak 10 x 0.25 / 0.5 = 5 at the cut and 2.5 beside.
    // At 0.125 m three each way (0.375 walked; 0.5 is out); at 0.2 m two
    // (exactly 0.4 walked is in); at 0.1 m four (0.4 in, the fifth out).
    struct Caso {
        double paso;
        int alcance;
    } casos[] = {{0.25, 1}, {0.125, 3}, {0.2, 2}, {0.1, 4}};
    for (const Caso &cs : casos) {
        Contorno k;
        auto v = [](int n) { return n == 8 ? 10.0 : 0.001; };
        hace(&k, recta(16, cs.paso), 'A', v, [](int n) { return n == 8 ? 2.0 : 0.0002; });
        EXPECT_EQ(lp_distribuye_cortante(k.c, 0.5, 0.0), 1);   // the peak's factor 2 falls to 0.56 .. 1.0
        auto c = cortes(k.c);
        for (int n = 0; n < (int)c.size(); n++) {
            const bool dentro = std::abs(n - 8) <= cs.alcance;
            EXPECT_EQ(c[(size_t)n]->cortante > 0.01, dentro) << cs.paso << " cut " << n;
        }
    }
    Contorno k;
    hace(&k, recta(16, 0.25), 'A', [](int n) { return n == 8 ? 10.0 : 0.001; }, [](int n) { return n == 8 ? 2.0 : 0.0002; });
    lp_distribuye_cortante(k.c, 1.0, 0.0);
    auto c = cortes(k.c);
    EXPECT_NEAR(c[8]->cortante, 5.0 + 2 * 0.001 / 4, 1e-5);   // and the floor of its neighbours
    EXPECT_NEAR(c[7]->cortante, 2.5 + 0.001 / 2 + 0.001 / 4, 1e-5);
    EXPECT_NEAR(c[8]->factor, 2.0 * c[8]->cortante / 10.0, 1e-6);   // scaled with the shear
}

TEST(Tramos, HuecosUnidosYTramosPorElPuntoDeCierre)
{
    struct Caso {
        const char *que;
        char ac;
        std::vector<double> factor;
        std::vector<std::pair<int, int>> tramos;
        int elevado;   // the cut raised to 1.01, -1 none
    } casos[] = {
        {"one above", 'C', {0.5, 0.5, 2, 0.5, 0.5, 0.5}, {{2, 2}}, -1},
        {"a gap of one joined", 'C', {0.5, 2, 0.5, 2, 0.5, 0.5}, {{1, 3}}, 2},
        {"across the closing point", 'C', {2, 0.5, 0.5, 0.5, 2, 2}, {{4, 0}}, -1},
        {"all above: one stretch", 'C', {2, 2, 2, 2}, {{0, 3}}, -1},
        {"open: the ends are not raised", 'A', {0.5, 2, 0.5, 0.5, 2, 2}, {{1, 1}, {4, 5}}, -1},
        {"two apart, in the scan's order", 'C', {2, 0.5, 0.5, 2, 0.5, 0.5, 0.5}, {{3, 3}, {0, 0}}, -1},
    };
    for (const Caso &cs : casos) {
        Contorno k;
        const int n = (int)cs.factor.size();
        auto f = [&](int i) { return cs.factor[(size_t)i]; };
        std::vector<std::pair<double, double>> pts = recta(n - 1, 0.2);
        if (cs.ac == 'C') {   // n points on a circle, one cut a side
            pts.clear();
            for (int i = 0; i < n; i++) pts.push_back({std::cos(2 * M_PI * i / n), std::sin(2 * M_PI * i / n)});
        }
        hace(&k, pts, cs.ac, [](int) { return 1.0; }, f);
        lp_une_tramos(k.c, 1.0);
        auto c = cortes(k.c);
        ASSERT_EQ(c.size(), (size_t)n) << cs.que;
        for (int i = 0; i < n; i++)
            EXPECT_FLOAT_EQ(c[(size_t)i]->factor, i == cs.elevado ? 1.01f : (float)cs.factor[(size_t)i]) << cs.que;
        EXPECT_EQ(lp_tramos_contorno(k.c, 1.0), cs.tramos) << cs.que;
    }
}

// EHE-08 design of a line: d 0.20, bars along it every 0.75 d = 0.15, lines
// 0.15 apart, tau_rd 0.6 N/mm2 (the concrete carries 0.6 x 0.20 x 1000 =
// 120 kN/m), fy 500 capped at 400.
lp_diseno_punz_t diseno_ehe(const std::vector<lp_diametro_t> &tabla)
{
    lp_diseno_punz_t e = {};
    e.familia = LP_FAMILIA_EHE;
    e.d = 0.20;
    e.separacionFactor = 0.75;
    e.sr = 0.15;
    e.tauRd = 0.6;
    e.fy = 500;
    e.fcd = 16.67;
    e.kNPorUnidad = TkN;
    e.diametros = tabla.data();
    e.numDiametros = (int)tabla.size();
    return e;
}

const double mm2 = 1e-6;
double area(double mm) { return M_PI * mm * mm / 4 * mm2; }

TEST(ArmaTramo, BarrasDeUnTramoDeUnMetro)
{
    // 1.00 m: s = 0.15, n = 7, f = 0.075 - (1.05 - 1.00) / 2 = 0.05.  250 kN/m:
    // an inner bar's band of 0.15 takes 37.5 kN, the concrete 0.75 x 120 x
    // 0.15 = 13.5, the steel 24 kN: Asw = 24 x 0.15 / (1.5 x 0.20 x 400e3) =
    // 30 mm2.  A 6 mm bar (28.3 mm2) is short of it though its side as a
    // square bar, sqrt(30) = 5.48 mm, is not: 8 mm.  The end bars' bands are
    // 0.125: 31.25 - 11.25 = 20 kN, 25 mm2: 6 mm.
    std::vector<lp_diametro_t> tabla = {{3, 6}, {4, 8}, {5, 10}};
    const lp_diseno_punz_t e = diseno_ehe(tabla);
    EXPECT_NEAR(lp_area_barra(&e, 37.5, 0.15, 0.15), 30 * mm2, 1e-12);
    EXPECT_NEAR(lp_area_barra(&e, 31.25, 0.125, 0.15), 25 * mm2, 1e-12);
    Contorno k;
    hace(&k, recta(4, 0.25), 'A', [](int) { return 250.0 / TkN; }, [](int) { return 2.0; });
    lp_refuerzos_t r;
    EXPECT_EQ(lp_arma_tramo(k.c, 1, 3, &e, &r), LP_TRAMO_ARMADO);
    ASSERT_EQ(r.refuerzo.size(), 1u);
    const lp_refuerzo_t &t = r.refuerzo[0];
    EXPECT_DOUBLE_EQ(t.separacion, 0.15);
    ASSERT_EQ(t.barra.size(), 7u);
    for (int i = 0; i < 7; i++) {
        EXPECT_NEAR(t.barra[(size_t)i].x, 0.05 + 0.15 * i, 1e-9);
        EXPECT_EQ(t.barra[(size_t)i].indDiam, i == 0 || i == 6 ? 3 : 4) << i;
    }
    EXPECT_NEAR(t.area, 2 * area(6) + 5 * area(8), 1e-12);
    lp_libera_refuerzos(&r);
    EXPECT_TRUE(r.refuerzo.empty());
}

TEST(ArmaTramo, CatorceMilimetrosPartenLaSeparacion)
{
    // s = 0.20 (d x 1.0), 690 kN/m: at 0.20 a bar needs 0.20 x (690 - 90) x
    // 0.15 / 120e3 = 150 mm2 (13.8 mm): 16 mm, above 13 and not the table's
    // first, so the spacing halves to 0.10 and every bar is designed again:
    // 75 mm2 (9.8 mm), 10 mm each, ten bars from 0.05.
    std::vector<lp_diametro_t> tabla = {{4, 8}, {5, 10}, {6, 12}, {8, 16}};
    lp_diseno_punz_t e = diseno_ehe(tabla);
    e.separacionFactor = 1.0;
    EXPECT_NEAR(lp_area_barra(&e, 690 * 0.2, 0.2, 0.2), 150 * mm2, 1e-12);
    Contorno k;
    hace(&k, recta(4, 0.25), 'A', [](int) { return 690.0 / TkN; }, [](int) { return 3.0; });
    lp_refuerzos_t r;
    EXPECT_EQ(lp_arma_tramo(k.c, 1, 3, &e, &r), LP_TRAMO_ARMADO);
    const lp_refuerzo_t &t = r.refuerzo[0];
    EXPECT_DOUBLE_EQ(t.separacion, 0.10);
    ASSERT_EQ(t.barra.size(), 10u);
    for (int i = 0; i < 10; i++) {
        EXPECT_NEAR(t.barra[(size_t)i].x, 0.05 + 0.10 * i, 1e-9);
        EXPECT_EQ(t.barra[(size_t)i].indDiam, 5) << i;
    }
}

TEST(ArmaTramo, TramoCerradoYTramoSinArmado)
{
    // Every cut of a 1 m square above the threshold: one stretch, closed by
    // its first point, T = 4, n = ceil(4 / 0.15) = 27 at 4 / 27, the first
    // bar at half of it.
    std::vector<lp_diametro_t> tabla = {{3, 6}, {4, 8}};
    lp_diseno_punz_t e = diseno_ehe(tabla);
    Contorno k;
    hace(&k, cuadrado(1.0, 0.25), 'C', [](int) { return 150.0 / TkN; }, [](int) { return 1.2; });
    auto tramos = lp_tramos_contorno(k.c, 1.0);
    ASSERT_EQ(tramos.size(), 1u);
    lp_refuerzos_t r;
    EXPECT_EQ(lp_arma_tramo(k.c, tramos[0].first, tramos[0].second, &e, &r), LP_TRAMO_ARMADO);
    EXPECT_NEAR(r.refuerzo[0].separacion, 4.0 / 27, 1e-12);
    ASSERT_EQ(r.refuerzo[0].barra.size(), 27u);
    EXPECT_NEAR(r.refuerzo[0].barra[0].x, 2.0 / 27, 1e-9);
    EXPECT_NEAR(r.refuerzo[0].barra[26].y, 2.0 / 27, 1e-9);   // on the closing side, at s/2 before the start

    // Above the largest factor: the stretch's outline with index 255, the
    // points between aligned ones dropped (the square's corners stay).
    e.factorMaximo = 1.1;
    EXPECT_EQ(lp_arma_tramo(k.c, tramos[0].first, tramos[0].second, &e, &r), LP_TRAMO_SIN_ARMADO);
    const lp_refuerzo_t &s = r.refuerzo[1];
    ASSERT_EQ(s.barra.size(), 5u);
    for (const lp_barra_t &b : s.barra) EXPECT_EQ(b.indDiam, LP_INDICE_SIN_ARMADO);
    EXPECT_NEAR(s.barra[2].x, 1.0, 1e-12);
    EXPECT_NEAR(s.barra[2].y, 1.0, 1e-12);

    // No bar of the table is enough even at 0.01 m: said as a stretch that
    // cannot be reinforced, never the table's last diameter as if it did.
    e.factorMaximo = 0;
    Contorno m;
    hace(&m, recta(4, 0.25), 'A', [](int) { return 1e6; }, [](int) { return 9.0; });
    EXPECT_EQ(lp_arma_tramo(m.c, 1, 3, &e, &r), LP_TRAMO_SIN_ARMADO);
    EXPECT_EQ(r.refuerzo[2].barra.size(), 2u);   // the straight stretch's two ends
    EXPECT_EQ(r.refuerzo.size(), 3u);
}

TEST(ArmaTramo, AreaDeUnaBarraPorAci)
{
    // ACI 318-19 22.6.6.1 and 22.6.8.1: phi 0.75, d 0.20, vc beside stirrups
    // 0.17 x 1 x sqrt(25) = 0.85 MPa, fyt 500 capped at 420, lines 0.15
    // apart.  30 kN over 0.15 m: vn = 30 / (0.75 x 0.15 x 0.20 x 1000) =
    // 1.3333 MPa, Av = (1.3333 - 0.85) x 0.15 x 0.15 / 420 = 25.89 mm2.
    // Where vc carries it: the minimum 0.02 fcd / fy s sr.
    lp_diseno_punz_t e = {};
    e.familia = LP_FAMILIA_ACI;
    e.d = 0.20, e.sr = 0.15, e.vc = 0.85, e.phi = 0.75, e.fy = 500, e.fcd = 25;
    EXPECT_NEAR(lp_area_barra(&e, 30, 0.15, 0.15), (4.0 / 3 - 0.85) * 0.0225 / 420, 1e-12);
    EXPECT_NEAR(lp_area_barra(&e, 10, 0.15, 0.15), 0.02 * 25 / 500 * 0.15 * 0.15, 1e-12);
}

TEST(ArmaTramo, CortesRotosRechazanLaLosa)
{
    struct Caso {
        const char *que;
        std::function<void(lp_contorno_t *)> rompe;
        double pasoMaximo;
        double x, y;
    } casos[] = {
        {"a side without cuts", [](lp_contorno_t *c) { mem_free(c->punto[2].corte); c->punto[2].corte = nullptr; c->punto[2].numCortes = 0; }, 0, 0.5, 0},
        {"the first cut off the side's start", [](lp_contorno_t *c) { c->punto[1].corte[0].dist_org = 7; }, 0, 0.25, 0},
        {"positions going back", [](lp_contorno_t *c) { lp_inserta_corte(&c->punto[1], 200, 1, 2); lp_inserta_corte(&c->punto[1], 100, 1, 2); c->punto[1].corte[2].dist_org = 50; }, 0, 0.25, 0},
        {"an open end short of its point", [](lp_contorno_t *c) { c->punto[3].corte[1].dist_org = 60000; }, 0, 1.0, 0},
        {"a step longer than the cell", [](lp_contorno_t *) {}, 0.2, 0, 0},
        {"a zero shear", [](lp_contorno_t *c) { c->punto[1].corte[0].cortante = 0; }, 0, 0.25, 0},
    };
    for (const Caso &cs : casos) {
        Contorno k;
        hace(&k, recta(4, 0.25), 'A', [](int) { return 1.0; }, [](int) { return 2.0; });
        cs.rompe(k.c);
        lp_rechaza_etapa(nullptr, 0, 0);
        EXPECT_EQ(lp_distribuye_cortante(k.c, 1.0, cs.pasoMaximo), LP_ETAPA_RECHAZA) << cs.que;
        double x = -1, y = -1;
        const char *etapa = lp_rechazo_etapa(&x, &y);
        ASSERT_NE(etapa, nullptr) << cs.que;
        EXPECT_STREQ(etapa, "lp_distribuye_cortante") << cs.que;
        EXPECT_NEAR(x, cs.x, 1e-9) << cs.que;
        EXPECT_NEAR(y, cs.y, 1e-9) << cs.que;
    }
    Contorno k;
    hace(&k, recta(4, 0.25), 'A', [](int) { return 1.0; }, [](int) { return 2.0; });
    const std::vector<lp_diametro_t> ninguno;
    lp_diseno_punz_t e = diseno_ehe(ninguno);
    lp_refuerzos_t r;
    EXPECT_EQ(lp_arma_tramo(k.c, 1, 3, &e, &r), LP_ETAPA_RECHAZA);   // a table without diameters
}

}   // namespace

namespace {

// The items of the current slab as read back: each group's (x, y, index).
std::vector<std::vector<std::tuple<float, float, int>>> lee_items(int losa)
{
    std::vector<std::vector<std::tuple<float, float, int>>> v;
    int n = -1;
    EXPECT_TRUE(fpunz_selecciona_losa(losa, 'L', &n));
    if (n <= 0) return v;
    std::vector<fpunz_grupo_t> g((size_t)n);
    EXPECT_TRUE(fpunz_lee_grupos(g.data(), n));
    for (int i = 1; i <= n; i++) {
        fpunz_elemento_t *lista = nullptr;
        int num = 0;
        EXPECT_TRUE(fpunz_lee_elementos(g.data(), i, &lista, &num, nullptr));
        v.emplace_back();
        for (fpunz_elemento_t *e = lista; e != nullptr; e = e->sig) v.back().push_back({e->x, e->y, e->indDiam});
        fpunz_libera_elementos(lista);
    }
    return v;
}

TEST(GrabaRefuerzos, LosItemsSeNumeranSeguidosEnLaLosa)
{
    const char *ruta = "\\TMP\\TRAMOS.PUL";
    vdir_crea_directorios_de_fichero(ruta);
    int nl = 1;
    ASSERT_TRUE(fpunz_abre_ruta(ruta, &nl, 'E'));
    fpunz_cierra_fichero();
    ASSERT_TRUE(fpunz_abre_ruta(ruta, &nl, 'L'));
    int n = -1;
    ASSERT_TRUE(fpunz_selecciona_losa(1, 'L', &n));
    lp_refuerzos_t r;
    r.refuerzo.resize(2);
    r.refuerzo[0].barra = {{1.0, 2.0, 4}, {1.5, 2.0, 5}};
    r.refuerzo[1].barra = {{3.0, 3.0, LP_INDICE_SIN_ARMADO}, {4.0, 3.0, LP_INDICE_SIN_ARMADO}};
    int numero = 0;
    ASSERT_TRUE(lp_graba_refuerzos(&r, &numero));   // surface 0
    EXPECT_EQ(numero, 2);
    r.refuerzo.resize(1);
    r.refuerzo[0].barra = {{5.0, 5.0, 3}};
    ASSERT_TRUE(lp_graba_refuerzos(&r, &numero));   // the next surface goes on from 3
    EXPECT_EQ(numero, 3);
    using B = std::tuple<float, float, int>;
    auto items = lee_items(1);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (std::vector<B>{{1.0f, 2.0f, 4}, {1.5f, 2.0f, 5}}));
    EXPECT_EQ(items[1], (std::vector<B>{{3.0f, 3.0f, 255}, {4.0f, 3.0f, 255}}));
    EXPECT_EQ(items[2], (std::vector<B>{{5.0f, 5.0f, 3}}));
    fpunz_cierra_fichero();
}

}   // namespace
