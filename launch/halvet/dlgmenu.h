// dlgmenu.h - the event handling the three dialogs of the menu share.
//
// A menu dialog is a resource dialog of HALVET's set whose buttons are
// image items: each button ends the dialog with its result, when it is
// clicked with the first button, when it has the focus and the key typed is
// a carriage return, or when the key has character 0 and extended code
// 0x47 (the dialog's own rule: that key presses the focused button).  A
// button may sound the OK beep as it ends the dialog.  A dialog may have a
// picture item that shows, for each button that takes the focus or has the
// pointer moved onto it, an image of its own; the button then takes the
// focus.
//
// The tables are the caller's and outlive the run; nothing is kept after
// dlgm_ejecuta returns.
#pragma once

#include "dialogos.h"

#define DLGM_TECLA_PULSA 0x47    // extended code of the key that presses the focused button

typedef struct {
    int16_t item;             // the button's item
    const char *fichero;      // its image file (the same for the three screen sizes)
    int16_t imagen;           // the image shown
    int16_t resultado;        // the dialog's result when it is pressed
    int16_t ayuda;            // help text of the menu's catalog, 0 none
    BOOL pitido;              // the OK beep as it is pressed
    int16_t dibujo;           // image of the picture item while it has the focus, -1 none
} dlgm_boton_t;

typedef struct {
    int16_t dialogo;          // resource dialog of the menu's set
    const char *titulo;       // NULL: the record's own
    const dlgm_boton_t *botones;
    int16_t num_botones;
    int16_t item_portada;     // a disabled picture showing level 0 of fich_portada, -1 none
    const char *fich_portada;
    int16_t item_dibujo;      // the picture that follows the focus, -1 none
    const char *fich_dibujo;
    // names written into static items before the run: item, catalog text
    const int16_t (*nombres)[2];
    int16_t num_nombres;
} dlgm_menu_t;

// Runs the dialog to its end; the result of the button pressed, 0 when the
// dialog was closed some other way (Escape, the close box, the dialog that
// cannot be read).
int16_t dlgm_ejecuta(const dlgm_menu_t *menu);

// Tests: an event function every menu dialog calls first, with the dialog
// running (NULL: none); 0 from it consumes the event.
void dlgm_pon_observador(dlg_func_t func);

// The result that pressing item `item` would give (tests), -1 for an item
// that is no button.
int16_t dlgm_resultado_item(const dlgm_menu_t *menu, int16_t item);
