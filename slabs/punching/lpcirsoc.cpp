// lpcirsoc.cpp - code 3's ribs in shear (CIRSOC 201-1982).
#include "lpcirsoc.h"

#include <algorithm>

// Takes a rib from its concrete class to its stirrups: the stress limits are read first, and the
// nominal stress set against them picks the zone that rules both the steel and its spacing.
static const double MPA_POR_KG_CM2 = 0.0980665;
static const double BETA_S_MAXIMO = 420.0;

BOOL cirsoc_tensiones_nervio(int indHorm, double *tau012, double *tau02, double *tau03)
{
    static const double tabla[6][3] = {{5, 12, 20}, {6.5, 15, 25}, {7.5, 18, 30},
                                       {10, 24, 40}, {11, 27, 45}, {12.5, 30, 50}};
    if (indHorm < 0 || indHorm >= 6) return FALSO;
    *tau012 = tabla[indHorm][0] * MPA_POR_KG_CM2;
    *tau02 = tabla[indHorm][1] * MPA_POR_KG_CM2;
    *tau03 = tabla[indHorm][2] * MPA_POR_KG_CM2;
    return CIERTO;
}

double cirsoc_tension_nervio(double V, double b0, double d) { return V / (b0 * 0.8 * d) / 1000.0; }

double cirsoc_cortante_maximo_nervio(double tau03, double b0, double d) { return tau03 * b0 * 0.8 * d * 1000.0; }

double cirsoc_area_nervio(double V, double b0, double d, double tau012, double tau02, double betaS)
{
    // Written as a negation so that a NaN shear also gives no steel.
    if (!(V > 0.0)) return 0.0;
    const double t0 = cirsoc_tension_nervio(V, b0, d);
    // In the middle zone, limits 0.49 and 1.18 with t0 = 0.6 give 0.36 / 1.18 = 0.31, above the
    // floor of 0.24.
    const double t = t0 <= tau012 ? 0.4 * tau012 : t0 <= tau02 ? std::max(t0 * t0 / tau02, 0.4 * t0) : t0;
    return 1.75 * t * b0 / std::min(betaS, BETA_S_MAXIMO);
}

double cirsoc_separacion_nervio(double h, double tau0, double tau012, double tau02)
{
    if (tau0 <= tau012) return std::min(0.8 * h, 0.30);
    if (tau0 <= tau02) return std::min(0.6 * h, 0.25);
    return std::min(0.3 * h, 0.20);
}
