// lineas.h - the negative-reinforcement lines of joist floors (lneg_) and
// the section lines of the floor plan (lsec_): records, copies, frees and
// their sections of the floor-group file.
//
// The floor owns both pointer arrays (lineasNeg, lineasSec; NULL when the
// floor has none) and every record in them; a negative line owns its points.
//
// Negative-reinforcement lines (little-endian):
//     uint32  count of lines
//     per line:  byte numPuntos, then numPuntos points (two doubles x, y)
// Section lines:
//     uint16  count of lines
//     per line:  origen 16, extremo 16, punto3 16 (format 28 on),
//                int8 sentido, byte dato81, byte dato82, char ref[4],
//                byte dato87 (format 42 on)
//
// Departures, each a fault mended or a gap filled:
//   - counts are checked against the bytes the file still holds before
//     anything is allocated; a damaged file is the read error naming it;
//   - ref is kept terminated within its 4 bytes whatever the file holds;
//   - a section line of a file older than format 28 gets punto3 (0, 0).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "punto.h"

typedef struct planta_uni_t planta_uni_t;

typedef struct linea_neg_t {
    BYTE numPuntos;
    punto_t *puntos;   // numPuntos points, owned
} linea_neg_t;

typedef struct linea_sec_t {
    punto_t origen, extremo;
    punto_t punto3;              // files of format 28 and later
    punto_t origen0, extremo0;   // the ends as read from the file
    int8_t sentido;              // the section drawing takes 0 and negative values
    BYTE dato81, dato82;
    char ref[4];                 // at most 3 characters
    BYTE dato87;                 // files of format 42 and later (else 0)
} linea_sec_t;

// ---- negative-reinforcement lines
void lneg_graba(FILE *fichero, uint16_t formato, const planta_uni_t *pl);
// Gives the floor the lines read; 1 (a short read stops the program).
int lneg_lee(FILE *fichero, uint16_t formato, planta_uni_t *pl);
linea_neg_t *lneg_crea(BYTE numPuntos, const punto_t *puntos);   // copies the points
linea_neg_t *lneg_copia(const linea_neg_t *linea);
void lneg_libera_linea(linea_neg_t *linea);
void lneg_libera(planta_uni_t *pl);   // every line; lineasNeg becomes NULL

// ---- section lines
void lsec_graba(FILE *fichero, uint16_t formato, const planta_uni_t *pl);
void lsec_lee(FILE *fichero, uint16_t formato, planta_uni_t *pl);
linea_sec_t *lsec_copia(const linea_sec_t *linea);
void lsec_libera(planta_uni_t *pl);   // every line; lineasSec becomes NULL
