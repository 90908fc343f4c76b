// Tests of the principal second moments, radius of gyration and slenderness.
#include <gtest/gtest.h>

#include <cmath>

#include "calsec.h"
#include "integrador.h"
#include "prueba_informes.h"

class Calsec : public PruebaCajas {};

TEST_F(Calsec, CasosDeInerciasPrincipales)
{
    struct Caso { double Iy, Iz, Iyz, I1, I2; };
    // The larger moment must come out first even when Iz exceeds Iy, and a product of 5e-10 must
    // leave 200 and 50 untouched. With equal moments the result is 100 +- |Iyz|, so the sign of
    // the product has no effect.
    const Caso casos[] = {
        {200, 50, 0, 200, 50}, {200, 50, 5e-10, 200, 50}, {50, 200, 0, 200, 50},
        {100, 100, 30, 130, 70}, {100, 100, -30, 130, 70}};
    for (const Caso &c : casos) {
        // No expected moment is negative, so -1 exposes an output that was never written.
        double I1 = -1, I2 = -1;
        calsec_inercias_principales(c.Iy, c.Iz, c.Iyz, &I1, &I2);
        EXPECT_DOUBLE_EQ(I1, c.I1);
        EXPECT_DOUBLE_EQ(I2, c.I2);
    }
    double solo = -1;
    // Either output may be NULL, and the other must still be written.
    calsec_inercias_principales(100, 100, 30, NULL, &solo);
    EXPECT_DOUBLE_EQ(solo, 70);
    calsec_inercias_principales(100, 100, 30, &solo, NULL);
    EXPECT_DOUBLE_EQ(solo, 130);
}

// The principal moments are the tensor's eigenvalues: unchanged when the
// section itself is turned and integrated again.
TEST_F(Calsec, PrincipalesInvariantesAlGirarLaSeccion)
{
    // The foot starts at y = 10, where the leg ends, because integra would count overlapping
    // material twice.
    const std::vector<Poligono> L = {placa(0, 0, 10, 150), placa(10, 0, 90, 8)};
    const Propiedades p = integra(L);
    double I1, I2;
    calsec_inercias_principales(p.Iy, p.Iz, p.Iyz, &I1, &I2);
    for (double ang : {0.3, 1.1, 2.5}) {
        std::vector<Poligono> g = L;
        for (Poligono &pol : g)
            for (Vertice &v : pol)
                v = {v.y * std::cos(ang) - v.z * std::sin(ang), v.y * std::sin(ang) + v.z * std::cos(ang)};
        const Propiedades q = integra(g);
        double J1, J2;
        calsec_inercias_principales(q.Iy, q.Iz, q.Iyz, &J1, &J2);
        EXPECT_NEAR(J1, I1, 1e-6 * I1);
        // The smaller moment comes from subtracting larger quantities, so its tolerance is scaled
        // by I1 as well.
        EXPECT_NEAR(J2, I2, 1e-6 * I1);
    }
}

TEST_F(Calsec, RadioDeGiroYEsbelteces)
{
    double xy = 0, xz = 0;
    // The radii are sqrt(90/10) = 3 and sqrt(1000/10) = 10, giving 300/3 = 100 and 300/10 = 30;
    // unequal results reveal swapped axes.
    calsec_esbelteces(10, 1000, 90, 300, 300, &xy, &xz);
    EXPECT_DOUBLE_EQ(xy, 100);
    EXPECT_DOUBLE_EQ(xz, 30);
    EXPECT_DOUBLE_EQ(calsec_radio_giro(4, 64), 4);
}

TEST_F(Calsec, ErroresSeInforman)
{
    double I1;
    auto t = prueba_informes([&] { calsec_inercias_principales(0, 50, 0, &I1, NULL); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("Iy > 0."));
    double xy;
    // The missing second output is reported, yet the first slenderness must still be delivered.
    t = prueba_informes([&] { calsec_esbelteces(10, 1000, 90, 300, 300, &xy, NULL); });
    ASSERT_FALSE(t.empty());
    EXPECT_THAT(t[0], Informe("(esb_xz) != NULL"));
    EXPECT_DOUBLE_EQ(xy, 100);
}
