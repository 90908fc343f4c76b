// plataban.h - flange plates that close a box of two channels: their
// thickness (m, 0.0001 to 1, and at most 0.4 x the profile's depth).
// Thicknesses compare within 0.0001.  The record is owned by its member.
//
// Block (binary data file): bool present | byte plataban_VERSION | double espesor
// Departure: a block of another version or with values out of the record's
// rules was an assertion, then read on; here it is the file's read error.
#pragma once

#include <cstdint>
#include <cstdio>
#include "array.h"
#include "descperf.h"
#include "plat_base.h"

#define plataban_VERSION 0

typedef struct miembro_metalico_t miembro_metalico_t;

typedef struct platabanda_t {
    double espesor;
} platabanda_t;

platabanda_t *plataban_crea(double espesor);
BOOL plataban_integridad(const platabanda_t *platabanda);
void plataban_libera(platabanda_t *platabanda);   // NULL allowed
BOOL plataban_iguales(const platabanda_t *platabanda1, const platabanda_t *platabanda2);
platabanda_t *plataban_copia(const platabanda_t *platabanda);
void plataban_graba(const platabanda_t *platabanda, FILE *fichero);
platabanda_t *plataban_lee(FILE *fichero);

// espesor <= 0.4 x the depth (datum kind 0) of the profile's real data.
BOOL plataban_espesor_admisible_datos(const array_t *datos_perfil, uint16_t tipo_perfil, double espesor);
BOOL plataban_espesor_admisible(const array_t *datos_perfil, uint16_t tipo_perfil,
                                const platabanda_t *platabanda);   // NULL passes
// The test on the profile of a description; when it fails, the warning
// (PIEZAMET text 50).
BOOL plataban_verifica_espesor(const descr_perfil_t *perfil, const array_t *series_perfiles, double espesor);
double plataban_espesor(const miembro_metalico_t *pieza);   // channel box with flange plates
