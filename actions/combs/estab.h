// estab.h - the global-stability record of the calculation data: which
// solver hypotheses are gravitational, which horizontal (wind and static
// seismic) and dynamic hypotheses are amplified for second-order effects
// with their displacement factors, which modes are amplified, and, once the
// solver has computed them, the overturning moments and the ratios of each
// gravitational moment to them.
//
// The calculation data owns one record (datosCalc_t.estab_global) and frees
// it with estab_libera; every array is owned by the record and present
// exactly when its count is not 0.  Gravitational indices are distinct;
// horizontal ones are distinct and never gravitational; all are below the
// static solver hypotheses.  M > 0 exactly when Y > 0.
//
// Block inside the calculation-data block of the job file (u16 counts,
// doubles, one boolean byte), version 55:
//   u16 version | u16 G, G x u16 hipGravitatoria
//   | u16 M (from 12)  | M x u16 modo (from 22; before, modes 0..M-1)
//   | u16 H, H x (u16 hipViento, double factor)
//   | u16 Y, Y x double factor (from 12)
//   | bool hay_resultados
//   | with results: for each horizontal i: momentos.viento[i], then
//     relacionMomentos.gravitatoria[g].viento[i] for each g; then for each
//     amplified mode i: momentos.modoAmpl[i] and the G ratios likewise.
//
// Solver file /usr/VELK/FRONT/ESTABGLB.DAT (text; tabs, blanks and commas
// separate, ';' starts a comment):
//   G | G indices | M and M modes | H | H lines "index factor" | Y
//   | Y lines "factor" | con_resultados or sin_resultados
//   | with results: H lines, then M lines "moment ratio_1 .. ratio_G".
//
// Mended faults:
// - The block reader checked nothing but the version, and an assertion read
//   on: every count, index and flag is checked against what the block has
//   given and the bytes left, and a damaged or newer block refuses the job
//   file with the read error naming the block.
// - The solver-file reader left a half-filled record behind an assertion:
//   a failure refuses ESTABGLB.DAT with a message naming it and the line,
//   and answers NULL without building anything.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define VERSION_ACTUAL_ESTAB 55

typedef struct {
    double *viento;     // numHipotesisViento ratios
    double *modoAmpl;   // numModosAmplificar ratios
} estab_relacion_t;

typedef struct {
    estab_relacion_t *gravitatoria;   // one a gravitational hypothesis
} estab_relaciones_t;

typedef struct {
    double *viento;
    double *modoAmpl;
} estab_momentos_t;

typedef struct estab_global_t {
    uint16_t numHipotesisGravitatoria;
    uint16_t numModosAmplificar;
    uint16_t numHipotesisViento;
    uint16_t numHipotesisDinamicas;
    uint16_t *hipGravitatoria;
    uint16_t *hipViento;
    uint16_t *modo;
    double *factorDesplazamientosViento;
    double *factorDesplazamientosDinamicas;
    BOOL hay_resultados;
    estab_relaciones_t relacionMomentos;
    estab_momentos_t momentos;
} estab_global_t;

// --- life ---
estab_global_t *estab_crea(void);
void estab_libera(estab_global_t *estab_global);
// CIERTO when the record exists and has horizontal or dynamic hypotheses.
BOOL estab_hay_ampliacion(const estab_global_t *estab_global);
// Equal in G, H, Y, the indices and the displacement factors (modes and
// results are not compared).
BOOL estab_iguales(const estab_global_t *a, const estab_global_t *b);

// --- registration (by the building operations of the calculation data) ---
void estab_anyade_gravitatoria(estab_global_t *e, uint16_t hipFront);
void estab_anyade_viento(estab_global_t *e, uint16_t hipFront, double factor);

// --- the job file ---
// version points at the calculation-data block's version, or is NULL.
estab_global_t *estab_lee(uint16_t numModos, FILE *fichero, const uint16_t *version);
void estab_graba(const estab_global_t *estab_global, FILE *fichero);

// --- the solver's file ---
#define ESTAB_FICHERO "/usr/VELK/FRONT/ESTABGLB.DAT"
// New record from ESTABGLB.DAT, indices bounded by the static solver
// hypotheses and the modes; NULL (after the message) when it is refused.
estab_global_t *estab_lee_fichero(uint16_t numHipotesisFront, uint16_t numModosFront);
