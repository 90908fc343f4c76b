// lpnbr.cpp - code 5's ribs in shear (NBR 6118:1978).
#include "lpnbr.h"

#include <algorithm>
#include <cmath>

// Gives the concrete shear, the maximum shear, the stirrup area and the stirrup spacing of a rib
// as independent formulas without shared state, the factor 1000 turning MN into kN.
static const double TAU_WU_MAXIMO = 4.5;   // N/mm2
static const double FYWD_MAXIMO = 435.0;   // N/mm2

double lp_cortante_nervio_codigo5(double fck, double b, double d, double Asup, double Ainf)
{
    const double inf = std::max(Ainf, 0.0);
    const double A = Asup <= 0.0 ? inf : inf > 0.0 ? std::min(Asup, inf) : Asup;
    const double rho = A / (b * d);
    // With b 0.10, d 0.20 and A 0.0002, rho is 0.01 and psi4 0.115; fck 25 then gives 11.5 kN.
    const double psi4 = rho <= 0.001 ? 0.07 : rho >= 0.015 ? 0.14 : 0.07 + (rho - 0.001) * 0.07 / 0.014;
    return psi4 * std::sqrt(fck) * b * d * 1000.0;
}

double nbr_cortante_maximo_nervio(double fcd, double b, double h, double d)
{
    double k = std::min(0.25 * fcd, TAU_WU_MAXIMO);
    // The factor is continuous, 0.5 at 0.15 m and 1 at 0.60 m.
    if (b > 5.0 * h) k *= h <= 0.15 ? 0.5 : h < 0.60 ? h / 0.90 + 1.0 / 3.0 : 1.0;
    return k * b * d * 1000.0;
}

double nbr_area_nervio(double V, double Vc, double d, double fywd)
{
    const double resto = 1.15 * V - Vc;
    return resto <= 0.0 ? 0.0 : resto / (0.9 * d * std::min(fywd, FYWD_MAXIMO) * 1000.0);
}

double nbr_separacion_nervio(double h) { return std::min(0.5 * h, 0.30); }
