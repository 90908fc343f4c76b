// dlgcampo.h - the texts of the title-block fields of a plan-type list
// (ENTORNO dialog 352): list 0 the fields (column 0 the first 15 characters
// of the field's name, column 1 its text, edited), item 4 the current
// field's whole name inside the frame 3.  The dialog edits a copy of the
// pairs; the list gets them only when the user accepts.
//
// Departures on purpose:
// - One dialog at a time: a second one while one runs is refused (-1).
#pragma once

#include <cstdint>

#include "dialogos.h"

struct tipo_plano_t;

enum { DLGCAMPO_DIALOGO = 352, DLGCAMPO_LISTA = 0, DLGCAMPO_MARCO = 3, DLGCAMPO_NOMBRE = 4 };

// 1 accepted (the list's texts replaced), 0 cancelled, -1 when the dialog
// cannot be built or the list has no fields.
int16_t dlgcampo_edita_campos(struct tipo_plano_t *tipopl);

// For tests: a cell's text and a cell typed.
const char *dlgcampo_texto_celda(int16_t lin, int16_t col);
void dlgcampo_cambia_celda(int16_t lin, int16_t col, const char *texto);
int16_t dlgcampo_func_item(qdlog q, qitem it, qevt ev);
