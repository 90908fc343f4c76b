// lphcomplejos.h - hole sides that hang off a support side inside its band.
//
// The band of a support side is the rectangle round it that reaches the
// band distance d beyond the side on both hands and past both ends.  A hole
// side that leaves a support side and stays inside that band is covered by
// the widening anyway: it is re-tagged as a support side when a support side
// follows it, its far point goes when the next hole side stays in the band
// too, or that far point is pulled back to where the next side leaves the
// band.  A pair of hole sides between two support sides whose middle point
// lies in both bands becomes one support side.
//
// Departures, each a fault mended:
//   - the internal checks (a zero-length side, a side tag other than 'P'
//     or 'H', an exit point off its side, equal abscissas or offsets where
//     a line is cut, a hole turned over by the edits) were asserted and the
//     stage went on with the broken contour: each refuses the slab through
//     lp_rechaza_etapa, naming this stage and the point, and the stage
//     answers LP_ETAPA_RECHAZA with the set left as it is at that point.
#pragma once

#include "lpcont.h"

// Band positions of a point.
#define POS_DENTRO 1     // strictly inside
#define POS_FUERA 2      // outside
#define POS_EN_BORDE 3   // on the border (within LP_TOL_BANDA)

// The border tolerance of the band test, m.
#define LP_TOL_BANDA 1e-6

// Length l, cosine c and sine s of the segment 1-2, abscissa t of p along
// it and offset n to its left.  0 (and nothing set) for a segment of zero
// length.
int lp_coordenadas_locales(double xp, double yp, double x1, double y1, double x2, double y2, double *l,
                           double *c, double *s, double *t, double *n);
// POS_DENTRO, POS_EN_BORDE or POS_FUERA of p in the band of 1-2 at d; 0 for
// a segment of zero length.
int lp_posicion_en_banda(double xp, double yp, double x1, double y1, double x2, double y2, double d);
// The band position of b, a being inside or on the border; when b is
// outside, (x, y) is where a-b leaves the band.  0 when a is outside, the
// band's side has zero length or a-b cannot be cut (equal abscissas or
// offsets).
int lp_corta_banda(double xa, double ya, double xb, double yb, double x1, double y1, double x2, double y2,
                   double d, double *x, double *y);
// The stage: 1 when a point was removed or moved (a re-tagging alone and a
// 3-point contour removed whole do not count), 0 when nothing was, or
// LP_ETAPA_RECHAZA.  obra and superficie name the DIVIDEPUNZ drawings
// (superficie x 100 + 3000 + the contour's edits before the edit).
short lp_elimina_H_complejos_entre_P(const char *obra, lp_contornos_t *set, int superficie);
