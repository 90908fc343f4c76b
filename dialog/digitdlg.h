// digitdlg.h - the digitizer configuration: mouse or tablet, and the
// tablet's areas and screen zone digitized on the tablet itself.
//
// td_configura_tableta asks for the pointing device and, for the tablet,
// runs the area dialog (ENTORNO DIALOGO 10200) on the program's
// configuration (tableta.h), edited in place; a cancel restores it from the
// copy taken when the dialog opened (areas and contexts).  The caller
// writes cfgdigit.cfg when the answer is 1.
//
//     1 picture of the tablet          3, 4 tablet position of the cursor
//     5 redraw                         7 areas when the dialog opened
//     9, 10, 11, 12 modes: add, delete, modify area, screen zone
//     13 prompt line                   14, 15 real coordinates under the cursor
//
// While a mode is chosen the area and screen-zone contexts are disabled and
// one context over the whole tablet, with input and output (0, 0)-(xmax,
// ymax), takes the packets, so that digitizing gets raw tablet units.  An
// operation takes up to four points: two opposite corners at least
// TD_DISTANCIA_MINIMA units apart in x and in y, then two calibration
// points (different on the tablet and in real coordinates) whose real
// coordinates the point dialog asks for.  The second button cancels the
// operation at any step.
//
// Preconditions are assertions with source "digitdlg (DIALOGOS)".
#pragma once

#include "tableta.h"

#define TD_DIALOGO_AREAS 10200
#define TD_DISTANCIA_MINIMA 100

enum { TD_MODO_NINGUNO = 0, TD_MODO_ANYADIR = 1, TD_MODO_MODIFICAR = 2, TD_MODO_BORRAR = 3, TD_MODO_ZONA = 4 };

int16_t td_configura_tableta(void);
int16_t td_edita_areas(td_areas_t *areas);

/* ---------------------------------------------------------------- tests */

int32_t td_ModoAreas(void);              // the running area dialog's mode, -1 when none runs
uint16_t td_PuntosAreas(void);           // points entered in its operation
const char *td_PromptAreas(void);        // its prompt text ("" when none)
