// p_restri.h - the restrictions on bar edits of the frame editor (rst_).
//
// When a longitudinal bar is added, stretched, moved or equalised, the
// options ask here how far it may reach, how long a hook may be, how many
// bars a group needs and what kind a new skin bar is.  Pure functions of the
// frame record (portico.h), its bars (vigdatos.h) and the working span,
// column and trimmer lists of the frame dialog (viglimx.h); nothing is drawn
// or changed.
//
// Units: abscissas x along the frame in metres; bar and hook lengths in
// whole centimetres.  The margin is the lateral cover of the options
// (recLat, recLat_cim in a foundation frame); the tolerance is the options'
// level-step tolerance of the span search.
//
// Departure, for a fault: the longest hook was the maximum bar length less
// the straight length and the other hook in 16-bit unsigned arithmetic, so a
// bar already longer than the maximum (the maximum may shrink between two
// uses) wrapped to about 655 m.  rst_LongMaxPata computes in signed
// arithmetic and answers the current hook when nothing is left: it may not
// grow.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct portico;
struct barra;

// --- counts and kinds ---------------------------------------------------------------
// Least count of a bar group of that kind, and whether it must be even
// (es_par optional).  The dialogs call it with no frame and span -1: their
// kinds never need the span's section.
uint16_t rst_NumeroMinimo(const struct portico *portico, int32_t ind_tramo, int32_t tipo, int32_t tipo_extendido,
                          BOOL *es_par);
// Whether a bar from x_org to x_ext reaches the origin and the end axis of
// the span, each axis moved inward by the margin.
void rst_BarraEnEjes(const struct portico *portico, uint16_t ind_tramo, double x_org, double x_ext, double margen,
                     BOOL *en_ejeO, BOOL *en_ejeE);
// Span and kind of a new skin bar over spans ind_tramo_org..ind_tramo_ext:
// a normal skin bar from axis to axis, a clip at the axis it reaches; FALSO
// when it reaches no axis.
BOOL rst_TipoPiel(const struct portico *portico, double x_org, double x_ext, uint16_t ind_tramo_org,
                  uint16_t ind_tramo_ext, double margen, uint16_t *ind_tramo, int32_t *tipo_extendido,
                  BOOL *grampo_origen);
// CIERTO when the span holds no skin bar of the same kind (for a clip, none
// fixed at the same end).
BOOL rst_PielLibre(const struct portico *portico, uint16_t ind_tramo, int32_t tipo_extendido, BOOL grampo_origen,
                   double margen);

// --- reach ------------------------------------------------------------------------------
// Interval in which a new bar of that kind picked at x may lie.
void rst_LimitesBarraNueva(double x, int32_t tipo, BOOL cimentacion, const array_t *tramos, const array_t *pilares,
                           const array_t *brochales, double tolerancia, double margen, double *xmin, double *xmax);
// Interval in which the origin (origen) or the end of an existing bar may move.
void rst_LimitesBarra(const struct portico *portico, const struct barra *barra, BOOL origen, const array_t *tramos,
                      const array_t *pilares, const array_t *brochales, double tolerancia, double margen,
                      double *xmin, double *xmax);
// Longest hook (cm) at the origin (origen) or at the end; a clip's two hooks
// grow together and share what is left.
uint16_t rst_LongMaxPata(int32_t tipo, int32_t tipo_extendido, uint16_t long_recta_cm, uint16_t long_pata_org_cm,
                         uint16_t long_pata_ext_cm, uint16_t long_min_cm, uint16_t ancl_min_cm,
                         uint16_t long_max_barras_cm, BOOL origen);
