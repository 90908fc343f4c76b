// dgtabaco.h - the editor of the job's drop-panel tables (top and bottom
// bars, kinds 5 and 6): dialog 4137 of the column-entry resources, one list
// LI_ABACOS of lines (number, bar count, diameter, depths in cm), buttons 8
// to 10 add, delete and copy a line, 11 the diameters button, 12 the
// diameter pop-up; items 2 to 6 the selection group (dgtcomun.h).  The
// table is not sorted on opening.
//
// Module state: m_modificada, m_indTablas, m_numTablas (and the job's
// results, the kind and the code of dgtlista.h).  Texts (ENTPIL2): 371 369
// 370 791 792 794 1058.
//
// Mended here: a count is one byte: a negative count or one above 255 is
// refused like other bad input (the old value shown again), never wrapped.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTABACO_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTABACO_DIALOGO 4137
#define LI_ABACOS 7

int16_t dgtabaco_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo);

// Its parts, for the tests while the dialog runs.
const char *dgtabaco_celda(int16_t lin, int16_t col);
void dgtabaco_cambia_celda(int16_t lin, int16_t col, const char *texto);
int16_t dgtabaco_item(qdlog dlg, qitem item, qevt evt);
BOOL dgtabaco_valida(void);
