// pilares.h - what the job uses of the column design subsystem: the
// calculation data and design results a column keeps per span, and the
// column checks the job runs.
//
// Records (owned by the column record of the job, pilar_t in obra.h):
//   calc_pilar_t: the calculation data of a column (calc of pilar_t: three
//     values, a fourth f64 and one entry per span of tramos_gpi) or of a
//     storey (calc of planta_pilar_t: only the entries, one per span of
//     the storey; the other fields stay 0);
//   result_pilar_t: the design result of a column (result of pilar_t: the
//     start result arranque, a value, one span result per span of
//     tramos_gpi and the base-plate result of a steel column) or of a
//     storey (only the span results);
//   tramo_result_t: the result of one span: the section kind tipoPil
//     (DESCPIEZ_HORMIGON_RECTANGULAR, DESCPIEZ_HORMIGON_CIRCULAR or DESCPIEZ_METALICA of
//     piezas.h), two flags and the reinforcement of that kind: rr for a
//     rectangle, rc for a circle, rm (a profile) for steel.  A span result
//     marked insuficiente holds no reinforcement at all.
// The values of the calculation data, the flags and the laps of the bar
// groups belong to the column design; the job stores and restores them
// unchanged.
//
//   result_pilar_t ── arranque ── rr | rc | rm
//                  ├─ tramo[numTramos] ── rr ── disp_cercos (ties, tablas.h)
//                  │                   ├─ rc ── disp_cercos
//                  │                   └─ rm ── perfil (piezas.h)
//                  └─ res_placa_anclaje (placas.h, steel columns only)
//
// Rules: arrays are allocated to exactly their count and NULL when it is 0
// (the holder itself exists even for 0 spans); a rectangular section has 4
// corner bars and an even number of bars on each face, a circular one at
// least 6 bars, a tie group at least one tie.  The frees below free
// everything a record holds.
//
// chkpilar_tramos_correctos walks the job's spans and is defined with the
// job (job/chkpilar.cpp); the marks of repeated and blank references are
// the column operations' (oppilar.h), reached through the table of the
// column-entry mode's services (entpil.h).  pret_ant_lee is in pret_ant.h.
#pragma once

#include <cstdint>

#include "array.h"
#include "placas.h"
#include "plat_base.h"
#include "tablas.h"

struct obra_t;
typedef struct descr_perfil_t descr_perfil_t;

// --- the records ---
typedef struct {
    BYTE numBarras;
    BYTE indDiam;          // only when numBarras is not 0
    double solape;         // lap length (m) into the span above; -1 not computed, 0 continuing
} grupo_barras_t;

typedef struct {
    BYTE numEstribos;      // at least 1
    BYTE indDiam;
    double separacion;
} grupo_estribos_t;

// How the bars of one face carry on into the column above.
typedef struct {
    BYTE numBarrasPasan;
    BYTE numBarrasAdic;
} transicion_cara_t;

typedef struct {
    grupo_barras_t esq;    // 4 corner bars
    grupo_barras_t caraX;  // even count
    grupo_barras_t caraY;  // even count
    BOOL armadura_transicion;
    transicion_cara_t transCaraXSup, transCaraXInf, transCaraYIzq, transCaraYDer;
    grupo_estribos_t estrR;
    disp_cercos_t *disp_cercos;   // for esq + caraX + caraY bars
} armado_rect_t;

typedef struct {
    grupo_barras_t barras; // at least 6
    grupo_estribos_t estrC;
    BYTE numCercosTodaSeccion;
    disp_cercos_t *disp_cercos;   // for the bars of barras
} armado_circ_t;

typedef struct {
    descr_perfil_t *perfil;      // NULL for the start result of a steel column
} armado_metal_t;

typedef struct tramo_result_t {
    int32_t tipoPil;       // DESCPIEZ_HORMIGON_RECTANGULAR, DESCPIEZ_HORMIGON_CIRCULAR, DESCPIEZ_METALICA
    BOOL insuficiente;     // first flag: no reinforcement kept
    BOOL continua;         // the bars run on into the span above without a lap
    armado_rect_t rr;      // by tipoPil, only one of the three is used
    armado_circ_t rc;
    armado_metal_t rm;
} tramo_result_t;

// The calculation values of one span.
typedef struct {
    uint32_t nudo, parte;
    uint16_t numPuntosEsf;   // force points, equally spaced from the bottom (0) to the top
    int32_t posEsfuerzos;    // record base in the EHP file, in blocks of six values a hypothesis
    int32_t posEnvolventes;  // byte offset of the span's worst-case sets in the EPP file
} calc_tramo_t;

typedef struct calc_pilar_t {
    uint32_t entero_1, entero_2;   // of the column only
    int32_t posArranques;          // byte offset of the start's worst-case set in the EPP file
    double modulo_balasto_base;    // subgrade modulus under the base; -1.0 in files that did not keep it
    uint16_t numTramos;
    calc_tramo_t *tramo;
} calc_pilar_t;

typedef struct result_pilar_t {
    tramo_result_t arranque;       // of the column only
    double valor_resultado;        // 0.5 once the design has finished the column
    uint16_t numTramos;
    tramo_result_t *tramo;
    resancl_t *res_placa_anclaje;  // steel columns only, may be NULL
} result_pilar_t;

// --- creation and release ---
calc_pilar_t *pilcalc_crea(uint16_t numTramos);   // zero-filled entries
void pilcalc_libera(calc_pilar_t *calc);
result_pilar_t *pires_crea(uint16_t numTramos);   // zero-filled span results
// Frees the reinforcement or the profile of a span result (none when it is
// insuficiente) and clears them; an unknown kind is an internal error.
void pires_libera_armado(tramo_result_t *tramo, array_t *series_perfiles);
// Frees a column's result: the start result by its kind (a concrete start
// requires no plate data; a steel one holds no profile and frees the plate
// result with the column's plate data placa), then every span result.
void pires_libera(result_pilar_t *result, const datancl_t *placa, array_t *series_perfiles);
// Frees a storey's result: its span results only.
void pires_libera_planta(result_pilar_t *result, array_t *series_perfiles);

// Default transition of a rectangular span result: no transition bars,
// each face passing half its (even) bar count, none added.
void pires_transicion_defecto(tramo_result_t *tramo);

// --- checks of the job's columns ---
// CIERTO when a span is short: a span of a column shorter than 0.05 m from
// its bottom to its top level (the first one found shown in an error box,
// ENTPIL2 #1732#).
BOOL chkpilar_tramos_correctos(const struct obra_t *obra);

