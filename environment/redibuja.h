// redibuja.h - redrawing the drawing area and keeping the model in view.
//
// After a command changed the model the environment either redraws the
// drawing zone or zooms out so that the model stays in view; it also shows
// the whole model at half scale, and merges extents boxes.  The drawing
// itself and the extents of the model are the shell's (entestad.h); a
// zoomable plan view inside a dialog, when one is active, takes the place
// of the main window.
//
// Empty boxes: a direction with no extent is DBL_MAX .. -DBL_MAX.
#pragma once

#include "plat_base.h"
#include "punto.h"

void ls_redibuja(void);
void ls_ventana_mitad(void);            // the status line's "vD"
void ls_ajusta_vista(void);
void ls_ajusta_vista_margen(void);
// Adds the box (ox, oy)-(ex, ey) to the extents pmin-pmax; *hay says whether
// they hold a box yet (a first box that is empty in a direction gives 0..0).
void ls_suma_limites(punto_t *pmin, punto_t *pmax, BOOL *hay, double ox, double oy, double ex, double ey);
