// pvt.h - the joists of a panel: parallel lines laid inside the panel's
// contours at a fixed spacing through its reference point.
//
// Every panel keeps its lines in its joist list: the joists of a one-way
// panel, the ribs of a waffle in both directions, the symbol lines of solid
// slabs and openings (parehpa.h); hollow-core pieces live in the panel's
// hollow-core data, so such a panel's list is NULL.  The list stored in the
// panel is its own; the previous list is not freed here.
//
// Working frame: with the direction a of the lines, c = cos a, s = sin a,
// a point (x, y) has u = x c + y s along the lines and v = -x s + y c
// across them.  Scan rows are lines of constant v, numbered from 1 in
// decreasing v; a row keeps its crossings with the contours in decreasing u
// and pairs them (1st with 2nd, 3rd with 4th ...) into lines from low u
// (origin) to high u (end).
//
// Joist codes: 1 ordinary; 2 companion (one rib width beyond an alignment
// joist); 5 + k alignment joist heading k doubled joists; other panels take
// the caller's code (56 '8' waffle ribs along, 57 '9' across; hollow-core
// pieces 56).
//
// Settings: the minimum joist length (m, 0.2), the clearance to the beams
// of one-way joists (cm, 5, never below 1) and whether doubled joists keep
// the spacing of the grid (the program's option D).
//
// Departures, faults mended:
//   - the bearing extension assumed counter-clockwise outer contours; the
//     contours come clockwise: joist ends are prolonged outwards by the
//     bearing length whichever way a contour runs;
//   - a spacing of 0 gives no lines after a report (no division by zero or
//     endless scan); a scan of more than 65,535 rows stops with a report;
//   - a companion whose head has no doublings leaves the head's code as it
//     is after the internal-error report, never a code below 1.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

typedef struct panyo_t panyo_t;
struct planta_uni_t;

#define PVT_ORDINARIA 1
#define PVT_COMPANERA 2
#define PVT_NERVIO_LONG 56    // '8'
#define PVT_NERVIO_TRANS 57   // '9'
#define PVT_MAX_FILAS 65535

/* ---------------------------------------------------------------- joists of a panel */

// Builds the panel's lines and stores them in the panel (the old list is
// the caller's).  FALSO when no list could be made (the panel is left
// without lines); a hollow-core panel has a NULL list and CIERTO.
BOOL pvt_obten_viguetas(panyo_t *pa, struct planta_uni_t *pl);
// New list of lines inside every contour of pa, in row order and, within a
// row, from the high-u end.  separacion, long_min and luz_min in m.
lista_t *pvt_genera_lineas(panyo_t *pa, double angulo, double coseno, double seno, double separacion, char codigo,
                           double long_min, double luz_min);
// Removes the joists lying on a parallel bounding beam from one end of the
// list: desde_cabeza from the first on, else from the last back.
void pvt_quita_extremos_sobre_vigas(lista_t *viguetas, BOOL desde_cabeza, panyo_t *pa);

/* ---------------------------------------------------------------- settings */

void pvt_asigna_long_minima(double m);
double pvt_long_minima(void);
void pvt_asigna_separacion_vigas(int cm);
int pvt_separacion_vigas(void);
void pvt_asigna_mantener_separacion_dobles(BOOL mantener);
BOOL pvt_mantener_separacion_dobles(void);

/* ---------------------------------------------------------------- services of the drop-panel editing */

// (whether the drop-panel entry rebuilds waffle panels: entraba.h)
