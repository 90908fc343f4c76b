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
//
// As built, the build checks no column: a flag is worked out when first
// read (the reinforcement dialog's current column and type list, the
// schedule dialog's marks, the closing scan of columns that do not comply)
// and remembered; the operations that change a column's records work out
// its pending flag first and then set it as before.  So every flag read is
// the verdict a check at build time gave, on the same records, and opening
// the dialog on a large job does not check every column first.  Since the
// check brings a failing span's ties and laps to the design's, the build
// groups the columns on their records as stored (the same types as before
// on a job whose records are the design's), and a column nobody reads or
// changes is left as stored.  Readers go through cuadtipo_cumple or
// cuadpil_cumple_pilar, never the array.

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

// The forces files and combination coefficients of the reinforcement
// dialog, handed unchanged to the compliance check.
typedef struct {
    FILE *fEsf;
    FILE *fEnv;
    coefs_comb_t *coefsHorm;
    coefs_comb_t *coefsAceroConf;
    coefs_comb_t *coefsAceroLam;
} cuadtipo_calculo_t;

typedef struct {
    uint16_t indPilarTipo;     // the model column
    uint16_t numPilaresTipo;   // at least 1
    uint16_t *indPilar;        // numPilaresTipo column indices, the model first
    int16_t *cumpleArmado;     // CIERTO / FALSO / CUADTIPO_SIN_COMPROBAR, parallel to indPilar
    uint16_t capPilaresTipo;   // room of the two arrays
} tipo_pilar_t;

// A compliance flag not worked out yet: the check runs when the flag is
// first read (cuadtipo_cumple, cuadpil_cumple_pilar).
#define CUADTIPO_SIN_COMPROBAR ((int16_t)-1)

typedef struct {
    uint16_t numTiposPilares;
    tipo_pilar_t *tipoPilar;   // NULL exactly when numTiposPilares is 0
    uint16_t capTiposPilares;
    // What a flag still to work out is checked with: the job and a copy of
    // the forces files' record (the files stay the caller's, open while the
    // schedule lives).
    obra_t *obra;
    cuadtipo_calculo_t calculo;
    BOOL conCalculo;
} cuadro_pilares_t;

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
// The compliance flag of the column at position pos of a type, or of column
// idPilar (FALSO when no type holds it), checked now when it is still to
// work out and remembered.
BOOL cuadtipo_cumple(cuadro_pilares_t *cuadro, uint16_t idTipoPilar, uint16_t pos);
BOOL cuadpil_cumple_pilar(cuadro_pilares_t *cuadro, uint16_t idPilar);
// Every flag of a type still to work out checked now: called before the
// records of the type's columns are changed, so that each flag is what the
// check gives on the records the build saw.
void cuadtipo_resuelve_tipo(cuadro_pilares_t *cuadro, uint16_t idTipoPilar);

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
