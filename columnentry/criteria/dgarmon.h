// dgarmon.h - the editor of a beam series' montage-bar or stirrup-holder
// table (kinds 15 and 16 montage bars, 17 and 18 stirrup holders; the odd
// kind in VigasNormales, the even one in VigasCimentacion): take one of the
// installed tables or make and save an own one, and edit its rows (bars of
// one diameter for the widths between a minimum and a maximum).
//
// Dialog 4165 of the column-entry resources: 0 OK, 12 Cancel; 1 to 4 and 6
// the selection group (dgtcomun.h: radios 1 installed / 2 own, pop-up 3 of
// the installed tables, 4 the name, 6 save); 5 the rows (six columns: row
// number, bars, area cm2, minimum and maximum width cm, clear spacings);
// 8 17 10 11 the current row (bar count 1..99, diameter, widths in cm
// 0..1000) with its labels 7 and 9; 13 14 15 add, replace the selected row,
// delete it; 16 the frame; 18 to 20 the highlight of the rows valid for a
// width (cm); 21 hidden; 22 the diameters (dgestmin.h).  Texts (ENTPIL2, in
// the group pushed for the run): 367 368 369 370 371 372 821.
//
// Clear spacing of n bars of diameter d (mm) in a width b (m):
// (b - 0.052 - n d / 1000) / (n - 1), 0 when not positive; b itself for one
// bar.  A row fails the spacing rule when the spacing at its largest width
// is above 0.35 m, or, with several bars, the spacing at its smallest width
// is below max(d / 1000, 0.02) m; its spacing cell is then red (12).  While
// the highlight is on, the rows whose range holds its width are drawn in
// colour 11.
//
// Only the width columns of the list are edited in place; a value not
// above 0 or of 1000 or more, or one that would cross the other width, is
// ignored.  Two rows never share bar count and diameter (add and replace
// refuse it with text 368 naming the row).  On OK a table without rows is
// refused (370); a modified installed table asks 369 before its file is
// rewritten (no keeps the dialog open).  Cancel gives the series back the
// table it had on entry, whatever was loaded meanwhile.
//
// Mended here: loading another installed table freed the series' table
// before the file was read, so a file that could not be read (or was gone
// since the pop-up was filled) left the slot empty; the file is read first
// and the series' table swapped only then.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"
#include "plat_base.h"
#include "tabrec.h"

#define DGARMON_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGARMON_DIALOGO 4165
#define DGARMON_LISTA 5

// 1 when accepted (the series keeps the edited table), 0 when cancelled
// (the table of entry back in its slot).  portaEstribos: the stirrup-holder
// table, else the montage table; esCimentacion: the foundation beams'.
int16_t dgarmon_tabla(datosRes_t *datosRes, uint16_t indSerie, BOOL portaEstribos, int32_t norma,
                      BOOL esCimentacion);

// Clear spacing (metres) of n bars of diameter diamMm in width b.
double dgarmon_separacion(uint8_t n, double diamMm, double b);
// CIERTO when a row of n bars of diamMm passes the spacing rule over
// [anchoMin, anchoMax].
BOOL dgarmon_separacion_valida(uint8_t n, double diamMm, double anchoMin, double anchoMax);

// Its parts, for the tests while the dialog runs.
int16_t dgarmon_item(qdlog dlg, qitem item, qevt evt);
const char *dgarmon_celda(int16_t lin, int16_t col);
void dgarmon_cambia_celda(int16_t lin, int16_t col, const char *texto);
// 12, 11 or -1 (the dialog's background).
int16_t dgarmon_color_celda(int16_t lin, int16_t col);
const tab_ent_mon_t *dgarmon_actual(void);
BOOL dgarmon_modificada(void);
// The installed table numbers of the pop-up and their count.
const uint16_t *dgarmon_tablas(uint16_t *num);
