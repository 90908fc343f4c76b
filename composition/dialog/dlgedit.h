// dlgedit.h - the drawing edit dialog: a drawing's plot file in a plan view,
// whose movable texts (beam names and the like) the user picks and places
// again; every move is written into the plot file and reported to the
// program that launched the composition (txtmovil.h).
//
// Dialog 550 of the environment's resources, items by identifier:
//     0 undo: every text moved in this run back to its place at the start
//       (written and reported as a move)
//     1 close          2 the plan view of the plot file (its own units)
//     3 the hint: "#1554#" to pick a text, "#1555#" to place it
//     4 "#1558#" (the second button cancels), shown while a text is held
//
// In the plan view a click of the first button on a text (strictly inside
// its box; where boxes overlap, the first text of the file) holds it; the
// next click puts it there, moved by the pointer's way from the pick; the
// second button lets it go where it was.  A plot file without texts says
// "#1619#" and the dialog shows it with nothing to pick.
//
// Departures, each a fault mended: a missing or damaged plot file (txtmovil.h)
// is said naming the file and the offset, and the dialog does not open; a
// move the plot file did not take is said and not reported.
// Not built: the text dragged with its tie line while it is held (the
// text is placed by the second click; the pointer shows no image of it).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"
#include "txtmovil.h"

#define DLGEDIT_DIALOGO 550
#define DLGEDIT_DESHACER 0
#define DLGEDIT_CERRAR 1
#define DLGEDIT_PLANO 2
#define DLGEDIT_INDICACION 3
#define DLGEDIT_CANCELA 4

struct texto_var_t;

// One run of the dialog.
typedef struct dlgedit_t {
    txtmovil_edicion_t edicion;
    array_t *lista;          // the texts (NULL: none)
    int32_t elegido;         // the text held, -1 none
    double x_pick, y_pick;   // where it was picked
    qdlog dialogo;
} dlgedit_t;

// The dialog on the plot file; 1 when a text was moved (the file changed),
// 0 when nothing was, -1 when the file was refused (the dialog not opened).
int16_t dlgedit_edita(const char *nombfich, txtmovil_funcion_t funcion, int16_t a, int16_t b, int16_t c,
                      const struct texto_var_t *textoVar);

// The steps of the dialog, as its events run them (tests drive them so):
// a click of the first button at (x, y) of the plan view: holds the text
// there, or puts the one held; CIERTO when something was held or moved.
BOOL dlgedit_pulsa(dlgedit_t *e, double x, double y);
void dlgedit_suelta_sin_mover(dlgedit_t *e);    // the second button
BOOL dlgedit_deshaz(dlgedit_t *e);              // item 0
// The hint of item 3 (and item 4) for holding (1) or placing (0).
void dlgedit_indicacion(dlgedit_t *e, int modo);
