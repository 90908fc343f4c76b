// redondo.h - bar records of the joist-floor reinforcement alignments.
//
// A bar lies along a reinforcement alignment between two alignment nodes;
// the bars of one alignment form a chain through `siguiente`, owned by
// whoever built it (re_libera_cadena frees one).  `estado` holds a value
// (0 or 1) plus a mark worth 2: re_asigna_estado keeps the mark,
// re_estado drops it.
//
// File form of a bar in the group's joist-floor reinforcement file
// (little-endian, 20 bytes, 21 with the state byte):
//
//   0 l1 i16 | 2 l2 i16 | 4 codigo i8 | 5 desdeApn i16 | 7 hastaApn i16 |
//   9 x_origen f32 | 13 x_extremo f32 | 17 indAvt i16 | 19 digitos i8 |
//   [20 estado i8]
//
// re_lee_cadena reads as many bars as its caller's count says, after
// checking that the file still holds them; a count beyond the file is
// reported naming the file and nothing is read.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define RE_BYTES_FICHERO 20   // without the state byte

typedef struct redondo_t {
    int16_t l1, l2;
    int8_t codigo;
    int8_t posdib;               // 0 at creation
    int16_t desdeApn, hastaApn;
    float x_origen, x_extremo;
    struct redondo_t *siguiente; // NULL at the last bar of a chain
    int16_t indAvt;
    int8_t digitos;
    int8_t estado;               // value + 2 when marked
} redondo_t;

// --- the record ---
redondo_t *re_crea(int16_t l1, int16_t l2, int8_t codigo, int16_t desdeApn, int16_t hastaApn, double x_origen,
                   double x_extremo, redondo_t *siguiente, int16_t indAvt, int8_t digitos);
void re_apoyos(int16_t *desdeA, int16_t *hastaA, const redondo_t *re);
redondo_t *re_siguiente(const redondo_t *re);
redondo_t *re_asigna_siguiente(redondo_t *siguiente, redondo_t *re);   // returns the old one
int8_t re_asigna_estado(int8_t valor, redondo_t *re);                 // the new estado, mark kept
int8_t re_estado(const redondo_t *re);
BOOL re_marcado(const redondo_t *re);

// --- chains in files ---
// n bars in file order, linked; NULL for n 0 or after the report of a
// count beyond the file.  con_estado: each record carries the state byte.
redondo_t *re_lee_cadena(FILE *fichero, uint16_t n, BOOL con_estado);
void re_libera_cadena(redondo_t *re);
