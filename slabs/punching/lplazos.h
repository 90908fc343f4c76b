// lplazos.h - the points an outline shares with itself or with another
// contour, and whether a self-crossing outline comes apart into loops.
//
// A list of common points holds one entry a point with the flags of the
// four sides that meet there (lc_clasifica_vertice_comun): a side flagged
// 'S' lies, next to the point, on the left of the other passage (inside a
// counter-clockwise outline) and is the one kept; a first passage whose two
// flags differ crosses the second there.  A self-crossing list holds an
// entry for every pair of indices i < j of points with exactly the same
// coordinates, found i ascending, j ascending.
//
// Departure: the internal checks (an empty list to prune, an odd count of
// crossings between two contours, an entry left on the wrong side of a loop
// taken out) were asserted and read on; each answers LP_LAZOS_ROTO, so that
// the caller refuses the slab instead of carrying the outline on.
//
// Departure: the loops' check took one loop after another out of the
// list's index space while leaving the points as they were, so the next
// loop's orientation was read from points that no longer matched its
// indices, and a chain of lobes touching one another was an internal error:
// the check reads the crossings left after the touches are pruned and
// answers 0 when two of them interleave (one end of either between the two
// passes through the other), which is what taking the loops apart one at a
// time can fail on.
//
// autofunde takes the loops of contour i apart, one a repetition, the list
// built anew from its points each time: a loop kept by the outline ('S')
// becomes a contour of its own appended to the set (removed again when its
// turning gives another kind than the contour had before widening), and
// the contour keeps the rest.  A loop that goes on its own is taken apart
// in turn (the loops of a chain of lobes touching one another each become
// a contour, where only the contour's own were before and the new one kept
// its touches into the checks).  Each repetition takes at least one point
// off the contour, so the repetitions end.
#pragma once

#include <cstdint>
#include <vector>

#include "lpcont.h"

typedef struct lp_interseccion_t {
    int32_t nudo1;            // index on the first contour (self list: the lower)
    int32_t nudo2;            // index on the second contour (self list: the higher)
    char existe_antes;        // the first contour's side ending at nudo1
    char existe_despues;      // the first contour's side starting at nudo1
    char existe_antes_2;      // the second contour's side ending at nudo2
    char existe_despues_2;    // the second contour's side starting at nudo2
} lp_interseccion_t;

typedef std::vector<lp_interseccion_t> lp_intersecciones_t;

#define LP_LAZOS_ROTO (-1)

// The self-crossing list of a contour, each entry classified.
lp_intersecciones_t lp_autointersecciones(const lp_contorno_t *contorno);
// Prunes a list in place: modo 1 the common points of two contours in the
// first one's order (the crossings alone, a run of like ones once; an even
// count left), modo 0 a self-crossing list (double touches merged, then the
// crossings alone).  1, or LP_LAZOS_ROTO for an empty list or an odd count.
int lp_depura_intersecciones(lp_intersecciones_t *lista, int modo);
// The index of an entry that closes a simple loop (all four flags 'S', the
// other crossings all on one side, both stretches counter-clockwise), its
// bucle 'D' (the loop nudo1 to nudo2 holds no other crossing) or 'I' (the
// others all lie in it), nudo1 < nudo2; lista.size() when none.
size_t lp_busca_lazo_sencillo(const lp_intersecciones_t &lista, const lp_contorno_t *contorno, char *bucle,
                              int32_t *nudo1, int32_t *nudo2);
// 1 when the contour's self-crossings come apart into loops one at a time,
// 0 when they interleave, LP_LAZOS_ROTO on a broken list.  The contour is
// not changed.
int lp_comprueba_lazos(const lp_contorno_t *contorno);
// Resolves the self-crossings of contour i of the set, whose kind before
// widening was hueco_o_pilar ('H' or 'P'); new contours are appended.  1
// when contour i itself was removed from the set, 0 when not,
// LP_LAZOS_ROTO when its crossings cannot be taken apart (the set as it
// was left at that repetition).
int autofunde(int i, char hueco_o_pilar, lp_contornos_t *set);
