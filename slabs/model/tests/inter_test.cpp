// The crossings of a contour with the grid lines: the kind and fixity of
// each crossing, vertex 0 and its side before, and the contours the grid
// cannot take.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "lcinter.h"
#include "lcnudos.h"
#include "lcrechazo.h"
#include "prueba_termina.h"
#include "prueba_informes.h"
#include "veassert.h"

namespace {

struct Cruce {
    char tipo;
    uint16_t indice;
    char tipoPunto;
    double x, y;
    char ex, ey;
    double coef;
};
std::vector<Cruce> cruces;
void recoge(char tipo, uint16_t indice, char tipoPunto, uint16_t numEHP, double x, double y, char ex, char ey,
            int16_t grupo, double coef)
{
    EXPECT_EQ(numEHP, 3);
    EXPECT_EQ(grupo, 5);
    cruces.push_back({tipo, indice, tipoPunto, x, y, ex, ey, coef});
}

class Cruces : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        memset(&s_malla, 0, sizeof s_malla);
        s_malla.deltaX = s_malla.deltaY = 0.5;
        s_malla.cos_alfa = s_malla.sen_beta = s_malla.Det = 1;
        s_malla.BaseX = 10, s_malla.BaseY = 20;
        cruces.clear();
    }
};

lc_punto_prulos_t p(double x, double y, char t, double c) { return {x, y, t, c}; }

// Counter-clockwise square from (1,1) to (3,3): four vertices on grid
// nodes, one side crossing in the middle of each side.
TEST_F(Cruces, CuadradoConLasEsquinasEnNudos)
{
    std::vector<lc_punto_prulos_t> c{p(1, 1, 'H', 0.4), p(3, 1, 'E', 0.9), p(3, 3, 'P', 1), p(1, 3, 'L', 0.7)};
    ASSERT_EQ(termina([&] { lc_inter((uint16_t)c.size(), c.data(), 3, 5, recoge); }), -1);
    ASSERT_EQ(cruces.size(), 8u);
    struct Esperado {
        char tipo;
        uint16_t indice;
        char tipoPunto;
        double x, y, coef;
    } esperado[] = {
        // vertex 0: its side H(0.4) and the side before it, the last: L(0.7)
        {'V', 0, 'H', 1, 1, 0.4},
        {'V', 1, 'E', 3, 1, 0.4},   // E(0.9) and H(0.4)
        {'V', 2, 'E', 3, 3, 0.9},   // P(1) and E(0.9)
        {'V', 3, 'P', 1, 3, 0.7},   // L(0.7) and P(1)
        {'L', 0, 'H', 2, 1, 0.4},
        {'L', 1, 'E', 3, 2, 0.9},
        {'L', 2, 'P', 2, 3, 1},
        {'L', 3, 'L', 1, 2, 0.7},
    };
    for (size_t i = 0; i < 8; i++) {
        const Cruce &r = cruces[i];
        const Esperado &e = esperado[i];
        EXPECT_EQ(r.tipo, e.tipo) << i;
        EXPECT_EQ(r.indice, e.indice) << i;
        EXPECT_EQ(r.tipoPunto, e.tipoPunto) << i;
        EXPECT_EQ(r.x, e.x) << i;
        EXPECT_EQ(r.y, e.y) << i;
        EXPECT_EQ(r.coef, e.coef) << i;
    }
    // the lower left corner opens both lines through it
    EXPECT_EQ(cruces[0].ex, 'I');
    EXPECT_EQ(cruces[0].ey, 'I');
    // the right side ends the horizontal line y = 2
    EXPECT_EQ(cruces[5].ex, 'F');
}

TEST_F(Cruces, ContornosQueLaRejillaNoAdmite)
{
    // a limit contour crossing x = -0.5: plan x = 10 + 0.5 (-0.5) = 9.75
    std::vector<lc_punto_prulos_t> fuera{p(-0.5, 1, 'L', 1), p(3, 1, 'L', 1), p(3, 3, 'L', 1), p(-0.5, 3, 'L', 1)};
    EXPECT_EQ(termina([&] { lc_inter(4, fuera.data(), 3, 5, recoge); }), LC_RECHAZO_FICHERO);
    EXPECT_NE(razon.find("(9.750, 20.500)"), std::string::npos) << razon;
    // a repeated vertex: plan (10 + 1.5, 20 + 0.5)
    std::vector<lc_punto_prulos_t> repetido{p(1, 1, 'E', 1), p(3, 1, 'E', 1), p(3, 1, 'E', 1), p(3, 3, 'E', 1),
                                            p(1, 3, 'E', 1)};
    EXPECT_EQ(termina([&] { lc_inter(5, repetido.data(), 3, 5, recoge); }), LC_RECHAZO_DATOS);
    EXPECT_NE(razon.find("(11.500, 20.500)"), std::string::npos) << razon;
}

}   // namespace
