// viguetas.h - joists in the floor-group file (vts_), the special joists of
// a panel and the point-with-index records of the joist alignments (pti_).
//
// Stored joist (little-endian, no padding), for the current file format:
//     size  field
//     16    origin point   two doubles (two floats, 8 bytes, below format 64)
//     16    end point      likewise
//     4     reserved       float 0.0, skipped on reading
//     4     longOrg        float, metres
//     4     reserved       float 0.0
//     4     longExt        float, metres
//     2     first 16-bit value
//     2+2   second and third 16-bit values (format 45 on; else 0 and 0)
//     2     kind code      the byte sign-extended; the reader keeps the low byte
// Format 74: 56 bytes a joist.
//
// The current format is module state: the floor-group writers set 74 (or
// the format they write), the reader the format of the file it reads.
// Bearing lengths are limited to -32..32 metres on reading.
//
// Departures, each a fault mended:
//   - an equalization joist with a coordinate beyond 99999 is reported and
//     then refused as a damaged file (the read error naming it, exit code
//     4), never read on;
//   - a bearing length that is not a number reads as 0 before the limit.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
typedef struct vigueta_t vigueta_t;

typedef struct punto_indice_t {
    uint16_t indice;
    punto_t punto;
} punto_indice_t;

// ---- stored joists
void vts_asigna_formato(uint16_t formato);   // the floor-group file's current format
uint16_t vts_formato(void);
void vts_graba_vigueta(const vigueta_t *vt, FILE *fichero);
vigueta_t *vts_lee_vigueta(FILE *fichero);   // a new joist

// ---- special joists of a panel (NULL when none or no list)
vigueta_t *pa_primera_vigueta_7(panyo_t *pa);
vigueta_t *pa_primera_vigueta_dos_puntos(panyo_t *pa);

// ---- points with index
uint16_t pti_indice(const punto_indice_t *r);
punto_t *pti_punto(punto_indice_t *r);
