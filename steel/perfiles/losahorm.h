// losahorm.h - the concrete slab of a composite steel member: width,
// effective width, thickness, distance to the profile and fraction of
// composite action.  Each value is checked with a slack of 1e-4 beyond its
// bounds and compares within 0.00001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte LOSAHORM_VERSION |
//     double ancho | ancho_efectivo | espesor | distancia_al_perfil | fraccion_accion_compuesta
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdio>
#include "plat_base.h"

#define LOSAHORM_VERSION 0

#define losahorm_ANCHO_EFECTIVO_MIN 0.01
#define losahorm_ANCHO_EFECTIVO_MAX 100.0
#define losahorm_ESPESOR_MIN 0.05
#define losahorm_ESPESOR_MAX 1.0
#define losahorm_DISTANCIA_AL_PERFIL_MIN 0.0
#define losahorm_DISTANCIA_AL_PERFIL_MAX 1.0
#define losahorm_FRACCION_ACCION_COMPUESTA_MIN 0.25
#define losahorm_FRACCION_ACCION_COMPUESTA_MAX 1.0

typedef struct losahorm_t {
    double ancho;
    double ancho_efectivo;
    double espesor;
    double distancia_al_perfil;
    double fraccion_accion_compuesta;
} losahorm_t;

losahorm_t *losahorm_crea(double ancho, double ancho_efectivo, double espesor, double distancia_al_perfil,
                          double fraccion_accion_compuesta);
BOOL losahorm_integridad(const losahorm_t *losa);
void losahorm_libera(losahorm_t *losa);   // NULL allowed; no check
BOOL losahorm_iguales(const losahorm_t *losa1, const losahorm_t *losa2);
losahorm_t *losahorm_copia(const losahorm_t *losa);
void losahorm_graba(const losahorm_t *losa, FILE *fichero);
losahorm_t *losahorm_lee(FILE *fichero);
