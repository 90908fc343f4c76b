// flj.h - the job's deflection file "FLJ", written by the calculation in
// the job's results folder and only read here, one beam (span) at a time,
// while a frame is edited.  One file is open at a time.
//
// Layout (little-endian; float 4 bytes, double 8 bytes):
//
//   offset 0   int16    version, 2 or less
//   offset 2   int32[]  table: beam k (from 1) of the frame whose table base
//                       is B (portico.posFicheroFlechas) at B + 4k - 2,
//                       holding the absolute offset of the beam's record
//
//   beam record, in order:
//     float     iniVi, finVi          where the beam starts and ends
//     double[4]                       version 2 only: two values returned,
//                                     two more for the full reader
//     3 x {double, double, double, double}   version 2 only: per point the
//                                     top pair (value, xareaS) and the
//                                     bottom pair (value, xareaI)
//     byte      flag                  version 2 only
//     int16     N                     curve points
//     float     x0                    first abscissa
//     int16     R                     runs
//     R x {int8 n, float dx}          n abscissae from the current one, dx
//                                     apart; the next run starts at the
//                                     last abscissa of this one
//     double    scale
//     N x {int16 a, int16 b}          curves a / scale and b / scale
//     2 bytes                         returned as they are
//
// The curves are kept in three lists (abscissae, curve a, curve b), made
// anew at each read and kept until the next read or flj_libera.
//
// Departures from the written rules, each for a fault:
// - a missing file ended the program through the tracked open: it is
//   reported and flj_abre answers FALSO (no deflections are computed);
// - flj_abre answered true after refusing a version above 2: it answers
//   FALSO;
// - every offset and count is checked against the file before reading or
//   allocating (the table entry and the record inside the file, N, R and
//   each run's n not negative, the runs giving exactly N abscissae, the
//   scale not 0): a bad beam record is reported once and gives no data for
//   that span (FALSO), where the checked read ended the program.
#pragma once

#include "plat_base.h"

#define FLJ_VERSION_MAX 2

// Optional outputs of the full reader; a NULL member is dropped.
struct flj_extra_t {
    double *valor3, *valor4;
    double *sup, *xareaS;   // three values each
    double *inf, *xareaI;   // three values each
    BYTE *marca;
};

// Opens the job's FLJ; FALSO (reported) when missing, damaged or too new.
BOOL flj_abre(const char *nombreObra);
void flj_cierra(void);
BOOL flj_abierto(void);   // whether a file is open
// Reads beam indice (from 1) of the frame of table base base.  The curves
// are read when buffer (2 bytes) is given.  FALSO when no file is open or
// the record is damaged (reported).
BOOL flj_lee_viga(uint16_t indice, int32_t base, int16_t *num_puntos, float *iniVi, float *finVi, BYTE *buffer,
                  double *valor1, double *valor2);
BOOL flj_lee_viga_completa(uint16_t indice, int32_t base, int16_t *num_puntos, float *iniVi, float *finVi,
                           BYTE *buffer, double *valor1, double *valor2, const struct flj_extra_t *extra);
void flj_libera(void);
// Element i (from 1) of list 1 (abscissae), 12 (curve a) or 13 (curve b).
float flj_valor(int lista, int i);
