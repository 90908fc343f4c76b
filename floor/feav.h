// feav.h - the beam-alignment error file of the job (extension EAV) and its
// text listing (.LEV).
//
// The calculation of the beams leaves, per floor group, the errors found in
// the beam alignments.  Each error is one heap block (errAV_t); a group's
// errors are a pointer array of them, freed with feav_libera_errores.
//
//   errAV_t (in memory)
//     alineacion     uint16   beam alignment, from 1; 0 none
//     viga           uint16   beam, 1-based position in the floor's beam list
//     valor          double   value reported
//     codigo         uint8    error kind; '-' marks a value that must be
//                             below 0.2 in the floor-entry mode
//     valorAuxiliar  uint8    a second value
//     dato           uint16   variant of the kind's message (0 up to format 2)
//
// The file, little-endian, in the job's results folder, named as the job:
//
//   formats 1 to 3:  "@@"  uint16 format  uint16 last group present
//                    index at offset 6
//   format 0:        no header; index at offset 0, every group accepted
//                    (a file of 6 bytes or less, or one not starting "@@")
//   index            int32 offset per group: groups 1, 2, ... (formats 0
//                    and 1), groups 0, 1, ... (formats 2 and 3); 0 = no list
//   list             uint16 count, then count records:
//     format 3       uint16 alineacion, uint16 viga, double valor,
//                    byte codigo, byte valorAuxiliar, byte dato   (15 bytes)
//     formats 0-2    int16 alineacion, int16 viga, float valor,
//                    byte codigo, byte valorAuxiliar              (10 bytes)
//
// Departures, each a fault mended:
//   - a format above 3 is said to be asserted and then read as format 3:
//     it is reported naming the file and the group's errors are left
//     unchanged;
//   - a list whose count needs more bytes than the file holds after it is
//     reported naming the file and left unread (the errors unchanged);
//   - the index entry and offset are checked against the file's length
//     before any read.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

#define FORMATO_FEAV 3

typedef struct errAV_t {
    uint16_t alineacion;
    uint16_t viga;
    double valor;
    uint8_t codigo;
    uint8_t valorAuxiliar;
    uint16_t dato;
} errAV_t;

// New string: the error file of the current job (vdefObra).
char *feav_nombre_fichero(void);
// Reads the errors of group nGrupo into *errores (a new array) when the file
// has a list for it; *errores is left as it was otherwise.  FALSO only when
// the file does not exist.
BOOL feav_lee_errores_grupo(int nGrupo, array_t **errores);
// Writes "<nombre>.LEV": per group 0..nGrupos its count and its errors.
void feav_escribe_lev(const char *nombre, int nGrupos);
// Frees every error and the array (NULL: nothing).
void feav_libera_errores(array_t *errores);
