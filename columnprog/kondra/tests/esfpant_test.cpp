// Tests of the shear-wall panels' results: the triangles at every corner
// node of panels of 1 x 1 and 2 x 3 cells against lists made by hand from
// the cells' triangles, each node's forces the mean of its triangles'
// blocks, the displacements of a node by hand, and a node number past the
// sub-structure's variables refused with nothing written.
#include "esfpant.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "prueba_informes.h"

namespace {

typedef std::set<std::pair<uint32_t, int>> lista_t;   // (triangle, vertex)

lista_t triangulos(uint16_t nx, uint16_t ny, uint16_t ix, uint16_t iy)
{
    uint32_t t[8];
    uint8_t v[8];
    const uint16_t n = esfpant_triangulos_nudo(nx, ny, ix, iy, t, v);
    lista_t l;
    for (uint16_t k = 0; k < n; k++) l.insert({t[k], v[k]});
    EXPECT_EQ(l.size(), n) << "a triangle twice at (" << ix << ", " << iy << ")";
    return l;
}

// A block value that names its triangle, vertex, value and hypothesis.
double valor(uint32_t t, int v, int i) { return 1000. * t + 100. * v + i; }

TEST(PanelesPantalla, LosTriangulosDeCadaNudo)
{
    struct {
        uint16_t nx, ny, ix, iy;
        lista_t esperado;
    } casos[] = {
        // one cell: triangle 0 = (0,0) (1,0) (0,1), triangle 1 = (1,1) (0,1) (1,0)
        {1, 1, 0, 0, {{0, 0}}},
        {1, 1, 1, 0, {{0, 1}, {1, 2}}},
        {1, 1, 0, 1, {{0, 2}, {1, 1}}},
        {1, 1, 1, 1, {{1, 0}}},
        // 2 x 3 cells: an inner node of even parity meets four, of odd parity eight
        {2, 3, 1, 1, {{1, 0}, {3, 1}, {4, 1}, {6, 0}}},
        {2, 3, 1, 2, {{4, 2}, {5, 0}, {6, 2}, {7, 1}, {8, 1}, {9, 2}, {10, 0}, {11, 2}}},
        {2, 3, 2, 3, {{10, 2}, {11, 0}}},
        {2, 3, 0, 0, {{0, 0}}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(triangulos(c.nx, c.ny, c.ix, c.iy), c.esperado) << c.nx << "x" << c.ny << " (" << c.ix << ", " << c.iy << ")";
}

TEST(PanelesPantalla, LaFuerzaDeUnNudoEsLaMediaDeSusTriangulos)
{
    for (auto [nx, ny] : {std::pair<uint16_t, uint16_t>{1, 1}, {2, 3}}) {
        const uint16_t numhip = 2;
        const uint32_t num = esfpant_num_esfuerzos(nx, ny);
        EXPECT_EQ(num, 48u * nx * ny);
        std::vector<double> esf((size_t)num * numhip);
        for (uint32_t t = 0; t < 2u * nx * ny; t++)
            for (int v = 0; v < 3; v++)
                for (int i = 0; i < 8 * numhip; i++) esf[(size_t)8 * numhip * (3 * t + v) + i] = valor(t, v, i);
        const size_t nodos = (size_t)(nx + 1) * (ny + 1);
        EXPECT_EQ(nodos, nx == 1 ? 4u : 12u);
        std::vector<double> salida(nodos * 8 * numhip + 1, -7.);
        esfpant_fuerzas(nx, ny, esf.data(), numhip, salida.data());
        EXPECT_EQ(salida.back(), -7.) << "written past the nodes";
        size_t k = 0;
        for (uint16_t ix = 0; ix <= nx; ix++)
            for (uint16_t iy = 0; iy <= ny; iy++, k++) {
                const lista_t l = triangulos(nx, ny, ix, iy);
                for (int i = 0; i < 8 * numhip; i++) {
                    double suma = 0.;
                    for (const auto &[t, v] : l) suma += valor(t, v, i);
                    EXPECT_NEAR(salida[k * 8 * numhip + i], suma / l.size(), 1e-9) << ix << " " << iy << " " << i;
                }
            }
    }
}

TEST(PanelesPantalla, LosDesplazamientosDeUnNudoPorCalculoManual)
{
    // one cell; every grid point node 1 and diaphragm 2 of 6 variables, but
    // the far top corner node 2 and diaphragm 1
    std::vector<int32_t> nudo(9, 1), parte(9, 2);
    nudo[8] = 2;
    parte[8] = 1;
    const esfpant_panel_t panel = {1., 2., 5., 2., 1, 1, 0.5, -0.25, nudo.data(), parte.data()};
    // hypothesis 0 then 1: node 1 (a1 a2 a3), node 2 = diaphragm 2 (p1 p2 p3)
    const std::vector<double> des = {0.01, 0.002, -0.003, 0.1, 0.2, 0.04, 1, 2, 3, 4, 5, 6};
    std::vector<double> s(4 * 6 * 2);
    ASSERT_EQ(esfpant_desplazamientos(&panel, des.data(), 6, 2, "P1", s.data()), CIERTO);
    // node (0, 0): X = 1 + 0.5, Y = 2 - 0.25
    const double X = 1.5, Y = 1.75;
    const std::vector<double> h0 = {0.1 - Y * 0.04, 0.2 + X * 0.04, 0.01 + 0.002 * -0.25 - -0.003 * 0.5, 0.002, -0.003,
                                    0.04};
    for (int i = 0; i < 6; i++) EXPECT_NEAR(s[i], h0[i], 1e-15) << i;
    // hypothesis 1 of node (0, 0)
    EXPECT_NEAR(s[6], 4 - Y * 6, 1e-12);
    // node (2, 2), the fourth: X = 5.5; its node is 2, its diaphragm 1
    const double *n3 = &s[3 * 12];
    EXPECT_NEAR(n3[0], 0.01 - Y * -0.003, 1e-15);
    EXPECT_NEAR(n3[1], 0.002 + 5.5 * -0.003, 1e-15);
    EXPECT_NEAR(n3[2], 0.1 + 0.2 * -0.25 - 0.04 * 0.5, 1e-15);
}

TEST(PanelesPantalla, UnNudoFueraDeLasVariablesSeRechazaSinEscribir)
{
    for (auto [n, p] : {std::pair<int32_t, int32_t>{3, 1}, {1, 0}, {0, 1}, {-2, 1}, {1, 7}}) {
        std::vector<int32_t> nudo(9, 1), parte(9, 2);
        nudo[4 * 2] = n;   // the far corner, checked last
        parte[4 * 2] = p;
        const esfpant_panel_t panel = {0., 0., 1., 0., 1, 1, 0., 0., nudo.data(), parte.data()};
        const std::vector<double> des(6, 1.);
        std::vector<double> s(24, -7.);
        BOOL r = CIERTO;
        const std::vector<std::string> avisos =
            prueba_informes([&] { r = esfpant_desplazamientos(&panel, des.data(), 6, 1, "Pantalla 2, nivel 3, lado 1", s.data()); });
        EXPECT_EQ(r, FALSO) << n << " " << p;
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_NE(avisos[0].find("Pantalla 2, nivel 3, lado 1"), std::string::npos) << avisos[0];
        EXPECT_EQ(s, std::vector<double>(24, -7.));
    }
}

}  // namespace
