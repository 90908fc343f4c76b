// dgtuni.h - the editor of the job's one-way slab table (top bars, kind 4):
// dialog 3005 of the column-entry resources, one list of lines (7: number,
// base, first and second reinforcement as count and diameter, depths in
// mm), buttons 8 to 10 add, delete and copy a line, 11 the diameter pop-up,
// 12 the diameters button; items 2 to 6 the selection group (dgtcomun.h).
// OK validates the table even when unchanged; Cancel gives the job its
// table back.
//
// Module state: m_modificada, m_indTablas, m_numTablas (and the job's
// results, the kind and the code of dgtlista.h).  Texts (ENTPIL2): 369 370
// 371 822 823 824 1058 1498.
//
// Mended here:
// - identical lines are found with the one-way order given its diameter
//   series explicitly; the sort's own series is set only while a sort runs,
//   so a comparison outside one read no series;
// - a count is one byte: a count above 255 is refused like other bad input
//   (the old value shown again), never wrapped.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTUNI_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTUNI_DIALOGO 3005

int16_t dgtuni_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo);

// Its parts, for the tests while the dialog runs.
const char *dgtuni_celda(int16_t lin, int16_t col);
void dgtuni_cambia_celda(int16_t lin, int16_t col, const char *texto);
int16_t dgtuni_item(qdlog dlg, qitem item, qevt evt);
BOOL dgtuni_valida(void);
// The first pair of identical lines i < j in (i, j) order, found by sorting;
// FALSO and USHRT_MAX when none.
BOOL dgtuni_primer_par_igual(const datosRes_t *datosRes, int16_t tipo, const tabla_armado_t *t, uint16_t *pi,
                             uint16_t *pj);
