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
// Departures, for faults:
//   - the overlap of two consecutive bottom bars was 2 (medio_solape +
//     0.01), 0.32 m (0.12 m under codes 5 to 7), whatever the bar and the
//     concrete, far short of a tension lap; it is at least the lap length
//     of the larger bar from the materials (the face's steel, the mesh's
//     concrete, the seismic flag as the dynamic-actions selector), the
//     fixed overlap staying the least (lb_solape_inferior);
//   - under the ACI codes (6, 7) the top-bar extension factors are at
//     least those of ACI 318-19 8.7.4.1.3 for slabs without beams, 0.30 of
//     the span for the first bar of a package and 0.20 for the others, on
//     interior and end spans alike; an option below them is raised and
//     reported once a run (lb_factor_negativos).  The other codes keep the
//     options' values.
//
// The negative-moment rule (lb_porcentajes_negativos) extends a top bar
// from the support maximum it covers by the factor of the span on each
// side: the span runs to the neighbouring maximum, or to a slab gap, a
// contour more than 1 m from its neighbour or a slab not calculated, and a
// rectangular slab at a bar end gives its smaller span.
//
// A top bar of a waffle mesh near a drop panel (lb_borde_abaco) reaches
// vuelo beyond the panel's edge: the depth of the panel's waffle slab (at
// least 0.05 m), 0.05 m for the package's further bars; an end then within
// 0.1 m of its cut limit goes to the limit with the slab's hook.
//
// A bottom bar of a waffle mesh within 2 m of its cut limit
// (lb_extremo_forjado) runs on to the first point that needs no bar, or to
// the limit, when that point or its neighbour inside lies on a calculated
// slab.
//
// A top bar of a solid mesh gets constructive hooks (lb_patillas_
// constructivas, with the options' disponer_patillas_constructivas): the
// slab's depth less 0.02 m at an end inside its slab's cut limits, and at
// an end whose bar runs past the far limit onto a lower calculated slab
// that less the step between the two; a far slab not calculated gives no
// hook there.  The hooks never take the bar past L.
//
// Consecutive first bars of the bottom face are joined (lb_une_barras_
// inferiores) from the leftmost: two bars that do not overlap by their lap
// (lb_solape_inferior) are carried to a junction between them, a cut
// limit or the maximum between them, each end half the lap past it, or to
// its cut limit with the slab's hook; the longest bar L caps the two.
// The stretch layout fits the packages the joining moved to their groups
// again (lbtramo.h).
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

// Half the least overlap of two bars: 0.05 m under codes 5, 6 and 7, else 0.15 m.
double lb_medio_solape(int32_t norma);
// The overlap (m) of two consecutive bottom bars of diameters indfi1 and
// indfi2 (the steel's series): the larger bar's lap length, at least
// 2 (lb_medio_solape + 0.01).  FALSO when the materials give no lap.
BOOL lb_solape_inferior(const lb_malla_t *m, uint16_t indfi1, uint16_t indfi2, double *solape);
// The factor of the span a top bar extends beyond its maximum: the
// options' neg_min_extremo (end span) or neg_min_centro (interior span),
// [0] for the first bar of a package and [1] for the others; under the
// ACI codes at least 0.30 and 0.20.  aviso, when given, is called once a
// run for each option raised, with its name, its value and the code's.
typedef void (*lb_aviso_factor_f)(void *datos, const char *opcion, double valor, double norma);
double lb_factor_negativos(const tablaArm_t *t, int32_t norma, BOOL vanoExtremo, BOOL primera, lb_aviso_factor_f aviso,
                           void *datos);
// Forgets the reports made, for a new run.
void lb_reinicia_avisos_factor(void);
// The negative-moment extension of top bar b over the piece (L the longest
// bar).  Nothing without a support maximum under the bar.  FALSO for a bar
// whose end cannot be set (lb_fija_origen, lb_fija_extremo).
BOOL lb_porcentajes_negativos(barra_losa_t *b, const lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos,
                              const lb_malla_t *m, double L, lb_aviso_factor_f aviso, void *datos);
// The drop panel edge rule for top bar b of a waffle mesh.  FALSO for an
// end that cannot be set.
BOOL lb_borde_abaco(barra_losa_t *b, const lc_trozo_t *Ley, const lb_malla_t *m, double L);
// The slab edge rule for bottom bar b (first of its package) of a waffle
// mesh.  FALSO for a point of no valid slab or an end that cannot be set.
BOOL lb_extremo_forjado(barra_losa_t *b, const lc_trozo_t *Ley, const lb_malla_t *m, double L, char HoV, BOOL montaje);
// The constructive hooks of top bar b of a solid mesh (L the longest
// bar); *pon_org and *pon_ext tell whether a hook was added at the origin
// and at the end where there was none (the bar file's two flags).  Nothing
// without the option or on a waffle mesh.  FALSO for a bar already past L
// + 0.01, an end with no point of the law or an end on a slab without its
// cut limits.
BOOL lb_patillas_constructivas(barra_losa_t *b, const lc_trozo_t *Ley, const lb_malla_t *m, double L, BOOL *pon_org,
                               BOOL *pon_ext);
// Joins the consecutive first bars of the bottom face in *Barras (the
// stretch's bars, any order) over the piece, Maximos the top-face maxima
// of the stretch.  FALSO for a bar whose limits or lap cannot be found or
// whose end cannot be set; *motivo then names it.
BOOL lb_une_barras_inferiores(std::vector<barra_losa_t> *Barras, const lc_trozo_t *Ley, const lc_maximos_trozo_t *Maximos,
                              const lb_malla_t *m, double L, char HoV, BOOL montaje, std::string *motivo);
