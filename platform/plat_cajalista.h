// plat_cajalista.h - the list box, plain or owner-drawn, with or without data.
//
// PLAT_CLASE_CAJALISTA "ListBox", a child window on the model of plat_control.h.
// It holds lines, each a text (copied) and a datum, or, with PLAT_LBS_NODATA
// (owner-drawn fixed only), only a count (PLAT_LB_SETCOUNT): the owner draws
// line i from its own data.  One selection (-1: none) that is also the caret
// line; PLAT_LBS_NOSEL keeps none.  Every line is PLAT_LB_SETITEMHEIGHT
// pixels high (the font height at start; for PLAT_LBS_OWNERDRAWFIXED the
// parent's answer to the WM_MEASUREITEM sent while the list is created).
//
// Scrolling: the first line shown moves by whole lines; with
// PLAT_WS_VSCROLL the window's vertical bar (plat_desplaza.h) has range
// 0..count - 1, page the whole lines in view, position the first line,
// hidden when all lines fit (kept disabled with PLAT_LBS_DISABLENOSCROLL).
// With PLAT_WS_HSCROLL and a horizontal extent wider than the client area
// (PLAT_LB_SETHORIZONTALEXTENT) the lines slide left by pixels, with the
// window's horizontal bar.
//
// Drawing: the background from the parent (WM_CTLCOLORLISTBOX); plain lines
// draw their text, the selected one in the highlight colours; owner-drawn
// lines are drawn by the parent: WM_DRAWITEM with PLAT_ODT_LISTBOX, the
// line's number, its cell (client pixels, moved left by the horizontal
// slide, as wide as the extent when it is wider than the client), its
// datum, PLAT_ODS_SELECTED and PLAT_ODS_FOCUS as they stand, and a context
// clipped to the cell and the client area, one message a line in view, on
// every paint; the list erases the client area first.
//
// Input: a click selects the line under it (PLAT_LBN_SELCHANGE with
// PLAT_LBS_NOTIFY), a double click also sends PLAT_LBN_DBLCLK; Up, Down,
// Page Up, Page Down, Home and End move the selection and keep it in view.
// PLAT_LBN_SETFOCUS and PLAT_LBN_KILLFOCUS with PLAT_LBS_NOTIFY.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

#define PLAT_CLASE_CAJALISTA "ListBox"

// ---- Styles (low 16 bits) ----
constexpr uint32_t PLAT_LBS_NOTIFY = 0x0001;
constexpr uint32_t PLAT_LBS_SORT = 0x0002;
constexpr uint32_t PLAT_LBS_NOREDRAW = 0x0004;
constexpr uint32_t PLAT_LBS_MULTIPLESEL = 0x0008;
constexpr uint32_t PLAT_LBS_OWNERDRAWFIXED = 0x0010;
constexpr uint32_t PLAT_LBS_OWNERDRAWVARIABLE = 0x0020;
constexpr uint32_t PLAT_LBS_HASSTRINGS = 0x0040;
constexpr uint32_t PLAT_LBS_USETABSTOPS = 0x0080;
constexpr uint32_t PLAT_LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr uint32_t PLAT_LBS_WANTKEYBOARDINPUT = 0x0400;
constexpr uint32_t PLAT_LBS_DISABLENOSCROLL = 0x1000;
constexpr uint32_t PLAT_LBS_NODATA = 0x2000;
constexpr uint32_t PLAT_LBS_NOSEL = 0x4000;

// ---- Messages (the original system's numbers) ----
enum {
    PLAT_LB_ADDSTRING = 0x0180,          // lparam text (its datum for a no-data list: refused); answer index
    PLAT_LB_INSERTSTRING = 0x0181,       // wparam index (-1: the end)
    PLAT_LB_DELETESTRING = 0x0182,       // answer the count left
    PLAT_LB_RESETCONTENT = 0x0184,
    PLAT_LB_SETCURSEL = 0x0186,          // wparam index (-1: none); PLAT_LB_ERR when out of range
    PLAT_LB_GETCURSEL = 0x0188,
    PLAT_LB_GETTEXT = 0x0189,            // wparam index, lparam char * (GETTEXTLEN + 1 bytes)
    PLAT_LB_GETTEXTLEN = 0x018A,
    PLAT_LB_GETCOUNT = 0x018B,
    PLAT_LB_GETTOPINDEX = 0x018E,
    PLAT_LB_FINDSTRING = 0x018F,         // wparam start (-1: the top), lparam prefix; case ignored
    PLAT_LB_GETHORIZONTALEXTENT = 0x0193,
    PLAT_LB_SETHORIZONTALEXTENT = 0x0194,  // wparam pixels
    PLAT_LB_SETTOPINDEX = 0x0197,
    PLAT_LB_GETITEMRECT = 0x0198,        // wparam index, lparam plat_rect_t *: its cell, client pixels
    PLAT_LB_GETITEMDATA = 0x0199,
    PLAT_LB_SETITEMDATA = 0x019A,
    PLAT_LB_SETITEMHEIGHT = 0x01A0,      // lparam pixels (1..255)
    PLAT_LB_GETITEMHEIGHT = 0x01A1,
    PLAT_LB_FINDSTRINGEXACT = 0x01A2,
    PLAT_LB_SETCOUNT = 0x01A7,           // no-data lists only: wparam the count
    PLAT_LB_ITEMFROMPOINT = 0x01A9       // lparam client x low, y high; answer line low, 1 high when outside
};
enum { PLAT_LB_ERR = -1 };
enum { PLAT_LBN_SELCHANGE = 1, PLAT_LBN_DBLCLK = 2, PLAT_LBN_SELCANCEL = 3, PLAT_LBN_SETFOCUS = 4,
       PLAT_LBN_KILLFOCUS = 5 };

// ---- State, for tests ----
typedef struct {
    int32_t num_elementos, seleccion;
    int32_t primera;                     // first line shown
    int32_t visibles;                    // whole lines in view
    int32_t alto_elemento;
    int32_t extension;                   // horizontal extent, pixels (0: none)
    int32_t desplazamiento_x;            // pixels slid left
    int32_t dibujos;                     // WM_DRAWITEM messages sent so far
} plat_cajalista_estado_t;
BOOL plat_cajalista_estado(plat_hwnd_t hwnd, plat_cajalista_estado_t *estado);

// ---- For the window system ----
void plat_cajalista_registra(void);   // the class (plat_control_registra_estandar)
