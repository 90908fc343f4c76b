// Tests of the finite-difference plate panels: the unknowns, where a point
// load goes, the side conditions in the moments, symmetry, and the
// solution against thin-plate theory.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "dfplaca.h"
#include "velkmatr.h"

namespace {

const int L = LADO_LIBRE, A = LADO_APOYADO, E = LADO_EMPOTRADO;
const double E_ACERO = 21000000., NU = 0.3;   // t/m2

struct Panel {
    double lx, ly;
    uint16_t nx, ny;
    int inf, der, sup, izq;
    double t = 0.02;
};

struct Solucion {
    std::vector<std::vector<double>> w, mx, my, mxy;
};

std::vector<std::vector<double>> filas(vmatr_matriz_t *m)
{
    std::vector<std::vector<double>> r(vmatr_num_filas_matriz(m), std::vector<double>(vmatr_num_columnas_matriz(m)));
    for (uint16_t j = 0; j < r.size(); j++)
        for (uint16_t i = 0; i < r[j].size(); i++) r[j][i] = vmatr_get_coef_matriz(m, j, i);
    vmatr_libera_matriz(m);
    return r;
}

Solucion resuelve(const Panel &p, const vmatr_matriz_t *k, const std::vector<std::array<double, 3>> &cargas)
{
    vmatr_matriz_t *q = dfplaca_vector_cargas(p.nx, p.ny, p.inf, p.der, p.sup, p.izq);
    for (auto &c : cargas)
        dfplaca_suma_carga_puntual(q, p.lx, p.ly, p.nx, p.ny, p.inf, p.der, p.sup, p.izq, c[0], c[1], c[2]);
    const uint16_t f = static_cast<uint16_t>(p.ny + 1), c = static_cast<uint16_t>(p.nx + 1);
    vmatr_matriz_t *w = vmatr_crea_matriz(f, c), *mx = vmatr_crea_matriz(f, c), *my = vmatr_crea_matriz(f, c),
                   *mxy = vmatr_crea_matriz(f, c);
    dfplaca_resuelve(k, q, p.lx, p.ly, p.nx, p.ny, p.inf, p.der, p.sup, p.izq, E_ACERO, NU, p.t, w, mx, my, mxy);
    vmatr_libera_matriz(q);
    return Solucion{filas(w), filas(mx), filas(my), filas(mxy)};
}

vmatr_matriz_t *modelo(const Panel &p)
{
    return dfplaca_matriz_coeficientes(p.lx, p.ly, p.nx, p.ny, p.inf, p.der, p.sup, p.izq, E_ACERO, NU, p.t);
}

TEST(PanelDePlaca, IncognitasPorLados)
{
    struct Caso {
        uint16_t nx, ny;
        int inf, der, sup, izq;
        uint32_t incognitas;
    };
    const Caso casos[] = {
        {2, 2, E, E, E, E, 1},            // the centre alone
        {6, 6, E, E, E, L, 25 + 5},       // a free left side
        {6, 6, L, E, E, L, 25 + 5 + 5 + 1},   // two free sides and their corner
        {6, 3, A, A, A, A, 5 * 2},
        {4, 4, L, L, L, E, 9 + 3 * 3 + 2},   // one clamped side: the two far corners free
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(dfplaca_num_incognitas(c.nx, c.ny, c.inf, c.der, c.sup, c.izq), c.incognitas) << c.nx << "x" << c.ny;
        vmatr_matriz_t *k = dfplaca_matriz_coeficientes(0.3, 0.3, c.nx, c.ny, c.inf, c.der, c.sup, c.izq, E_ACERO, NU, 0.02);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(vmatr_num_filas_matriz(k), c.incognitas);
        vmatr_libera_matriz(k);
    }
}

TEST(PanelDePlaca, RepartoDeUnaCargaPuntual)
{
    // 4 x 4 cells of 0.1 m, clamped: interior nodes (1..3, 1..3), numbered in rows
    const Panel p{0.4, 0.4, 4, 4, E, E, E, E};
    auto vector = [&](double x, double y) {
        vmatr_matriz_t *q = dfplaca_vector_cargas(p.nx, p.ny, p.inf, p.der, p.sup, p.izq);
        dfplaca_suma_carga_puntual(q, p.lx, p.ly, p.nx, p.ny, p.inf, p.der, p.sup, p.izq, x, y, 8.);
        std::vector<double> v;
        for (uint16_t r = 0; r < vmatr_num_filas_matriz(q); r++) v.push_back(vmatr_get_coef_matriz(q, r, 0));
        vmatr_libera_matriz(q);
        return v;
    };
    const double area = 0.01;
    // on a node (within 0.0001): all of it there
    std::vector<double> v = vector(0.20004, 0.19996);
    for (size_t r = 0; r < v.size(); r++) EXPECT_NEAR(v[r], r == 4 ? 8. / area : 0., 1e-9) << r;
    // on a node of the clamped side: nothing
    for (double x : vector(0.2, 0.)) EXPECT_EQ(x, 0.);
    // on the side halfway between two nodes: P/8 on each interior corner of the cell
    v = vector(0.15, 0.);
    for (size_t r = 0; r < v.size(); r++) EXPECT_NEAR(v[r], (r == 0 || r == 1) ? 1. / area : 0., 1e-9) << r;
    // on the line between two cells: the lower cell takes it, by its weights
    v = vector(0.15, 0.2);
    // cell (1, 1): corners (1,1) (2,1) (1,2) (2,2) with xi 0.5, eta 1
    EXPECT_NEAR(v[0], 2. * (0.5 + 0.) / area, 1e-9);
    EXPECT_NEAR(v[1], 2. * (0.5 + 0.) / area, 1e-9);
    EXPECT_NEAR(v[3], 2. * (0.5 + 1.) / area, 1e-9);
    EXPECT_NEAR(v[4], 2. * (0.5 + 1.) / area, 1e-9);
}

// Clamped square a x a under a central point load P (thin-plate theory,
// nu = 0.3): deflection 0.00560 P a^2 / D at the centre and moment
// -0.1257 P at the middle of each side.  The moment is within 10 % at
// 6 x 6 divisions; both come closer as the grid is refined.
TEST(PanelDePlaca, CuadradoEmpotradoConCargaCentral)
{
    const double a = 0.3, P = 10., t = 0.02;
    const double D = E_ACERO * t * t * t / (12. * (1. - NU * NU));
    double error_anterior = 1., error_w_anterior = 1.;
    for (uint16_t n : {6, 12}) {
        const Panel p{a, a, n, n, E, E, E, E, t};
        vmatr_matriz_t *k = modelo(p);
        ASSERT_NE(k, nullptr);
        const Solucion s = resuelve(p, k, {{a / 2, a / 2, P}});
        vmatr_libera_matriz(k);
        const int c = n / 2;
        const double w_teoria = 0.00560 * P * a * a / D;
        const double error_w = std::fabs(s.w[c][c] - w_teoria);
        if (n == 12) {
            EXPECT_LT(error_w, 0.10 * w_teoria);
        }
        EXPECT_LT(error_w, error_w_anterior) << n;
        error_w_anterior = error_w;
        const double m_borde = s.my[0][c];   // lower side, middle
        EXPECT_NEAR(m_borde, -0.1257 * P, 0.10 * 0.1257 * P) << n;
        // the four mid-sides agree
        EXPECT_NEAR(s.my[n][c], m_borde, 1e-9 * P);
        EXPECT_NEAR(s.mx[c][0], m_borde, 1e-9 * P);
        EXPECT_NEAR(s.mx[c][n], m_borde, 1e-9 * P);
        // mxy vanishes at the corners of clamped sides
        EXPECT_EQ(s.mxy[0][0], 0.);
        const double error = std::fabs(m_borde + 0.1257 * P);
        EXPECT_LT(error, error_anterior) << n;
        error_anterior = error;
    }
}

// A panel clamped on the left, free on the other sides, loaded along its
// free tip: a cantilever strip.  The root carries the statical moment P L
// over the width (within the stencil's error); the moments vanish where the
// sides carry none.
TEST(PanelDePlaca, VoladizoEmpotradoYLadosLibres)
{
    const double lx = 0.2, ly = 0.2, P = 7.;
    const Panel p{lx, ly, 6, 6, L, L, L, E};
    vmatr_matriz_t *k = modelo(p);
    ASSERT_NE(k, nullptr);
    std::vector<std::array<double, 3>> cargas;
    for (int j = 0; j <= 6; j++) cargas.push_back({lx, std::min(ly, j * ly / 6), P / 7.});
    const Solucion s = resuelve(p, k, cargas);
    vmatr_libera_matriz(k);
    // root moment per unit width, averaged across
    double media = 0.;
    for (int j = 1; j < 6; j++) media += s.mx[j][0] / 5.;
    EXPECT_NEAR(media, -P * lx / ly, 0.12 * P * lx / ly);
    for (int j = 0; j <= 6; j++) {
        EXPECT_EQ(s.mx[j][6], 0.) << j;   // free right side
        EXPECT_EQ(s.mxy[j][6], 0.) << j;
    }
    for (int i = 0; i <= 6; i++) {
        EXPECT_EQ(s.my[0][i], 0.) << i;   // free lower and upper sides
        EXPECT_EQ(s.my[6][i], 0.) << i;
        EXPECT_EQ(s.mxy[0][i], 0.) << i;
    }
    // the tip goes down with the load, within the plate and beam stiffnesses
    const double D = E_ACERO * p.t * p.t * p.t / 12.;   // beam per unit width
    const double flecha_viga = P / ly * lx * lx * lx / (3. * D);
    EXPECT_GT(s.w[3][6], 0.85 * flecha_viga * (1. - NU * NU));
    EXPECT_LT(s.w[3][6], 1.15 * flecha_viga);
}

TEST(PanelDePlaca, ApoyadoSimetricoYDosResolucionesIndependientes)
{
    // symmetric sides about the vertical centre line, hx != hy, mirror loads inside cells
    const Panel p{0.3, 0.16, 6, 4, E, L, A, L};
    vmatr_matriz_t *k = modelo(p);
    ASSERT_NE(k, nullptr);
    vmatr_matriz_t *copia = vmatr_copia_matriz(k);
    const Solucion s1 = resuelve(p, k, {{0.07, 0.09, 3.}, {0.23, 0.09, 3.}});
    const Solucion s2 = resuelve(p, k, {{0.12, 0.05, -2.}});
    const Solucion s3 = resuelve(p, k, {{0.07, 0.09, 3.}, {0.23, 0.09, 3.}});
    for (int j = 0; j <= 4; j++)
        for (int i = 0; i <= 6; i++) {
            EXPECT_NEAR(s1.w[j][i], s1.w[j][6 - i], 1e-12) << i << " " << j;
            EXPECT_NEAR(s1.mx[j][i], s1.mx[j][6 - i], 1e-9) << i << " " << j;
            EXPECT_NEAR(s1.my[j][i], s1.my[j][6 - i], 1e-9) << i << " " << j;
            EXPECT_NEAR(s1.mxy[j][i], -s1.mxy[j][6 - i], 1e-9) << i << " " << j;
            EXPECT_EQ(s1.w[j][i], s3.w[j][i]);   // the second case left nothing behind
        }
    EXPECT_LT(s2.w[2][2], 0.);
    // simply supported upper side: no moment across it, deflection held
    for (int i = 0; i <= 6; i++) {
        EXPECT_EQ(s1.my[4][i], 0.);
        EXPECT_EQ(s1.w[4][i], 0.);
    }
    for (uint16_t r = 0; r < vmatr_num_filas_matriz(k); r++)
        for (uint16_t c = 0; c < vmatr_num_columnas_matriz(k); c++)
            ASSERT_EQ(vmatr_get_coef_matriz(k, r, c), vmatr_get_coef_matriz(copia, r, c));
    vmatr_libera_matriz(copia);
    vmatr_libera_matriz(k);
}

}  // namespace
