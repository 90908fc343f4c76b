// cuadtipo.h - the column schedule: the columns of the job grouped into
// types, each with a model column, and the compliance flag of every column.
//
// Two columns are of one type when they stand on the same floors with the
// same pieces (a steel profile's turn does not count) and carry the same
// reinforcement in every span and at their start (steel: the same base
// plate).  The comparison is always against a type's model.
//
// Records (cuadro_pilares_t, built by the reinforcement dialog when it opens
// and freed when it closes, never stored; columns are named by their index
// in obra->pilar[], which does not change while a schedule exists):
//
//   cuadro ── tipoPilar[numTiposPilares] ── indPilarTipo (the model)
//                                        ├─ indPilar[numPilaresTipo]
//                                        └─ cumpleArmado[numPilaresTipo]
//
// Rules between operations: every column is in exactly one type; the model
// is at position 0; no type is empty (its last column leaving removes it and
// moves the later types down one index); types keep their creation order and
// the columns of a type the order they were added in.  Arrays keep a
// capacity beyond their count, so that adding or removing one column does
// not reallocate them every time; contents and order are as if they were
// reallocated to their count.  Building the schedule compares a column
// only with the models whose exact fields (floors, piece kinds, bar and tie
// counts and diameters, continuity) are the column's, in type order, which
// finds the type a scan of every model finds.
//
// The compliance check and the redesign of a column are the column
// design's (cuadpil.h), run with the forces files of cuadtipo_calculo_t (no
// files: not compliant, not redesigned).  The comparison and copy of
// base-plate data and results belong to the base-plate module, not in the
// suite yet: they are reached through the slots of cuadtipo_servicios_t,
// and empty plate slots make two steel starts equal only when neither has
// plate data nor plate results.  The table starts with the design in its
// check slots; registering NULL puts it back.

// As first drawn, the geometry comparison cleared the turn flag of each steel
// piece, compared and set it back, so that a failed check between the two
// left a profile turned; here the pieces are compared without touching them
// (kind, then the member for steel pieces, the dimensions otherwise).
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "pilares.h"
#include "placas.h"
#include "plat_base.h"

typedef struct coefs_comb_t coefs_comb_t;

typedef struct {
    uint16_t indPilarTipo;     // the model column
    uint16_t numPilaresTipo;   // at least 1
    uint16_t *indPilar;        // numPilaresTipo column indices, the model first
    int16_t *cumpleArmado;     // CIERTO / FALSO, parallel to indPilar
    uint16_t capPilaresTipo;   // room of the two arrays
} tipo_pilar_t;

typedef struct {
    uint16_t numTiposPilares;
    tipo_pilar_t *tipoPilar;   // NULL exactly when numTiposPilares is 0
    uint16_t capTiposPilares;
} cuadro_pilares_t;

// The forces files and combination coefficients of the reinforcement
// dialog, handed unchanged to the compliance check.
typedef struct {
    FILE *fEsf;
    FILE *fEnv;
    coefs_comb_t *coefsHorm;
    coefs_comb_t *coefsAceroConf;
    coefs_comb_t *coefsAceroLam;
} cuadtipo_calculo_t;

// What the schedule and the type copies call of other modules.
typedef struct {
    // CIERTO when every span and the start of the column comply.
    BOOL (*comprueba_pilar)(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar);
    // Designs the column again; CIERTO when no span is insuficiente after.
    BOOL (*redimensiona_pilar)(obra_t *obra, const cuadtipo_calculo_t *calculo, pilar_t *pilar);
    BOOL (*datancl_iguales)(const datancl_t *a, const datancl_t *b);
    BOOL (*resancl_iguales)(const resancl_t *a, const resancl_t *b);
    // A copy of base-plate results (the data are copied by datancl_copia).
    resancl_t *(*resancl_copia)(const datancl_t *datos, const resancl_t *r);
} cuadtipo_servicios_t;

// Copies the table (NULL: the design's check and redesign, no plate slots).
void cuadtipo_registra_servicios(const cuadtipo_servicios_t *servicios);
const cuadtipo_servicios_t *cuadtipo_servicios(void);

// ---- building and freeing
void cuadpil_crea(obra_t *obra, const cuadtipo_calculo_t *calculo, cuadro_pilares_t *cuadro);
void cuadpil_libera(cuadro_pilares_t *cuadro);

// ---- looking up
uint16_t cuadpil_tipo_de_pilar(const cuadro_pilares_t *cuadro, uint16_t idPilar);   // USHRT_MAX: none
tipo_pilar_t *cuadpil_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar);
BOOL cuadpil_es_pilar_tipo(const cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar);
void cuadpil_pon_cumple(cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple);

// ---- changing
void cuadpil_anyade_pilar(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idPilar, BOOL cumple);
void cuadpil_quita_pilar(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar);
void cuadpil_recoloca_pilar(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar, BOOL cumple);
void cuadpil_pon_pilar_tipo(tipo_pilar_t *tipoPilar, uint16_t posNewPilar);
uint16_t cuadpil_une_tipo(obra_t *obra, cuadro_pilares_t *cuadro, uint16_t idTipoPilar);
// Appends a column to a type with its flag (the caller knows it equals the
// model).
void cuadtipo_anyade_a_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t idPilar, BOOL cumple);

// ---- the two equality rules
BOOL cuadpil_misma_geometria(const pilar_t *pilar1, const pilar_t *pilar2);
BOOL cuadpil_mismo_armado(const pilar_t *pilar1, const pilar_t *pilar2);
// The record rule on two span (or start) records.
BOOL cuadtipo_mismo_armado_tramo(const tramo_result_t *a, const tramo_result_t *b);

// CIERTO when the record of any span of the column is insuficiente (the
// start is not looked at).
BOOL cuadtipo_pilar_insuficiente(const pilar_t *pilar);
