// matrices_prueba.h - what the element tests need of a packed stiffness:
// its eigenvalues (Jacobi rotations on a full copy) and K.u products.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "velkmatr.h"

// Eigenvalues of a packed symmetric matrix, in ascending order.
inline std::vector<double> autovalores(const vmatr_msim_t *m)
{
    const int n = m->num_filas;
    std::vector<double> a((size_t)n * n);
    // Both triangles are filled because the rotations work on whole rows and columns; m itself
    // stays as it was.
    for (int i = 0; i < n; i++)
        for (int j = 0; j < n; j++) a[(size_t)i * n + j] = vmatr_get_coef_msim(m, (uint16_t)i, (uint16_t)j);
    for (int barrido = 0; barrido < 100; barrido++) {
        double fuera = 0.;
        for (int i = 0; i < n; i++)
            for (int j = i + 1; j < n; j++) fuera += a[(size_t)i * n + j] * a[(size_t)i * n + j];
        // The limit is absolute: when rounding keeps large matrices above it, the count of 100
        // sweeps ends the loop instead.
        if (fuera < 1e-30) break;
        for (int p = 0; p < n; p++)
            for (int q = p + 1; q < n; q++) {
                const double apq = a[(size_t)p * n + q];
                // A zero apq needs no rotation and would divide by zero in theta.
                if (fabs(apq) < 1e-300) continue;
                const double theta = (a[(size_t)q * n + q] - a[(size_t)p * n + p]) / (2. * apq);
                // The smaller root of t^2 + 2 theta t - 1 = 0, so |t| <= 1 and the rotation stays
                // within 45 degrees. With app = aqq = 2 and apq = 1, theta = 0 and t = 1, which
                // leaves 1 and 3 on the diagonal.
                const double t = (theta >= 0 ? 1. : -1.) / (fabs(theta) + sqrt(theta * theta + 1.));
                const double c = 1. / sqrt(t * t + 1.), s = t * c;
                // Columns first, then rows: together J^T.A.J, which keeps a symmetric and its
                // eigenvalues unchanged. Both old values are read before either is overwritten.
                for (int k = 0; k < n; k++) {
                    const double akp = a[(size_t)k * n + p], akq = a[(size_t)k * n + q];
                    a[(size_t)k * n + p] = c * akp - s * akq;
                    a[(size_t)k * n + q] = s * akp + c * akq;
                }
                for (int k = 0; k < n; k++) {
                    const double apk = a[(size_t)p * n + k], aqk = a[(size_t)q * n + k];
                    a[(size_t)p * n + k] = c * apk - s * aqk;
                    a[(size_t)q * n + k] = s * apk + c * aqk;
                }
            }
    }
    std::vector<double> l(n);
    for (int i = 0; i < n; i++) l[i] = a[(size_t)i * n + i];
    std::sort(l.begin(), l.end());
    return l;
}

// Eigenvalues below tol times the largest one.
inline int num_nulos(const std::vector<double> &l, double tol = 1e-9)
{
    // Needs a non-empty list in ascending order, as autovalores returns it.
    const double mayor = l.back();
    int n = 0;
    for (double v : l)
        if (fabs(v) < tol * mayor) n++;
    return n;
}

// K.u over the full square, so the packed matrix is read at (i, j) and (j, i) alike. The size
// comes from u, which must match the rows of m.
inline std::vector<double> producto(const vmatr_msim_t *m, const std::vector<double> &u)
{
    std::vector<double> r(u.size(), 0.);
    for (size_t i = 0; i < u.size(); i++)
        for (size_t j = 0; j < u.size(); j++) r[i] += vmatr_get_coef_msim(m, (uint16_t)i, (uint16_t)j) * u[j];
    return r;
}

inline double norma(const std::vector<double> &v)
{
    double s = 0.;
    for (double x : v) s += x * x;
    return sqrt(s);
}
