// pmom.cpp - the moment units of the joist labels and the joist editing (pmom.h).
//
// A joist moment is stored in the internal units as a 16-bit integer and
// shown in the user's moment units (quantity kind 3); in the second unit
// system the figure shown is a tenth of the converted value, and a typed
// figure is taken back the same way.  Every step that gives an integer takes
// the nearest one, halves away from zero.
#include "pmom.h"

#include <cmath>

#include "convers.h"
#include "velkconf.h"

#define PMOM_TIPO_MOMENTO 3

namespace {

// The nearest integer, halves away from zero, kept in a double.
double entero(double v) { return std::round(v); }

// Held within the stored 16-bit range (a value that is no number is out of it).
int acota(double v)
{
    if (!(std::fabs(v) < PMOM_FUERA_DE_RANGO)) return std::signbit(v) ? -PMOM_FUERA_DE_RANGO : PMOM_FUERA_DE_RANGO;
    return (int)v;
}

}  // namespace

int pmom_convierte_momento(double valor, BOOL aUsuario)
{
    const BOOL decimos = Internacional.sistema_unidades == 2;
    if (aUsuario) {
        const double v = entero(conv_convierte(1, PMOM_TIPO_MOMENTO, valor));
        return acota(decimos ? entero(v / 10.0) : v);
    }
    return acota(entero(conv_convierte(0, PMOM_TIPO_MOMENTO, decimos ? valor * 10.0 : valor)));
}
