// The thick-plate triangle against the thin-plate solution: a square plate
// under uniform load, simply supported and clamped, meshed in n x n cells
// of two 6-node triangles, solved whole (Eigen, in this test only).  The
// centre deflection converges from above to Timoshenko's coefficients
// 0.00406 and 0.00126 q a^4 / D, and the extrapolation of two meshes lands
// on them.
#include <gtest/gtest.h>

#include <Eigen/Sparse>
#include <Eigen/SparseCholesky>
#include <cmath>
#include <vector>

#include "plgruesa.h"
#include "velkmatr.h"

namespace {

const double A = 1.0, Q = 1.0, E = 1.0e7, NU = 0.3, T = 0.001;   // thin: a / t = 1000
const double D = E * T * T * T / (12 * (1 - NU * NU));
// the series values of the thin plate, centre deflection / (q a^4 / D)
const double APOYADA = 0.00406235, EMPOTRADA = 0.00126532;

// Centre deflection of the plate on n x n cells; apoyada: w and the
// tangential slope held on the sides, else w and both slopes.
double flecha_centro(int n, bool apoyada)
{
    const int m = 2 * n + 1;   // grid points a side: corners and mid-sides
    const double h = A / (2 * n);
    auto nudo = [m](int i, int j) { return j * m + i; };
    const int num = 3 * m * m;
    std::vector<Eigen::Triplet<double>> trip;
    Eigen::VectorXd f = Eigen::VectorXd::Zero(num);
    std::vector<uint16_t> locales(18);
    for (int k = 0; k < 18; k++) locales[k] = (uint16_t)k;
    for (int cj = 0; cj < n; cj++)
        for (int ci = 0; ci < n; ci++) {
            const int i0 = 2 * ci, j0 = 2 * cj;
            // two triangles a cell, split along its diagonal (i0, j0)-(i0+2, j0+2)
            const int tri[2][6][2] = {
                {{i0, j0}, {i0 + 2, j0}, {i0 + 2, j0 + 2}, {i0 + 1, j0}, {i0 + 2, j0 + 1}, {i0 + 1, j0 + 1}},
                {{i0, j0}, {i0 + 2, j0 + 2}, {i0, j0 + 2}, {i0 + 1, j0 + 1}, {i0 + 1, j0 + 2}, {i0, j0 + 1}},
            };
            for (const auto &t : tri) {
                vmatr_matriz_t *c = vmatr_crea_matriz(6, 2);
                std::vector<int> g(18);
                for (uint16_t k = 0; k < 6; k++) {
                    vmatr_set_coef_matriz(c, k, 0, t[k][0] * h);
                    vmatr_set_coef_matriz(c, k, 1, t[k][1] * h);
                    for (int d = 0; d < 3; d++) g[3 * k + d] = 3 * nudo(t[k][0], t[k][1]) + d;
                }
                vmatr_msim_t *K = vmatr_crea_msim(18);
                plgruesa_rigidez_t6(c, E, NU, T, locales, K);
                double q[18] = {};
                plgruesa_cargas(Q, Q, Q, c, locales, q);
                for (uint16_t a = 0; a < 18; a++) {
                    f[g[a]] += q[a];
                    for (uint16_t b = 0; b < 18; b++) trip.emplace_back(g[a], g[b], vmatr_get_coef_msim(K, a, b));
                }
                vmatr_libera_msim(K);
                vmatr_libera_matriz(c);
            }
        }
    // the supports: a fixed variable keeps only a unit diagonal
    std::vector<bool> fijo(num, false);
    for (int j = 0; j < m; j++)
        for (int i = 0; i < m; i++) {
            const bool borde_x = i == 0 || i == m - 1, borde_y = j == 0 || j == m - 1;
            if (!borde_x && !borde_y) continue;
            const int b = 3 * nudo(i, j);
            fijo[b] = true;                                        // w
            if (!apoyada || borde_y) fijo[b + 1] = true;           // bx, tangential along y = 0, a
            if (!apoyada || borde_x) fijo[b + 2] = true;           // by, tangential along x = 0, a
        }
    std::vector<Eigen::Triplet<double>> libres;
    for (const auto &e : trip)
        if (!fijo[e.row()] && !fijo[e.col()]) libres.push_back(e);
    for (int k = 0; k < num; k++)
        if (fijo[k]) {
            libres.emplace_back(k, k, 1.0);
            f[k] = 0;
        }
    Eigen::SparseMatrix<double> K(num, num);
    K.setFromTriplets(libres.begin(), libres.end());
    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> ldlt(K);
    EXPECT_EQ(ldlt.info(), Eigen::Success);
    const Eigen::VectorXd w = ldlt.solve(f);
    // the backward error of the solve (the thin plate's shear terms make K
    // badly conditioned, so the residual is judged against K and w)
    EXPECT_LT((K * w - f).norm(), 1e-12 * K.norm() * w.norm());
    return w[3 * nudo(n, n)] / (Q * A * A * A * A / D);
}

TEST(PlacaGruesa, ConvergeDesdeArribaALaPlacaDelgada)
{
    const struct {
        const char *nombre;
        bool apoyada;
        double exacta;
        double tolerancia_32;   // relative, at 32 x 32 cells
    } casos[] = {{"apoyada", true, APOYADA, 0.005}, {"empotrada", false, EMPOTRADA, 0.02}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nombre);
        const double w8 = flecha_centro(8, c.apoyada), w16 = flecha_centro(16, c.apoyada),
                     w32 = flecha_centro(32, c.apoyada);
        // from above, each mesh closer than the one before
        EXPECT_GT(w8, w16);
        EXPECT_GT(w16, w32);
        EXPECT_GT(w32, c.exacta);
        EXPECT_NEAR(w32, c.exacta, c.tolerancia_32 * c.exacta);
        // the error falls with the square of the cell size: the two finer
        // meshes extrapolate onto the series value
        const double extrapolada = (4 * w32 - w16) / 3;
        EXPECT_NEAR(extrapolada, c.exacta, 0.002 * c.exacta);
        std::printf("%s: 8 %+.2f %%, 16 %+.2f %%, 32 %+.2f %%, extrapolated %+.3f %%\n", c.nombre,
                    100 * (w8 / c.exacta - 1), 100 * (w16 / c.exacta - 1), 100 * (w32 / c.exacta - 1),
                    100 * (extrapolada / c.exacta - 1));
    }
}

// The shears at points of a distorted element, of both shear fields, from
// node values of known fields: a uniform shear strain (w sloping, the
// normal upright) gives 5/6 G t times it everywhere; a curved plate whose
// normal stays normal (beta = grad w, w quadratic) gives none.
TEST(PlacaGruesa, CortantesDeCamposConocidos)
{
    const double xy[6][2] = {{0.1, 0.0}, {1.3, 0.2}, {0.4, 0.9}, {0.7, 0.1}, {0.85, 0.55}, {0.25, 0.45}};
    vmatr_matriz_t *c = vmatr_crea_matriz(6, 2);
    for (uint16_t k = 0; k < 6; k++) vmatr_set_coef_matriz(c, k, 0, xy[k][0]), vmatr_set_coef_matriz(c, k, 1, xy[k][1]);
    const double Et = 3e6, nu = 0.2, t = 0.25, Ds = 5.0 / 6.0 * Et / (2 * (1 + nu)) * t;
    const struct {
        const char *nombre;
        double gx, gy;         // w = gx x + gy y + a x^2 + b x y + c y^2
        double a, b, cc;
        bool normal;           // beta = grad w, else beta = 0
        double Qx, Qy;         // per Ds
    } casos[] = {{"cortante uniforme", 2e-3, -5e-4, 0, 0, 0, false, 2e-3, -5e-4},
                 {"curvatura sin cortante", 1e-3, 2e-3, 3e-3, -1e-3, 2e-3, true, 0, 0}};
    const double puntos[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1.0 / 3, 1.0 / 3}};
    for (const auto &k : casos)
        for (BOOL supuesto : {CIERTO, FALSO}) {
            double v[18];
            for (int i = 0; i < 6; i++) {
                const double x = xy[i][0], y = xy[i][1];
                v[3 * i] = k.gx * x + k.gy * y + k.a * x * x + k.b * x * y + k.cc * y * y;
                v[3 * i + 1] = k.normal ? k.gx + 2 * k.a * x + k.b * y : 0;
                v[3 * i + 2] = k.normal ? k.gy + k.b * x + 2 * k.cc * y : 0;
            }
            for (const auto &p : puntos) {
                double Q[2];
                plgruesa_cortantes(c, Et, nu, t, p[0], p[1], v, supuesto, Q);
                SCOPED_TRACE(testing::Message() << k.nombre << (supuesto ? ", atado" : ", de desplazamientos") << " en ("
                                                << p[0] << ", " << p[1] << ")");
                EXPECT_NEAR(Q[0], k.Qx * Ds, 1e-9 * Ds * 1e-3);
                EXPECT_NEAR(Q[1], k.Qy * Ds, 1e-9 * Ds * 1e-3);
            }
        }
    vmatr_libera_matriz(c);
}

}   // namespace
