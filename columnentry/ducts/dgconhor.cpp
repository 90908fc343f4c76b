// dgconhor.cpp - section conversions of the duct section dialog (dgconhor.h).
#include "dgconhor.h"

#include <cmath>

#define MULTIPLO 0.05
#define PRECISION 1e-6

static double redondea(double v) { return std::round(v / MULTIPLO) * MULTIPLO; }

double dgconhor_a_circular(double ancho, double alto) { return redondea(2.0 * std::sqrt(ancho * alto / M_PI)); }

double dgconhor_a_rectangular(double diametro) { return redondea(std::sqrt(M_PI) * diametro / 2.0); }

BOOL dgconhor_muestra_equivalente(const opc_conductos_t *opc, double ancho, double alto)
{
    const double lado = opc->valor[5], rel = opc->valor[6];
    if (!(ancho > lado + PRECISION || alto > lado + PRECISION)) return FALSO;
    return ancho < alto * rel - PRECISION && alto < ancho * rel - PRECISION ? CIERTO : FALSO;
}
