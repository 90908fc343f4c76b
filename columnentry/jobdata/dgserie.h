// dgserie.h - the beam series of a job, of normal beams or of foundation
// beams.
//
// Dialog 4166 of the column-entry resources: list 1 holds one line a
// series, its name (column 0, edited in place: series 0 stores no name when
// it is given the default one) and its colour (column 1, a double click
// runs the colour picker, with colours 0 and 7 exchanged both ways).
// Items 5 to 9 show the steels of the current series (top, bottom,
// montage, skin bars, stirrups), "Idem" under an equal one; a click drops
// the steels (pop-up 18) in the text's place and the choice replaces that
// kind and the following kinds that held its old steel, written into the
// series at once (hseries_aplica_aceros, which reloads its tables).
// Buttons 2, 3, 4 add a series (default name, colour 7, default steels,
// the first installed tables), delete the current one (never the only one:
// #327#) and copy it; after any of them series 0 is current again.
//
// Every change is in the job at once: the dialog has no cancel.  The list
// is the job's; its names are formatted without a fixed-size limit of
// series.
//
// The three buttons are images 0 to 2 of DGSERIE_IMAGENES, without a
// frame, in a column left of the list (32 pixels left of its left edge and
// 8 below its top, 30 and 6 on screens under 500 pixels high, each 26
// below the one above); only the select button's click acts.  A colour
// cell is filled, one pixel in, with its series' colour.
#pragma once

#include <cstdint>
#include "dialogos.h"

struct obra_t;

#define DGSERIE_DIALOGO 4166
#define DGSERIE_COLOR_NUEVA 7
#define DGSERIE_IMAGENES "/usr/VELK/BRALDEN/BTO.MMN"
#define DGSERIE_ANCHO_BOTON 25
#define DGSERIE_ALTO_BOTON 24
#define DGSERIE_PASO_BOTONES 26

void dgserie_series(struct obra_t *obra, uint16_t numAceros, const char *const nombresAceros[], BOOL esCimentacion);

// --- tests ---
void dgserie_pon_observador(dlg_func_t func);   // called at every event of the running dialog
