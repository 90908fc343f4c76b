// rigalma.h - web stiffeners of a built-up steel section: whether it has
// transverse stiffeners and their spacing (m, 0.0001 to 100; 0 without
// them).  Spacings compare within 0.0001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte RIGALMA_VERSION (1) |
//     bool con_rigidizadores | double separacion_rig
// A version-0 block has only the double (stiffeners implied).
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdio>
#include "plat_base.h"

#define RIGALMA_VERSION 1

typedef struct rigidizadores_t {
    BOOL con_rigidizadores;
    double separacion_rig;
} rigidizadores_t;

rigidizadores_t *rigalma_crea(BOOL con_rigidizadores, double separacion_rig);
BOOL rigalma_integridad(const rigidizadores_t *rigidizadores);
void rigalma_libera(rigidizadores_t *rigidizadores);   // NULL allowed
BOOL rigalma_iguales(const rigidizadores_t *rigidizadores1, const rigidizadores_t *rigidizadores2);
rigidizadores_t *rigalma_copia(const rigidizadores_t *rigidizadores);
void rigalma_graba(const rigidizadores_t *rigidizadores, FILE *fichero);
rigidizadores_t *rigalma_lee(FILE *fichero);

// The spacing when there are stiffeners, else NULL.
const double *rigalma_separacion(const rigidizadores_t *rigidizadores);
