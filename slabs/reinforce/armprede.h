// armprede.h - the predefined reinforcement the floor program hands to the
// slab reinforcement step, one block a group of floors in the text list
// \usr\VELK\BRALDEN\ARMPREDE.TMP.
//
//   line 1      the job (not read)
//   "<n> ; ..." number of group blocks (the foundation group included)
//   per group   "<g> ; ..." its number; "<r> ; ..." its reinforcements;
//               per reinforcement:
//                 "<I|S>, bars, steel, diameter, hook"
//                 "<0|1>, associated slab"   (constant level flag)
//                 "<b> ; ..."                its segments
//                 b lines "x1, y1, x2, y2"   (m, plan coordinates)
//
// The caller owns a group's record (lc_lee_armado_predeterminado makes it,
// lc_libera_armado_predeterminado frees it); refuerzo is NULL exactly when
// numRefuerzos is 0, and each barras holds numBarras > 0 segments that run
// the same way (within 0.0001 of the cosine).
//
// Departures:
//   - a group count or number that disagrees, a layer other than 'I' or
//     'S', a bar or segment count of 0, a level flag other than 0 or 1 and
//     segments that change direction were reported and the reading went
//     on; here each is a refusal naming the file, its line and the value,
//     since the list no longer matches the job;
//   - a steel past the materials' steels, or a diameter past its steel's
//     series, were taken unchecked and then used as indices; refused too.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define LC_FICHERO_PREDETERMINADO "\\usr\\VELK\\BRALDEN\\ARMPREDE.TMP"

typedef struct lc_segmento_prede_t {
    double x1, y1, x2, y2;
} lc_segmento_prede_t;

typedef struct lc_refuerzo_prede_t {
    char IoS;                    // 'I' bottom, 'S' top
    uint16_t numRedondos;        // bars of each run, > 0
    uint16_t tipoAcero, indiceDiam, pata;
    uint16_t desnivel_constante; // 0 or 1
    uint16_t losaAsociada;
    uint16_t numBarras;          // > 0
    lc_segmento_prede_t *barras;
} lc_refuerzo_prede_t;

typedef struct lc_predet_t {
    uint16_t numRefuerzos;
    lc_refuerzo_prede_t *refuerzo;   // NULL when numRefuerzos is 0
} lc_predet_t;

// Why the last call below refused ("" after a success): the file, its line
// and what disagrees.
const char *lc_motivo_armado_predeterminado(void);

// Opens the list (ruta NULL: the installed one) and reads its header; the
// block count must be numGruposIncluidoCimentacion.  NULL, with the reason,
// when the file is missing or its header disagrees.
FILE *lc_abre_armado_predeterminado(uint16_t numGruposIncluidoCimentacion, const char *ruta = NULL);
// The next block, which must be group grupo's.  Steels and diameters are
// checked against the loaded materials (DatMater).  NULL, with the reason
// and nothing left allocated, on a refusal.
lc_predet_t *lc_lee_armado_predeterminado(FILE *fichero, uint16_t grupo);
void lc_libera_armado_predeterminado(lc_predet_t *predet);   // NULL accepted
