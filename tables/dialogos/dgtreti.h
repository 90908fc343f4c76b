// dgtreti.h - the editor of the job's waffle-slab tables (bottom and top
// bars, kinds 2 and 3): dialog 3002 of the column-entry resources.
//
// Built as the flat-slab editor (dgtablo.h): the lines grouped by their base
// bars in list 7 (number, bar count, diameter), the lines of the group
// chosen in list 8 (number, first and second reinforcement as count and
// diameter, depths in mm), the selection group in items 2 to 6, buttons 9
// to 14, the diameter pop-up 15 (the table's diameters only) and the
// diameters button 16.  A part without bars has count 0 and diameter 0:
// the editor works on the stored form.  Groups are runs of base ratio
// (count by bar area) within the comparison precision.
//
// Module state (one editor at a time): m_datosRes, m_tipo, m_norma,
// m_modificada, m_armBase / numArmBase, m_indTablas / m_numTablas, m_inic /
// m_fin.  Texts (ENTPIL2, one group): 617 613 616 369 370 371 619 1058.
//
// Mended here:
// - a count is one byte: a count above 255 is refused like other bad input
//   (the old value shown again), never wrapped;
// - OK on an unchanged table (accepted without validation) gives every group
//   still empty its line without reinforcement back, as the flat-slab
//   editor does; dropping it would lose a line of the table.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTRETI_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTRETI_DIALOGO 3002

// 1 for OK, 0 for Cancel; tipo 2 or 3.
int16_t dgtreti_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo);

// Its parts, for the tests while the dialog runs.
typedef struct {
    uint8_t numBarras, indDiam;
    uint16_t inic, fin;
} dgtreti_grupo_t;
uint16_t dgtreti_num_grupos(void);
const dgtreti_grupo_t *dgtreti_grupo(uint16_t i);
const char *dgtreti_celda(int16_t idLista, int16_t lin, int16_t col);
void dgtreti_cambia_celda(int16_t idLista, int16_t lin, int16_t col, const char *texto);
int16_t dgtreti_item(qdlog dlg, qitem item, qevt evt);
BOOL dgtreti_valida(void);
