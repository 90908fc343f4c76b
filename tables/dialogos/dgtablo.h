// dgtablo.h - the editor of the job's flat-slab tables (bottom and top
// bars of ordinary and of foundation slabs, kinds 9 to 12): dialog 3004 of
// the column-entry resources.
//
// The lines of the table are shown grouped by their base bars: list 7 the
// groups (number, diameter, spacing), list 8 the lines of the group chosen
// (number, reinforcing diameter and spacing, depths in mm).  Items 2 to 6
// pick another installed table or store the one shown as a new one (the
// selection group of dgtcomun), 9 to 14 add, delete and copy groups and
// lines, 15 is the diameter pop-up shown over a cell and 16 opens the
// diameter chooser, its caption the table's diameters.
//
// The editor works on the job's table in place and keeps a copy: OK keeps
// the edited table, Cancel puts the copy back; installed files written
// while it runs stay written.  Spacings and diameters of a part without
// bars: cada 0 and, while the editor runs, diameter 255 (0 when stored).
//
// The groups cover the lines in table order (sorted by base ratio), each
// group the run of lines with one base; a group may be empty while the
// dialog runs:
//
//   lista:    [ 0 ][ 1 ][ 2 ][ 3 ][ 4 ]            numEntradas = 5
//   armBase:  [0, 2)     [2, 2) [2, 5)             inic, fin of each
//              group 1   group 2 (empty)  group 3
//
// Module state (one editor at a time): m_datosRes, m_tipo, m_norma,
// m_modificada, armBase / numArmBase (the groups: base, first line, one
// past the last), m_indTablas / m_numTablas (installed tables of the
// pop-up), m_inic / m_fin (the lines list 8 shows).
//
// Texts (ENTPIL2, pushed as one group): 371 611 369 370 612 613 614 615 616
// 617 618 1058.
//
// Mended here: a spacing above 65535 mm cannot be stored in its 16 bits
// and is refused like other bad input (the old value shown again), never
// wrapped.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTABLO_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTABLO_DIALOGO 3004

// 1 when the dialog ends with OK, 0 with Cancel.  norma: the design code of
// the installed files; tipo 9 to 12.
int16_t dgtablo_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo);

// Its parts, reached by the tests while the dialog runs: a group of the
// table (base spacing and diameter, its lines inic .. fin - 1), the groups,
// the cells of lists 7 and 8 and their edits, the items' callback, the
// diameter actions of the lists and the validation.
typedef struct {
    uint16_t cada;
    uint8_t indDiam;
    uint16_t inic, fin;
} dgtablo_grupo_t;
uint16_t dgtablo_num_grupos(void);
const dgtablo_grupo_t *dgtablo_grupo(uint16_t i);
const char *dgtablo_celda(int16_t idLista, int16_t lin, int16_t col);
void dgtablo_cambia_celda(int16_t idLista, int16_t lin, int16_t col, const char *texto);
int16_t dgtablo_item(qdlog dlg, qitem item, qevt evt);
void dgtablo_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col);
BOOL dgtablo_valida(void);
BOOL dgtablo_modificada(void);
