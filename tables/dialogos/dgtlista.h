// dgtlista.h - what the two single-list slab table editors (one-way slabs,
// dgtuni; drop panels, dgtabaco) share: the editor of a table kept as one
// list of lines with its selection group, diameter pop-up and diameters
// button, each editor giving its own cells, edits and checks.
//
// State of the editor open (one at a time): the job's results, the kind and
// the design code in the record below; the modified flag and the installed
// tables of the pop-up are each editor's own m_modificada, m_indTablas and
// m_numTablas, which the record points to.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

typedef struct {
    // given by the editor
    const char *recursos;
    int16_t dialogo;
    const uint16_t *textos;
    uint16_t numTextos;
    int16_t tSinLineas, tGuardar, tCabecera;      // positions of 370, 369, 371
    int16_t idLista, idMas, idMenos, idCopia, idPopup, idDiametros;
    BOOL ordenaAlAbrir, validaSiempre, copiaAlFinal;
    size_t tamLinea;
    void *(*celda)(int16_t id, int16_t lin, int16_t col);
    void (*cambia)(int16_t id, int16_t lin, int16_t col, void *dato);
    void (*dobleClic)(qdlog dlg, qitem lista, int16_t lin, int16_t col);
    BOOL (*valida)(void);
    void (*linea_nueva)(void *linea);
    // the diameters a line uses in parts with bars (up to 3)
    int (*usa)(const void *linea, uint16_t diams[3]);
    // state
    datosRes_t *datosRes;
    int16_t tipo;
    int32_t norma;
    BOOL *modificada;
    uint16_t **indTablas;
    uint16_t *numTablas;
    qdlog dlg;
} dgtlista_t;

int16_t dgtlista_edita(dgtlista_t *e, datosRes_t *datosRes, int32_t norma, int16_t tipo);
tabla_armado_t *dgtlista_tabla(const dgtlista_t *e);
int16_t dgtlista_item(dgtlista_t *e, qdlog dlg, qitem item);
// The table's first diameter (0 without diameters).
uint8_t dgtlista_primer_diametro(const dgtlista_t *e);
// A diameter cell: choose in the pop-up over it (beep or move right without
// bars); *indDiam changed and the table marked modified when another is
// chosen.
void dgtlista_elige_diametro(dgtlista_t *e, qdlog dlg, qitem lista, uint8_t numBarras, uint8_t *indDiam);
