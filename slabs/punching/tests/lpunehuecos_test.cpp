// Facing holes merged: two square holes of support sides 1.5d apart become
// one outline with both holes' points, 2.5d apart they stay; holes that
// overlap, a hole side along a facing side, and a bridge blocked by the
// hole's own outline are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lpunehuecos.h"

namespace {

using V = std::vector<std::pair<double, double>>;

void hueco(lp_contornos_t *s, const V &pts, const std::string &tipos = "")
{
    const int k = lp_nuevo_contorno(s);
    for (size_t j = 0; j < pts.size(); j++) {
        lp_punto_t q = {};
        q.x = pts[j].first, q.y = pts[j].second, q.tipolado = tipos.empty() ? 'P' : tipos[j];
        lp_anyade_punto(&q, &s->contorno[k]);
    }
    lp_calcula_limites(&s->contorno[k]);
}

// A clockwise square hole of side 1 with its lower left corner at (x, 0).
V cuadro(double x) { return {{x, 0}, {x, 1}, {x + 1, 1}, {x + 1, 0}}; }

V coords(const lp_contorno_t &c)
{
    V r;
    for (int j = 0; j < c.numPuntos; j++) r.push_back({c.punto[j].x, c.punto[j].y});
    return r;
}

TEST(HuecosEnfrentados, SeUnenMasCercaDeDosBandas)
{
    const double d = 0.2;
    lp_contornos_t *s = lp_crea_contornos(d);
    hueco(s, cuadro(0));
    hueco(s, cuadro(1 + 1.5 * d));
    ASSERT_EQ(s->contorno[0].hueco_o_pilar, 'H');
    EXPECT_EQ(une_huecos_enfrentados(s), 1);
    ASSERT_EQ(s->numContornos, 1);
    // The facing sides (1, 1)-(1, 0) and (1.3, 0)-(1.3, 1) give way to the
    // bridges (1, 1)-(1.3, 1) and (1.3, 0)-(1, 0).
    EXPECT_EQ(coords(s->contorno[0]), (V{{0, 0}, {0, 1}, {1, 1}, {1.3, 1}, {2.3, 1}, {2.3, 0}, {1.3, 0}, {1, 0}}));
    EXPECT_EQ(s->contorno[0].hueco_o_pilar, 'H');
    for (int j = 0; j < s->contorno[0].numPuntos; j++) EXPECT_EQ(s->contorno[0].punto[j].tipolado, 'P');
    EXPECT_EQ(une_huecos_enfrentados(s), 0);   // nothing left to join
    lp_libera_contornos(s);

    struct Caso {
        const char *que;
        V h1, h2;
        std::string t1;
    } quedan[] = {
        {"a 2.5d", cuadro(0), cuadro(1 + 2.5 * d), ""},
        {"solapados", cuadro(0), cuadro(0.5), ""},
        {"un lado de hueco en la cara enfrentada", cuadro(0), cuadro(1 + 1.5 * d), "PPHP"},
        // The second hole's facing side (1.3, 0)-(1.3, 1) lies 1.5d away,
        // but an arm of its own at x = 1.15 crosses the bridge from (1, 1).
        {"el puente cruza el propio hueco", cuadro(0),
         V{{1.3, 0}, {1.3, 1}, {1.25, 1}, {1.25, 0.5}, {1.15, 0.5}, {1.15, 1.5}, {2.5, 1.5}, {2.5, -0.2}, {1.3, -0.2}},
         ""},
    };
    for (const Caso &k : quedan) {
        SCOPED_TRACE(k.que);
        s = lp_crea_contornos(d);
        hueco(s, k.h1, k.t1);
        hueco(s, k.h2);
        EXPECT_EQ(une_huecos_enfrentados(s), 0);
        EXPECT_EQ(s->numContornos, 2);
        lp_libera_contornos(s);
    }
}

}   // namespace
