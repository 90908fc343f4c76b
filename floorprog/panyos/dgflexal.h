// dgflexal.h - the bending tables of a hollow-core type besides its table per
// metre of floor: the positive and the negative bending per rib of every
// plate type (dialogs 2008 and 2009) and the negative bending of the floor
// for each arrangement of top bars over the supports (dialog 2010).
//
// Both dialogs work on deep copies of the caller's rows; acceptance replaces
// the caller's array by the copy (the old rows are freed), cancelling frees
// the copy.  The module keeps the record of the dialog that is open (one of
// each kind at a time) and shares with the type dialog (dgalveop) the
// columns of a bending block:
//
//   column  field of flexion_positiva_o_negativa_t   unit kind   title
//   1       momento_ultimo_mKp                        65          1617
//   2       momento_fisuracion_mKp                    65          1618
//   3       rigidez_total_m2Mp                        66          1619
//   4       rigidez_fisurada_m2Mp                     66          1620
//   5..7    momento_servicio_mKp[0..2]                65          1621 1623 1624
//   8, 9    cortante_ultimo_Kp[0..1]                  64          1622
//
// Rows of the floor table are kept sorted by steel area per metre, rows of
// spacing 0 last; two rows of non-zero spacing whose areas differ by at most
// 1e-6 are duplicates, and a change that would make duplicates is refused.
//
// Departure, one line: the diameter drop-downs of the floor table are
// pop-up items opened over the cell; their entry is taken when the pop-up's
// selection changes.
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "array.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define DGFLEXAL_POSITIVA 1
#define DGFLEXAL_NEGATIVA 0
#define DGFLEXAL_DIALOGO_POSITIVA 2008
#define DGFLEXAL_DIALOGO_NEGATIVA 2009
#define DGFLEXAL_DIALOGO_FORJADO 2010
#define DGFLEXAL_SIN_DIAMETRO 0xFFFF

/* ---------------------------------------------------------------- the columns of a bending block */

double *dgflexal_campo(flexion_positiva_o_negativa_t *f, int16_t col);   // col 1..9, else NULL
uint16_t dgflexal_tipo_unidad(int16_t col);
// The column's title: its message and unit text put into formato ("%s (%s / m)").
void dgflexal_titulo(int16_t col, const char *formato, char *titulo, size_t tam);
// Check of a number typed (in the displayed unit) into column col of the
// block: 0 accepted, 1634 out of range, 1635 out of order with a neighbour.
uint16_t dgflexal_comprueba_valor(const flexion_positiva_o_negativa_t *f, int16_t col, double mostrado);
// The part of a column title after its first '#' (all of it without one).
const char *dgflexal_titulo_corto(const char *titulo);

/* ---------------------------------------------------------------- tables */

// Whether some row's block is incomplete: positive (modo 1) any of its nine
// values 0; negative (modo 0) one value above 1e-5 and another 0.
BOOL dgflexal_nervio_incompleto(const array_t *tipos_placas, int16_t modo);
// Whether some floor row has its spacing or one of its seven values 0.
BOOL dgflexal_forjado_incompleto(const array_t *flexiones_negativas);
// Steel area per metre of a floor row (cm2/m); the largest double for spacing 0.
double dgflexal_area_acero(const flexion_negativa_t *f, uint16_t indice_acero);
void dgflexal_ordena_forjado(array_t *flexiones_negativas, uint16_t indice_acero);
BOOL dgflexal_hay_duplicados(const array_t *flexiones_negativas, uint16_t indice_acero);

/* ---------------------------------------------------------------- the dialogs */

// Per-rib table of the plate types (modo DGFLEXAL_POSITIVA or _NEGATIVA);
// independientes may be NULL.  1 accepted, 0 cancelled.
int16_t dgflexal_nervio(array_t **tipos_placas, BOOL editable, int16_t modo, BOOL *independientes);
// Negative bending of the floor; 1 accepted, 0 cancelled.
int16_t dgflexal_negativa_forjado(array_t **flexiones_negativas, uint16_t indice_acero, BOOL editable);

// The dialogs' parts, for the runs above and for the tests.
qdlog dgflexal_prepara_nervio(array_t **tipos_placas, BOOL editable, int16_t modo, BOOL *independientes);
qdlog dgflexal_prepara_forjado(array_t **flexiones_negativas, uint16_t indice_acero, BOOL editable);
const char *dgflexal_celda(int16_t lin, int16_t col);       // of the dialog open (floor first)
void dgflexal_edita_celda(int16_t lin, int16_t col, const char *texto);
void dgflexal_doble_clic(int16_t lin, int16_t col);
// The entry chosen in the diameter pop-up of column col (0 or 1) for row lin;
// the entry after the last diameter is none.
void dgflexal_elige_diametro(int16_t lin, int16_t col, int16_t entrada);
int16_t dgflexal_item(qdlog dlg, qitem it, qevt evt);
int16_t dgflexal_fin(qdlog dlg, int16_t resultado);   // the OK check: 0 keeps the dialog open
void dgflexal_termina(qdlog dlg, BOOL aceptado);
// The current cell of the open dialog's list, and setting it.
void dgflexal_celda_actual(int16_t *lin, int16_t *col);
void dgflexal_pon_celda_actual(int16_t lin, int16_t col);
const array_t *dgflexal_filas(void);   // the rows being edited (floor dialog, else per rib)
BOOL dgflexal_independientes(void);
