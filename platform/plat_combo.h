// plat_combo.h - the drop-down-list combo box.
//
// PLAT_CLASE_COMBO "COMBOBOX", a child window on the model of plat_control.h,
// with the drop-down-list kind (PLAT_CBS_DROPDOWNLIST; the other kinds are
// taken as it).  It holds a list of texts (copied, at most PLAT_MAX_TEXTO
// bytes each, sorted with PLAT_CBS_SORT) with a datum each, and one
// selection (-1: none).  The window is the selection field only: whatever
// height it is given beyond the field's (PLAT_CB_SETITEMHEIGHT with -1 sets
// the field's line; the field is that plus 6) becomes the height of the
// list it drops, and the window keeps the field's height.
//
// The dropped list is a pop-up window of its own (class "ComboLBox", owned
// by the combo's top-level window, shown without activation) just under the
// field, as wide as the combo, holding as many lines (PLAT_CB_SETITEMHEIGHT
// with 0 sets their height; the font's height at start) as fit the dropped
// height, and a vertical bar when there are more and the combo was made with
// PLAT_WS_VSCROLL (the style is the list's; the field never has a bar).  While it is open the
// combo holds the pointer capture: a release over a line chooses it, a
// press outside the combo and the list closes it without a choice.  Keys
// while it is open: Up, Down, Page Up, Page Down, Home and End move the
// highlighted line, Enter chooses it, Escape closes without a choice, F4 and
// Alt+Up or Alt+Down choose and close.  While it is closed: a click on the
// field opens it; F4 and Alt+Down open it; Up, Down, Home, End and a letter
// (the next text that starts with it, case ignored) change the selection at
// once, except that with the extended interface (PLAT_CB_SETEXTENDEDUI) F4
// does nothing and Down opens the list.  While the list is open the combo
// wants every key (WM_GETDLGCODE), so that a dialog leaves Enter and Escape
// to it.
//
// Notifications to the parent (WM_COMMAND): PLAT_CBN_DROPDOWN when the list
// opens (before it shows), PLAT_CBN_SELCHANGE when the selection changes by
// the user, and on closing PLAT_CBN_SELENDOK (a choice) or
// PLAT_CBN_SELENDCANCEL (none), then PLAT_CBN_CLOSEUP with the selection
// already made, then PLAT_CBN_SELCHANGE when the choice changed it;
// PLAT_CBN_SETFOCUS and PLAT_CBN_KILLFOCUS.  Opening and closing by program
// (PLAT_CB_SHOWDROPDOWN) sends the same; closing by program chooses the
// highlighted line.  A selection set by program (PLAT_CB_SETCURSEL) sends
// nothing.  Losing the focus closes the list without a choice.
//
// Drawing: the field sunken, in the window colour, with the selected text
// and a button with a down arrow at its right; with the focus the text is in
// the highlight colours with the focus mark; the list in the window colour
// with the highlighted line in the highlight colours.  Colours are asked
// with WM_CTLCOLORLISTBOX.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

#define PLAT_CLASE_COMBO "COMBOBOX"
#define PLAT_CLASE_COMBO_LISTA "ComboLBox"

// ---- Styles (low 16 bits) ----
constexpr uint32_t PLAT_CBS_SIMPLE = 0x0001;
constexpr uint32_t PLAT_CBS_DROPDOWN = 0x0002;
constexpr uint32_t PLAT_CBS_DROPDOWNLIST = 0x0003;
constexpr uint32_t PLAT_CBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t PLAT_CBS_AUTOHSCROLL = 0x0040;
constexpr uint32_t PLAT_CBS_SORT = 0x0100;
constexpr uint32_t PLAT_CBS_HASSTRINGS = 0x0200;
constexpr uint32_t PLAT_CBS_NOINTEGRALHEIGHT = 0x0400;

// ---- Messages (the original system's numbers) ----
enum {
    PLAT_CB_ADDSTRING = 0x0143,          // lparam text; answer its index
    PLAT_CB_DELETESTRING = 0x0144,       // wparam index; answer the count left
    PLAT_CB_GETCOUNT = 0x0146,
    PLAT_CB_GETCURSEL = 0x0147,
    PLAT_CB_GETLBTEXT = 0x0148,          // wparam index, lparam char * (large enough: GETLBTEXTLEN + 1)
    PLAT_CB_GETLBTEXTLEN = 0x0149,
    PLAT_CB_INSERTSTRING = 0x014A,       // wparam index (-1: the end), lparam text
    PLAT_CB_RESETCONTENT = 0x014B,
    PLAT_CB_FINDSTRING = 0x014C,         // wparam start (-1: the top), lparam prefix; case ignored
    PLAT_CB_SELECTSTRING = 0x014D,       // the same, and selects it
    PLAT_CB_SETCURSEL = 0x014E,          // wparam index (-1: none); answer it, PLAT_CB_ERR when out of range
    PLAT_CB_SHOWDROPDOWN = 0x014F,       // wparam open or close
    PLAT_CB_GETITEMDATA = 0x0150,
    PLAT_CB_SETITEMDATA = 0x0151,        // wparam index, lparam the datum
    PLAT_CB_GETDROPPEDCONTROLRECT = 0x0152,  // lparam plat_rect_t *: field and list, screen pixels
    PLAT_CB_SETITEMHEIGHT = 0x0153,      // wparam -1 the field, 0 the list's lines; lparam pixels
    PLAT_CB_GETITEMHEIGHT = 0x0154,
    PLAT_CB_SETEXTENDEDUI = 0x0155,      // wparam on or off
    PLAT_CB_GETEXTENDEDUI = 0x0156,
    PLAT_CB_GETDROPPEDSTATE = 0x0157,
    PLAT_CB_FINDSTRINGEXACT = 0x0158     // whole text, case ignored
};
enum { PLAT_CB_ERR = -1 };
enum {                                   // notifications
    PLAT_CBN_SELCHANGE = 1, PLAT_CBN_DBLCLK = 2, PLAT_CBN_SETFOCUS = 3, PLAT_CBN_KILLFOCUS = 4,
    PLAT_CBN_DROPDOWN = 7, PLAT_CBN_CLOSEUP = 8, PLAT_CBN_SELENDOK = 9, PLAT_CBN_SELENDCANCEL = 10
};

// ---- State, for tests ----
typedef struct {
    int32_t num_elementos, seleccion;
    BOOL abierta;
    int32_t resaltado;                   // the highlighted line of the open list
    int32_t primera;                     // first line shown in the list
    int32_t visibles;                    // lines the list shows
    int32_t alto_campo, alto_elemento;   // field height (the window's) and list line height
    int32_t alto_desplegado;             // height given to the list, field excluded
    BOOL interfaz_extendida;
    plat_hwnd_t lista;                   // the list's window while open, else NULL
} plat_combo_estado_t;
BOOL plat_combo_estado(plat_hwnd_t hwnd, plat_combo_estado_t *estado);

// ---- For the window system ----
void plat_combo_registra(void);   // the two classes (plat_control_registra_estandar)
