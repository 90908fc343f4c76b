// lpunehuecos.h - hole contours joined before the support sides widen.
//
// Two hole contours whose support sides face each other closer than twice
// the band distance d would give bands that overlap: une_huecos_enfrentados
// merges them into one outline, the facing sides replaced by two bridges
// that are support sides too.  A hole with a vertex between support sides
// closer than 2d to a support side of another is joined to it by
// une_huecos through a keyhole: the outline runs from the side's foot to the
// vertex, round the whole hole, back to the vertex and to a copy of the
// foot, the bridge travelled twice.
//
// Departure: a vertex at no distance from the other hole's side was an
// internal error read on; it refuses the slab (lp_rechaza_etapa, the stage
// answers LP_ETAPA_RECHAZA).
//
// A hole inside a support contour is joined to it by une_huecos_con_perimetros
// through a bridge from a side of one to a point of the other within the
// sides' reach (d for a support side or a point between support sides, 0
// for hole sides), both bridge sides hole sides so that they never widen.
//
// Departures: a hole inside a support contour with no bridge within reach
// (deep inside a wide support) was an internal error read on; it stays a
// contour of its own, as nothing in the band reaches it; two contours of
// one kind handed to the bridge search refuse the slab.
#pragma once

#include "lpcont.h"

// The facing test: point nudo1 of H1 and nudo2 of H2 with the sides from
// nudo1 (H1) and ending at nudo2 (H2) support sides between support sides,
// each pair of ends (nudo1, nudo2) and (the next of nudo1, the previous of
// nudo2) within 2d, and neither bridge cutting either hole; the holes
// apart (neither crossing nor holding the other).  1 when found.
short lp_huecos_enfrentados(const lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2);
// 1 when two hole contours were merged.
short une_huecos_enfrentados(lp_contornos_t *set);
// The keyhole test: a support side of H1 and a vertex of H2 between support
// sides within 2d of it, the bridge from the side's foot cutting neither
// hole and its midpoint outside both; the foot is inserted into H1 when it
// falls inside the side.  1 when found (nudo1 of H1, nudo2 of H2), 0 when
// not, LP_ETAPA_RECHAZA for a vertex on the side.
short lp_hueco_junto_a_lado(lp_contorno_t *H1, const lp_contorno_t *H2, double d, int *nudo1, int *nudo2);
// 1 when a hole was joined to another, 0 when none, or LP_ETAPA_RECHAZA.
short une_huecos(lp_contornos_t *set);
// A side of lado and a point of punto that a bridge can join (contours of
// different kinds); the foot is inserted into lado when inside its side.
// 1 when found, 0 when not, LP_ETAPA_RECHAZA for contours of one kind.
short lp_puente_de_contorno(lp_contorno_t *lado, const lp_contorno_t *punto, double d, int *nudo_lado,
                            int *nudo_punto);
// The bridge between a support contour and a hole, sides of either: nudo1
// of cont1, nudo2 of cont2.
short lp_puente_contornos(lp_contorno_t *cont1, lp_contorno_t *cont2, double d, int *nudo1, int *nudo2);
// 1 when the bridge from point nudo1 of contour cont1 to point nudo2 of
// contour cont2 cuts a side of a third contour (a bridge of no length never
// does); LP_ETAPA_RECHAZA for an index out of range.
short lp_puente_corta_otros(const lp_contornos_t *set, int cont1, int cont2, int nudo1, int nudo2);
// 1 when a hole was joined to a support contour, 0 when none, or
// LP_ETAPA_RECHAZA.
short une_huecos_con_perimetros(lp_contornos_t *set);
