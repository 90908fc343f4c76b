// cantovar.h - the variable web depth of a steel member: start and end
// depth (m, each 0 to 10), interpolated along the member.  Depths compare
// within 0.0001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte cantovar_VERSION |
//     double canto_inicial | double canto_final
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdio>
#include "plat_base.h"

#define cantovar_VERSION 0

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct alma_variable_t {
    double canto_inicial;
    double canto_final;
} alma_variable_t;

alma_variable_t *cantovar_crea(double canto_inicial, double canto_final);
BOOL cantovar_integridad(const alma_variable_t *alma_variable);
void cantovar_libera(alma_variable_t *alma_variable);   // NULL allowed
BOOL cantovar_iguales(const alma_variable_t *alma1, const alma_variable_t *alma2);
alma_variable_t *cantovar_copia(const alma_variable_t *alma_variable);
void cantovar_graba(const alma_variable_t *alma_variable, FILE *fichero);
alma_variable_t *cantovar_lee(FILE *fichero);

// Web depth at posicion of a variable-depth I member (type 26, simple).
double cantovar_canto_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion);
BOOL cantovar_constante(const alma_variable_t *alma_variable);   // |start - end| <= 0.0001
