// armado2d.h - the reinforcement record of a wall storey or of a shear-wall
// leg at a floor: bars of both faces, transverse bars and the design's
// verdict.
//
// Record armado: two faces (caraIzq, caraDer), each with horizontal and
// vertical bars given as an index into the bar-diameter series and a
// spacing (m); transverse bars (index, horizontal and vertical spacing) and
// their number of legs; the design's error code, the list of criteria it
// broke (owned, numErrores entries, NULL when none) and the compliance
// factor.  armado2d_crea / armado2d_copia / armado2d_lee give records freed
// with armado2d_libera.
//
// Stored form (armado2d_graba writes it, with its version; armado2d_lee
// reads it, the version only when conVersion):
//     u16    version (1)                          when conVersion
//     u16    caraIzq.indDiamH, double caraIzq.separacionH
//     u16    caraIzq.indDiamV, double caraIzq.separacionV
//     u16    caraDer.indDiamH, double caraDer.separacionH
//     u16    caraDer.indDiamV, double caraDer.separacionV
//     u16    indDiamTrans,     double sepHTrans
//     double sepVTrans
//     u16    numRamas
//     u16    error (a stored 10 reads as 3)
//     u32    number of criteria errors, then each as u16   } version not 0
//     double factor                                       }
// Without the last two the factor reads as 1 when error is 0, else 0.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define VERSION_ACTUAL_ARMADO2D 1

typedef struct {
    double separacionH, separacionV;
    uint16_t indDiamH, indDiamV;
} cara_armado_t;

typedef struct armado2d_t {
    cara_armado_t caraIzq, caraDer;
    uint16_t numRamas;
    uint16_t indDiamTrans;
    double sepHTrans, sepVTrans;
    uint16_t error;
    uint32_t numErrores;
    uint16_t *errores;     // criteria broken, numErrores entries
    double factor;
} armado2d_t;

armado2d_t *armado2d_crea(void);
armado2d_t *armado2d_copia(const armado2d_t *a);
void armado2d_libera(armado2d_t *a);
BOOL armado2d_iguales(const armado2d_t *a, const armado2d_t *b);
void armado2d_graba(FILE *fichero, const armado2d_t *a);
armado2d_t *armado2d_lee(FILE *fichero, BOOL conVersion);
