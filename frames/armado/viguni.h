// viguni.h - joining the bars of a detailed frame: bars of one kind that
// run on one after the other in the same place of the section become one
// bar, as long as it stays within the largest bar length.
//
// Modes (the detailing options' joining mode):
//   1  the running top bars that reach an end cantilever (first or last
//      span with es_vuelo) are joined among those reaching the same end;
//   5  the bottom bars, then the top assembly bars of extended kind 1, are
//      joined along the whole frame;
//   2, 3, 4, 6, 7  nothing is joined; 0 (the mode of options stored before
//      it existed) joins nothing either, without a report.
// A running top bar is a BARRA_MONTAJE of extended kind 1 in an ordinary
// frame, a BARRA_POS in a foundation frame.  Two bars join when they have
// the same kind, extended kind, steel, diameter, count, beam series and
// layer, their long segments overlap or touch without one holding the
// other, the first has no end hook and the second no origin hook, the
// joined bar with the outer hooks is not longer than Lmax and their section
// positions agree within one diameter; both then meet at their mean level.
// The survivor is the bar that came first in the list; the other is freed.
// The joined bars go back at the end of the frame's bar list.
//
// Departures from the written rules, each for a fault:
// - one pass over the list left joinable bars apart (A [0, 5], B [10, 15],
//   C [5, 10] in that order: A takes C and is never compared with B
//   again): the pass is repeated until no pair joins;
// - the beam series and the layer were asserted equal after the test
//   although nothing in it implied that, so bars of two beam series were
//   joined across them: equal series and equal layer are conditions.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct barra;

// Joins the frame's bars by the mode; m is the margin of the span ranges.
void vig_une_barras_portico(struct portico *portico, double Lmax, double m, int32_t modo);

// --- the steps ---------------------------------------------------------------------
BOOL vig_es_barra_corrida(const struct barra *barra, BOOL cimentacion);
// Moves from lista to resultado the bars of that kind (the extended kind
// counts for BARRA_MONTAJE and BARRA_ALMA only), in list order.
void vig_extrae_barras_tipo(array_t *lista, int32_t tipo, int32_t tipo_extendido, array_t *resultado);
// Moves from the frame's list the running top bars that reach a cantilever.
void vig_extrae_barras_vuelo(struct portico *portico, double m, array_t *resultado);
// Joins every joinable pair of lista (bars of the frame), the absorbed
// bars freed; with con_vuelos only bars reaching the same cantilever.
void vig_une_barras_lista(struct portico *portico, array_t *lista, double Lmax, double m, BOOL con_vuelos);
// barra1 becomes the joined bar when the two join (barra2 is then the
// caller's to free); otherwise nothing changes and FALSO.
BOOL vig_une_barras(const struct portico *portico, struct barra *barra1, struct barra *barra2, double Lmax);
