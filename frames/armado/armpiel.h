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
// Not built yet: the hairpins at the span ends (the clip record of the
// detailing, barra.h, does not hold the width and the lowest level they
// need).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct arm_barra;
struct arm_tramo;

BOOL arm_coloca_piel(struct arm_barra *barra, struct arm_tramo *arm, double recLat, double recSup, double recInf,
                     double sepHorMin, double sepVerMin);
BOOL arm_coloca_montaje_alas(struct arm_barra *barra, struct arm_tramo *arm, double recLat, double recSup,
                             double recInf, double sepHorMin, double sepVerMin);
// The bars of each flange for numero bars in all (the web's two corners
// included); FALSO when they cannot be shared.
BOOL arm_reparte_alas(uint16_t numero, double ancho_izq, double ancho_der, uint16_t *n_izq, uint16_t *n_der);
