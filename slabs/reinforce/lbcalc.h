// lbcalc.h - what a bar package needs from its law before the layout
// places it: the base reinforcement of a slab and of the stretch it
// covers, the base area at each law point, the anchorage of its bars, and
// the two ends of a bar by calculation.
//
// Lengths are metres; law abscissae are centimetres, divided by 100 when
// used.  The ends search walks from the point of the maximum to the left
// (origin) and to the right (end): a point that needs the bar moves the
// end by the shifted law (decalaje times the effective depth, the slab's
// depth less 0.025 m) and the anchorage of what it needs; where that does
// not fit before the stretch's limit, the bar starts 0.02 m inside it with
// a hook of at least the slab's standard hook (lb_patilla), rounded to the
// centimetre.  A bottom end within 0.1 m of its limit, or a top end within
// 0.4 m, goes to the limit.  A search stops where the bar is no longer
// needed (first bar of a package) or at a gap of more than 150 cm between
// two law points.
//
// Departures:
//   - the anchorage took the other face's steel (indAceN for the bottom
//     bars, indAceP for the top ones), so that with two steels the
//     stronger grade's bars got the weaker grade's shorter anchorage; each
//     bar is anchored with its own face's steel: indAceroP (the positive,
//     bottom steel) for 'I', indAceroN for 'S';
//   - a broken precondition (limits out of range, a slab of another kind,
//     a drop panel without its waffle slab, a base of spacing 0 with a
//     diameter, a point next to a limit of kind 'L', an anchorage the
//     materials cannot give) was reported and the computation went on;
//     here no bar gets ends from it: the call refuses with code 4
//     (armrech.h) naming the mesh, the alignment, the stretch and the
//     point;
//   - a point needed a bar when its need less the base was >= 0, so that
//     with no base every point that asks nothing (0) needed the further
//     bars of a package, whose search has no stop but a gap: such a bar
//     ran to the stretch's limits through points that need nothing; for a
//     further bar a point needs it when something is left to cover (> 0)
//     or its minimum is above the base; the first bar keeps >= 0, where
//     its search stops at the first point that needs nothing.
#pragma once

#include <cstdint>

#include "lbarras.h"
#include "lbelige.h"
#include "losaley.h"

// A point's need of the layout: needed and minimum area less the base.
typedef struct lb_necesidad_t {
    double necesaria, minima;
} lb_necesidad_t;

// The base of a slab: a drop panel's is its waffle slab's.  FALSO (the
// reason in lb_motivo_calc) for a drop panel without its waffle slab, a
// slab of another kind or a base of spacing 0 with a diameter.
BOOL lc_armado_base_losa(uint16_t losa, char HoV, char IoS, const lb_malla_t *m, vs_par_base_t *base);
// The base that governs points izq..der of the piece: the first slab's,
// unless a later slab's has a larger area than it (the last such wins).
BOOL lc_armado_base_tramo(const lc_trozo_t *Ley, int posLimIzqCubrir, int posLimDerCubrir, char HoV, char IoS,
                          const lb_malla_t *m, vs_par_base_t *base);
// Base area at a point (cm2/m solid, cm2 a rib waffle), weighted by the
// slabs that meet there; exceso counts only what passes the own slab's.
BOOL lc_cuantia_base_punto(const lc_punto_ley_t *p, char HoV, char IoS, const lb_malla_t *m, BOOL exceso,
                           double *cuantia);

// Straight and hooked anchorage (m) of a bar set (cada, indfi) anchoring
// the area necesaria (cm2, >= 0), from the materials' tables of the face's
// own steel: the length times necesaria over the set's area, at least the
// table's minimum.  *minimo is the table's minimum hooked length.
BOOL lc_anclaje_recto(uint16_t cada, uint16_t indfi, double necesaria, char IoS, const lb_malla_t *m, double *l);
BOOL lc_anclaje_patilla(uint16_t cada, uint16_t indfi, double necesaria, char IoS, const lb_malla_t *m, double *l,
                        double *minimo);

// The ends of a bar by calculation around the maximum at point posicion
// of the piece, within the cut limits posLimIzq..posLimDer and covering
// from *posLimIzqCubrir to *posLimDerCubrir (narrowed where the searches
// stop).  Sets abscorg, abscext, patorg, patext and their _calculo copies,
// *origen and *extremo.  Code of armrech.h.
int lc_limites_barra_calculo(barra_losa_t *barra, char IoS, const lc_trozo_t *Ley, int posicion,
                             const lb_necesidad_t *necesidad, int posLimIzq, int posLimDer, int *posLimIzqCubrir,
                             int *posLimDerCubrir, double decalaje, int *origen, int *extremo, const lb_malla_t *m);

const char *lb_motivo_calc(void);
