// dgtvest.h - the editor of the stirrup table of a beam series (kinds 29
// normal beams and 30 foundation beams): the entries edited in the list
// cells, lines added, deleted and copied with the image buttons, the
// diameter of a line chosen in a pop-up over its cell, a section filter
// that colours the lines that apply to a width and a depth, and the table
// chosen among the installed ones or stored as a new one.
//
// Dialog 4138 of the column-entry resources: 0 OK, 1 Cancel, 2 to 6 the
// selection group (dgtcomun.h), 7 the entries (LI_ARMADOS, 14 columns),
// 8 9 10 add, delete, copy a line, 11 the diameters (their chooser,
// dgdiaut.h), 12 the hidden pop-up of the table's diameters, 13 the
// picture of a stirrup, 14 the filter, 15 16 its labels, 17 18 its width
// and depth in cm.  Texts (ENTPIL2): 371 370 369 825 824 826.
//
// An entry: closed stirrups cercos (veces x numero), single legs ramas,
// the diameter, the spacing and the width and depth ranges (a minimum of 0
// and a maximum of 9.99 m mean none, shown "---").  OK validates: every
// entry has stirrups or legs, a spacing, and no later entry equals it.
// Cancel gives the job its table back as it was on opening (sorted).
//
// Mended here: loading another installed table freed the job's table
// before reading the file, so a file that could not be read (or was gone
// since the pop-up was filled) left the slot empty; the file is read first
// and the job's table swapped only then.
#pragma once

#include <cstdint>

#include "dgtcomun.h"

#define DGTVEST_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGTVEST_DIALOGO 4138
#define DGTVEST_LISTA 7

int16_t dgtvest_edita(datosRes_t *datosRes, int32_t norma, int16_t tipo, uint16_t indSerieViga);

// Its parts, for the tests while the dialog runs.
int16_t dgtvest_item(qdlog dlg, qitem item, qevt evt);
const char *dgtvest_celda(int16_t lin, int16_t col);
void dgtvest_cambia_celda(int16_t lin, int16_t col, const char *texto);
// Background colour of the cells of line lin: 10, or -1 the dialog's.
int16_t dgtvest_color_linea(int16_t lin);
BOOL dgtvest_modificada(void);
