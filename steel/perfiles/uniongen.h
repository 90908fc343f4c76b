// uniongen.h - the generic link between the two separated profiles of a
// double steel member: links at the ends only, at a distance derived from
// the single profile, or at a given distance (m, 0.00001 to 100; 0 for the
// other kinds).  Distances compare within 0.0001.  The record is owned by
// its member.
//
// Block (binary data file): bool present | byte uniongen_VERSION |
//     u16 tipo | double distancia_entre_enlaces
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "descperf.h"
#include "plat_base.h"

#define uniongen_VERSION 0

#define UNIONGEN_SOLO_EXTREMOS 0
#define UNIONGEN_AUTOMATICA 1
#define UNIONGEN_DISTANCIA_DADA 2

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct uniongen_t {
    uint16_t tipo;
    double distancia_entre_enlaces;
} uniongen_t;

uniongen_t *uniongen_crea(uint16_t tipo, double distancia_entre_enlaces);
void uniongen_libera(uniongen_t *uniongen);   // NULL allowed
BOOL uniongen_iguales(const uniongen_t *uniongen1, const uniongen_t *uniongen2);
uniongen_t *uniongen_copia(const uniongen_t *uniongen);
void uniongen_graba(const uniongen_t *uniongen, FILE *fichero);
uniongen_t *uniongen_lee(FILE *fichero);

// 50 x the single profile's radius of gyration about z, in whole centimetres down.
double uniongen_distancia_maxima(const descr_perfil_t *perfil, const array_t *series_perfiles);
// The distance between links of the member's generic link, by its kind.
double uniongen_distancia_enlaces(const miembro_metalico_t *pieza, const array_t *series_perfiles,
                                  double longitud_pieza);
