// pmom.cpp - the moment units of the joist moment editing (pmom.h).
//
// A joist moment is stored in the internal units and shown in the user's
// moment units (quantity kind 3); in the second unit system the figure
// shown is a tenth of the converted value, and a typed figure is taken back
// the same way.  The conversion never rounds: the editing rounds what it
// shows and stores.
#include "pmom.h"

#include "convers.h"
#include "velkconf.h"

#define PM_TIPO_MOMENTO 3

double pm_convierte_momento(double valor, BOOL a_usuario)
{
    const double decimo = Internacional.sistema_unidades == 2 ? 10.0 : 1.0;
    if (a_usuario) return conv_convierte(1, PM_TIPO_MOMENTO, valor) / decimo;
    return conv_convierte(0, PM_TIPO_MOMENTO, valor * decimo);
}
