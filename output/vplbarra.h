// vplbarra.h - the symbol of a bar seen end-on: a circle of the bar's
// diameter with a horizontal and a vertical stroke 1.5 diameters long
// through its centre.  Drawn on the channel's current layer and colour.
#pragma once

#include "vplan.h"

void vplan_seccion_barra(vplan_salida_t *salida, double x, double y, double diametro);
