// opcont.h - the contour option of the column-entry mode: its contour list
// dialog, the dispatcher of its six editing sub-operations (opcont_ed.h)
// and the queries on contours it and other parts use.
//
// The option (opcont_opcion) follows the environment's option protocol: one
// call per event, 0 while it goes on, -1 (OPCONT_FINALIZAR) when it ends;
// the key 255 stands for the cancel code.  With no sub-operation running
// the next event opens the contour list (dialog 4106 of the mode's
// resources): item 0 closes it, item 1 is the list (visible mark, name,
// colour, groups), items 2 to 7 start the sub-operations 1, 2, 11, 12, 13
// and 14 (items 3 to 7 only while a contour is visible; none of them when
// the dialog is not interactive, as the floor program runs it).  Closing
// the list without a button ends the option.  A sub-operation's result -1
// ends the option, 1 opens the list again at the next event, 2 does so
// after a new contour and keeps the others running.
//
// The list edits the job's contours in place: editing the mark column or
// a double click on the mark or the name toggles the visibility; the name
// is edited in place; a double click on the colour opens the colour
// picker; a double click on the groups column opens the visible-groups
// dialog (4108, the foundation too) on the contour's flags, which take the
// answer when it is accepted, and the cell is drawn again.  The
// texts 293 to 296 of the mode's catalog are copied once per option and
// freed on every way out.
//
// Vertex v's previous vertex is v - 1, and before the first the last one
// when the contour is closed (USHRT_MAX otherwise).  The nearest-vertex
// search sees the contours marked visible, whatever the view's group; the
// first vertex at the smallest distance stays.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

#define OPCONT_MARCA_VISIBLE "\xFB"   // the mark of a visible contour in a list
#define OPCONT_FINALIZAR (-1)
#define OPCONT_TERMINAR (-1)          // the list closed without a sub-operation
#define OPCONT_DIALOGO 4106

// The sub-operations the list starts.
enum {
    OPCONT_NUEVO = 1, OPCONT_BORRA = 2, OPCONT_INSERTA = 11, OPCONT_INSERTA_EN_LADO = 12, OPCONT_MUEVE = 13,
    OPCONT_BORRA_VERTICE = 14
};

int opcont_opcion(char tecla, struct obra_t *obra, BOOL interactivo);
// The mode's menu row: the option run interactively.
int opcont_opcion_menu(char tecla, struct obra_t *obra);
// The sub-operation running (0 none).
int opcont_opcion_activa(void);
// The message text n (0..3) of the option while it runs, "" otherwise.
const char *opcont_texto(int n);
// The mode's menu rows of contours and setting-out lines, into its table.
void opcont_registra_opciones(void);
// Tests: a function the list dialog calls at each of its events (NULL none).
void opcont_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));
// Tests: the option and its sub-operations back to their start.
void opcont_reinicia(void);

BOOL opcont_hay_visibles(const struct obra_t *obra);
// CIERTO with the contour, vertex and distance of the nearest vertex.
BOOL opcont_vertice_mas_proximo(const struct obra_t *obra, double x, double y, uint16_t *contorno,
                                uint16_t *vertice, double *distancia);
uint16_t opcont_vertice_anterior(const struct obra_t *obra, uint16_t contorno, uint16_t vertice);
// The visible column's text: the mark when set, a blank otherwise.
const char *opcont_marca_visible(BOOL visible);
