// Tests of the thin-walled properties: closed forms worked by hand for a
// plate, a closed square and a sharp channel, invariance under reversal of
// the midline, and the shape entries' symmetries.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "array.h"
#include "calconf.h"
#include "creaconf.h"
#include "prueba_geometria.h"
#include "prueba_informes.h"

namespace {

// The reversal test reads these fields through a pointer to A as twelve consecutive doubles, so
// adding, removing or reordering one also concerns its loop bound of 12.
struct Todo {
    double A, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz;
};

// Asks for every property at once, so every check behind them runs; a shape with no shear centre,
// like the flat plate, has to call calconf_Propiedades directly with NULLs. The midline array is
// built and destroyed here, and the caller keeps its points.
Todo todo(const prueba_puntos_t &p, int cerrada, double t)
{
    array_t *a = prueba_array_de_puntos(p);
    Todo r;
    calconf_Propiedades(a, cerrada, t, &r.A, &r.Iy, &r.Iz, &r.Iyz, &r.J, &r.yg, &r.zg, &r.Ys, &r.Zs,
                        &r.Iw, &r.Avy, &r.Avz);
    arr_Destruir(a);
    return r;
}

}   // namespace

class Calconf : public PruebaCajas {};

TEST_F(Calconf, PlacaPlana)
{
    const double b = 100, t = 2;
    // The midline lies wholly on z = 0, which makes Iy exactly zero. The other values are A = 200,
    // Iz = 2*100^3/12 = 166666.7 and J = 100*2^3/3 = 266.7.
    array_t *a = prueba_array_de_puntos({{0, 0}, {b, 0}});
    double A, Iy, Iz, J;
    calconf_Propiedades(a, 0, t, &A, &Iy, &Iz, NULL, &J, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    EXPECT_DOUBLE_EQ(A, b * t);
    EXPECT_DOUBLE_EQ(Iz, t * b * b * b / 12);
    EXPECT_DOUBLE_EQ(Iy, 0);
    EXPECT_DOUBLE_EQ(J, b * t * t * t / 3);
    double Avz;
    // A horizontal plate has no vertical run to carry shear along z, so a request for Avz alone
    // must be reported.
    const auto textos = prueba_informes([&] {
        calconf_Propiedades(a, 0, t, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
                            NULL, &Avz);
    });
    ASSERT_FALSE(textos.empty());
    EXPECT_THAT(textos[0], Informe("Avz > .000001"));
    // Asking only for J computes no centroid and no sectorial coordinates:
    // the plate's null Iy would otherwise fail the shear-centre check.
    EXPECT_TRUE(prueba_informes([&] {
        calconf_Propiedades(a, 0, t, NULL, NULL, NULL, NULL, &J, NULL, NULL, NULL, NULL, NULL,
                            NULL, NULL);
    }).empty());
    double Ys;
    // Ys does need the shear-centre division, so here the null Iy has to surface as a report.
    const auto t2 = prueba_informes([&] {
        calconf_Propiedades(a, 0, t, NULL, NULL, NULL, NULL, NULL, NULL, NULL, &Ys, NULL, NULL,
                            NULL, NULL);
    });
    ASSERT_FALSE(t2.empty());
    EXPECT_THAT(t2[0], Informe("fabs(denominador) > 1e-40"));
    arr_Destruir(a);
}

TEST_F(Calconf, CuadradoCerrado)
{
    const double s = 80, t = 2;
    // With cerrada at 1 the corners are given once and the side from the last to the first is
    // implied. Area 4*80*2 = 640 confirms it, since three sides would give 480.
    const Todo r = todo({{40, 40}, {-40, 40}, {-40, -40}, {40, -40}}, 1, t);
    // Bredt's formula 4*Am^2*t/perimeter with Am = s^2 and perimeter 4s reduces to s^3*t =
    // 1024000.
    EXPECT_DOUBLE_EQ(r.J, s * s * s * t);
    EXPECT_NEAR(r.Ys, 0, 1e-9);
    EXPECT_NEAR(r.Zs, 0, 1e-9);
    EXPECT_NEAR(r.Iw, 0, 1e-3);
    EXPECT_DOUBLE_EQ(r.A, 4 * s * t);
    // Iy of a thin square: two flanges at +-s/2 and two webs of depth s.
    EXPECT_NEAR(r.Iy, 2 * s * t * 1600 + 2 * t * s * s * s / 12, 1e-6);
}

TEST_F(Calconf, CanalDeEsquinasVivas)
{
    const double H = 200, B = 60, t = 3;
    // H and B are midline dimensions, with the web on y = 0 and the flanges towards positive y.
    const Todo r = todo({{B, H / 2}, {0, H / 2}, {0, -H / 2}, {B, -H / 2}}, 0, t);
    // The shear centre falls behind the web: -3*3600/(200 + 360) = -19.29, while the centroid is
    // at +11.25.
    EXPECT_NEAR(r.Ys, -3 * B * B / (H + 6 * B), 1e-9);
    EXPECT_NEAR(r.Zs, 0, 1e-9);
    EXPECT_NEAR(r.Iw, t * B * B * B * H * H * (3 * B + 2 * H) / (12 * (6 * B + H)), 1e-6 * r.Iw);
    EXPECT_NEAR(r.zg, 0, 1e-12);
    EXPECT_NEAR(r.Iyz, 0, 1e-9);
    EXPECT_LT(r.Ys, r.yg);
    // The factor must be the rounded 0.83333: 5/6 would give 300 instead of 299.9988, far outside
    // the 1e-9 tolerance.
    EXPECT_NEAR(r.Avy, 0.83333 * 2 * B * t, 1e-9);
    EXPECT_NEAR(r.Avz, 0.83333 * H * t, 1e-9);
}

TEST_F(Calconf, InvertirElOrdenNoCambiaNada)
{
    for (int cerrada = 0; cerrada < 2; cerrada++) {
        // The zeta's unequal flanges and lips leave no symmetry to make Iyz or the centroid
        // offsets vanish, so a sign lost on reversal shows up. The tube covers the closed branch,
        // where reversal flips the sign of the enclosed area.
        array_t *a = cerrada ? creaconf_rectangular_hueco(120, 80, 2, 3)
                             : creaconf_zeta_rigidizada(200, 70, 60, 20, 18, 2, 3);
        prueba_puntos_t p = prueba_puntos_de_array(a);
        arr_Destruir(a);
        const Todo d = todo(p, cerrada, 2);
        std::reverse(p.begin(), p.end());
        const Todo i = todo(p, cerrada, 2);
        const double *x = &d.A, *y = &i.A;
        for (int k = 0; k < 12; k++)
            EXPECT_NEAR(x[k], y[k], 1e-9 * std::max(1.0, std::fabs(x[k]))) << cerrada << " " << k;
    }
}

TEST_F(Calconf, EntradasDeFormaConSusSimetrias)
{
    // No symmetry check may fire on sound shapes.
    const auto textos = prueba_informes([&] {
        double A, I, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz;
        calconf_CSC(200, 60, 3, 3, &A, &I, &Iz, &J, &yg, &Ys, &Iw, &Avy, &Avz);
        // The web is on the negative side of y, so the shear centre must lie further that way than
        // the centroid.
        EXPECT_LT(Ys, yg);
        calconf_CRC(200, 70, 20, 2, 3, &A, &I, &Iz, &J, &yg, &Ys, &Iw, &Avy, &Avz);
        calconf_CRRC(200, 70, 20, 2, 3, 15, 40, 50, &A, &I, &Iz, &J, &yg, &Ys, &Iw, &Avy, &Avz);
        calconf_OSC(100, 60, 25, 2, 3, &A, &I, &Iz, &J, &zg, &Zs, &Iw, &Avy, &Avz);
        calconf_OMSC(100, 60, 25, 2, 3, 70, &A, &I, &Iz, &J, &zg, &Zs, &Iw, &Avy, &Avz);
        calconf_OMSCC(100, 60, 25, 160, 2, 3, &A, &I, &Iz, &J, &zg, &Zs, &Iw, &Avy, &Avz);
        calconf_OMRC(100, 60, 30, 2, 3, 70, 15, &A, &I, &Iz, &J, &zg, &Zs, &Iw, &Avy, &Avz);
        calconf_CC(120, 80, 2, 3, &A, &I, &Iz, &J, &Iw, &Avy, &Avz);
        calconf_CDC(100, 2, 3, &A, &I, &Iz, &J, &Iw, &Avy, &Avz);
        calconf_LSC(60, 2, 3, &A, &I, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy);
        calconf_LSRC(60, 15, 2, 3, &A, &I, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy);
        calconf_LRC(60, 50, 15, 12, 2, 3, &A, &I, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
        calconf_ZSC(200, 70, 60, 2, 3, &A, &I, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
        calconf_LC(60, 40, 2, 3, &A, &I, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    });
    // The conditional keeps textos[0] from being read when the list is empty, which is the passing
    // case.
    EXPECT_TRUE(textos.empty()) << (textos.empty() ? "" : textos[0]);
}

TEST_F(Calconf, AnguloIgual)
{
    double A, Iy, Iz, Iyz, J, yg, zg, Ys, Zs, Iw, Avy, Avz;
    calconf_LC(60, 60, 2, 3, &A, &Iy, &Iz, &Iyz, &J, &yg, &zg, &Ys, &Zs, &Iw, &Avy, &Avz);
    // Equal legs make the section symmetric about the 45-degree line through the corner, so each y
    // property must match its z counterpart.
    EXPECT_NEAR(Iy, Iz, 1e-6);
    EXPECT_NEAR(Avy, Avz, 1e-9);
    EXPECT_NEAR(yg, zg, 1e-9);
    // Shear centre of an angle at the corner of the leg midlines.
    EXPECT_LT(Ys, yg);
}
