// vigsecc.h - the cross-sections of a frame's elevation: one over the beam
// per span (three with MAS_SECCIONES), and the sections at the right, one
// per distinct combination of concrete section, stirrups and skin bars
// along the frame, each labelled "A", "B", ... and pointing by its upper
// and lower marks to where the frame has most top and most bottom bars.
//
// The section marks are the frame's (seccionSobreViga, seccionDerecha,
// portico.h).  Bar coverage of a face: disjoint abscissa intervals in
// increasing order, each with the number of bars of that face over it.
// Ends are rounded to 0.0005; comparisons tolerant (0.00005).  A section at
// the right stands for intervalos, the stretches of the frame it was drawn
// for before the supports were cut out.
//
// Departures from the written rules, each for a fault:
// - a mark pointed to the midpoint of the first coverage interval
//   overlapping the drawing's interval, which may lie outside it, in a
//   support or in another span: it points to the midpoint of their
//   intersection;
// - the sections over the beam did not free an earlier array (a second call
//   leaked it) and, with MAS_SECCIONES, placed sections at 2 recLat from
//   each end even beyond mid-span or outside a short span: the earlier
//   array is freed, and the end sections are clamped to the span and kept
//   in their order (origin side <= mid-span <= end side); the sections at
//   the right free an earlier array likewise;
// - after a failed check (a bar interval of no length, a point in no span)
//   the bar or the mark is left out instead of reading out of range.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct seccion_portico;

// One stirrup shape a section stands for (records of vig_estribos_seccion,
// freed by the caller with mem_free).
struct est_secc {
    uint32_t numero;          // stirrups
    uint16_t indDiam, indAcero, posicion, indSerieVigas;
    double longitud;          // developed length of the shape
};

// The sections over the beam: one at mid-span of every span (and, with
// MAS_SECCIONES, one near each end).
void vig_secciones_defecto(struct portico *portico, double recLat);
// The sections at the right from the frame's bars, stirrups, spans and nodes.
void vig_secciones_derecha(struct portico *portico, double recLat);
// Appends to lista the stirrup shapes found in the mark's intervals, equal
// ones merged when agrupar.
void vig_estribos_seccion(const struct portico *portico, const struct seccion_portico *seccion, BOOL agrupar,
                          array_t *lista);
