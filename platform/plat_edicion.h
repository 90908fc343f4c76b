// plat_edicion.h - edit controls, single and multi-line, and rich edits.
//
// Two window classes on the model of plat_control.h (state kept per window
// from WM_NCCREATE to WM_NCDESTROY, created as children with plat_ventana_crea):
//
//   PLAT_CLASE_EDICION "EDIT"      plain edit control
//   PLAT_CLASE_RICA    "RichEdit"  the same, drawn with its default
//                                  character format (PLAT_EM_SETCHARFORMAT)
//
// The text.  An edit holds its own text (WM_SETTEXT, WM_GETTEXT and
// WM_GETTEXTLENGTH answer from it), byte for byte as the window system keeps
// texts (ANSI).  A multi-line edit (PLAT_ES_MULTILINE) keeps line ends as
// "\r\n"; Enter types one.  Positions are byte offsets 0..length; the
// selection runs from an anchor to the caret (either may be the larger),
// and PLAT_EM_GETSEL answers them in order.  Lines are the hard lines of the
// text, cut further at blanks (or anywhere, for a word wider than the line)
// to the client width when the edit is multi-line and has neither
// PLAT_ES_AUTOHSCROLL nor PLAT_WS_HSCROLL.  A single-line edit without
// PLAT_ES_AUTOHSCROLL takes typed text only while it fits its width; with it
// the text slides to keep the caret in view.
//
// The limit (PLAT_EM_LIMITTEXT; PLAT_MAX_TEXTO at start, and for 0) bounds
// what the user types or pastes and PLAT_EM_REPLACESEL: the part past it is
// dropped and the parent gets PLAT_EN_MAXTEXT.  WM_SETTEXT is not bounded by
// it (only by PLAT_MAX_TEXTO).  A read-only edit (PLAT_ES_READONLY,
// PLAT_EM_SETREADONLY) moves its caret and selection and copies, but
// changes nothing the user does; its colours are asked with
// WM_CTLCOLORSTATIC, a writable edit's with WM_CTLCOLOREDIT.
//
// Keys: characters (WM_CHAR) replace the selection; Backspace (8) and
// Delete remove; Left, Right, Up, Down, Home, End, Page Up and Page Down
// move the caret (with Shift they extend the selection; Ctrl+Left and
// Ctrl+Right go by words, Ctrl+Home and Ctrl+End to the ends); Ctrl+C, Ctrl+X,
// Ctrl+V and Ctrl+Z (characters 3, 24, 22, 26) copy, cut, paste and undo
// through the program's own clipboard (shared by all edits).  The pointer
// places the caret, drags a selection, and a double click selects a word.
// Undo keeps one level: the state before the last change, swapped back and
// forth.  Characters below 32 but Enter and Tab (multi-line only) are not
// typed.
//
// Notifications to the parent (WM_COMMAND): PLAT_EN_SETFOCUS, PLAT_EN_KILLFOCUS,
// PLAT_EN_UPDATE then PLAT_EN_CHANGE after every change of the text (WM_SETTEXT
// included), PLAT_EN_MAXTEXT, PLAT_EN_VSCROLL and PLAT_EN_HSCROLL when the
// lines scroll.  A multi-line edit with PLAT_WS_VSCROLL keeps its window's
// vertical bar (plat_desplaza.h) at range 0..lines - 1, page the lines in
// view, position the first line shown, and scrolls on WM_VSCROLL.
//
// Drawing: the background brush and colours from the parent, the text with
// the control's font (WM_SETFONT; the controls' font by default)
// PLAT_EDICION_MARGEN pixels from the left edge and one from the top, one
// line a font height, the
// selection in the highlight colours while the edit has the focus (or with
// PLAT_ES_NOHIDESEL), and, while it has the focus, the caret: a solid
// vertical line of the text colour one pixel wide and a font height tall
// just left of the caret's character.  A disabled edit draws its text grey.
//
// WM_GETDLGCODE: PLAT_DLGC_WANTCHARS | PLAT_DLGC_HASSETSEL |
// PLAT_DLGC_WANTARROWS; a multi-line edit also wants every key but Tab,
// Escape and, without PLAT_ES_WANTRETURN, Enter.  Gaining the focus selects
// nothing itself (the dialog's focus moves select the whole text).
//
// Rich edit.  PLAT_EM_SETCHARFORMAT with PLAT_SCF_DEFAULT (or PLAT_SCF_ALL,
// same thing here: there is one format) sets the face, size in twips,
// effects and colour its text is drawn with; its default is "MS Sans Serif"
// of 10 points with the automatic colour (the window text colour).  Points
// turn into pixels at 96 dots an inch.  Nothing else of rich text is kept.
#pragma once

#include "plat_base.h"
#include "plat_fuente.h"
#include "plat_ventana.h"

#define PLAT_CLASE_EDICION "EDIT"
#define PLAT_CLASE_RICA "RichEdit"

#define PLAT_EDICION_MARGEN 2   // pixels between the client edge and the text

// ---- Styles (low 16 bits) ----
constexpr uint32_t PLAT_ES_LEFT = 0x0000;
constexpr uint32_t PLAT_ES_CENTER = 0x0001;
constexpr uint32_t PLAT_ES_RIGHT = 0x0002;   // single-line
constexpr uint32_t PLAT_ES_MULTILINE = 0x0004;
constexpr uint32_t PLAT_ES_UPPERCASE = 0x0008;
constexpr uint32_t PLAT_ES_LOWERCASE = 0x0010;
constexpr uint32_t PLAT_ES_PASSWORD = 0x0020;   // shown as '*'
constexpr uint32_t PLAT_ES_AUTOVSCROLL = 0x0040;
constexpr uint32_t PLAT_ES_AUTOHSCROLL = 0x0080;
constexpr uint32_t PLAT_ES_NOHIDESEL = 0x0100;
constexpr uint32_t PLAT_ES_OEMCONVERT = 0x0400;   // accepted, nothing to do
constexpr uint32_t PLAT_ES_READONLY = 0x0800;
constexpr uint32_t PLAT_ES_WANTRETURN = 0x1000;
constexpr uint32_t PLAT_ES_NUMBER = 0x2000;   // only digits are typed (others beep)

// ---- Messages (the original system's numbers) ----
enum {
    PLAT_EM_GETSEL = 0x00B0,            // wparam, lparam: uint32_t * or 0; answer start low, end high
    PLAT_EM_SETSEL = 0x00B1,            // wparam anchor, lparam caret; -1 anchor: none; -1 caret: the end
    PLAT_EM_GETRECT = 0x00B2,           // lparam plat_rect_t *: the text's rectangle
    PLAT_EM_SCROLL = 0x00B5,            // wparam PLAT_SB_LINE* or PAGE*; answer lines moved (1 high word)
    PLAT_EM_LINESCROLL = 0x00B6,        // wparam pixels right (single-line), lparam lines down
    PLAT_EM_SCROLLCARET = 0x00B7,
    PLAT_EM_GETMODIFY = 0x00B8,         // changed by the user (or the flag set) since the last SETMODIFY
    PLAT_EM_SETMODIFY = 0x00B9,
    PLAT_EM_GETLINECOUNT = 0x00BA,
    PLAT_EM_LINEINDEX = 0x00BB,         // wparam line (-1 the caret's): its first position, -1 past the end
    PLAT_EM_LINELENGTH = 0x00C1,        // wparam a position: length of its line
    PLAT_EM_REPLACESEL = 0x00C2,        // wparam can undo; lparam const char *
    PLAT_EM_GETLINE = 0x00C4,           // wparam line; lparam buffer whose first uint16_t is its size; no terminator
    PLAT_EM_LIMITTEXT = 0x00C5,         // wparam the limit (0: the most)
    PLAT_EM_CANUNDO = 0x00C6,
    PLAT_EM_UNDO = 0x00C7,
    PLAT_EM_LINEFROMCHAR = 0x00C9,      // wparam position (-1 the caret's)
    PLAT_EM_GETFIRSTVISIBLELINE = 0x00CE,
    PLAT_EM_SETREADONLY = 0x00CF,       // wparam: read-only or not
    PLAT_EM_GETLIMITTEXT = 0x00D5,
    PLAT_EM_POSFROMCHAR = 0x00D6,       // wparam position; answer client x low, y high
    PLAT_EM_CHARFROMPOS = 0x00D7,       // lparam client x low, y high; answer position low, line high
    PLAT_EM_EXLIMITTEXT = 0x0435,       // rich edit: lparam the limit
    PLAT_EM_GETCHARFORMAT = 0x043A,     // rich edit: wparam PLAT_SCF_*, lparam plat_formato_car_t *
    PLAT_EM_SETBKGNDCOLOR = 0x0443,     // rich edit: wparam use the system colour; lparam colour
    PLAT_EM_SETCHARFORMAT = 0x0444      // rich edit: wparam PLAT_SCF_*, lparam const plat_formato_car_t *
};
enum {                                  // notifications (high word of WM_COMMAND's wparam)
    PLAT_EN_SETFOCUS = 0x0100, PLAT_EN_KILLFOCUS = 0x0200, PLAT_EN_CHANGE = 0x0300,
    PLAT_EN_UPDATE = 0x0400, PLAT_EN_ERRSPACE = 0x0500, PLAT_EN_MAXTEXT = 0x0501,
    PLAT_EN_HSCROLL = 0x0601, PLAT_EN_VSCROLL = 0x0602
};

// ---- Rich edit character format ----
enum { PLAT_SCF_DEFAULT = 0x0000, PLAT_SCF_SELECTION = 0x0001, PLAT_SCF_ALL = 0x0004 };
enum {                                  // mascara: the fields that count
    PLAT_CFM_BOLD = 0x00000001, PLAT_CFM_ITALIC = 0x00000002, PLAT_CFM_UNDERLINE = 0x00000004,
    PLAT_CFM_STRIKEOUT = 0x00000008, PLAT_CFM_CHARSET = 0x08000000, PLAT_CFM_FACE = 0x20000000,
    PLAT_CFM_COLOR = 0x40000000, PLAT_CFM_SIZE = 0x80000000
};
enum {                                  // efectos
    PLAT_CFE_BOLD = 0x0001, PLAT_CFE_ITALIC = 0x0002, PLAT_CFE_UNDERLINE = 0x0004,
    PLAT_CFE_STRIKEOUT = 0x0008, PLAT_CFE_AUTOCOLOR = 0x40000000
};
typedef struct {
    uint32_t mascara;                   // PLAT_CFM_*
    uint32_t efectos;                   // PLAT_CFE_*
    int32_t alto;                       // character height in twips (1/1440 inch)
    plat_color_t color;                 // without PLAT_CFE_AUTOCOLOR
    uint8_t juego;                      // character set (kept only)
    uint8_t paso_familia;               // pitch and family (kept only)
    char cara[32];                      // face name
} plat_formato_car_t;

// ---- State, for tests and callers that look ----
typedef struct {
    int32_t ancla, cursor;              // the selection: anchor and caret positions
    int32_t longitud;                   // bytes of text
    int32_t limite;
    int32_t num_lineas;
    int32_t primera_linea;              // first line in view (multi-line)
    int32_t desplazamiento_x;           // pixels slid left (single-line)
    BOOL solo_lectura, modificado, puede_deshacer;
    BOOL cursor_visible;                // the edit has the focus: the caret is drawn
    plat_punto_t punto_cursor;          // the caret's top, client pixels
    int32_t alto_linea;                 // pixels a line
} plat_edicion_estado_t;
// FALSO for a handle that is not a live edit (of either class).
BOOL plat_edicion_estado(plat_hwnd_t hwnd, plat_edicion_estado_t *estado);

// The program's clipboard text (what Ctrl+C and WM_COPY put there); for
// tests and for pasting from elsewhere.
void plat_edicion_pon_portapapeles(const char *texto);
int plat_edicion_portapapeles(char *dest, size_t tam);   // bounded copy; length copied

// ---- For the window system ----
void plat_edicion_registra(void);   // the two classes (plat_control_registra_estandar)
