// opmurfab.h - the masonry-wall options: the four material values the user
// sets per job for walls of masonry.
//
// Each design code has its defaults in the text file
// /usr/VELK/CONFIG/OPMURFAB.N<nn> (nn the code number, two digits), CRLF
// lines of a value, a tab and a comment:
//
//   0\t; version
//   <modulo_elasticidad>\t; Modulo de elasticidad (T/m2)
//   <coef_poisson>\t; Coef. de Poisson
//   <peso_especifico>\t; Peso especifico (T/m3)
//   <tension_calculo>\t; Tension de calculo en compresion (T/m2)
//
// Only the values' order matters to the reader.  Without that file the
// built-in defaults stand: 100000 T/m2, 0.2, 1.5 T/m3, 200 T/m2.
//
// Stored binary form (main job file from its version 57, wall model file
// from its version 5):
//
//   +---------------------------------------------+
//   | u16 version (Version_actual_Muros, 0)       |
//   | double modulo_elasticidad, coef_poisson,    |
//   |        peso_especifico, tension_calculo     |
//   +---------------------------------------------+
//
// A stored version above 0 stops the reader with the read error that names
// the file.  The defaults file is replaced through a temporary file and a
// rename; one that cannot be written is reported with its name and
// opmurfab_graba_defecto answers FALSO (the program goes on: stopping would
// lose the user's unsaved job).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define Version_actual_Muros 0

typedef struct opcMurFab_t {
    double modulo_elasticidad;   // T/m2
    double coef_poisson;
    double peso_especifico;      // T/m3
    double tension_calculo;      // T/m2, design compressive stress
} opcMurFab_t;

// New record with the code's defaults (norma > 0).
opcMurFab_t *opmurfab_lee_defecto(int32_t norma);
// Writes the record as the code's defaults file; FALSO (after telling the
// user) when the file could not be written.
BOOL opmurfab_graba_defecto(int32_t norma, const opcMurFab_t *opcMurFab);
// The stored binary form over the code's defaults.
opcMurFab_t *opmurfab_lee(FILE *fichero, int32_t norma);
void opmurfab_graba(const opcMurFab_t *opcMurFab, FILE *fichero);
void opmurfab_libera(opcMurFab_t *opcMurFab);
BOOL opmurfab_comprueba(const opcMurFab_t *opcMurFab);   // the record exists
