// methorm.h - the concrete of a composite steel member: the concrete code
// (the one in force), the grade and the creep coefficient (0 to 5).  The
// code is not compared; creep compares within 0.00001.  The record is
// owned by its member.
//
// Block (binary data file): bool present | byte METHORM_VERSION |
//     u16 norma | u16 indice | double coef_fluencia
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define METHORM_VERSION 0

#define methorm_COEF_FLUENCIA_MIN 0.0
#define methorm_COEF_FLUENCIA_MAX 5.0

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct methorm_t {
    int32_t norma;       // DatMater.normaHorm
    uint16_t indice;     // grade, < DatMater.numHorms
    double coef_fluencia;
} methorm_t;

// The code is the model's, or the one in force when modelo is NULL.
methorm_t *methorm_crea(const methorm_t *modelo, uint16_t indice, double coef_fluencia);
methorm_t *methorm_crea_por_defecto(void);   // the default grade, creep 0
BOOL methorm_integridad(const methorm_t *hormigon);
void methorm_libera(methorm_t *hormigon);   // NULL allowed
BOOL methorm_iguales(const methorm_t *hormigon1, const methorm_t *hormigon2);
methorm_t *methorm_copia(const methorm_t *hormigon);
void methorm_graba(const methorm_t *hormigon, FILE *fichero);
methorm_t *methorm_lee(FILE *fichero);

// A record of another code takes the one in force and its default grade;
// the warning (PIEZAMET text 59) once while *aviso_mostrado is FALSO.
void methorm_actualiza_norma(methorm_t *hormigon, BOOL *aviso_mostrado);
// The modular ratio n = Es (1 + creep) / Ec of grade indice.
double methorm_coeficiente_equivalencia(uint16_t indice, double coef_fluencia);
double methorm_coeficiente_equivalencia_pieza(const miembro_metalico_t *pieza);
