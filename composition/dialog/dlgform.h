// dlgform.h - the size of a new sheet: dialog 120 of the environment's
// resources.  Items: 0 the list of sizes (name, width and height in mm; a
// double click accepts), 1 accept, 2 cancel, 4 the peripheral's name, 10 to
// 13 the size list's left, right, top and bottom margins in mm, 19 whether
// the peripheral draws the frame (#270# yes, #271# no), 23 the size list's
// name, 24 whether it draws the limits; the others are labels.
//
// Record DatosDlgFormato: the current line, the cell value the list shows,
// the number of lines, the peripheral and the size list (borrowed).  The
// list reads its cells through dlgform_celda while the dialog runs (module
// state: one dialog at a time, as the engine runs them).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct lista_perifericos_t;
struct formarray_t;

#define DLGFORM_DIALOGO 120
#define DLGFORM_LISTA 0

typedef struct DatosDlgFormato {
    int32_t linea;                               // the current line, -1 none
    int32_t celda;                               // what a numeric cell shows
    int16_t num_lineas;
    int32_t indice_perif;
    const struct lista_perifericos_t *perifericos;
    const struct formarray_t *formatos;
    char texto[40];                              // what a name cell shows
} DatosDlgFormato;

// The cell of line lin, column col (0 name, 1 width, 2 height in mm, cut
// to whole millimetres); NULL out of range.
void *dlgform_celda(int16_t idItem, int16_t lin, int16_t col);
// The dialog loaded and filled for sizes 0 to ultimo of the list; NULL
// when it cannot be loaded or an argument is not valid.
qdlog dlgform_crea(DatosDlgFormato *d, int32_t indice_perif, int32_t ultimo,
                   const struct lista_perifericos_t *perifericos, const struct formarray_t *formatos);
// Runs it; CIERTO with the chosen line when accepted on a line.
BOOL dlgform_elige_formato(int32_t indice_perif, int32_t ultimo, const struct lista_perifericos_t *perifericos,
                           const struct formarray_t *formatos, int32_t *formatoSeleccionado);
