// Tests of the steel area of a slab mesh.
#include "losarcom.h"

#include <gtest/gtest.h>

#include "datmater.h"
#include "losaley.h"
#include "losals.h"
#include "prueba_informes.h"

namespace {

class Losarcom : public PruebaCajas {};

TEST_F(Losarcom, AreaPorMetroDeUnaMalla)
{
    // The area in cm2 per metre is the bars in a metre, 1000 / spacing in mm, times the bar's area
    // in m2, times 10000. For 12 mm bars at 200 mm that is 5 x 0.000113097 x 10000 = 5.65485.
    // Index 0 with spacing 0 gives 0, while index 0 with a spacing is a real 12 mm mesh.
    diametro_t d[2] = {};
    d[0].area_m2 = 0.000113097;   // 12 mm
    d[1].area_m2 = 0.000201062;   // 16 mm
    serie_diametros_t s{2, d};
    struct caso {
        uint16_t ind, sep;
        double area;
    } casos[] = {{0, 200, 5.65485}, {1, 150, 13.40413}, {1, 1000, 2.01062}, {0, 0, 0.0}};
    for (const caso &c : casos) EXPECT_NEAR(lc_area_losa(c.ind, c.sep, &s), c.area, 1e-4) << c.ind << " " << c.sep;
}

TEST_F(Losarcom, IndiceFueraDeLaSerieEsErrorInterno)
{
    diametro_t d[1] = {};
    d[0].area_m2 = 0.0001;
    serie_diametros_t s{1, d};
    // Starts at a value the call must not return, so the 0 checked below can only come from the
    // call. Index 1 is the first one outside a series of one diameter.
    double a = -1.0;
    EXPECT_EQ(prueba_informes([&] { a = lc_area_losa(1, 200, &s); }).size(), 1u);
    EXPECT_EQ(a, 0.0);
}

// The number after the diameter index depends on the kind: for 'L' it is a spacing in mm, so 250
// means 1000 / 250 = 4 bars per metre; for 'R' it is a count of bars, so 3 means 3. The rib
// function takes the count before the index, the other two take the index first.
TEST_F(Losarcom, AreasDeMallaYDeNervio)
{
    diametro_t d[2] = {};
    d[0].area_m2 = 1.131e-4;   // 12 mm
    d[1].area_m2 = 2.011e-4;   // 16 mm
    serie_diametros_t s{2, d};
    EXPECT_NEAR(lc_area_losa(0, 200, &s), 5. * 1.131e-4 * 10000., 1e-12);   // 5.655
    EXPECT_NEAR(lc_area_nervio(2, 0, &s), 2. * 1.131e-4 * 10000., 1e-12);  // 2.262
    EXPECT_NEAR(lc_area_armadura('L', 1, 250, &s), 4. * 2.011e-4 * 10000., 1e-12);
    EXPECT_NEAR(lc_area_armadura('R', 1, 3, &s), 3. * 2.011e-4 * 10000., 1e-12);
    EXPECT_EQ(lc_area_nervio(0, 0, &s), 0.);
    EXPECT_EQ(lc_area_nula(), 0.);
    // No spacing or no bars with a diameter: refused, never 0 cm2.
    EXPECT_EQ(lc_area_losa(1, 0, &s), -1.);
    EXPECT_EQ(lc_area_nervio(0, 1, &s), -1.);
    EXPECT_EQ(lc_area_armadura('R', 1, 0, &s), -1.);
    // Starts at 0 so that the -1 must come from the call. An unknown kind is both reported and
    // refused, while the zero spacings and counts above are only checked for their -1.
    double a = 0.;
    EXPECT_EQ(prueba_informes([&] { a = lc_area_armadura('X', 0, 200, &s); }).size(), 1u);
    EXPECT_EQ(a, -1.);
}

// Four points at 0, 1, 2 and 3 m with the top-face letters of each law.
struct ley_prueba {
    // The piece points into this same object's array, so a copied ley_prueba would still refer to
    // the points of the original. The tests build each one in place and pass the address of its
    // piece.
    lc_punto_ley_t p[4]{};
    lc_trozo_t t{};
    explicit ley_prueba(const char *letras)
    {
        for (int i = 0; i < 4; i++) {
            // Abscissas are stored in centimetres, while the cut functions take x in metres: point
            // 2 is stored as 200 and matches x = 2.0.
            p[i].abscisa = 100 * i;
            // Only the top-face codes are set. The bottom-face ones keep the zero of the
            // initialiser, which is why a search on face 'I' finds nothing.
            p[i].CortarBarrasNeg = letras[i] == 'D' ? -1 : letras[i] == 'I' ? 1 : letras[i] == 'N' ? -2 : 0;
        }
        t.numpuntos = 4;
        t.punto = p;
    }
};

TEST_F(Losarcom, LimitesDeCorteDeUnaLey)
{
    ley_prueba l(" D  ");
    int izq = -7, der = -7;
    // The one-sided searches take a point index, not an abscissa, and leave out the starting
    // point: from 3 the 'D' at 1 is found, but from 1 it is not, although point 1 itself carries
    // it.
    ASSERT_TRUE(lc_limite_izquierdo_corte('S', 3, &l.t, &izq));
    EXPECT_EQ(izq, 1);
    EXPECT_FALSE(lc_limite_izquierdo_corte('S', 1, &l.t, &izq));   // nothing left of point 1
    EXPECT_FALSE(lc_limite_derecho_corte('S', 0, &l.t, &der));
    EXPECT_FALSE(lc_limite_izquierdo_corte('I', 3, &l.t, &izq));   // the bottom face has no letters

    // The nearest letter on each side wins. In "DD I" at 2.5 the left limit is the 'D' at 1, not
    // the one at 0; in "DDII" at 0.5 the right limit is the 'I' at 2, not the one at 3.
    struct caso {
        const char *letras;
        double x;
        BOOL hay;
        int izq, der;
    } casos[] = {
        {"D  I", 1.5, CIERTO, 0, 3},
        {"D  I", 0.0, CIERTO, 0, 3},    // at or before point 1: the left search starts at 1
        {"DD I", 2.5, CIERTO, 1, 3},
        {"DDII", 0.5, CIERTO, 0, 2},
        {"   I", 1.5, FALSO, 0, 0},     // no 'D' to the left
        {"D   ", 1.5, FALSO, 0, 0},     // no 'I' to the right
        {"D  I", 5.0, FALSO, 0, 0},     // beyond every point
    };
    for (const caso &c : casos) {
        ley_prueba lc(c.letras);
        izq = der = -7;
        std::vector<std::string> informes = prueba_informes([&] {
            EXPECT_EQ(lc_hay_limites_para_cortar('S', c.x, &lc.t, &izq, &der), c.hay) << c.letras << " " << c.x;
        });
        // This form answers FALSO in silence, so a caller can use it as a question.
        // lc_limites_para_cortar, checked after the loop, reports the same lack of limits once.
        EXPECT_TRUE(informes.empty());
        if (c.hay) {
            EXPECT_EQ(izq, c.izq) << c.letras << " " << c.x;
            EXPECT_EQ(der, c.der) << c.letras << " " << c.x;
        }
    }
    ley_prueba sin("   I");
    BOOL hay = CIERTO;
    EXPECT_EQ(prueba_informes([&] { hay = lc_limites_para_cortar('S', 1.5, &sin.t, &izq, &der); }).size(), 1u);
    EXPECT_FALSE(hay);
}

}  // namespace
