// lbextrem.h - the ends of slab bars: the cut limits that bound a bar, the
// points it must cover, the maxima around it, the points that need no bar,
// and the hook of a slab's depth.
//
// Cut marks per face (lc_caracter_corte): 'D' bounds bars from the left,
// 'I' from the right, 'N' is a cut inside a zone.  A point the law builder
// inserted (auxiliar) lies in a gap between slab stretches: it is the
// "hole" of these rules.  Maxima are the stretch's listaMaximos, whole
// centimetres in increasing order.
//
// Departure: a missing limit, a negative predefined quantity and a slab of
// kind 'U' were assertions; each answers FALSO (the caller stops naming
// the stretch).
//
// Not built: the extensions of ends, the drop panel and slab edges, the
// negative-moment extensions, the joining of bottom bars and the
// constructive hooks, which come with the stretch layout.
#pragma once

#include "lbelige.h"
#include "losaley.h"

// The hook length (m) of a bar in a slab of depth h (m): min(h - 0.06,
// max(min(h - 0.06, 0.3), h/2 + 0.1)), at most 0.5; below 0.05 it is
// 0.05, or h - 0.03, or 0.01, whichever the depth still holds; rounded to
// the centimetre.
double lb_patilla(double canto);

// The nearest 'D' left of point i and the nearest 'I' right of it.
BOOL lb_limites_corte(char IoS, int i, const lc_trozo_t *Ley, int *posLimIzq, int *posLimDer);
// Left of i, past i itself when it is a 'D' and past every 'N': the first
// other point; right of i likewise with 'I'.
BOOL lb_limites_cubrir(char IoS, int i, const lc_trozo_t *Ley, int *posLimIzqCubrir, int *posLimDerCubrir);
// Over the maxima of the piece, for a bar from a to b (m): the maximum in
// [a, b] nearest to the middle (the earlier on a tie), the last before a
// and the first beyond b, as indices of listaMaximos (-1 none).  A side
// maximum is dropped when a point between it and the bar lies on a slab
// that is not calculated.
void lb_maximos_de_barra(double a, double b, const lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos,
                         const lb_malla_t *m, int *central, int *izq, int *der);
// Whether the point needs no bar of the face: its slab is not calculated,
// it lies in a gap, or a predefined bar covers it; else, without montage,
// when its slab (a drop panel's waffle slab) has base reinforcement.
BOOL lb_punto_cubierto(const lc_punto_ley_t *p, char HoV, char IoS, const lb_malla_t *m, BOOL montaje,
                       BOOL *cubierto);
