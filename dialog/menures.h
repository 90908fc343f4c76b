// menures.h - menu records: a list of entries shown a page at a time.
//
// A menu record (menu_t, held as qmenu) is built in code (mnu_CreaMenu,
// mnu_SetOpcion) or read from a MENU record of a resource set, then laid
// out with mnu_IniciaMenu.  Pop-up items own the menu given to them; every
// other menu is freed by its maker with mnu_LiberaMenu, which frees the
// entry texts, the entry block and the kind tag.
//
//     qmenu --mdef--> [entry 0][entry 1] ... [entry nitems-1]   (one block;
//                       texto, estado, valor1, valor2            NULL when
//                                                                nitems is 0)
//
// Rules: `primero` is always a multiple of `nmaxitbar` (when that is not 0);
// `seleccionada` -1 is no entry; an entry with estado 0 and valor1 0 is a
// heading, a heading "-" a separator line.  Preconditions are assertions
// with source "menures (DIALOGOS)".
#pragma once

#include "plat_base.h"

#define MENU_CAD_CONTROL "MENU"

typedef struct {
    char *texto;          // owned; NULL until set
    BYTE estado;          // 0 or 1: the ink colores[estado]
    int16_t valor1;       // from the record; estado 0 and valor1 0: a heading
    int16_t valor2;       // from the record; not read
    int32_t reservado3;
} menu_entrada_t;

typedef struct menu_t {
    char *tipo_control;   // "MENU"
    int16_t id;           // MENU record it was read from, 0 when built in code
    int16_t rect[4];      // left, top, right, bottom of the zone of the entries
    int16_t nitems;
    BYTE colores[4];      // ink state 0 and lines, ink state 1 and page marks, selected, background
    int16_t nmaxitbar;    // entries of a page
    int16_t primero;      // first entry of the page shown
    int16_t ancho;        // width of the entries, characters
    int16_t modo;         // 0 the menu zone of the main window, else as given (8 pop-ups)
    int16_t reservado;
    int16_t seleccionada; // -1 none
    int16_t realzada;     // highlighted row of the page, -1 none
    int16_t reservado2;
    menu_entrada_t *mdef; // nitems entries
} menu_t;
typedef menu_t *qmenu;

/* ---------------------------------------------------------------- records */

qmenu mnu_CreaMenu(int16_t nitems);       // entries zeroed, texts NULL
void mnu_LiberaMenu(qmenu qmenu);         // NULL does nothing
// The entry's text becomes the expansion of `texto` (message tokens of the
// current catalog); its previous text is freed.
void mnu_SetOpcion(qmenu qmenu, int16_t numop, const char *texto, BYTE estado);
char *mnu_GetTextoOpcion(qmenu qmenu, int16_t numop);   // owned by the menu
int16_t mnu_NumOpciones(qmenu qmenu);
void mnu_CortaTextos(qmenu qmenu, int16_t ancho_max);   // cuts longer entry texts

/* ---------------------------------------------------------------- layout and selection */

// MENU record `id` of the set (default language), laid out; tipoMenu is
// rs_MENU (texts expanded) or rs_MENU_RAW (kept as stored).  NULL when the
// record is missing.
qmenu mnu_LeeMenu(const char *fichRes, int16_t id, int16_t modo, int16_t nmaxitbar, int16_t opcion,
                  int16_t tipoMenu);
void mnu_IniciaMenu(qmenu qmenu, int16_t modo, int16_t nmaxitbar, int16_t opcion);   // NULL does nothing
// Selects an entry (-1 none) and shows its page; with redibujar the menu is
// drawn again.
void mnu_SeleccionaOpcion(qmenu qmenu, int16_t numOp, BOOL redibujar);
// Draws the menu in its zone on the active drawing target.
void mnu_DibujaMenu(qmenu qmenu);
