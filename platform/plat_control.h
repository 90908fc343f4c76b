// plat_control.h - the standard controls: static text and icon, push button,
// progress bar, animation clip and report-style list view.
//
// Each control is a window class registered by the window system from the
// start, under the name the original system gave it, and is created with
// plat_ventana_crea as a child (PLAT_WS_CHILD) with its control identifier:
//
//   PLAT_CLASE_ESTATICO  "STATIC"             text, or an icon with PLAT_SS_ICON
//   PLAT_CLASE_BOTON     "BUTTON"             push button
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
// lparam: a push button sends PLAT_BN_CLICKED when pressed and released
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
// Edit, combo, list box, tree, scroll bar and rich-edit controls come with
// the dialog engine, on the same model.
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
enum { PLAT_BS_PUSHBUTTON = 0x0000, PLAT_BS_DEFPUSHBUTTON = 0x0001 };   // button kinds (low 4 bits)
enum { PLAT_PBS_SMOOTH = 0x0001 };                                     // progress bar
enum { PLAT_ACS_CENTER = 0x0001, PLAT_ACS_TRANSPARENT = 0x0002, PLAT_ACS_AUTOPLAY = 0x0004 };
enum { PLAT_LVS_REPORT = 0x0001, PLAT_LVS_SINGLESEL = 0x0004, PLAT_LVS_SHOWSELALWAYS = 0x0008,
       PLAT_LVS_SHAREIMAGELISTS = 0x0040,    // the list view does not destroy its image list
       PLAT_LVS_NOCOLUMNHEADER = 0x4000 };

// ---- Messages and notifications ----
enum { PLAT_BM_CLICK = 0x00F5 };            // a button presses itself
enum { PLAT_BN_CLICKED = 0, PLAT_STN_CLICKED = 0, PLAT_ACN_START = 1, PLAT_ACN_STOP = 2 };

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
// Registers the five classes (called by the window system before its first
// class lookup and after each reset).
void plat_control_registra_estandar(void);
