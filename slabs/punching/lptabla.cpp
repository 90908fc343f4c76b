// lptabla.cpp - code 3's punching stresses.
#include "lptabla.h"

// Picks code 3's row by the first upper bound above fcd, so a value on a bound takes the next row:
// 160 gives tau 5 and maximum 18.
BOOL tabla_tensiones_punzonamiento(double fcd, double *tau, double *tauMaxima)
{
    static const struct {
        double hasta, tau, maxima;
    } filas[] = {{125, 3.5, 12}, {160, 4.5, 15}, {200, 5, 18}, {255, 6, 24}, {285, 7, 27}, {1e300, 8, 30}};
    if (!(fcd > 90.0 && fcd < 350.0)) return FALSO;
    for (const auto &f : filas)
        if (fcd < f.hasta) {
            *tau = f.tau;
            *tauMaxima = f.maxima;
            return CIERTO;
        }
    return FALSO;
}
