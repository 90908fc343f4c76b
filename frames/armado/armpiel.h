// armpiel.h - the skin bars on the side faces of a span's web and the
// assembly bars of its flanges (arm_), placed by rules of their own after
// the ordinary bars, in the band the layers left free.
//
// Skin bars: numero a face (posicion 0 left, 1 right, 2 both), spaced
// evenly over the free band (the band divided by numero, each bar in the
// middle of its part), against the web's free width.  Flange bars: each
// flange of width w takes whole(w / 0.3) + 1 bars, plus the two bars at
// the web's corners, the count fitted to the record's numero; in the
// flange band at its bottom (flanges at the top of the section) or at its
// top (flanges lower down).
//
// Both answer FALSO when the bars are placed (one layer entry, layer 1,
// their centres in the working record) and CIERTO when they do not fit.
//
// Hairpins: numero copies stacked at separacion, the lowest sep_inferior
// above the section's bottom face, across the width ancho with legs of
// longitud running into the span, a lateral cover inside the span end.
// The detailing's clip record (barra.h) keeps the legs as its hooks
// (long_pata), the cross bar as its straight length (longitud, the width
// less a diameter when it has legs) and the copies' level (cota, the dz of
// the polyline); arm_datos_grampo turns one into the other.  A hairpin that
// does not fit is reported (62) and its bar is built all the same.
//
// Departures from the written rules, each for a fault:
// - the skin bars' centre spacing was checked against half a diameter plus
//   the clear spacing, so bars were accepted up to half a diameter closer
//   than the clear spacing: the check is a diameter plus the clear spacing;
//   a spacing above sep_max was an assertion and is now a failure (67);
// - flange bars laid at a pitch usable/n were admitted with
//   usable >= (n - 1) s + n phi, which leaves less than s between them:
//   usable >= n (phi + s) is required;
// - the hairpins' copies were offset by separacion, 2 separacion, ...,
//   numero separacion (numero absolute offsets of growing size): the copies
//   take numero - 1 equal offsets (0, 0, separacion), and with two or more
//   copies a separacion below a diameter plus sepVerMin does not fit (62).
//
// Not built yet: the support faces of the top and of the bottom face of
// the frame with the lateral distance (the frame geometry gives the faces
// around a point only); the hairpins' free straight room is taken from the
// faces around the span's middle, the same for both faces.
#pragma once

#include <cstdint>

#include "plat_base.h"

#include "array.h"

struct arm_barra;
struct arm_tramo;
struct grampo;
struct tr_tramo_t;

// A hairpin as the placement reads it.
struct arm_grampo_t {
    int16_t orden;
    uint16_t tramo;
    BOOL en_origen;
    uint16_t numero;
    double separacion, longitud, ancho, diametro, sep_inferior;
    int16_t ind_diam, ind_acero;
};

BOOL arm_coloca_piel(struct arm_barra *barra, struct arm_tramo *arm, double recLat, double recSup, double recInf,
                     double sepHorMin, double sepVerMin);
BOOL arm_coloca_montaje_alas(struct arm_barra *barra, struct arm_tramo *arm, double recLat, double recSup,
                             double recInf, double sepHorMin, double sepVerMin);
// The bars of each flange for numero bars in all (the web's two corners
// included); FALSO when they cannot be shared.
BOOL arm_reparte_alas(uint16_t numero, double ancho_izq, double ancho_der, uint16_t *n_izq, uint16_t *n_der);
// The hairpin of a clip record of the detailing, in span t.
void arm_datos_grampo(const struct grampo *grampo, const struct tr_tramo_t *tramo, struct arm_grampo_t *datos);
// Appends the hairpin's bar to barras; FALSO (and error 62) when it does not
// fit.
BOOL arm_coloca_grampo(const struct tr_tramo_t *tramo, const struct arm_grampo_t *grampo, const array_t *tramos,
                       const array_t *pilares, const array_t *brochales, array_t *barras, double dist_lateral,
                       double recLat, double recSup, double recInf, double sepHorMin, double sepVerMin,
                       array_t *errores);
