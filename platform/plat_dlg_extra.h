// plat_dlg_extra.h - what the dialog engine needs of the window system
// beyond the standard controls: stand-ins for the edit, combo box, scroll
// bar and rich-edit classes while the window system has none, and the
// record of an owner-draw request.
//
// platx_registra_clases registers a stand-in only for a class name the
// window system does not know yet, so the real controls win whenever they
// exist.  The stand-ins keep their text through the default procedure and
// their state (check, selection, range, position, read-only, limit) in a
// small per-window record, and answer the messages the dialog engine sends:
//   "EDIT"/"RichEdit":  characters (backspace deletes), EM_SETSEL,
//                       EM_LIMITTEXT, EM_SETREADONLY, WM_GETDLGCODE
//                       (characters and arrows);
//   "COMBOBOX":         CB_ADDSTRING, CB_RESETCONTENT, CB_GETCURSEL,
//                       CB_SETCURSEL, CB_SHOWDROPDOWN (closing sends the
//                       close-up notification), CB_SETEXTENDEDUI;
//   "ScrollBar":        SBM_SETRANGE, SBM_GETRANGE, SBM_SETPOS, SBM_GETPOS,
//                       SBM_SETSCROLLINFO, SBM_GETSCROLLINFO (range, page, position).
#pragma once

#include "plat_base.h"
#include "plat_dibujo.h"
#include "plat_ventana.h"

// lparam of WM_DRAWITEM (0x002B).
typedef struct {
    uint32_t tipo_control;     // 4: a button
    uint32_t id;
    uint32_t accion;           // 1 draw all, 2 selection changed, 4 focus changed
    uint32_t estado;           // 0x0001 selected, 0x0010 focused
    plat_hwnd_t hwnd;
    plat_dc_t *dc;
    plat_rect_t rect;
} platx_dibujo_item_t;

void platx_registra_clases(void);
// The entries of a stand-in combo box (tests).
int platx_combo_num(plat_hwnd_t hwnd);
