// dxc.h - the DXF templates drawn under the program's drawing.
//
// Every visible layer of every visible drawing of the open set (dxcfich.h)
// is drawn on the screen while the templates are shown (plantillasDXF):
// lines and polylines clipped to the screen, circles and arcs skipped when
// their box lies wholly outside the screen window, texts only on layers
// whose texts are visible.  The records are read from the set file one by
// one at every redraw; Escape stops the current layer.  Colours go through
// the screen's mapping (0 and 7 exchanged); a record's own line pattern
// replaces the layer's for that record.
#pragma once

#include "plat_base.h"
#include "vplan.h"

void dxc_dibuja_plantillas(vplan_salida_t *salida);
// Extents of the visible drawings; FALSO, nothing written, when none is visible.
BOOL dxc_limites_plantillas(double *ox, double *oy, double *ex, double *ey);
int16_t dxc_color_pantalla(int16_t color);   // 0 -> 7, 7 -> 0, others their low 4 bits
