// lcalinvar.h - variable alignments: three mesh alignments merged into one,
// each element holding the nodes of the centre line and of the lines beside
// it at one coordinate.  Variable alignment k of 'H' has its centre on grid
// line y = 3k + 2, its right line at 3k + 1 and its left line at 3k + 3;
// of 'V', centre x = 3k + 2, left 3k + 1, right 3k + 3.
//
// Departure: a side other than 'C', 'D', 'I' left that coordinate of the
// point unset and the caller went on with it; it is an internal error and
// the run ends (exit code 4).
#pragma once

#include <cstdint>

#include "punto.h"

typedef struct lc_elem_alin_var_t {
    int32_t indNudo, indNudoIzq, indNudoDer;   // 0: no node on that line
    uint8_t IniContFin, IniContFinIzq, IniContFinDer;
    uint8_t agrupadoIzq, agrupadoDer;
    uint8_t Coord_o_Ptr;   // 1: CoordLoc is the coordinate; 0: it indexes coord
    uint16_t CoordLoc;
} lc_elem_alin_var_t;

typedef struct lc_alin_var_t {
    uint16_t numElems;
    lc_elem_alin_var_t *pElemAlinVar;
    uint16_t numCoords;
    double *coord;
} lc_alin_var_t;

// Grid point of element i of variable alignment alin on its centre ('C'),
// right ('D') or left ('I') line.
void lc_punto_elem_alin_var_de(char HoV, const lc_alin_var_t *pAlinVar, uint16_t alin, uint16_t i, char lado,
                               punto_t *punto);
// The same on entry alin of the table.
void lc_punto_elem_alin_var(char HoV, uint16_t alin, uint16_t i, char lado, const lc_alin_var_t *tabla,
                            punto_t *punto);
// Frees num variable alignments and the table (NULL accepted).
void lc_libera_alineaciones_var(uint16_t num, lc_alin_var_t *pAlinVar);
