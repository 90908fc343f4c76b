// Tests of the cold-formed midlines: the point placement the thin-walled
// properties depend on, the chords per bend and the tangency of the legs.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "array.h"
#include "creaconf.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"

namespace {

prueba_puntos_t puntos(array_t *a)
{
    prueba_puntos_t p = prueba_puntos_de_array(a);
    arr_Destruir(a);
    return p;
}

// Number of consecutive points, from index i, at distance rho of (cy, cz).
int en_circulo(const prueba_puntos_t &p, size_t i, double cy, double cz, double rho)
{
    int n = 0;
    while (i < p.size() && std::fabs(std::hypot(p[i].first - cy, p[i].second - cz) - rho) < 1e-9) {
        n++;
        i++;
    }
    return n;
}

}   // namespace

class Creaconf : public PruebaCajas {};

TEST_F(Creaconf, CanalSimpleDeDocePuntos)
{
    const prueba_puntos_t p = puntos(creaconf_c(200, 60, 3, 3));
    ASSERT_EQ(p.size(), 12u);
    EXPECT_DOUBLE_EQ(p[0].first, 30);
    EXPECT_DOUBLE_EQ(p[0].second, 98.5);
    EXPECT_DOUBLE_EQ(p[11].first, 30);
    EXPECT_DOUBLE_EQ(p[11].second, -98.5);
    // Each 90-degree bend: five points (four chords) on the midline circle
    // of radius 4.5; the web between them on y = -28.5.
    const double rho = 4.5, yW = -28.5;
    EXPECT_EQ(en_circulo(p, 1, yW + rho, 98.5 - rho, rho), 5);
    EXPECT_EQ(en_circulo(p, 6, yW + rho, -98.5 + rho, rho), 5);
    EXPECT_NEAR(p[5].first, yW, 1e-12);
    EXPECT_NEAR(p[6].first, yW, 1e-12);
}

// Every straight leg runs along the tangent of the bend it leaves: the
// chord ends are on the circle and the leg is normal to the radius there.
TEST_F(Creaconf, TramosRectosTangentesALasCurvas)
{
    const double t = 2, r = 3, rho = r + t / 2;
    const prueba_puntos_t p = puntos(creaconf_c_rigidizada(150, 60, 18, t, r));
    // Lipped channel: start, 4 bends of 5 points, end.
    ASSERT_EQ(p.size(), 22u);
    const double yW = (t - 60) / 2, yL = -yW, zT = (150 - t) / 2;
    const double centros[4][2] = {{yL - rho, zT - rho}, {yW + rho, zT - rho}, {yW + rho, -zT + rho},
                                  {yL - rho, -zT + rho}};
    for (int k = 0; k < 4; k++) {
        const size_t ini = 1 + 5 * k;
        EXPECT_EQ(en_circulo(p, ini, centros[k][0], centros[k][1], rho), 5) << k;
        // Leg leaving the bend's last point towards the next point.
        const auto &a = p[ini + 4], &b = p[ini + 5];
        const double ry = a.first - centros[k][0], rz = a.second - centros[k][1];
        EXPECT_NEAR(ry * (b.first - a.first) + rz * (b.second - a.second), 0, 1e-9) << k;
    }
}

TEST_F(Creaconf, CuerdasPorCurva)
{
    // Omega at 70 degrees: the two bends of the crown turn 70 degrees and
    // get five chords (six points).
    const double h = 100, b = 50, c = 30, t = 2, r = 3, rho = r + t / 2;
    const prueba_puntos_t p = puntos(creaconf_omega_inclinada(h, b, c, t, r, 70));
    ASSERT_EQ(p.size(), 2u + 4 * 6);
    const double e = (r + t) * std::tan(35 * M_PI / 180);
    const double y2 = -b / 2 + e, zU = h / 2 - (r + t);
    EXPECT_EQ(en_circulo(p, 7, y2, zU, rho), 6);
}

TEST_F(Creaconf, OmegaA90GradosEsElSombrero)
{
    const prueba_puntos_t a = puntos(creaconf_omega_inclinada(100, 60, 25, 2, 3, 90));
    const prueba_puntos_t b = puntos(creaconf_omega(100, 60, 25, 2, 3));
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); i++) {
        EXPECT_NEAR(a[i].first, b[i].first, 1e-9) << i;
        EXPECT_NEAR(a[i].second, b[i].second, 1e-9) << i;
    }
}

TEST_F(Creaconf, AnchoYAnguloDeLaOmegaSonInversos)
{
    const double h = 80, b = 40, c = 20, t = 1.5;
    for (double W : {120.0, 150.0, 176.0}) {
        const double ang = creaconf_AnguloOmega(h, W, b, c, t);
        EXPECT_GT(ang, 0);
        EXPECT_LT(ang, 90.000001);
        EXPECT_NEAR(creaconf_AnchoOmega(h, ang, t, c, b), W, 1e-9) << W;
    }
    // With the angle from the width the flange tips lie at +-W/2.
    const double ang = creaconf_AnguloOmega(h, 150, b, c, t);
    const prueba_puntos_t p = puntos(creaconf_omega_inclinada(h, b, c, t, 3, ang));
    EXPECT_NEAR(p.front().first, -75, 1e-9);
    EXPECT_NEAR(p.back().first, 75, 1e-9);
}

TEST_F(Creaconf, FuncionesAuxiliares)
{
    EXPECT_NEAR(creaconf_AvanceAlma(100, 2, 90), -2, 1e-12);
    EXPECT_NEAR(creaconf_AvanceAlma(100, 2, 45), 98 - 2 * std::tan(M_PI / 8), 1e-12);
    EXPECT_NEAR(creaconf_PorTangente(M_PI / 4, 3), 3, 1e-12);
    EXPECT_NEAR(creaconf_PorCotangente(M_PI / 3, 3), 3 / std::sqrt(3.), 1e-12);
    double e, s, c;
    // A stiffener whose inclined parts rise as much as they run: 45 degrees?
    // Here checked only for a consistent sine and cosine and the setback.
    creaconf_AnguloRigidizador(200, 40, 20, 40, 3, 2, &e, &s, &c);
    EXPECT_NEAR(s * s + c * c, 1, 1e-12);
    const double T = std::tan(std::atan2(s, c) / 2);
    EXPECT_NEAR(e, 5 * T, 1e-12);
    auto t = prueba_informes([&] { (void)creaconf_PorTangente(M_PI / 2, 1); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("fabs(coseno) > 1e-6"));
}

TEST_F(Creaconf, HuecoCerradoYAnguloConRadioNulo)
{
    const prueba_puntos_t p = puntos(creaconf_rectangular_hueco(100, 60, 2, 2));
    EXPECT_EQ(p.size(), 20u);   // four bends, the top side closes the cell
    const prueba_puntos_t a = puntos(creaconf_angulo(50, 40, 2, 0));
    // The bend remains, of midline radius t/2.
    ASSERT_EQ(a.size(), 7u);
    EXPECT_EQ(en_circulo(a, 1, (2 - 40) / 2. + 1, (2 - 50) / 2. + 1, 1), 5);
}

TEST_F(Creaconf, DimensionesInvalidasSeInforman)
{
    auto t = prueba_informes([&] { arr_Destruir(creaconf_c(10, 60, 3, 3)); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("canto_exterior_alma - 2. * radioExt > 1e-4"));
    t = prueba_informes([&] { arr_Destruir(creaconf_omega_inclinada(100, 50, 30, 2, 3, 95)); }, 30);
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("angulo_con_horizontal_grados > -1e-6 && angulo_con_horizontal_grados < 90. + 1e-6"));
}
