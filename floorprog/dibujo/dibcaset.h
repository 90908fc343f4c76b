// dibcaset.h - the domes (casetones) of a waffle-slab panel: where they lie,
// which are whole and which are cut by the panel's edges and holes, into
// how many of their pieces a cut dome is still usable; drawn on the screen
// or into a floor-plan sheet, or counted as lost and recoverable formwork.
//
// The floor model keeps only a waffle panel's outline, holes and ribs (its
// joists of kinds '8', along the panel's x axis, and '9', along its y axis);
// the domes are worked out again on every call, in the panel's local axes
// (x along the ribs of kind '8'), on the grid of the panel's rib spacings
// through its reference point.  A dome of the grid cell between two
// neighbouring horizontal levels (constant y) and two neighbouring vertical
// levels (constant x) is the cell less half a rib width on every side; it
// is made of 1, 2, 3, 4 or 6 pieces (the panel's dome type), laid out 'X'
// (pieces side by side along x) or 'Y'.
//
// Drawing: the outline of every whole dome and of the usable part of a cut
// one, and, between its pieces, division lines: always on the screen
// (dashed 0xCCCC, ink 6), in a sheet only when element row 24 has a pen
// (outline on row 23's layer and pen, divisions on row 24's with line type
// 2).  Coordinates are divided by the sheet's divisor (1 on the screen).
//
// Counting: three counters of the caller, given in full: pieces of lost
// formwork (a dome type of formwork kind 'P'), whole recoverable domes (one
// each however many pieces) and usable pieces of cut recoverable domes.
//
// No state outside the call; the panel's own contours are put back on every
// end.  Failed checks are assertion reports; after Ignore the work goes on
// with the values at hand, within the arrays.
//
// Departures from the design, each a fault mended:
//   - a rib off its level or not parallel to its axis was reported and then
//     indexed as given, possibly outside the level array: it is skipped
//     after its report; an interval index of -1 or past the last level is
//     clamped into the array, so no level is read or written outside it;
//   - a spacing or rib width of 0 or below, a rib not narrower than its
//     spacing, or a grid of more than 1,000,000 cells (a rib far off) led to
//     divisions by zero or an allocation without bound: it is reported once
//     and the panel gets no domes;
//   - a dome type other than 1, 2, 3, 4 or 6 pieces counts as 1 piece after
//     its report; a formwork kind other than 'P' or 'R' counts as lost; a
//     dome definition that is in neither the job nor the library ended the
//     program: the panel is skipped with a report;
//   - the panel's own contours were not put back when the work stopped
//     early: they are on every end;
//   - a cell reached by both passes (a strip of one cell that also has its
//     ribs across) was drawn twice, which on the exclusive-or screen erased
//     it, and counted twice: it is taken once.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct vplan_salida_t;
struct panyo_t;
struct planta_uni_t;

#define EL_CONTORNO_CASET 23   // element row of the dome outlines
#define EL_PIEZAS_CASET 24     // element row of the lines between pieces

// Draws the domes of one panel: on the screen with plumas NULL and divisor
// 1, into a sheet with its pen array (indexed by element row).  A panel
// that is not a waffle panel is ignored.
void dibcaset_dibuja_casetones(struct vplan_salida_t *salida, struct panyo_t *panyo, const BYTE *plumas,
                               int32_t divEscala, struct planta_uni_t *planta);
// The worker: dibujar 1 draws on salida; 0 adds the counts of the panel to
// the three counters (then plumas must be NULL, the counters given and the
// divisor 1).
void dibcaset_casetones(struct vplan_salida_t *salida, struct panyo_t *panyo, const BYTE *plumas, BOOL dibujar,
                        int32_t *bloques_reticular_perdido, int32_t *bloques_completos_reticular_recuperable,
                        int32_t *bloques_parciales_reticular_recuperable, int32_t divEscala,
                        struct planta_uni_t *planta);
// Sets the three counters to 0 and adds the counts of every panel of the
// list (which must be given).
void dibcaset_cuenta_bloques(struct vplan_salida_t *salida, lista_t *panyos, int32_t *bloques_reticular_perdido,
                             int32_t *bloques_completos_reticular_recuperable,
                             int32_t *bloques_parciales_reticular_recuperable, struct planta_uni_t *planta);
// The domes of every panel of the list on the screen.
void dibcaset_dibuja_casetones_lista(struct vplan_salida_t *salida, lista_t *panyos, struct planta_uni_t *planta);
// xr = x c - s y, yr = x s + c y: with (cos a, -sin a) a global point into
// the local axes of angle a, with (cos a, sin a) back.
void dibcaset_gira(double x, double y, double c, double s, double *xr, double *yr);

// Fills the floor drawing's dome slots (screen view and sheets).
void dibcaset_registra(void);

// The edges of the contours met by each piece of a cut dome and the holes
// met by each dome are found through an index by grid row and column; off,
// every edge and every hole is tried (the same pieces, slower: kept to
// measure the index against).  On by default; returns the previous value.
BOOL dibcaset_pon_indice(BOOL activo);
