// dgtpanta.h - the editor of a wall or stair table of the job (the job's
// horizontal or vertical wall table, tablaPantH / tablaPantV): dialog 3006
// of the column-entry resources, titled "stair table" for stairs.
//
// Built as the flat-slab editor (dgtablo.h): face 1 plays the base, face 2
// the reinforcement; list 7 the groups (number, face-1 diameter and
// spacing), list 8 the lines of the group chosen (number, face-2 diameter
// and spacing, thicknesses in mm); items 2 to 6 the selection group, 9 to
// 14 add, delete and copy groups and lines, 15 the diameter pop-up (the
// table's diameters, no no-bars row), 16 the diameters button.  Diameters
// stay as stored: parts the editor makes get the table's first diameter.
// Diameter names and areas come from the materials record's series.
//
// Module state (one editor at a time): the job's member (m_tabla is the
// record it points to), m_norma, m_tipo (TABPANT_PANTALLAS or
// TABPANT_ESCALERAS), m_modificada, armBase / numArmBase, m_indTablas /
// m_numTablas, m_inic / m_fin.  Texts (ENTPIL2): 371 611 369 370 907 908 909
// 910 911 912 1318.
//
// Equal thickness limits (minimum equal to maximum) are accepted; the wall
// search of the wall tables accepts them too.
//
// Mended here: a spacing above 65535 mm cannot be stored in its 16 bits and
// is refused like other bad input (the old value shown again), never
// wrapped.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTPANTA_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTPANTA_DIALOGO 3006

// 1 for OK, 0 for Cancel.  tabla: the job's member; tipo TABPANT_PANTALLAS
// or TABPANT_ESCALERAS (the installed files "PAN" or "ESC").
int16_t dgtpanta_edita(tabla_armado_t **tabla, int32_t norma, int16_t tipo);

// Its parts, for the tests while the dialog runs.
typedef struct {
    uint16_t cada;
    uint8_t indDiam;
    uint16_t inic, fin;
} dgtpanta_grupo_t;
uint16_t dgtpanta_num_grupos(void);
const dgtpanta_grupo_t *dgtpanta_grupo(uint16_t i);
const char *dgtpanta_celda(int16_t idLista, int16_t lin, int16_t col);
void dgtpanta_cambia_celda(int16_t idLista, int16_t lin, int16_t col, const char *texto);
int16_t dgtpanta_item(qdlog dlg, qitem item, qevt evt);
void dgtpanta_accion_diametro(qdlog dlg, qitem lista, int16_t lin, int16_t col);
BOOL dgtpanta_valida(void);
BOOL dgtpanta_modificada(void);
