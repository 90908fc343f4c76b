// dgalveop.h - the dialog of one hollow-core type (dialog 2007): its key,
// description, geometry, weight, bearings, materials and the table of its
// plate types with their bending per metre of floor, and the entries to the
// bending tables per rib and of the floor (dgflexal).
//
// The dialog works on a deep copy of the type and of its key; acceptance
// copies the type back into the caller's record, gives the manufacturer's
// entry at the given position the type's description (except for a copy)
// and, for a new type or a copy, replaces the caller's key.  Cancelling
// frees the copies.
//
// Plate-types list (item 35): column 0 the reference, columns 1 to 9 the
// block per metre of floor in the columns of dgflexal.h.  Rows are sorted by
// ultimate moment, ascending, rows below 1e-5 last.  While the type's
// per-rib values are derived (independientes off), a stored value also sets
// the per-rib positive value to value x plate width / 1000.
//
// The section picture (item 50, detforj) shows the type's depth, topping
// and piece width, and follows their edits.
//
// Departures, one line each:
//   - a work file of the information box that cannot be written is reported
//     and no box is shown as if it were complete.
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "alvfab.h"
#include "array.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define DGALVEOP_DIALOGO 2007
#define DGALVEOP_INFO_TMP "\\usr\\VELK\\BRALDEN\\alveo.tmp"
#define DGALVEOP_INFO_TXT "\\usr\\VELK\\BRALDEN\\infoalv.txt"
#define DGALVEOP_CATALOGO_INFO "/usr/VELK/BRALDEN/ALVEO"

enum { DGALVEOP_NUEVO = 0, DGALVEOP_COPIAR = 1, DGALVEOP_EDITAR = 2, DGALVEOP_VISUALIZAR = 3 };

// Edits *alveoplaca (key *clave, a string the caller owns and this replaces
// for a new type or a copy) of fabricante, one of array_fabricantes;
// posicion (may be NULL) is the type's entry in the manufacturer's list.
// Non-zero when accepted.
int16_t dgalveop_edita(alveoplaca_t *alveoplaca, char **clave, fabricante_t *fabricante,
                       const array_t *array_fabricantes, int16_t tipo_operacion, const uint32_t *posicion);

// The dialog's parts, for the run above and for the tests.
qdlog dgalveop_prepara(alveoplaca_t *alveoplaca, char **clave, fabricante_t *fabricante,
                       const array_t *array_fabricantes, int16_t tipo_operacion, const uint32_t *posicion);
int16_t dgalveop_item(qdlog dlg, qitem it, qevt evt);
const char *dgalveop_celda(int16_t lin, int16_t col);
void dgalveop_edita_celda(int16_t lin, int16_t col, const char *texto);
void dgalveop_celda_actual(int16_t *lin, int16_t *col);
void dgalveop_pon_celda_actual(int16_t lin, int16_t col);
int16_t dgalveop_fin(qdlog dlg, int16_t resultado);   // the OK check: 0 keeps the dialog open
void dgalveop_termina(qdlog dlg, BOOL aceptado);
alveoplaca_t *dgalveop_copia(void);   // the type being edited
const char *dgalveop_clave(void);
BOOL dgalveop_editable(void);
