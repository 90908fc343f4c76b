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
// An end is moved out (lb_prolonga_origen, lb_prolonga_extremo) over the
// law: a run of points in gaps or on slabs not calculated more than 100 cm
// long is entered by at most 0.25 m, without hook; then it is set (lb_fija_
// origen, lb_fija_extremo) 0.02 m inside its target when it carries a
// hook, and the bar never passes the longest bar L: the hook is shortened
// first, then the straight part.
//
// Not built: the drop panel and slab edges, the negative-moment
// extensions, the joining of bottom bars and the constructive hooks, which
// come with the stretch layout.
#pragma once

#include "lbarras.h"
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

// The origin (end) of the bar set to abscissa x (m), with a hook pat (0
// none), within the longest bar L.  FALSO for a bar that already has its
// hook there, an end that would move inwards, or a bar already past L.
BOOL lb_fija_origen(double L, barra_losa_t *barra, double x, double pat);
BOOL lb_fija_extremo(double L, barra_losa_t *barra, double x, double pat);
// The same after the walk over the points between the end and x.
BOOL lb_prolonga_origen(double L, barra_losa_t *barra, double x, double pat, const lc_trozo_t *Ley, const lb_malla_t *m);
BOOL lb_prolonga_extremo(double L, barra_losa_t *barra, double x, double pat, const lc_trozo_t *Ley,
                         const lb_malla_t *m);
// Whether a slab edge lies in [x, y] (cm, x < y): a contour start or end
// there, or, past y over points in gaps, a contour start.  *bien FALSO
// when the walk runs off the piece.
BOOL lb_hay_borde_losa(int32_t x, int32_t y, const lc_trozo_t *Ley, BOOL *bien);
// Whether two consecutive points from the last at or before x to the
// first at or after y (cm) lie more than 150 cm apart.
BOOL lb_hay_hueco_largo(int32_t x, int32_t y, const lc_trozo_t *Ley);
