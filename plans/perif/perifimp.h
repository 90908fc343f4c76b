// perifimp.h - printing on a printer device: its device context with the
// device's own settings block, the page measures and printable area in
// tenths of a millimetre, the driver's settings dialog on the block, a
// print job run page by page with its pen and font kept from one page to
// the next, and the device test page with its report.
//
// Coordinates on a page are tenths of a millimetre from the lower-left
// corner of the printable area, y up.  One print job at a time: each call
// checks the job's state (0 no document, 1 document open, 2 page open) and
// a call out of turn is reported and does nothing.
//
// Departures on purpose:
// - A document the system refused to start ended the program (exit code
//   4) after the warning: the warning names the document, the printer and
//   the system's code, the job answers failure and the caller stops
//   printing; the program goes on.
// - The test page's report was "\usr\velk\win32\<driver>.txt", named
//   after the driver as the system's profile gives it: every character
//   that is not a letter, a digit, '-' or '_' becomes '_' and the name is
//   cut to 32 characters, so that the report never leaves its folder (made
//   when missing).
// - A pen width outside 1..4 was reported and then used: it is reported
//   and clamped to 1..4.
// - Ending a document whose first page was refused (no pen made yet) was a
//   failed check: it ends quietly.
// - The report's font lines are the printer font's (the virtual printer
//   has one face); its pen lines are the five styles a job selects, at
//   width 1, in black.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct impr_win_t;
struct lista_perifericos_t;
typedef struct plat_imp_t plat_imp_t;

// The printer's context with the device's settings block (loaded from its
// settings file first when it is not); NULL when the printer is not there.
plat_imp_t *perif_crea_dc(struct impr_win_t *impr_win);
// The sheet and its unprintable borders, tenths of a millimetre (never negative).
void perif_medidas_dc(plat_imp_t *dc, int16_t *ancho_dmm, int16_t *alto_dmm, int16_t *izq_dmm, int16_t *der_dmm,
                      int16_t *arr_dmm, int16_t *abj_dmm);
// The same for a device, through a context of its own; FALSO (all 0, said)
// when no context can be made.
BOOL perif_area_imprimible(struct impr_win_t *impr_win, int16_t *ancho_dmm, int16_t *alto_dmm, int16_t *izq_dmm,
                           int16_t *der_dmm, int16_t *arr_dmm, int16_t *abj_dmm);
// The driver's settings block, with its dialog when interactivo: 1 taken
// (the device's block replaced), 0 cancelled or failed (the block kept).
int16_t perif_devmode(struct impr_win_t *impr_win, BOOL interactivo);
void perif_propiedades_impresora(struct impr_win_t *impr_win);   // the dialog
void perif_asegura_devmode(struct impr_win_t *impr_win);         // the default block when none

// A document on printer device indice_perif; its context, or NULL (said).
plat_imp_t *perif_inicia_listado(struct lista_perifericos_t *perif, uint16_t indice_perif, const char *nombre_listado);
// 1 when the page started (the pen and font of the job selected), 0 refused.
int16_t perif_inicia_pagina(plat_imp_t *dc);
void perif_fin_pagina(plat_imp_t *dc);
// The device's pixels an inch across and down; FALSO (both 0) without a
// context or with a value that is not positive.
BOOL perif_pixels_por_pulgada(const plat_imp_t *dc, int32_t *x_ppp, int32_t *y_ppp);
// Ends the document and frees the context, the pen and the font.
void perif_fin_listado(plat_imp_t *dc);
// One character turned by orientacion (tenths of a degree clockwise, 0 to
// 3600) in a cell alto x ancho, at (x, y); the job's font is made again only
// when the orientation or the cell change.
void perif_caracter(plat_imp_t *dc, int16_t x, int16_t y, int16_t orientacion, int16_t alto, int16_t ancho, char c);
// A black pen pluma pixels wide (1 to 4) of style estilo (0 solid, 1 dash,
// 2 dot, 3 dash-dot, 4 dash-dot-dot); another style selects nothing.
void perif_pluma(plat_imp_t *dc, int16_t pluma, int16_t estilo);
// Lines and texts in the job's coordinates.
void perif_linea(plat_imp_t *dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
void perif_texto(plat_imp_t *dc, int32_t x, int32_t y, const char *texto);
// The job's state (0, 1, 2) and the fonts it made so far.
int perif_estado_listado(void);
int perif_fuentes_creadas(void);

// The test page of a printer device and its report; FALSO when nothing
// was printed.
BOOL perif_hoja_prueba(struct lista_perifericos_t *perif, uint16_t indice_perif);
// The report's path for a driver name (see the head).
void perif_ruta_informe_prueba(const char *driver, char *ruta, size_t tam);
