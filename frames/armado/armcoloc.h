// armcoloc.h - the placement of a frame's longitudinal bars in the
// sections of its spans (arm_): for every required bar the layer, the gap
// and the position of each of its bars, then its frame bars.
//
// Passes over the required bars, each sorted with bar_compara_orden:
// A the positive bars in their zone, B the assembly bars of position 1 in
// the other zone, C the negative bars there (the negative pass), D the
// assembly bars of position 2 (the acceptance flag set, no corners).  The
// first bar list of a zone in each span takes the stirrup corners first;
// then the layers are visited in order, each in two turns (a negative bar
// keeps to the web in the first, an assembly bar always), and their gaps
// offered in the filling order (armhueco.h).  A bar whose free region is
// empty or whose bars do not all fit leaves the layers as they were, is
// reported (64 positive, 66 negative, 65 assembly, 67 web) and is drawn
// 0.2 outside the section.  The frame's vibrator gaps are one per span.
//
// After the passes come the flange bars and then the skin bars of every
// span (armpiel.h), in the top zone.
// The hairpins of the spans (armpiel.h) come before every other bar.
//
// Departures from the written rules, each for a fault:
// - a bar whose bars did not all fit gave back its layers but kept the
//   free band it had narrowed and stayed out of its zone's list, so later
//   bars and the skin bars saw a band narrowed by bars taken out: the band
//   (dz_sup, dz_inf), the zone list and, when the corners took none of its
//   bars, the corners' flag are given back with the layers;
// - the passes sort with a comparison that calls bars of equal length,
//   diameter, count and span equal: the sort is stable, so list order
//   breaks the ties and the same frame is always placed the same way.
#pragma once

#include <cstdint>

#include "array.h"
#include "infbarra.h"
#include "plat_base.h"

struct barra_t;
struct portico;

// The pass context of the placement.
struct arm_contexto_t {
    array_t *barras;                    // the frame bars made (pointer list)
    array_t *errores;
    const array_t *tramos, *pilares, *brochales, *vertices;
    array_t *armados;                   // arm_tramo, one per span (armtramo.h)
    BOOL *primera;                      // one per span: the corners not tried yet
    BOOL superior;                      // the current zone is the top one
    BOOL con_clases, pasada_negativos;
    double recLat, recSup, recInf, sepHorMin, sepVerMin;
    struct ib_parametros_t par;         // handed to the bar builder
};

// Places one required bar; CIERTO when all its bars went into the section.
BOOL arm_coloca_barra(const struct barra_t *requerida, struct arm_contexto_t *ctx);
// Places every bar of the lists and stores the new bar list in the frame;
// par_pos and par_neg are the bar builder's values for the passes of the
// positive bars and of the others.
void arm_coloca_armado_portico(struct portico *portico, array_t *armados, const array_t *tramos,
                               const array_t *pilares, const array_t *brochales, const array_t *vertices,
                               const array_t *positivos, const array_t *montajes, const array_t *montajes_alas,
                               const array_t *negativos, BOOL cimentacion, double recLat, double recSup,
                               double recInf, double sepHorMin, double sepVerMin, double dist_lateral,
                               const struct ib_parametros_t *par_pos, const struct ib_parametros_t *par_neg,
                               double diam_vibrador, array_t *errores);
