// inrearfo.h - what the slab calculation leaves for the floor program: the
// corrected bars of the floor reinforcement zones (INREFARM.TMP, in the
// job's temporary folder) and the slab error index (ERRLOSAS.IDX and
// ERRLOSAS.DAT, in the job's results folder); and two small helpers of the
// floor program's operations.
//
// INREFARM.TMP (little-endian, no header, no type letters):
//   version u16 (0), count u16, then per record:
//     nGrupo, nRefuerzo (1-based zone of the group's floor), nBarra
//     (1-based bar of the zone)   three u16
//     x1, y1, x2, y2              four doubles, m
//     pataIzq, pataDer, indDiam   three bytes
// ERRLOSAS: key "VERSIO" (blank-padded) holding u16 version 1; one key
// "L%05hu" per slab with errors (its slab identifier) holding u16 num (> 0)
// and num entries of 12 bytes, kept as read.
//
// Departures, each a fault mended:
//   - a file of another version, or a version not 1 in the index, was an
//     assertion; here INREFARM.TMP answers -1 (the caller reports it) and
//     the index is not opened, after a report, so that nothing of either
//     is applied;
//   - a file ending inside a record was a program stop; here the record is
//     answered FALSO and the caller reports it;
//   - an error record whose count runs past its data is refused (reported,
//     NULL) instead of read past the end.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct punto_t;

#define INREARFO_FICHERO "INREFARM.TMP"
#define ERRLOSA_FICHERO "ERRLOSAS"
#define ERRLOSA_TAM_ERROR 12

/* ---------------------------------------------------------------- INREFARM.TMP */

// New string: the file's path in the job's temporary folder.
char *inrearfo_nombre(const char *obra);
// Opens the file and reads its header; its record count, or -1 (nothing
// left open) when it cannot be opened or is of another version.
int32_t inrearfo_abre(const char *obra);
// The next record; FALSO, nothing set, when the file ends before it.
BOOL inrearfo_lee(uint16_t *nGrupo, uint16_t *nRefuerzo, uint16_t *nBarra, double *x1, double *y1, double *x2,
                  double *y2, uint8_t *pataIzq, uint8_t *pataDer, uint8_t *indDiam);
void inrearfo_cierra(void);

/* ---------------------------------------------------------------- slab error index */

typedef struct erl_t {
    uint16_t num;
    uint8_t *errores;   // num entries of ERRLOSA_TAM_ERROR bytes
} erl_t;

BOOL errlosa_existe(const char *obra);
// Opens the job's index (callers test errlosa_existe first); FALSO, after a
// report and with nothing open, when it cannot be read or its version is
// not 1.
BOOL errlosa_abre(const char *obra);
void errlosa_cierra(void);
BOOL errlosa_abierto(void);
// New record of the slab's errors; NULL when the slab has none, or (after
// a report) when its record is damaged.
erl_t *errlosa_lee(uint16_t idLosa);
void errlosa_libera(erl_t *erl);

/* ---------------------------------------------------------------- operation helpers */

// 8, with *tecla the key of the pass, when the coordinate line holds a
// typed point (*punto then the caller's new point); else the zone of the
// last pointer event (*punto NULL).
int lee_evento_operacion(struct punto_t **punto, char *tecla);
// Picking distance in pixels: 16 on large screens, else 8.
int tolerancia_pixels(int tamanyo_pantalla);
