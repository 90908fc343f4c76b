// lpensancha.h - the widening of the punching contours: every support side
// moved sideways, to its left, by the band distance d (the set's canto),
// hole sides left where they are.
//
// Each corner goes where lp_esquina_ampliada puts it (one to four points),
// so the widened outline is the corner offsets joined in order.  A support
// side moved to its left goes into the slab's material whichever contour it
// belongs to: the slab's outline runs counter-clockwise and shrinks, a
// column standing inside the slab is a clockwise contour (a hole of the
// slab whose sides are support sides) and grows, which is how the slab
// model writes them.
//
// The move is made in steps of the contour's own: paso_ampliado the
// fraction of d tried next (1 at the start), factor_ampliado the fraction
// already applied.  A widened outline whose self-crossings cannot be taken
// apart one loop at a time is dropped and the step halved for the next
// sweep; after a step that holds the rest of d is tried; a step that holds
// may split the contour into several (autofunde).  A widened outline that
// the point filter finds degenerate removes its contour (a counter-clockwise
// outline shrunk to nothing), said on the report.
//
// Departures, each a fault mended:
//   - a failed step was halved and tried again without end: below a step of
//     LP_PASO_MINIMO of d the contour is refused naming its first point,
//     and the slab with it;
//   - the self-crossing search stopped with a warning above 1,999 points
//     and the outline went on crossed: it has no vertex limit
//     (lc_inserta_cortes_propios);
//   - a corner of no turn, or with a side of no length, failed the
//     assertion that every corner is placed and went on without its
//     points: it places none on purpose, its neighbours' offsets running
//     through it;
//   - a side tag other than 'P' or 'H', a set with no support side, a
//     corner placed with no point, an outline under 3 points, a broken
//     crossing list and a hole outline that autofunde would lose were
//     assertions read on: each refuses the slab naming the stage and the
//     point (lp_rechaza_etapa, LP_ETAPA_RECHAZA);
//   - NUEVOPUN handed the set to another widening and ended the program
//     with 0, every slab's results missing: under NUEVOPUN the same
//     widening rounds every convex corner of two support sides with an arc
//     of the step's radius round the corner (at most 15 degrees a chord;
//     lp_esquina_redondeada) where the corner offset puts the mitre point,
//     and the pipeline goes on to the cutting stages and the checks as
//     after the plain widening; it is a switch for comparison, never the
//     default;
//   - the whole set's point filter ran in the middle of a sweep, so a
//     contour it removed shifted the indices the sweep walks: it runs at
//     the end of a sweep that asks for another.
#pragma once

#include <vector>

#include "lpcont.h"

// The smallest step tried, as a fraction of the band distance.
#define LP_PASO_MINIMO (1. / 64.)

// The stage: widens every contour of the set by set->canto.  1 when the
// set changed, 0 when not, LP_ETAPA_RECHAZA (after lp_rechaza_etapa) when a
// contour cannot be widened.
short ensancha_contornos(const char *obra, lp_contornos_t *set, int superficie);
// 1 when the widened outline comes apart into loops: its self-cuts are
// inserted first (the contour gains those points), then lp_comprueba_lazos.
// 0 when its crossings interleave, LP_LAZOS_ROTO when the outline is
// degenerate or its crossing list broken.
int ver_si_vale(lp_contorno_t *contorno);
// Inserts a point wherever two sides of the contour cut each other, each
// with its side's kind and widening distance; answers the points inserted.
int lp_inserta_cortes_propios(lp_contorno_t *contorno);
// Under NUEVOPUN: the points of a convex corner of two support sides
// (P1 -> P2 -> P3 turning right) when both sides move left by d: an arc
// round P2 from the end of side 1 moved to the start of side 2 moved,
// ceil(turn / 15 degrees) chords; 0 (no points) for any other corner.
int lp_esquina_redondeada(const lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d,
                          std::vector<lp_punto_t> *puntos);
// Halved steps of the run so far (for the benchmark's figure).
long lp_ensancha_reintentos(void);
