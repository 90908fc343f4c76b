// dgfabric.h - the data of one hollow-core manufacturer (dialog 2012): its
// folder, its name and seven descriptive lines.
//
// The dialog works on a deep copy of the record; acceptance copies it back
// (every descriptive line still missing becomes an empty text), cancelling
// frees it.  Modes: DGFABRIC_NUEVO (every field as editable says),
// DGFABRIC_COPIA (folder and name always enabled), DGFABRIC_EDITAR (the
// folder hidden).
//
// Items: 3 folder (caption 2), 5 name, 7 9 ... 19 the lines (captions 4 to
// 18).
#pragma once

#include <cstdint>

#include "alveopla.h"
#include "plat_base.h"

typedef struct dialogo_t *qdlog;
typedef struct item_t *qitem;
typedef struct evento_t *qevt;

#define DGFABRIC_DIALOGO 2012
enum { DGFABRIC_NUEVO = 0, DGFABRIC_COPIA = 1, DGFABRIC_EDITAR = 3 };

// 1 accepted (fabricante holds the edited data), else 0.
int16_t dgfabric_datos_fabricante(fabricante_t *fabricante, BOOL editable, int16_t modo);

// The dialog's parts, for the run above and for the tests.
qdlog dgfabric_prepara(fabricante_t *fabricante, BOOL editable, int16_t modo);
int16_t dgfabric_item(qdlog dlg, qitem it, qevt evt);
int16_t dgfabric_fin(qdlog dlg, int16_t resultado);   // the OK check: 0 keeps the dialog open
void dgfabric_termina(qdlog dlg, BOOL aceptado);
