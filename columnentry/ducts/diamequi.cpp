// diamequi.cpp - equivalent diameter of rectangular ducts (diamequi.h).
#include "diamequi.h"

#include <cmath>

#include "veassert.h"

// Computes the diameter of a pair of sides and, by iterating from it, the side that goes with a
// changed one. Sides and results are in metres, while the formulas work in millimetres.
#define MODULO_FUENTE "diamequi.cpp (ENTPIL2)"

double diamequi_diametro(double a, double b)
{
    const double A = 1000.0 * a, B = 1000.0 * b;
    if (A <= 0.0 || B <= 0.0) return 0.0;
    return 1.3 * std::pow(A * B, 0.625) / std::pow(A + B, 0.25) / 1000.0;
}

double diamequi_lado(double inicio, double otro, double lado, BOOL *convergido)
{
    if (convergido != NULL) *convergido = FALSO;
    if (!(inicio > 0.0 && otro > 0.0 && lado > 0.0)) return 0.0;
    const double c = 1000.0 * diamequi_diametro(inicio, otro), X = 1000.0 * lado;
    double Y = 1000.0 * inicio, Y2 = Y;
    for (int paso = 0; paso < DIAMEQUI_PASOS; paso++) {
        // Solving the diameter formula for Y leaves Y^0.375 on one side but X / Y still on the
        // other, hence the repeated estimate and the exponent 1 / 0.375 = 2.667.
        Y2 = std::pow(std::pow(X / Y + 1.0, 0.25) * c / 1.3 / std::pow(X, 0.625), 2.6666666666666665);
        if (std::fabs(Y - Y2) <= 0.1) {
            if (convergido != NULL) *convergido = CIERTO;
            break;
        }
        Y = Y2;
    }
    return Y2 / 1000.0;
}

void diamequi_completa(double a, double b, double *nuevo_ancho, double *nuevo_h)
{
    if (*nuevo_ancho != 0.0) {
        ASERTO(*nuevo_h == 0.);
        *nuevo_h = diamequi_lado(b, a, *nuevo_ancho);
    } else {
        ASERTO(*nuevo_h != 0.);
        *nuevo_ancho = diamequi_lado(a, b, *nuevo_h);
    }
}
