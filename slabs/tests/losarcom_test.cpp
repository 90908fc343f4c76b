// Tests of the steel area of a slab mesh.
#include "losarcom.h"

#include <gtest/gtest.h>

#include "datmater.h"
#include "prueba_informes.h"

namespace {

class Losarcom : public PruebaCajas {};

TEST_F(Losarcom, AreaPorMetroDeUnaMalla)
{
    diametro_t d[2] = {};
    d[0].area_m2 = 0.000113097;   // 12 mm
    d[1].area_m2 = 0.000201062;   // 16 mm
    serie_diametros_t s{2, d};
    struct caso {
        uint16_t ind, sep;
        double area;
    } casos[] = {{0, 200, 5.65485}, {1, 150, 13.40413}, {1, 1000, 2.01062}, {0, 0, 0.0}};
    for (const caso &c : casos) EXPECT_NEAR(losarcom_area_malla(c.ind, c.sep, &s), c.area, 1e-4) << c.ind << " " << c.sep;
}

TEST_F(Losarcom, IndiceFueraDeLaSerieEsErrorInterno)
{
    diametro_t d[1] = {};
    d[0].area_m2 = 0.0001;
    serie_diametros_t s{1, d};
    double a = -1.0;
    EXPECT_EQ(prueba_informes([&] { a = losarcom_area_malla(1, 200, &s); }).size(), 1u);
    EXPECT_EQ(a, 0.0);
}

}  // namespace
