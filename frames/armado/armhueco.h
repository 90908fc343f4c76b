// armhueco.h - filling a gap of a layer with bars (arm_), for the bar
// placement in the sections: how many of the bars still to place go into
// the gap, into which of its pieces, at which centres, spread over a piece
// or packed against its ends, and which free gaps the layer keeps.
//
// The working record of a required bar while it is placed (arm_barra)
// holds the bars still to place, the layers used with their counts and the
// centre (dt, dz) of every bar placed, in placement order.
//
// Rules: clear spacing s = max(diameter, sepHorMin) between bars; the
// distribution over the pieces by the gap's position (from the first piece
// for h_POS_IZQDA, from the last otherwise), each piece capped to what it
// holds (the rest stays to place); bars packed against the piece's ends
// only when other bars compete for the span, the gap has at most 2 pieces
// and the layer's free width per bar is at most 0.3, otherwise spread; a
// single bar centred in a web wider than 0.2.  The pieces left free keep
// their gap; the filled pieces give the sub-gaps beside and between the
// new bars (separation s) and, along the frame, the remnants before and
// after the bar (negative pass, at least 0.05 long) or the lanes of the
// new bars (other passes).  Sub-gaps of one role and equal width are one
// gap repeated at the distances between their starts.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct barra_t;
struct capa;
struct hueco;
struct limites_t;
struct tr_tramo_t;

struct arm_barra {
    int32_t tipo;
    int16_t posicion;          // the required bar's (faces of a skin bar)
    double sep_max;            // the largest vertical spacing of a skin bar
    double xorg, xext, diametro;
    uint16_t numero, por_poner;
    array_t *ind_capas;        // elem_U_SHORT, increasing
    array_t *barras_en_capas;  // elem_U_SHORT, one per layer used
    array_t *despl;            // elem_PUNTO2D (dt, dz) of each bar placed
};

struct arm_barra *arm_crea_barra(const struct barra_t *requerida);
void arm_libera_barra(void *barra);

// The context of an offer.
struct arm_oferta_t {
    BOOL con_clases;          // the acceptance flag of the list
    double sepHorMin;
    double diam_min;          // the smallest diameter of the bar's kind in the span (> 0)
    BOOL superior;            // top zone
    BOOL pasada_negativos;
    uint16_t competidores;    // bars of the span's zone overlapping this one
};

// Offers gap h of layer c (h is not changed; the caller takes it out of the
// layer) to the bar inside the allowed rectangle (dt, dz): the bars taken,
// their centres appended to the bar's despl and por_poner lowered; when any
// is taken the gaps that remain are appended to the layer.
uint16_t arm_rellena_hueco(struct arm_barra *barra, struct capa *c, const struct hueco *h,
                           const struct limites_t *permitido, const struct tr_tramo_t *tramo,
                           const struct arm_oferta_t *oferta);
