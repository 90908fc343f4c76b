// plat_control.h - the standard controls: static text and icon, buttons
// (push button, check box, radio button, owner-drawn button), progress bar,
// animation clip and report-style list view, and the owner-draw records.
//
// Each control is a window class registered by the window system from the
// start, under the name the original system gave it, and is created with
// plat_ventana_crea as a child (PLAT_WS_CHILD) with its control identifier:
//
//   PLAT_CLASE_ESTATICO  "STATIC"             text, or an icon with PLAT_SS_ICON
//   PLAT_CLASE_BOTON     "BUTTON"             push button, check box, radio
//                                             button, owner-drawn button
//   PLAT_CLASE_BARRA     "msctls_progress32"  progress bar
//   PLAT_CLASE_ANIMACION "SysAnimate32"       animation clip
//   PLAT_CLASE_LISTA     "SysListView32"      report-style list view
//
// A control keeps its own state from its creation to its WM_NCDESTROY; the
// functions below act on it by the control's handle and do nothing (or
// answer 0, -1 or FALSO) for a handle that is not a live control of their
// kind.  Programs may build classes on top of these (plat_clase_lee gives
// the procedure to pass messages on to): the state belongs to the window,
// whatever its class is called.
//
// Notifications go to the parent as WM_COMMAND with the control's identifier
// and a notification code in the high word of wparam and the control in
// lparam: a button of any kind sends PLAT_BN_CLICKED when pressed and released
// over it (pointer), when Space is released on it, and on PLAT_BM_CLICK; a
// static text with PLAT_SS_NOTIFY and an animation clip send PLAT_STN_CLICKED
// on a left click; an animation clip sends PLAT_ACN_START and PLAT_ACN_STOP
// when it starts and stops playing.
//
// Drawing is plain, through the drawing layer: statics and buttons ask their
// parent for colours (WM_CTLCOLORSTATIC, WM_CTLCOLORBTN); texts use the
// control's font (WM_SETFONT; plat_control_fuente by default) and the
// mnemonic prefix '&' (the next character underlined, "&&" for '&') unless
// PLAT_SS_NOPREFIX; a progress bar fills the share of its width that its
// position stands for in the highlight colour; a list view draws its
// headers, rows (image of the small image list, text of each column) on the
// window colour; an animation clip shows a frame box, filled in the
// highlight colour while it plays.  Headless, a clip is never decoded: its
// state (file, playing, frames asked) is what there is to see.
//
// Buttons.  The kind is the low 4 bits of the style (PLAT_BS_*).  Check boxes
// and radio buttons are not automatic: a click only notifies, and the
// parent sets the check state (PLAT_BM_SETCHECK).  A radio button that gains
// the focus unchecked, other than by a press of the pointer on it (the
// dialog's arrow keys), notifies a click as well.  They draw a box (a
// circle for radio buttons) with the text at its right, vertically centred,
// and the focus mark round the text.  An owner-drawn button draws nothing
// itself: it sends its parent WM_DRAWITEM with a plat_dibujo_item_t whose
// context is clipped to the button, PLAT_ODA_DRAWENTIRE when it is painted,
// PLAT_ODA_SELECT when its pressed state changes and PLAT_ODA_FOCUS when it
// gains or loses the focus.  The pressed state is what PLAT_BM_GETSTATE
// answers with PLAT_BST_PUSHED.
//
// Edit and rich-edit controls: plat_edicion.h; drop-down-list combo boxes:
// plat_combo.h; list boxes: plat_cajalista.h; scroll bars: plat_desplaza.h.
#pragma once

#include "plat_base.h"
#include "plat_fuente.h"
#include "plat_icono.h"
#include "plat_ventana.h"

#define PLAT_CLASE_ESTATICO "STATIC"
#define PLAT_CLASE_BOTON "BUTTON"
#define PLAT_CLASE_BARRA "msctls_progress32"
#define PLAT_CLASE_ANIMACION "SysAnimate32"
#define PLAT_CLASE_LISTA "SysListView32"

// ---- Styles (low 16 bits of the window style) ----
enum {
    PLAT_SS_LEFT = 0x0000, PLAT_SS_CENTER = 0x0001, PLAT_SS_RIGHT = 0x0002,
    PLAT_SS_ICON = 0x0003,            // the window text names a registered icon
    PLAT_SS_LEFTNOWORDWRAP = 0x000C,  // texts are one line per line feed in every style
    PLAT_SS_NOPREFIX = 0x0080,
    PLAT_SS_NOTIFY = 0x0100,          // clicks reach it (else they fall through to the parent)
    PLAT_SS_CENTERIMAGE = 0x0200,     // text centred vertically; icon centred
    PLAT_SS_SUNKEN = 0x1000
};
#define PLAT_BOTON_CAJA 13   // side of a check box's square and a radio button's circle, pixels
// Button kinds (low 4 bits) and styles: plain numbers, to combine with the
// window styles.
constexpr uint32_t PLAT_BS_PUSHBUTTON = 0x0000;
constexpr uint32_t PLAT_BS_DEFPUSHBUTTON = 0x0001;
constexpr uint32_t PLAT_BS_CHECKBOX = 0x0002;
constexpr uint32_t PLAT_BS_AUTOCHECKBOX = 0x0003;
constexpr uint32_t PLAT_BS_RADIOBUTTON = 0x0004;
constexpr uint32_t PLAT_BS_AUTORADIOBUTTON = 0x0009;
constexpr uint32_t PLAT_BS_OWNERDRAW = 0x000B;
constexpr uint32_t PLAT_BS_LEFTTEXT = 0x0020;   // box at the right of the text
constexpr uint32_t PLAT_BS_LEFT = 0x0100;
constexpr uint32_t PLAT_BS_RIGHT = 0x0200;
constexpr uint32_t PLAT_BS_CENTER = 0x0300;
constexpr uint32_t PLAT_BS_TOP = 0x0400;
constexpr uint32_t PLAT_BS_BOTTOM = 0x0800;
constexpr uint32_t PLAT_BS_VCENTER = 0x0C00;
constexpr uint32_t PLAT_BS_MULTILINE = 0x2000;
constexpr uint32_t PLAT_BS_NOTIFY = 0x4000;
enum { PLAT_PBS_SMOOTH = 0x0001 };                                     // progress bar
enum { PLAT_ACS_CENTER = 0x0001, PLAT_ACS_TRANSPARENT = 0x0002, PLAT_ACS_AUTOPLAY = 0x0004 };
enum { PLAT_LVS_REPORT = 0x0001, PLAT_LVS_SINGLESEL = 0x0004, PLAT_LVS_SHOWSELALWAYS = 0x0008,
       PLAT_LVS_SHAREIMAGELISTS = 0x0040,    // the list view does not destroy its image list
       PLAT_LVS_NOCOLUMNHEADER = 0x4000 };

// ---- Messages and notifications ----
enum {
    PLAT_BM_GETCHECK = 0x00F0,    // answer PLAT_BST_UNCHECKED or PLAT_BST_CHECKED
    PLAT_BM_SETCHECK = 0x00F1,    // wparam the state; redraws when it changes
    PLAT_BM_GETSTATE = 0x00F2,    // check state | PLAT_BST_PUSHED | PLAT_BST_FOCUS
    PLAT_BM_SETSTATE = 0x00F3,    // wparam: pressed or not (no notification)
    PLAT_BM_SETSTYLE = 0x00F4,    // wparam: the new kind and style bits; lparam: redraw
    PLAT_BM_CLICK = 0x00F5        // a button presses itself
};
enum { PLAT_BST_UNCHECKED = 0, PLAT_BST_CHECKED = 1, PLAT_BST_INDETERMINATE = 2, PLAT_BST_PUSHED = 4,
       PLAT_BST_FOCUS = 8 };
enum { PLAT_BN_CLICKED = 0, PLAT_BN_DOUBLECLICKED = 5, PLAT_BN_SETFOCUS = 6, PLAT_BN_KILLFOCUS = 7,
       PLAT_STN_CLICKED = 0, PLAT_ACN_START = 1, PLAT_ACN_STOP = 2 };

// ---- Owner draw (WM_DRAWITEM, WM_MEASUREITEM) ----
enum { PLAT_ODT_MENU = 1, PLAT_ODT_LISTBOX = 2, PLAT_ODT_COMBOBOX = 3, PLAT_ODT_BUTTON = 4 };
enum { PLAT_ODA_DRAWENTIRE = 1, PLAT_ODA_SELECT = 2, PLAT_ODA_FOCUS = 4 };
enum { PLAT_ODS_SELECTED = 0x0001, PLAT_ODS_GRAYED = 0x0002, PLAT_ODS_DISABLED = 0x0004,
       PLAT_ODS_CHECKED = 0x0008, PLAT_ODS_FOCUS = 0x0010, PLAT_ODS_COMBOBOXEDIT = 0x1000 };
typedef struct {                  // lparam of WM_DRAWITEM; valid during the send only
    uint32_t tipo_control;        // PLAT_ODT_*
    int32_t id_control;
    int32_t item;                 // list line, -1 for none (an empty list's focus); 0 for a button
    uint32_t accion;              // PLAT_ODA_*
    uint32_t estado;              // PLAT_ODS_*
    plat_hwnd_t hwnd;             // the control
    plat_dc_t *dc;                // on the control, clipped to it (the control's client pixels)
    plat_rect_t rect;             // what to draw: the button, or the line's cell
    uintptr_t datos;              // the line's datum (list boxes), 0 otherwise
} plat_dibujo_item_t;
typedef struct {                  // lparam of WM_MEASUREITEM, sent when the control is created
    uint32_t tipo_control;
    int32_t id_control;
    int32_t item;
    int32_t ancho, alto;          // the owner sets alto (the control's font height comes in)
    uintptr_t datos;
} plat_medida_item_t;

// ---- Fonts ----
// The controls' font: "MS Sans Serif" of 11 pixels (module-owned).
const plat_fuente_t *plat_control_fuente(void);

// ---- Static texts and icons ----
// The icon of a PLAT_SS_ICON static (it stays the caller's); returns the previous one.
plat_icono_t plat_estatico_pon_icono(plat_hwnd_t hwnd, plat_icono_t icono);
plat_icono_t plat_estatico_icono(plat_hwnd_t hwnd);

// ---- Progress bar ----
// Range (min < max; a refused range changes nothing and answers FALSO); the
// position is kept inside it.  Starts at 0..100, position 0, step 10.
BOOL plat_barra_pon_rango(plat_hwnd_t hwnd, int32_t min, int32_t max);
BOOL plat_barra_rango(plat_hwnd_t hwnd, int32_t *min, int32_t *max);
int32_t plat_barra_pon_posicion(plat_hwnd_t hwnd, int32_t pos);   // returns the previous position
int32_t plat_barra_posicion(plat_hwnd_t hwnd);
int32_t plat_barra_avanza(plat_hwnd_t hwnd, int32_t delta);       // kept in range; previous position
int32_t plat_barra_pon_paso(plat_hwnd_t hwnd, int32_t paso);      // returns the previous step
// Advances one step; past the maximum the bar starts again from the minimum.
int32_t plat_barra_da_paso(plat_hwnd_t hwnd);                      // previous position

// ---- Animation clip ----
// Opens a clip file (a suite path); FALSO (and no clip) when it does not
// exist.  NULL closes the clip.  With PLAT_ACS_AUTOPLAY it starts playing.
BOOL plat_animacion_abre(plat_hwnd_t hwnd, const char *ruta);
// Plays frames desde..hasta (hasta -1: the last), `repeticiones` times (-1:
// without end); desde == hasta shows that frame still.  FALSO without clip.
BOOL plat_animacion_reproduce(plat_hwnd_t hwnd, int32_t desde, int32_t hasta, int32_t repeticiones);
BOOL plat_animacion_para(plat_hwnd_t hwnd);
typedef struct {
    BOOL abierta;
    char clip[VELK_MAX_PATH];     // the path as opened
    BOOL reproduciendo;
    int32_t desde, hasta, repeticiones;
    int32_t fotograma;            // the frame shown: desde when playing or still
} plat_animacion_estado_t;
BOOL plat_animacion_estado(plat_hwnd_t hwnd, plat_animacion_estado_t *estado);

// ---- Report-style list view ----
// Columns and rows are 0-based; an index beyond the end appends.  Texts are
// copied (at most PLAT_MAX_TEXTO bytes).  Each returns the new index or -1.
int plat_lista_inserta_columna(plat_hwnd_t hwnd, int indice, const char *titulo, int32_t ancho);
int plat_lista_num_columnas(plat_hwnd_t hwnd);
int32_t plat_lista_ancho_columna(plat_hwnd_t hwnd, int columna);
BOOL plat_lista_pon_ancho_columna(plat_hwnd_t hwnd, int columna, int32_t ancho);
// A row whose first column holds texto, with picture `imagen` of the small
// image list (-1: none).
int plat_lista_inserta_elemento(plat_hwnd_t hwnd, int indice, const char *texto, int imagen);
BOOL plat_lista_pon_texto(plat_hwnd_t hwnd, int elemento, int columna, const char *texto);
// Text of a cell into dest (bounded); its length, -1 for a cell that does not exist.
int plat_lista_texto(plat_hwnd_t hwnd, int elemento, int columna, char *dest, size_t tam);
int plat_lista_imagen(plat_hwnd_t hwnd, int elemento);
BOOL plat_lista_borra_elemento(plat_hwnd_t hwnd, int elemento);
BOOL plat_lista_borra_todo(plat_hwnd_t hwnd);
int plat_lista_num_elementos(plat_hwnd_t hwnd);
// Scrolls the fewest rows that bring the row into view.
BOOL plat_lista_asegura_visible(plat_hwnd_t hwnd, int elemento);
int plat_lista_primero_visible(plat_hwnd_t hwnd);
int plat_lista_num_visibles(plat_hwnd_t hwnd);   // whole rows that fit below the headers
int32_t plat_lista_alto_fila(plat_hwnd_t hwnd);
// Sets the small image list; returns the previous one (which the list view
// no longer destroys: it is the caller's again).  Without
// PLAT_LVS_SHAREIMAGELISTS the list view destroys the list it holds when it
// is destroyed itself.
plat_imagenes_t *plat_lista_pon_imagenes(plat_hwnd_t hwnd, plat_imagenes_t *imagenes);
plat_imagenes_t *plat_lista_imagenes(plat_hwnd_t hwnd);

// ---- For the window system ----
// Registers the standard classes, these and those of plat_edicion.h,
// plat_combo.h, plat_cajalista.h and plat_desplaza.h (called by the window
// system before its first class lookup and after each reset).
void plat_control_registra_estandar(void);
