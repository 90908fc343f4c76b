// calsec.cpp - principal second moments, radius of gyration and slenderness.
#define MODULO_FUENTE "calsec (SECCION)"

#include "calsec.h"

#include <cmath>

#include "veassert.h"

void calsec_inercias_principales(double Iy, double Iz, double Iyz, double *I1, double *I2)
{
    ASERTO(Iy > 0.);
    ASERTO(Iz > 0.);
    double i1, i2;
    if (std::fabs(Iyz) < 1e-9) {
        i1 = Iy >= Iz ? Iy : Iz;
        i2 = Iy >= Iz ? Iz : Iy;
        if (Iy == Iz)
            i1 = i2 = Iy;
    } else {
        // I1 and I2 are the roots of x^2 - suma x + (Iy Iz - Iyz^2) = 0. With Iy = 5, Iz = 2 and
        // Iyz = 2, delta is 49 - 24 = 25, raiz is 5, and the results are 6 and 1.
        const double suma = Iy + Iz;
        const double delta = suma * suma - 4. * (Iy * Iz - Iyz * Iyz);
        ASERTO(delta >= 0.);
        const double raiz = delta > 0. ? std::sqrt(delta) : 0.;
        // Equivalent to Iyz^2 < Iy Iz, which keeps I2 above zero.
        ASERTO(raiz < suma);
        i1 = (suma + raiz) / 2.;
        i2 = (suma - raiz) / 2.;
    }
    ASERTO(i1 >= i2);
    if (I1 != NULL)
        *I1 = i1;
    if (I2 != NULL)
        *I2 = i2;
}

double calsec_radio_giro(double area, double inercia)
{
    ASERTO(area > 0.);
    ASERTO(inercia > 0.);
    if (!(area > 0.) || !(inercia >= 0.))
        return 0.;
    return std::sqrt(inercia / area);
}

void calsec_esbelteces(double area, double Iy, double Iz, double lpandeo_xy, double lpandeo_xz,
                       double *esb_xy, double *esb_xz)
{
    ASERTO_PUNTERO(esb_xy);
    ASERTO_PUNTERO(esb_xz);
    // Bending in plane xy is about z, so lpandeo_xy goes with the radius from Iz. A zero radius
    // gives slenderness 0 instead of a division by zero.
    const double iz = calsec_radio_giro(area, Iz);
    const double iy = calsec_radio_giro(area, Iy);
    if (esb_xy != NULL)
        *esb_xy = iz > 0. ? lpandeo_xy / iz : 0.;
    if (esb_xz != NULL)
        *esb_xz = iy > 0. ? lpandeo_xz / iy : 0.;
}
