// lpaci.cpp - ACI 318-19's punching and shear strengths.
#include "lpaci.h"

#include <algorithm>
#include <cmath>

#include "lpehe.h"

// Computes nominal stresses in MPa and rib forces in kN from plain arguments, with no shared
// state; the concrete terms pass through this capped root, which stops growing at fc = 68.89 MPa.
static double raiz(double fc) { return std::min(std::sqrt(fc), 8.3); }

// The factor 1000 turns metres into mm; the result stays 1 up to d = 0.25 m and falls to about
// 0.82 at 0.5 m.
double aci_lambda_s(double d) { return std::min(std::sqrt(2.0 / (1.0 + 0.004 * d * 1000.0)), 1.0); }

double aci_alfa_s(int posicion) { return posicion == LP_ESQUINA ? 20.0 : posicion == LP_BORDE ? 30.0 : 40.0; }

double aci_vc(double d, double fc, double beta, int posicion, double bo)
{
    // With beta held to at least 1, b drops below a only past beta = 2.125; bo must not be zero.
    const double a = 0.33, b = 0.17 * (1.0 + 2.0 / std::max(beta, 1.0)), c = 0.083 * (2.0 + aci_alfa_s(posicion) * d / bo);
    return aci_lambda_s(d) * std::min({a, b, c}) * raiz(fc);
}

double aci_vc_con_armadura(double d, double fc, double beta, int posicion, double bo, int tipo)
{
    if (tipo == LP_ESTRIBOS) return 0.17 * aci_lambda_s(d) * raiz(fc);
    // Any tipo other than LP_ESTRIBOS is taken as studs.
    return std::min(0.25 * aci_lambda_s(d) * raiz(fc), aci_vc(d, fc, beta, posicion, bo));
}

double aci_vc_exterior(double d, double fc) { return 0.17 * aci_lambda_s(d) * raiz(fc); }

double aci_vn_maximo(double fc, int tipo) { return (tipo == LP_ESTRIBOS ? 0.5 : 0.66) * raiz(fc); }

double aci_vs(double Av, double fyt, double bo, double s) { return Av * std::min(fyt, ACI_FYT_MAXIMO) / (bo * s); }

double aci_area_armadura(double vn, double vc, double bo, double s, double fyt)
{
    const double resto = vn - vc;
    // Inverts aci_vs for the stress left over vc, with the same cap on fyt.
    return resto <= 0.0 ? 0.0 : resto * bo * s / std::min(fyt, ACI_FYT_MAXIMO);
}

// MPa times m2 gives MN, hence the 1000 for kN.
double aci_cortante_nervio(double fc, double bw, double d) { return 0.17 * raiz(fc) * bw * d * 1000.0; }

double aci_cortante_maximo_acero_nervio(double fc, double bw, double d) { return 0.66 * raiz(fc) * bw * d * 1000.0; }

double aci_separacion_nervio(double d, double Vs, double fc, double bw)
{
    // Vs must be in kN; both caps start to govern at d = 1.2 m.
    if (Vs > 0.33 * raiz(fc) * bw * d * 1000.0) return std::min(d / 4.0, 0.30);
    return std::min(d / 2.0, 0.60);
}

double aci_separacion_punzonamiento(double d) { return d / 2.0; }

double aci_distancia_primera_linea(double d) { return d / 2.0; }
