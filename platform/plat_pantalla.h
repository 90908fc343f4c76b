// plat_pantalla.h - the screen the programs believe they run on.
//
// There is no display: the screen is a profile (size in pixels and colour
// depth) that the window system turns into a memory image, plus the answers a
// program gets when it asks about the display (system metrics, system
// colours, device capabilities, the system palette).
//
// Colours are plat_color_t values 0x00RRGGBB (PLAT_RGB).  Note the byte
// order: red is the high byte, unlike the original system's colour values.
//
// Depths (bits per pixel) and what a pixel of that depth holds:
//   32  the colour itself, 0x00RRGGBB;
//    8  an index into the 256-entry system palette (plat_paleta_sistema):
//       entries 0..9 and 246..255 are the twenty fixed colours, 10..225 a
//       6x6x6 colour cube, 226..245 a grey ramp;
//    4  an index into the sixteen colours of a paletteless 16-colour display
//       (the system palette's entries 0..7 and 248..255, in that order);
//    1  0 black, 1 white.
// A colour drawn on a palette depth becomes the nearest entry, the fixed
// colours being looked at first so that a colour that is one of them always
// gives its fixed index; on depth 1, colours of luminance 128 or more become
// white.  Raster operations work on the stored values (palette indices), as
// on the original system.
//
// The profile starts as 1024 x 768 at 32 bits, or as the setting
// VELK_PANTALLA ("ANCHOxALTOxBITS", e.g. "800x600x8") when that is valid; it
// is read once, at the first question.  plat_pantalla_configura changes it.
#pragma once

#include "plat_base.h"

typedef uint32_t plat_color_t;

#define PLAT_RGB(r, g, b) \
    ((plat_color_t)((((uint32_t)(r) & 0xFF) << 16) | (((uint32_t)(g) & 0xFF) << 8) | ((uint32_t)(b) & 0xFF)))
#define PLAT_ROJO(c) ((int)(((c) >> 16) & 0xFF))
#define PLAT_VERDE(c) ((int)(((c) >> 8) & 0xFF))
#define PLAT_AZUL(c) ((int)((c) & 0xFF))
#define PLAT_COLOR_INVALIDO ((plat_color_t)0xFFFFFFFFu)   // "no colour" result

// ---- The profile ----
// Sets the screen's size (1..32767 each) and depth (32, 8, 4 or 1).  0, or -1
// with the profile unchanged when a value is refused.  Images already made
// keep their own size and depth.
int plat_pantalla_configura(int32_t ancho, int32_t alto, int bits);
int32_t plat_pantalla_ancho(void);
int32_t plat_pantalla_alto(void);
int plat_pantalla_bits(void);

// ---- System metrics ----
enum {
    PLAT_SM_CXSCREEN = 0,    // screen size
    PLAT_SM_CYSCREEN,
    PLAT_SM_CXFULLSCREEN,    // client area of a maximised window
    PLAT_SM_CYFULLSCREEN,
    PLAT_SM_CXVSCROLL,       // width of a vertical scroll bar, height of its arrows
    PLAT_SM_CYVSCROLL,
    PLAT_SM_CXHSCROLL,       // width of the arrows of a horizontal scroll bar, its height
    PLAT_SM_CYHSCROLL,
    PLAT_SM_CYCAPTION,       // title bar
    PLAT_SM_CYMENU,          // one-row menu bar
    PLAT_SM_CXBORDER,        // thin border
    PLAT_SM_CYBORDER,
    PLAT_SM_CXDLGFRAME,      // frame of a dialog window
    PLAT_SM_CYDLGFRAME,
    PLAT_SM_CXFRAME,         // frame of a sizeable window
    PLAT_SM_CYFRAME,
    PLAT_SM_CXEDGE,          // three-dimensional edge
    PLAT_SM_CYEDGE,
    PLAT_SM_CXSIZE,          // title bar buttons
    PLAT_SM_CYSIZE,
    PLAT_SM_CXSMSIZE,        // small title bar buttons
    PLAT_SM_CYSMSIZE,
    PLAT_SM_CXICON,
    PLAT_SM_CYICON,
    PLAT_SM_CXSMICON,
    PLAT_SM_CYSMICON,
    PLAT_SM_CXCURSOR,
    PLAT_SM_CYCURSOR,
    PLAT_SM_CXDOUBLECLK,     // box within which two clicks make a double click
    PLAT_SM_CYDOUBLECLK,
    PLAT_SM_CMOUSEBUTTONS,
    PLAT_SM_MOUSEPRESENT,
    PLAT_SM_NUM
};
// Value of metric `indice` for the current profile; 0 for an unknown index.
int plat_metrica_sistema(int indice);

// ---- System colours (the classic grey scheme) ----
enum {
    PLAT_COLOR_SCROLLBAR = 0,
    PLAT_COLOR_BACKGROUND,           // desktop
    PLAT_COLOR_ACTIVECAPTION,
    PLAT_COLOR_INACTIVECAPTION,
    PLAT_COLOR_MENU,
    PLAT_COLOR_WINDOW,
    PLAT_COLOR_WINDOWFRAME,
    PLAT_COLOR_MENUTEXT,
    PLAT_COLOR_WINDOWTEXT,
    PLAT_COLOR_CAPTIONTEXT,
    PLAT_COLOR_ACTIVEBORDER,
    PLAT_COLOR_INACTIVEBORDER,
    PLAT_COLOR_APPWORKSPACE,
    PLAT_COLOR_HIGHLIGHT,            // selected item
    PLAT_COLOR_HIGHLIGHTTEXT,
    PLAT_COLOR_BTNFACE,              // face of buttons and dialogs
    PLAT_COLOR_BTNSHADOW,
    PLAT_COLOR_GRAYTEXT,             // disabled text
    PLAT_COLOR_BTNTEXT,
    PLAT_COLOR_INACTIVECAPTIONTEXT,
    PLAT_COLOR_BTNHIGHLIGHT,
    PLAT_COLOR_3DDKSHADOW,
    PLAT_COLOR_3DLIGHT,
    PLAT_COLOR_INFOTEXT,             // tool tips
    PLAT_COLOR_INFOBK,
    PLAT_COLOR_NUM
};
// Colour of system colour `indice`; black for an unknown index.
plat_color_t plat_color_sistema(int indice);

// ---- Device capabilities of the screen and of memory images ----
enum {
    PLAT_CAP_BITSPIXEL = 0,   // bits per pixel
    PLAT_CAP_PLANES,          // always 1
    PLAT_CAP_NUMCOLORS,       // 2, 16, 20 (the fixed colours of a palette depth) or -1 (true colour)
    PLAT_CAP_SIZEPALETTE,     // 256 on depth 8, else 0
    PLAT_CAP_HORZRES,         // size in pixels
    PLAT_CAP_VERTRES,
    PLAT_CAP_LOGPIXELSX,      // pixels per logical inch, 96
    PLAT_CAP_LOGPIXELSY
};
// Capability of a surface of `bits` depth and the given size; -1 for an
// unknown index.
int plat_capacidad(int bits, int32_t ancho, int32_t alto, int indice);
// The same for the screen of the current profile.
int plat_pantalla_capacidad(int indice);

// ---- Palettes ----
// Entry i (0..255) of the system palette; black outside the range.
plat_color_t plat_paleta_sistema(int i);
// Stored value that colour `c` becomes on depth `bits` (see above).
uint32_t plat_color_a_valor(int bits, plat_color_t c);
// Colour of the stored value `v` on depth `bits`.
plat_color_t plat_valor_a_color(int bits, uint32_t v);
// Whether `bits` is one of the depths images may have.
BOOL plat_profundidad_valida(int bits);
