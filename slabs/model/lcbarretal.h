// lcbarretal.h - the bars of a patch along the variable alignments.
//
// Patch (L, M) of RX x RY cells walks the horizontal alignments
// max(Q, 0) .. min(R, numAlins - 1), Q = M RY - 1, R = (M + 1) RY - 1,
// between grid x xL = 3 L RX - 1 and xR = 3 (L + 1) RX - 1, kinds 'I', 'C',
// 'D' in that order; the vertical ones S = L RX - 1 .. U = (L + 1) RX - 1
// between yB = 3 M RY - 1 and yT = 3 (M + 1) RY - 1.  On a border line a
// bar goes to one of the two patches beside it:
//                         horizontal          vertical
//   side 'I'              not on R            not on S
//   side 'D'              not on Q            not on U
//   plain 'C', 'C' joined
//   on both sides         not on Q            not on S
//   'C' joined left       not on Q            not on U
//   'C' joined right      not on R            not on S
// A pair starting on the low border with an icf_FIN is passed over, the
// kind stops at the high border (a pair ending there is taken unless its
// second element starts a stretch), no bar joins the end of a stretch to
// the next one, and a side joined to the centre (the element's agrupado
// flags) gives no bar of its own: the centre's bar then covers it, twice as
// wide and with the side's node at its end or origin, or three times as
// wide over three elements with the thirds' nodes when both sides join.
// A loose bar of the mesh is never an alignment bar (its nodes go 'S').
//
// Departures: the failed checks of a joined stretch are refusals (exit 4)
// naming the alignment and the element, not assertions.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcalinvar.h"
#include "lctablas.h"

typedef struct lc_barra_retal_t {
    char HoV;                  // 'H' or 'V'
    uint16_t alin;             // variable alignment
    char tipo;                 // 'I', 'C' or 'D'
    uint16_t v, u;             // its first and last element
    uint32_t t, o;             // its end nodes (at v and at u)
    uint16_t veces;            // 1, 2 or 3 tributary widths
    uint32_t nudo_un_tercio, nudo_dos_tercios, nudo_a_origen, nudo_a_extremo;
    uint32_t primer_nudo_a_un_tercio, segundo_nudo_a_un_tercio;
    uint32_t primer_nudo_a_dos_tercios, segundo_nudo_a_dos_tercios;
} lc_barra_retal_t;

typedef void (*lc_visita_barra_t)(const lc_barra_retal_t *barra, void *datos);

// Every bar of patch (L, M) along the numAlins alignments of direction
// HoV, in walking order, handed to visita.
void lc_barras_retal(char HoV, uint16_t numAlins, const lc_alin_var_t *alins, int32_t L, int32_t M, int32_t RX,
                     int32_t RY, lc_visita_barra_t visita, void *datos);
// The collecting pass: both ends of every bar of the patch, horizontal
// alignments first, into its node lists.
void lc_nudos_barras_retal(uint16_t numAlinsHorz, const lc_alin_var_t *horz, uint16_t numAlinsVert,
                           const lc_alin_var_t *vert, int32_t L, int32_t M, int32_t RX, int32_t RY,
                           lc_nudosretal_t *nudosretal);
// The writing pass: every bar of the patch, horizontal alignments first,
// to the mesh's BARRAS file with its joint data and the data of the slab
// that holds it; anchoH and anchoV are each direction's tributary width.
void lc_graba_barras_retal(uint16_t numAlinsHorz, const lc_alin_var_t *horz, uint16_t numAlinsVert,
                           const lc_alin_var_t *vert, int32_t L, int32_t M, int32_t RX, int32_t RY, double anchoH,
                           double anchoV, FILE *barras);
