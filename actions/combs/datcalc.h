// datcalc.h - the job's calculation data: its real hypotheses per nature
// with the solver (front) hypothesis and coefficient of each, the dynamic
// seismic directions and modes, the modal participation delivered by the
// solver, the combination group chosen for five combination types and the
// global-stability record (estab.h); the building operations that rebuild
// it from the job's actions, the queries between the real, static, dynamic
// and front numberings, and its block of the job file.
//
// The job owns one record (obra->datosCalc) and frees it with
// datcalc_libera; the record owns indiceH, coefH (S entries each), the
// participation record (present exactly when coefParticipacion_calculados)
// and the stability record.
//
// Natures 1..5: 1 and 2 gravity, 3 horizontal (wind), 4 seismic, 5 gravity.
// Static hypotheses are stored nature by nature (numTipos[k] of nature
// k + 1).  Real order, the index combinations address (S + D entries):
//   D = 0:  static 0 .. S-1
//   D > 0:  natures 1..3 (A of them) | D dynamic | nature 5   (numTipos[3] 0)
// Front order: static 0 .. F-1, then F + m for mode m.
//
// Block of the job file, version 57 (u16 counts, doubles, boolean bytes;
// "since n" means from block version n, before it the default):
//   u16 version (read from job version 56 or with no job version; else the
//       job's)
//   u16 F (> 0) | u16 numModos (since 12) | u16 S (>= F)
//   | u16 D (12 <= v < 46) or u16 directions, u16 per direction (since 46)
//   | 5 x u16 numTipos | S x (u16 indiceH, double coefH)
//   | bool coefParticipacion_calculados (since 12)
//   | participation: D x numModos x (redDuct, redDesplaz, aceleracionModo,
//       coefModo), then numModos x (periodo, Lx, Ly, Lgz, Mx, My and m + 1
//       correlations)   [older blocks: see datcalc.cpp]
//   | 4 x u16 groups (desplazam, hormigon, acero_con, acero_lam)
//   | u16 grupoCmbCimentacT (since 38) | u16 conHipotesisSismo
//   | the stability block (estab.h), since 3.
//
// Mended faults (what the reader did, what it does, why):
// - Counts, indices and flags were taken as read: F > 0, S >= F, numTipos
//   summing to S, indiceH below F, D within 40 and modes within 30, the
//   stability indices distinct and below F are checked, and a damaged or
//   newer block refuses the job file with the read error naming the block.
// - The stability block was expected from block version 2, where no
//   stability reader reads one (they start at 3), so every job of version 2
//   was refused: as the job file's layout gives it, the block is read from
//   3 on, and a version-2 block ends at conHipotesisSismo.
// - Old participation data was recomputed with 0 as period of largest mass,
//   which NCh433 refuses: the period of the mode with the largest
//   participation factor in the hypothesis' direction is passed.
#pragma once

#include <cstdint>
#include <cstdio>

#include "estab.h"
#include "plat_base.h"

#define VERSION_ACTUAL_DATOS_CALC 57
#define DATCALC_MAX_DINAMICAS 40
#define DATCALC_MAX_MODOS 30

typedef struct datsismo_t datsismo_t;

// Participation data, sized by D and numModos.
typedef struct {
    double redDuct;           // reduction coefficient R
    double redDesplaz;        // displacement reduction
    double aceleracionModo;   // modal acceleration A
    double coefModo;          // modal displacement coefficient
} coefpart_modo_t;

typedef struct {
    coefpart_modo_t *modo;    // numModos entries
} coefpart_hip_t;

typedef struct {
    double periodo, Lx, Ly, Lgz, Mx, My;
    double *coef_simultaneidad_modo;   // m + 1 correlations of mode m with 0..m
} coefpart_datos_modo_t;

typedef struct {
    coefpart_hip_t *hip;                   // D entries
    coefpart_datos_modo_t *datos_modo;     // numModos entries
} coefParticipacion_t;

typedef struct {
    uint16_t numHipotesisFrontEstaticas;   // F
    uint16_t numModos;
    uint16_t numHipotesisRealEstaticas;    // S
    uint16_t numDireccionesDinamicas;      // 0..2
    uint16_t numHipotesisDinamDireccion;   // 0..2
    uint16_t numTipos[5];
    uint16_t *indiceH;
    double *coefH;
    BOOL coefParticipacion_calculados;
    coefParticipacion_t *coefParticipacion;
    uint16_t grupoCmbDesplazam;
    uint16_t grupoCmbHormigon;
    uint16_t grupoCmbAceroCon;
    uint16_t grupoCmbAceroLam;
    uint16_t grupoCmbCimentacT;
    BOOL conHipotesisSismo;
    estab_global_t *estab_global;
} datosCalc_t;

// Snapshot of a rebuild (datcalc_guarda_estado).
typedef struct foto_hipotesis_t foto_hipotesis_t;

// --- life ---
datosCalc_t *datcalc_crea(void);
void datcalc_libera(datosCalc_t *datosCalc);
void obcmb_vacia_datos_calc(datosCalc_t *datosCalc);
void obcmb_libera_coef_participacion(datosCalc_t *datosCalc);
void obcmb_libera_hipotesis(datosCalc_t *datosCalc);
coefParticipacion_t *coefpart_crea(const datosCalc_t *datosCalc);

// --- counts ---
uint16_t obcmb_numHipRealDinamicas(const datosCalc_t *datosCalc);   // D
uint16_t obcmb_numHipFrontTotal(const datosCalc_t *datosCalc);      // F + modes
uint16_t obcmb_numHipRealTotal(const datosCalc_t *datosCalc);       // S + D

// --- building (naturaleza 0..4, the nature minus one) ---
void datcalc_anyade_hipotesis(datosCalc_t *datosCalc, int naturaleza, double coef1, double coef2,
                              BOOL aplicar_estab_global, double factor_desplazamientos);
void datcalc_anyade_direccion_dinamica(datosCalc_t *datosCalc, uint16_t numHipotesisDinamDireccion, uint16_t numModos,
                                       BOOL aplicar_estab_global, double factor_desplazamientos);
void datcalc_anyade_sismo(const datsismo_t *sismo, datosCalc_t *datosCalc);
// Takes the counts and the stability record aside and empties the record.
foto_hipotesis_t *datcalc_guarda_estado(datosCalc_t *datosCalc);
// CIERTO when the rebuilt hypotheses equal the snapshot's (old stability
// results kept); consumes the snapshot.
BOOL datcalc_compara_estado(datosCalc_t *datosCalc, foto_hipotesis_t *foto);

// --- indexing and names ---
void obcmb_hip_est_o_din(const datosCalc_t *datosCalc, uint16_t hipReal, BOOL *esDinamica, uint16_t *indice);
uint16_t obcmb_hip_real(const datosCalc_t *datosCalc, BOOL esDinamica, uint16_t indice);
// Nature 1..5 of real hypothesis hip and, when given, its place in it.
int obcmb_naturaleza_hipotesis(const datosCalc_t *datosCalc, uint16_t hip, uint16_t *indiceEnNaturaleza);
// New string (cad_libera): the display name of real hypothesis hip.
char *obcmb_nombre_hipotesis(const datosCalc_t *datosCalc, uint16_t hip);
double coefpart_participacion(const coefParticipacion_t *coefParticipacion, const datsismo_t *sismo, uint16_t modo,
                              uint16_t hipDinamica);

// --- the job file and the solver's file ---
// version points at the job file's version, or is NULL; sismo is needed
// by blocks older than 46 with dynamic hypotheses and by participation.
datosCalc_t *datcalc_lee(FILE *fichero, const uint16_t *version, const datsismo_t *sismo);
void datcalc_graba(const datosCalc_t *datosCalc, FILE *fichero);
#define COEFPART_FICHERO "/usr/VELK/FRONT/COEFPART.DAT"
// Fills the participation record from COEFPART.DAT; FALSO (record and flag
// as they were) after the message when the file is refused.
BOOL coefpart_lee_fichero(uint16_t numModos, uint16_t numHipRealDinamicas, BOOL *coefParticipacion_calculados,
                          coefParticipacion_t **coefParticipacion);
