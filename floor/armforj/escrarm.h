// escrarm.h - the writer of a group's reinforcement file "GR%03d.ARU" and
// the group's equalization index table.
//
// The equalization index table is module state: it lives from the reading
// of a group's file (lectarm.h) until the group's row of alignments is freed
// (pla_libera_alivtas), and is written back with the file.  Entry i
// (1-based) says which support of which alignment the equalization position
// i stands for: the alignment's 1-based position in the row and a support
// index 0..255.
//
// File form, version 7 as written (little-endian, packed; a point is two
// doubles, x then y):
//
//   "ARM\0"      4 bytes signature
//   uint16       version (7)
//   int16 k      table count, then k x { int16 alignment; uint16 support }
//   uint16 m     alignment count
//   uint16       1 when the row exists; a NULL row is m = 0 and a 0 here
//   m alignments, in the row's order:
//     uint16 n                      spans
//     n x { uint16 low; uint16 high }   span entries
//     (n + 1) x { uint16 node; point }  supports (18 bytes each)
//     n x int16                     panels (as the alignment's ali_forj)
//     16 bytes                      block kept as read
//     point origen, point extremo
//     uint16 0                      old bar count, always 0 now
//     uint16 valor; byte bordes
//     ali_forj, versioned, with its bars (aliforj.h)
//   separation section, written by the caller's function:
//     int16 s; s x { point; float a; float b }; [int16 value when s > 0]
//
// Older versions are read as lectarm.h tells.
//
// Departure: the file is written to a temporary file of the results folder
// and renamed over the old one, where it was rewritten in place; a crash
// while saving no longer leaves a cut file.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "plat_base.h"

#define ARU_VERSION 7
#define ARU_FIRMA "ARM"   // and its zero byte: 4 bytes

// Writes the trailing separation section of the file (the mode passes the
// separation marks' writer).
typedef void (*escrarm_escr_sepneg_t)(FILE *fichero);

/* ---------------------------------------------------------------- the file */

// Writes the group's "GR%03d.ARU" from the row (NULL allowed) and the table,
// then the separation section through escr_sepneg.
void escrarm_graba_aru(const array_t *alivtas, uint16_t ngr, escrarm_escr_sepneg_t escr_sepneg);
// The same into an open stream (the file's contents from its first byte).
void escrarm_graba_aru_fichero(const array_t *alivtas, FILE *fichero, escrarm_escr_sepneg_t escr_sepneg);

/* ---------------------------------------------------------------- the equalization index table */

int16_t escrarm_num_tabla(void);
// Sets the count; the entries are made by escrarm_crea_tabla.
void escrarm_asigna_num_tabla(int16_t n);
void escrarm_crea_tabla(void);   // zero-filled entries for the current count
// Entry i (1-based); 0 and 0 when the table is empty or i is outside it.
void escrarm_dato_tabla(int16_t i, int16_t *alineacion, uint8_t *apoyo);
void escrarm_asigna_tabla(int16_t alineacion, uint8_t apoyo, int16_t i);
void escrarm_libera_tabla(void);   // the count becomes 0
