// plat_desplaza.h - scroll bars: the scroll-bar control and the scroll bars
// of any window.
//
// One model for both.  A bar has a range min..max, a page (how many
// positions one view holds, 0 for none) and a position kept in
// min..max - page + 1 (min..max without page); the thumb is as long as the
// page is of the range (at least PLAT_DESPLAZA_PULGAR_MIN pixels) and sits
// where the position is.  A bar never moves itself: the pointer and the keys
// produce scroll messages (WM_HSCROLL, WM_VSCROLL: code PLAT_SB_* low,
// position high) and whoever gets them sets the new position.  A press on
// an arrow sends PLAT_SB_LINEUP / PLAT_SB_LINEDOWN, on the channel
// PLAT_SB_PAGEUP / PLAT_SB_PAGEDOWN; dragging the thumb sends
// PLAT_SB_THUMBTRACK with the position under the pointer at every move (the
// thumb follows, and PLAT_SIF_TRACKPOS reads it) and PLAT_SB_THUMBPOSITION
// with it on release; every release ends with PLAT_SB_ENDSCROLL.  A
// disabled bar (or a bar whose page holds the whole range) takes no input.
//
// The control (PLAT_CLASE_DESPLAZA "ScrollBar", a child window; barra
// PLAT_SB_CTL) sends its messages to its parent with itself in lparam,
// vertical with PLAT_SBS_VERT, else horizontal; it fills its window unless
// an alignment style asks for the system thickness at one edge.  A press
// gives it the focus when it has PLAT_WS_TABSTOP; the arrow keys, Page Up,
// Page Down, Home and End send the line, page, top and bottom codes, and
// their release PLAT_SB_ENDSCROLL.  Colours: WM_CTLCOLORSCROLLBAR.
//
// A window's own bars (PLAT_SB_VERT, PLAT_SB_HORZ) live in its frame, at the
// right (vertical) and bottom (horizontal) edges inside the border, whenever
// its style has PLAT_WS_VSCROLL or PLAT_WS_HSCROLL; their messages go to the
// window itself with lparam 0.  Setting a range whose page holds it all
// hides the bar (the style bit goes and the client area grows), unless
// PLAT_SIF_DISABLENOSCROLL asks to keep it disabled; setting one that needs
// it shows it again.  Records of a window's bars die with the window.
//
// Drawing: arrows as raised squares of the system thickness with a black
// triangle, the channel in the scroll-bar colour (a control asks its parent),
// the thumb a raised box in the button face colour; a disabled bar draws its
// arrows grey and no thumb.
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"
#include "plat_ventana.h"

#define PLAT_CLASE_DESPLAZA "ScrollBar"
#define PLAT_DESPLAZA_PULGAR_MIN 8

// ---- Styles of the control (low 16 bits) ----
constexpr uint32_t PLAT_SBS_HORZ = 0x0000;
constexpr uint32_t PLAT_SBS_VERT = 0x0001;
constexpr uint32_t PLAT_SBS_TOPALIGN = 0x0002;
constexpr uint32_t PLAT_SBS_LEFTALIGN = 0x0002;   // system thickness at that edge
constexpr uint32_t PLAT_SBS_BOTTOMALIGN = 0x0004;
constexpr uint32_t PLAT_SBS_RIGHTALIGN = 0x0004;

// ---- Which bar ----
enum { PLAT_SB_HORZ = 0, PLAT_SB_VERT = 1, PLAT_SB_CTL = 2, PLAT_SB_BOTH = 3 };
// plat_desplaza_habilita
enum { PLAT_ESB_ENABLE_BOTH = 0, PLAT_ESB_DISABLE_LTUP = 1, PLAT_ESB_DISABLE_RTDN = 2,
       PLAT_ESB_DISABLE_BOTH = 3 };

// ---- Control messages (the original system's numbers) ----
enum {
    PLAT_SBM_SETPOS = 0x00E0,           // wparam pos, lparam redraw; answer the previous position
    PLAT_SBM_GETPOS = 0x00E1,
    PLAT_SBM_SETRANGE = 0x00E2,         // wparam min, lparam max
    PLAT_SBM_GETRANGE = 0x00E3,         // wparam, lparam: int32_t * min, max
    PLAT_SBM_ENABLE_ARROWS = 0x00E4,    // wparam PLAT_ESB_*
    PLAT_SBM_SETRANGEREDRAW = 0x00E6,
    PLAT_SBM_SETSCROLLINFO = 0x00E9,    // wparam redraw, lparam const plat_desplaza_info_t *; answer position
    PLAT_SBM_GETSCROLLINFO = 0x00EA     // lparam plat_desplaza_info_t *
};

// ---- Range, page and position ----
enum { PLAT_SIF_RANGE = 0x0001, PLAT_SIF_PAGE = 0x0002, PLAT_SIF_POS = 0x0004,
       PLAT_SIF_DISABLENOSCROLL = 0x0008, PLAT_SIF_TRACKPOS = 0x0010, PLAT_SIF_ALL = 0x0017 };
typedef struct {
    uint32_t mascara;                   // PLAT_SIF_*: the fields to set or read
    int32_t min, max;
    uint32_t pagina;
    int32_t pos;
    int32_t pos_arrastre;               // while the thumb is dragged, where it is (read only)
} plat_desplaza_info_t;

// barra: PLAT_SB_CTL for a scroll-bar control, PLAT_SB_VERT or PLAT_SB_HORZ
// for a window's own bar.  Sets what the mask names (a range with max < min
// is refused: nothing changes and the answer is the old position); the
// position is kept inside; answers the position.  `redibujar` repaints the bar.
int32_t plat_desplaza_pon_info(plat_hwnd_t hwnd, int barra, const plat_desplaza_info_t *info, BOOL redibujar);
// What the mask names; FALSO for a window without that bar (no record yet
// is a bar of range 0..0, which answers too).
BOOL plat_desplaza_info(plat_hwnd_t hwnd, int barra, plat_desplaza_info_t *info);
int32_t plat_desplaza_pon_posicion(plat_hwnd_t hwnd, int barra, int32_t pos, BOOL redibujar);   // previous
int32_t plat_desplaza_posicion(plat_hwnd_t hwnd, int barra);
BOOL plat_desplaza_pon_rango(plat_hwnd_t hwnd, int barra, int32_t min, int32_t max, BOOL redibujar);
// Shows or hides a window's bar (PLAT_SB_BOTH: both) or the control.
BOOL plat_desplaza_muestra(plat_hwnd_t hwnd, int barra, BOOL mostrar);
// PLAT_ESB_*: PLAT_ESB_DISABLE_BOTH disables the bar, PLAT_ESB_ENABLE_BOTH enables it.
BOOL plat_desplaza_habilita(plat_hwnd_t hwnd, int barra, int flags);

// ---- State, for tests ----
enum { PLAT_DESPLAZA_NADA = 0, PLAT_DESPLAZA_FLECHA_1 = 1, PLAT_DESPLAZA_PAGINA_1 = 2,
       PLAT_DESPLAZA_PULGAR = 3, PLAT_DESPLAZA_PAGINA_2 = 4, PLAT_DESPLAZA_FLECHA_2 = 5 };
typedef struct {
    BOOL visible, habilitada, vertical;
    plat_rect_t rect;                   // the bar: control client pixels, or window pixels (frame included)
    plat_rect_t pulgar;                 // the thumb, same pixels; empty when there is none
    int pulsada;                        // PLAT_DESPLAZA_*: the part held down
    BOOL arrastrando;
    int32_t pos_arrastre;
} plat_desplaza_estado_t;
BOOL plat_desplaza_estado(plat_hwnd_t hwnd, int barra, plat_desplaza_estado_t *estado);

// ---- For the window system ----
void plat_desplaza_registra(void);   // the control class (plat_control_registra_estandar)
// Draws the window's bars on a context of its whole window (frame included):
// r_vert and r_horz are their rectangles in window pixels, NULL for none.
void plat_desplaza_pinta_ventana(plat_hwnd_t hwnd, plat_dc_t *dc, const plat_rect_t *r_vert,
                                 const plat_rect_t *r_horz);
// A pointer message (PLAT_WM_LBUTTONDOWN starts, PLAT_WM_MOUSEMOVE and
// PLAT_WM_LBUTTONUP follow) on a window's bar, at a point in window pixels;
// r is the bar's rectangle.  CIERTO while the bar tracks the pointer: the
// window system then hands it every pointer message until it answers FALSO.
BOOL plat_desplaza_raton_ventana(plat_hwnd_t hwnd, int barra, const plat_rect_t *r, uint32_t mensaje,
                                 plat_punto_t punto);
// The window is gone: its bars' records go too.
void plat_desplaza_olvida(plat_hwnd_t hwnd);
