// prueba_acero.h - what the steel member check tests share: the
// combinations handed to a check through its force callback, the check's
// answer, and a fixture that sets the rolled-steel code for a test and
// puts the installed one back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "datmater.h"
#include "prueba_informes.h"

namespace prueba_acero {

// One combination a row: N, Vy, Vz, T, My, Mz in t and t m, and where a
// seventh value is given, the combination's increment flag.
struct Fuerzas {
    std::vector<std::vector<double>> c;
    mutable int llamadas = 0;   // the check's calls of the callback
};
inline void fuerzas(const void *d, int i, double *N, double *Vy, double *Vz, double *T, double *My, double *Mz,
                    int16_t *inc)
{
    const Fuerzas *f = (const Fuerzas *)d;
    f->llamadas++;
    const std::vector<double> &v = f->c[(size_t)i];
    *N = v[0], *Vy = v[1], *Vz = v[2], *T = v[3], *My = v[4], *Mz = v[5];
    *inc = v.size() > 6 ? (int16_t)v[6] : 0;
}

struct Resultado {
    int16_t r = -1;
    double razon = -1;
    int error = -1, pesima = -1;
};

// MV-103's buckling factor omega by its formula: k = pi^2 E / (fy lambda^2),
// kp = (k + 1.3) / 2, omega = 1 / (kp - sqrt(kp^2 - k)), never below 1.
inline double prueba_omega_mv103(double lambda, double E, double fy)
{
    const double PI = 3.14159265358979;
    const double k = PI * PI * E / (fy * lambda * lambda), kp = (k + 1.3) / 2.0;
    return std::max(1.0, 1.0 / (kp - std::sqrt(kp * kp - k)));
}
// The reduction of a critical stress above 0.8 fy.
inline double prueba_phi_mv103(double sc, double fy)
{
    const double sp = 0.8 * fy;
    return sc <= sp ? 1.0 : (sp + 0.2 * fy * (sc - sp) / sc) / sc;
}

// The rolled-steel code N for the test.
template <int N> class ConNorma : public PruebaCajas {
protected:
    int32_t norma = DatMater.normaAceroLam;
    void SetUp() override
    {
        PruebaCajas::SetUp();
        DatMater.normaAceroLam = N;
    }
    void TearDown() override
    {
        DatMater.normaAceroLam = norma;
        PruebaCajas::TearDown();
    }
};

}  // namespace prueba_acero
