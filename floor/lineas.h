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
//     per line:  org 16, ext 16, pos 16 (format 28 on),
//                int8 tipo, int8 estilo, byte orientacion, char ref[4],
//                byte conViguetas (format 42 on)
//
// Departures, each a fault mended or a gap filled:
//   - counts are checked against the bytes the file still holds before
//     anything is allocated; a damaged file is the read error naming it;
//   - ref is kept terminated within its 4 bytes whatever the file holds;
//   - a section line of a file older than format 28 gets pos (0, 0);
//   - kinds outside their values (tipo -1..1, estilo -1..2, orientacion
//     0..2), which no drawing can take, are reported once per block and read
//     as the nearest kind: a negative tipo a dimension line, a larger one a
//     folded section, estilo 0, orientacion 2 (along the line);
//   - a placed section whose name an earlier line of the block already has
//     (the older program could place one so) is reported once per block and
//     takes the first name after it that no line has, or no name when the
//     names give out: no two placed sections are read under one name.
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

// The kinds of section line (tipo).
enum { LS_COTA = -1, LS_SECCION_SITUADA = 0, LS_SECCION_ABATIDA = 1 };

typedef struct linea_sec_t {
    punto_t org, ext;            // the two points given by the user
    punto_t pos;                 // where a placed section is drawn (files of format 28 on)
    punto_t iniCorte, finCorte;  // the ends of the stretch last cut, ordered like org-ext
    int8_t tipo;                 // LS_SECCION_SITUADA, LS_SECCION_ABATIDA, LS_COTA
    int8_t estilo;               // 0, -1 slabs interrupted (-1 with dimensions); 1, 2 whole (2 with)
    BYTE orientacion;            // placed drawing: 0 horizontal, 1 vertical, 2 along the line
    char ref[4];                 // at most 3 characters, terminated
    BYTE conViguetas;            // ribs and joists drawn in the cut (files of format 42 on, else 0)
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
