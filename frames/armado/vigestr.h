// vigestr.h - the stirrup sets of a frame (portico.estribos): access,
// copies, redefinition and splitting of a set, its order, its steel per
// metre and diameter, the mean point of its drawn shapes, the set at an
// abscissa of a span, the diameters of a span and the count of stirrups
// inside an interval.  Freeing, equality and the sets of a span in order
// (vig_estribos_viga) are vigdatos.h's.
//
// A set is a run of numEstribosIguales equal stirrups at the spacing
// desplEstribosIguales.dl (> 0) over [dl_org, dl_ext] of span viga; a
// started spacing counts as a whole one, so count x spacing equals the
// interval within one spacing.  Its shapes (barra, numBarras) are NULL and
// 0 while it has not been drawn: a set redefined or split here has none
// until the drawing rebuilds them.  A stirrup has num_cercos x cant_cercos
// x 2 + num_ramas x cant_ramas legs.
//
// Departures from the written rules, each for a fault:
// - the order compared dl_org one way only (lhs.dl_org > rhs.dl_org with
//   lhs.dl_ext <= rhs.dl_ext gave 0 one way and -1 the other), which is no
//   order and undefined in a sort: span, then dl_org both ways, then
//   dl_ext both ways, then 0 (exact comparisons, so that it stays an order);
// - the mean point of a set without shapes was an assertion over no
//   points: it answers FALSO and the caller falls back to the set's ends;
// - a redefinition or a split that fails its checks changes nothing and
//   answers FALSO, where it stored a spacing of 0 or a set of no stirrups.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct estribo;

// --- sets -------------------------------------------------------------------------
// Element ind of the frame's stirrup list; NULL past its end (reported).
struct estribo *vig_estribo_portico(const struct portico *portico, uint32_t ind);
// dest (not holding anything) becomes a copy of org with its own shapes.
void vig_copia_estribo(struct estribo *dest, const struct estribo *org);
// New count, spacing and interval; marca as given, modificado set, the
// shapes freed.  FALSO (nothing changed) when the values do not agree.
BOOL vig_redefine_estribo(struct estribo *estribo, BOOL marca, uint16_t num_estribos, double sep, uint16_t viga,
                          double dl_org, double dl_ext, uint16_t num_cercos, uint16_t cant_cercos, uint16_t num_ramas,
                          uint16_t cant_ramas, uint16_t ind_diam);
// Two new sets, set ind split at dl_division (the list is not changed);
// FALSO and NULL for both when a side would have no stirrups.
BOOL vig_divide_estribo(const struct portico *portico, uint32_t ind, double dl_division, struct estribo **izq,
                        struct estribo **der);
// Sort order: span, then start, then end.
int vig_compara_estribos(const struct estribo *lhs, const struct estribo *rhs);

// --- measures ---------------------------------------------------------------------
double vig_cuantia_estribo(const struct estribo *estribo);    // cm2 per metre, 0 when unknown
double vig_diametro_estribo(const struct estribo *estribo);   // metres, 0 when unknown
// Mean dl, dt, dz of the points of the shapes (each optional); FALSO for a
// set without shapes.
BOOL vig_punto_medio_estribo(const struct estribo *estribo, double *dl, double *dt, double *dz);
// The stirrups of the set inside [a, b].
uint32_t vig_num_estribos_intervalo(const struct estribo *estribo, double a, double b);

// --- the sets of a span -----------------------------------------------------------
// The first set of the list in span viga holding dl (tolerant).
BOOL vig_estribo_mas_proximo(const struct portico *portico, uint16_t viga, double dl, uint32_t *ind_est);
// The smallest and largest stirrup diameter of the span (m); 0 without sets.
void vig_diametros_estribos_viga(const struct portico *portico, uint16_t viga, double *minimo, double *maximo);
