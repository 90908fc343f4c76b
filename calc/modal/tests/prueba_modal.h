// prueba_modal.h - small structures for the modal tests: a stiffness
// matrix assembled by hand on a free system, factorised densely, with the
// floor parts' freedoms and mass blocks, handed over as the solver would.
//
// Floor parts have their three freedoms (ux, uy, thetaz) wherever the
// builder puts them in the free system; the other freedoms carry no mass.
#pragma once

#include <Eigen/Dense>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "modal.h"

struct PruebaModelo {
    Eigen::MatrixXd K;
    std::vector<int> gdl;
    std::vector<std::array<double, 9>> masa;

    explicit PruebaModelo(int n) : K(Eigen::MatrixXd::Zero(n, n)) {}
    // A spring k between freedoms i and j (j < 0: the ground).
    void muelle(int i, int j, double k)
    {
        K(i, i) += k;
        if (j >= 0) {
            K(j, j) += k;
            K(i, j) -= k;
            K(j, i) -= k;
        }
    }
    // A floor part on freedoms (ux, uy, thetaz) with mass m, polar inertia J
    // about the reference point and its mass centre at (ex, ey) from it.
    int parte(int ux, int uy, int tz, double m, double J, double ex = 0., double ey = 0.)
    {
        gdl.insert(gdl.end(), {ux, uy, tz});
        masa.push_back({m, 0., -m * ey, 0., m, m * ex, -m * ey, m * ex, J + m * (ex * ex + ey * ey)});
        return (int)masa.size() - 1;
    }
    // The problem with a dense factorisation of K (LU, so that an
    // indefinite K is solved too).
    modal_problema_t problema() const
    {
        auto lu = std::make_shared<Eigen::PartialPivLU<Eigen::MatrixXd>>(K);
        const int n = (int)K.rows();
        modal_problema_t p;
        p.n = n;
        p.resuelve = [lu, n](const double *b, double *x) {
            Eigen::Map<Eigen::VectorXd>(x, n) = lu->solve(Eigen::Map<const Eigen::VectorXd>(b, n));
        };
        p.gdl = gdl;
        p.masa = masa;
        return p;
    }
};

// One storey on four fixed-fixed columns at the corners of an a x b
// floor (centre at the reference point): each column kx, ky laterally; the
// free system holds the floor's freedoms at 1, 3, 4 among two unloaded
// freedoms of their own.
inline PruebaModelo prueba_planta_cuatro_pilares(double a, double b, double m, double kx, double ky)
{
    PruebaModelo p(5);
    p.muelle(0, -1, 7.);
    p.muelle(2, -1, 11.);
    const double x = a / 2, y = b / 2;
    p.muelle(1, -1, 4 * kx);
    p.muelle(3, -1, 4 * ky);
    p.muelle(4, -1, 4 * (kx * y * y + ky * x * x));
    p.parte(1, 3, 4, m, m * (a * a + b * b) / 12.);
    return p;
}

// A shear building of n storeys: storey i of stiffness kx[i] in x, cy and
// ct times that in y and in turn, floors of mass m[i] and inertia J[i],
// the mass centre at (ex, ey); each storey's x spring runs through a
// freedom of its own (a column's mid-height node), which the modes never
// see but the condensation does.
inline PruebaModelo prueba_edificio(const std::vector<double> &m, const std::vector<double> &J,
                                    const std::vector<double> &kx, double cy, double ct, double ex = 0.,
                                    double ey = 0.)
{
    const int n = (int)m.size();
    PruebaModelo p(4 * n);
    for (int i = 0; i < n; i++) {
        const int ux = 4 * i + 1, uy = 4 * i + 3, tz = 4 * i + 2, medio = 4 * i;   // interleaved
        const int abajo = i == 0 ? -1 : 4 * (i - 1);
        // the x storey spring as two in series through the mid node: 2k + 2k
        p.muelle(ux, medio, 2 * kx[(size_t)i]);
        p.muelle(medio, abajo < 0 ? -1 : abajo + 1, 2 * kx[(size_t)i]);
        p.muelle(uy, abajo < 0 ? -1 : abajo + 3, cy * kx[(size_t)i]);
        p.muelle(tz, abajo < 0 ? -1 : abajo + 2, ct * kx[(size_t)i]);
        p.parte(ux, uy, tz, m[(size_t)i], J[(size_t)i], ex, ey);
    }
    return p;
}
