// cuanmin.h - the dialogs of the coefficients with which one-way floors are
// reinforced: the job's five minimum top reinforcement quantities (dialog
// 225), the hollow-core floors' quantity (dialog 2015) and one set of the
// usual-floor length coefficients (dialog 230).
//
// Each dialog edits the values given and compares what is accepted with
// the stored copy: a value that differs sets *cambios to 1 (never cleared
// here).  Quantities are fractions 0..1; a typed value below 0 becomes 0 and
// one above 1 becomes 1, and the item is written again in its format.
//
// Dialog 225: 0 accept, 1 cancel, 2 to 6 the quantities ("%.2f" in 4
// characters for 2, 4 and 6, "%.3f" in 5 for 3 and 5).
// Dialog 2015: 0 accept, 1 cancel, 2 the quantity ("%.2f").
// Dialog 230: 0 accept, 1 cancel, 2 to 9 the coefficients ("%.2f" in 4
// characters; 2 takes any value, 3 to 9 are clamped to 0..1): 2 and 3 the
// two leading ones, 4 the exterior span's interior length [0], 5 its [1]
// and [2], 6 and 7 the interior span's [0] and [1] (with [2]), 8 the
// cantilever's [1], 9 the last one; items 10, 11 and 12 repeat 6, 7 and 5.
//
// Dialog 230 draws the spans its coefficients speak of from the STRING
// record 1002 (FORUSUAL_FIGURA).
//
// Departure: a typed text is read from its first 15 characters only.
#pragma once

#include <cstdint>

#include "opcpanyo.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define CUANMIN_DIALOGO 225
#define CUANMIN_DIALOGO_ALVEOPLACA 2015
#define FORUSUAL_DIALOGO 230
#define FORUSUAL_FIGURA 1002

// The dialog result (1 accepted, 0 cancelled).
int16_t cuanmin_dialogo(double cuantias[5], const double guardadas[5], int16_t *cambios);
int16_t cuanmin_dialogo_alveoplaca(double *valor, const double *guardado, int16_t *cambios);
// primero selects the title of the first set (text 366) or the second (1738).
int16_t forusual_dialogo(coefs_armados_forjados_t *coefs, const coefs_armados_forjados_t *guardados,
                         int16_t *cambios, BOOL primero);

// The dialogs' parts, for the runs above and for the tests.
qdlog cuanmin_crea_dialogo(const double cuantias[5]);
int16_t cuanmin_item(qdlog dlg, qitem it, qevt evt);
void cuanmin_toma(qdlog dlg, double cuantias[5], const double guardadas[5], int16_t *cambios);
qdlog cuanmin_crea_dialogo_alveoplaca(double valor);
void cuanmin_toma_alveoplaca(qdlog dlg, double *valor, const double *guardado, int16_t *cambios);
qdlog forusual_crea_dialogo(const coefs_armados_forjados_t *coefs, BOOL primero);
// Items above 2 limited to 0..1, shown "%.2f" in 4 characters; 5, 6, 7 copied to 12, 10, 11.
int16_t forusual_regla_item(qdlog dlg, qitem it, qevt evt);
// The spans the coefficients speak of (record 1002), the dialog's drawing.
void forusual_dibuja_cadenas(qdlog dlg);
void forusual_toma(qdlog dlg, coefs_armados_forjados_t *coefs, const coefs_armados_forjados_t *guardados,
                   int16_t *cambios);
