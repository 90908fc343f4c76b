// separvar.h - the variable separation of a double steel member: the clear
// distance between its two profiles at the start and at the end (m, each 0
// to 10).  Separations compare within 0.00001.  The record is owned by its
// member.  separvar_interpola is also the interpolation of the variable
// web depth.
//
// Block (binary data file): bool present | byte separvar_VERSION |
//     double separacion_inicial | double separacion_final
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

#define separvar_VERSION 0

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct separacion_t {
    double separacion_inicial;
    double separacion_final;
} separacion_t;

separacion_t *separvar_crea(double separacion_inicial, double separacion_final);
BOOL separvar_integridad(const separacion_t *separacion);
void separvar_libera(separacion_t *separacion);   // NULL allowed
BOOL separvar_iguales(const separacion_t *separacion1, const separacion_t *separacion2);
separacion_t *separvar_copia(const separacion_t *separacion);
void separvar_graba(const separacion_t *separacion, FILE *fichero);
separacion_t *separvar_lee(FILE *fichero);

// Linear value at posicion between valor_inicial (x = 0) and valor_final (x = L).
double separvar_interpola(double valor_inicial, double valor_final, double longitud_pieza, double posicion);
double separvar_separacion_en_posicion(const miembro_metalico_t *pieza, double longitud_pieza, double posicion);
double separvar_separacion_maxima(const miembro_metalico_t *pieza);
BOOL separvar_constante(const separacion_t *separacion);   // |start - end| <= 0.0001
// A rolled-channel box closed by flange plates (profile 7, member type 4).
BOOL separvar_cajon_canal_con_platabanda(uint16_t tipo_perfil, uint16_t tipo_pieza);
// FALSO only for that box with both separations (about) zero.
BOOL separvar_admisible(uint16_t tipo_perfil, uint16_t tipo_pieza, const separacion_t *separacion);
