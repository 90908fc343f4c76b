// lpehe.cpp - EHE-08's punching and shear resistances.
#include "lpehe.h"

#include <algorithm>
#include <cmath>

// Evaluates the code's formulas one by one, without state, so a caller chains them: ratio, stress,
// perimeter, then resistance or bar area. The concrete term in termino is shared by the general
// stress and the outer perimeter, and kN turns stresses into forces. Depths must be above zero,
// since they are divided by.
double ehe_xi(double d) { return std::min(1.0 + std::sqrt(200.0 / (d * 1000.0)), 2.0); }

double ehe_beta(int posicion) { return posicion == LP_BORDE ? 1.40 : posicion == LP_ESQUINA ? 1.50 : 1.15; }

double ehe_cuantia(double rho_x, double rho_y) { return std::min(std::sqrt(std::max(rho_x, 0.0) * std::max(rho_y, 0.0)), 0.02); }

static double termino(double d, double rho_l, double fcv)
{
    return 0.12 * ehe_xi(d) * std::cbrt(100.0 * std::min(rho_l, 0.02) * fcv);
}

double ehe_tau_rd(double d, double rho_l, double fcv)
{
    // The minimum governs for low ratios: with rho_l = 0 the first term is 0, and d = 0.2, fcv =
    // 25 give 0.05 x 2.83 x 5 = 0.71.
    const double xi = ehe_xi(d);
    return std::max(termino(d, rho_l, fcv), 0.05 * std::pow(xi, 1.5) * std::sqrt(fcv));
}

double ehe_perimetro_critico(double c1, double c2, double d, int posicion)
{
    // The round parts are arcs of radius 2d: a full circle inside the slab, half at an edge, a
    // quarter at a corner.
    switch (posicion) {
    case LP_BORDE: return c1 + 2.0 * c2 + 2.0 * M_PI * d;
    case LP_ESQUINA: return c1 + c2 + M_PI * d;
    default: return 2.0 * (c1 + c2) + 4.0 * M_PI * d;
    }
}

double ehe_perimetro_soporte(double c1, double c2, double d, int posicion)
{
    switch (posicion) {
    case LP_BORDE: return std::min(c1 + 3.0 * d, c1 + 2.0 * c2);
    case LP_ESQUINA: return std::min(3.0 * d, c1 + c2);
    default: return 2.0 * (c1 + c2);
    }
}

double ehe_tension_maxima(double fcd) { return 0.3 * fcd; }

// N/mm2 x m x m -> kN.
static double kN(double tension, double a, double b) { return tension * a * b * 1000.0; }

double ehe_resistencia_sin_armadura(double tau_rd, double u1, double d) { return kN(tau_rd, u1, d); }

double ehe_resistencia_con_armadura(double tau_rd, double u1, double d, double sr, double Asw, double fyd)
{
    const double fy = std::min(fyd, EHE_FYAD_MAXIMO);
    return 0.75 * kN(tau_rd, u1, d) + 1.5 * (d / sr) * Asw * fy * 1000.0;
}

double ehe_area_armadura(double Fsd, double tau_rd, double u1, double d, double sr, double fyd)
{
    // The inverse of ehe_resistencia_con_armadura solved for Asw; the two have to change together.
    const double resto = Fsd - 0.75 * kN(tau_rd, u1, d);
    if (resto <= 0.0) return 0.0;
    return resto * sr / (1.5 * d * std::min(fyd, EHE_FYAD_MAXIMO) * 1000.0);
}

double ehe_resistencia_perimetro_exterior(double d, double rho_l, double fcv, double un_ef)
{
    // Takes the term without its minimum, unlike ehe_tau_rd.
    return kN(termino(d, rho_l, fcv), un_ef, d);
}

double ehe_cortante_nervio(double d, double rho_l, double fcv, double b0) { return kN(ehe_tau_rd(d, rho_l, fcv), b0, d); }

double ehe_cortante_maximo_nervio(double fcd, double b0, double d) { return kN(0.3 * fcd, b0, d); }

double ehe_separacion_nervio(double d, double Vrd, double Vu1)
{
    if (Vrd <= Vu1 / 5.0) return std::min(0.75 * d, 0.60);
    if (Vrd <= 2.0 * Vu1 / 3.0) return std::min(0.60 * d, 0.45);
    return std::min(0.30 * d, 0.30);
}

double ehe_separacion_punzonamiento(double d) { return 0.75 * d; }

double ehe_distancia_primera_linea(double d) { return 0.5 * d; }
