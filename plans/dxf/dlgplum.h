// dlgplum.h - the dialog in which the user gives each colour of a DXF drawing
// a pen: the colours as a list with one column a pen (1 to 4) and one for no
// pen; a double click on a cell moves the colour to that column.  The last
// colour with a pen cannot lose it.  ENTORNO dialog 350: 0 accepts, 1
// cancels, list 2 for two colours or more, list 3 for one (the other hidden).
#pragma once

#include <cstdint>

#include "dxflee.h"
#include "plat_base.h"

#define DLGPLUM_RECURSOS "/usr/VELK/BRALDEN/ENTORNO"
#define DLGPLUM_DIALOGO 350
#define DLGPLUM_LISTA 2
#define DLGPLUM_LISTA_UNO 3
#define DLGPLUM_SIN_PLUMA 5   // the list's column of no pen

struct dialogo_t;

// Runs the dialog on the colours; not 0 when accepted (the pens changed in
// colores), 0 when cancelled (colores as given).
int16_t dlgplum_elige_plumas(dxffpl_color_t *colores, uint16_t num);
// The same as the import's choice of pens.
BOOL dlgplum_elige(dxffpl_color_t *colores, uint16_t num);

// The dialog's parts, for the import's tests: the dialog made on a copy of
// the colours (freed with dlgplum_libera_dialogo), a cell's text and a
// double click on a cell of the running list.
struct dialogo_t *dlgplum_crea_dialogo(const dxffpl_color_t *colores, uint16_t num);
const char *dlgplum_texto_celda(int16_t lin, int16_t col);
void dlgplum_doble_clic(int16_t lin, int16_t col);
const dxffpl_color_t *dlgplum_copia(uint16_t *num);
void dlgplum_libera_dialogo(struct dialogo_t *dlg);
