// dgtpiel.h - the editor of the job's diameter-only tables: the punching
// tables (kinds 13 and 14, one each in the job) and the skin-bar tables of
// a beam series (kinds 31 and 32).  Dialog 4178 of the column-entry
// resources: items 2 to 6 the selection group (dgtcomun.h), 7 the frame of
// the diameters, 8 + i the check box of diameter i of the table's diameter
// series (boxes 9 on made when the dialog is built).  The marked boxes are
// the table; the last one cannot be unmarked.  Loading an installed table
// builds the dialog again for it; Cancel gives the job its table back as
// it was on opening.
//
// Module state: datosRes, norma, tipo, indSerieViga (USHRT_MAX for 13 and
// 14), m_modificada (0 on opening), m_indTablas, m_numTablas.  Texts
// (ENTPIL2): 370 369 1107 1108 1109.
//
// Mended here: an installed table is read before the job's table is freed,
// so a table that cannot be read leaves the job's table and the dialog as
// they were (freeing first would leave the job's slot empty and rebuild
// the dialog on nothing).
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTPIEL_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTPIEL_DIALOGO 4178
#define DGTPIEL_PRIMERA_CAJA 8

// 1 when the dialog ends with OK, 0 with Cancel.  Kinds 13 and 14 take
// indSerieViga USHRT_MAX, kinds 31 and 32 a series of the job's beam
// series of the kind; anything else is an internal error (0).
int16_t dgtpiel_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo, uint16_t indSerieViga);

// Its parts, for the tests while the dialog runs.
int16_t dgtpiel_item(qdlog dlg, qitem item, qevt evt);
BOOL dgtpiel_modificada(void);
