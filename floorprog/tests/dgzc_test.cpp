// Tests of the strip footing's longitudinal bars: the limits, the number
// brought into them with its warnings, the spacing, and the footings where
// the rule has no answer (one bar, minimum above maximum).
#include "dgzc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Aviso {
    uint16_t texto;
    int numero, limite;
    bool operator==(const Aviso &) const = default;
};
std::vector<Aviso> s_avisos;
void avisa(uint16_t texto, int numero, int limite) { s_avisos.push_back({texto, numero, limite}); }

dgzc_datos_t zapata(double b, double r, double phi, uint16_t n)
{
    return dgzc_datos_t{b, 0.5, r, 0.3, 0.3, phi, n};
}

TEST(ZapataCorrida, LimitesDelNumeroDeBarras)
{
    struct Caso {
        double b, r, phi;
        uint16_t min, max;
    } casos[] = {
        {1.0, 0.05, 12, 4, 15},    // ceil(1200/312), floor(950/62)
        {1.0, 0.05, 25, 4, 12},    // a thicker bar lowers the maximum
        {2.0, 0.05, 16, 7, 29},    // ceil(2200/316), floor(1950/66)
        {0.15, 0.05, 32, 2, 1},    // too narrow: no number fits
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.b);
        dgzc_datos_t d = zapata(c.b, c.r, c.phi, 5);
        uint16_t mn = 0, mx = 0;
        dgzc_limites_barras(&d, &mn, &mx);
        EXPECT_EQ(mn, c.min);
        EXPECT_EQ(mx, c.max);
    }
}

TEST(ZapataCorrida, AlAbrirElNumeroSeLlevaASusLimitesConAviso)
{
    struct Caso {
        uint16_t n, queda;
        std::vector<Aviso> avisos;
    } casos[] = {
        {2, 4, {{672, 2, 4}}},
        {20, 15, {{673, 20, 15}}},
        {5, 5, {}},
        {4, 4, {}},
        {15, 15, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.n);
        s_avisos.clear();
        dgzc_datos_t d = zapata(1.0, 0.05, 12, c.n);
        EXPECT_EQ(dgzc_ajusta_barras(&d, CIERTO, avisa), c.n != c.queda);
        EXPECT_EQ(d.nBarrasLong, c.queda);
        EXPECT_EQ(s_avisos, c.avisos);
    }
    // a thicker diameter lowers the number silently
    s_avisos.clear();
    dgzc_datos_t d = zapata(1.0, 0.05, 25, 15);
    EXPECT_TRUE(dgzc_ajusta_barras(&d, FALSO, avisa));
    EXPECT_EQ(d.nBarrasLong, 12);
    EXPECT_TRUE(s_avisos.empty());
}

TEST(ZapataCorrida, SeparacionDeLasBarras)
{
    double s = 0;
    dgzc_datos_t d = zapata(1.0, 0.05, 12, 5);
    ASSERT_TRUE(dgzc_separacion_cm(&d, &s));
    EXPECT_DOUBLE_EQ(s, 21.0);   // (100 - 10 - 6) / 4
    d.nBarrasLong = 15;
    ASSERT_TRUE(dgzc_separacion_cm(&d, &s));
    EXPECT_DOUBLE_EQ(s, 5.0);    // (90 - 18) / 14 = 5.14
    d.nBarrasLong = 1;
    s = -7;
    EXPECT_FALSE(dgzc_separacion_cm(&d, &s));
    EXPECT_EQ(s, -7);
}

// Minimum above maximum: the number keeps the maximum after text 673, and
// one bar has no spacing.
TEST(ZapataCorrida, UnaZapataDondeNoCabeNingunNumeroQuedaEnElMaximo)
{
    s_avisos.clear();
    dgzc_datos_t d = zapata(0.15, 0.05, 32, 3);
    dgzc_ajusta_barras(&d, CIERTO, avisa);
    EXPECT_EQ(d.nBarrasLong, 1);
    EXPECT_EQ(s_avisos, (std::vector<Aviso>{{673, 3, 1}}));
    double s;
    EXPECT_FALSE(dgzc_separacion_cm(&d, &s));
    s_avisos.clear();
    d.nBarrasLong = 0;   // raised to the minimum, then back to the maximum
    dgzc_ajusta_barras(&d, CIERTO, avisa);
    EXPECT_EQ(d.nBarrasLong, 1);
    EXPECT_EQ(s_avisos, (std::vector<Aviso>{{672, 0, 2}, {673, 2, 1}}));
}

TEST(ZapataCorrida, TopeDeLasPatillas)
{
    dgzc_datos_t d = zapata(1.0, 0.05, 12, 5);
    EXPECT_DOUBLE_EQ(dgzc_tope_patilla(&d, 0.0), 5.0);
    EXPECT_DOUBLE_EQ(dgzc_tope_patilla(&d, 0.3), 0.4);
}

}  // namespace
