// vigcel.h - the lattice pieces of a frame (portico.celosias): access, the
// span and interval of a piece, the base and end reinforcing pieces of a
// span, the pieces over an abscissa, sums and the editor's change of count
// and interval.  Freeing, equality and the pieces of a span in list order
// (vig_celosias_viga) are vigdatos.h's.
//
// A piece is a straight two-point polyline in one span: the dl of point 0
// and point 1 are its interval dl_min < dl_max from the span origin.  A
// group of n equal pieces has n - 1 offsets, all with dl 0.  Per span there
// is at most one base piece and at most two reinforcing pieces (refuerzo),
// and a span with reinforcing pieces has a base piece.  The frame owns the
// pieces; the lists filled here only point at them.
//
// Departures from the written rules, each for a fault:
// - a third reinforcing piece or a second base piece in a span was an
//   assertion after which the two-element list was written past: the first
//   two reinforcing pieces and the first base piece are kept, the rest is
//   reported once and left out;
// - a piece that is not two points in one span answers span USHRT_MAX and
//   interval (0, 0) after the report, and is left out of every search.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct celosia;

// --- pieces -----------------------------------------------------------------------
// Element ind of the frame's lattice list; NULL past its end (reported).
struct celosia *vig_celosia_portico(const struct portico *portico, uint32_t ind);
uint16_t vig_viga_celosia(const struct celosia *celosia);
void vig_intervalo_celosia(const struct celosia *celosia, double *dl_min, double *dl_max);

// --- the pieces of a span ---------------------------------------------------------
// The span's base piece and its reinforcing pieces at the origin and the
// end; NULL where there is none.
void vig_celosias_tramo(const struct portico *portico, uint16_t viga, struct celosia **base,
                        struct celosia **ref_org, struct celosia **ref_ext);
// Whether a reinforcing piece lies nearer the span's origin than its end
// (a piece at the middle is an end piece).
BOOL vig_refuerzo_en_origen(const struct portico *portico, const struct celosia *celosia);

// --- pieces over an abscissa ------------------------------------------------------
// Appends every piece whose extent holds x (tolerant).
void vig_celosias_en_x(const struct portico *portico, double x, array_t *lista);
// The sum over lista of count x valor.
double vig_suma_celosias(const array_t *lista, double valor);

// --- editing ----------------------------------------------------------------------
// Sets count (>= 1) and interval (dl_min < dl_max); modificada is set only
// when either changes.
void vig_cambia_celosia(struct celosia *celosia, uint16_t numero, double dl_min, double dl_max);
