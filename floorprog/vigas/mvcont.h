// mvcont.h - the floor program's contours display: the row that shows and
// hides the job's contours over the floor plan (mv_mostrar_contornos and
// mv_hay_contornos_visibles are declared with the other rows in
// opciones.h).
//
// The row is a one-shot menu action: the contours drawn are erased (they
// are drawn in exclusive-or), the job's contour list runs without its
// editing buttons (intcont.h), and they are drawn again as the list left
// them.  The state "some contour is shown" lives for the program run; it
// decides the row's mark (character 175 shown, a blank hidden, as the first
// character of the row's text), whether the line capture of the beam entry
// offers the contours' sides, and, when nothing is shown, the line capture
// is switched off unless DXF templates are loaded.  The floor shown is
// marked as changed; a change of visibility marks the floor mode's
// variable parameters as changed too.
//
// Then the option that ran before the row comes back (1) when the menu
// still offers it; else the row ends (-1).  The menu control ends a running
// option, and frees its receiver, before another row runs, so no receiver
// runs at that point.
#pragma once

#include "plat_base.h"

// The state as the row leaves it (the floor mode's start and its tests).
void mv_pon_contornos_visibles(BOOL visibles);
