// dlgevt.h - window procedures of the dialog classes and item events.
//
// The dialog procedure (class DLG_CLASS_SB) turns the messages of a dialog
// window into the dialog manager's behaviour: item commands into callbacks
// with an event record, Enter and Escape into accept and cancel, the close
// box into the close rule, colour requests into the palette, repaints into
// the draw callback under the update region, scroll-bar messages into one
// callback at the end of scrolling, owner-drawn icons.  The superclassed
// controls (_EditText, _UserItem, _RadioBoton, _BarraScroll) add the focus,
// Enter and character rules of their kinds.
//
// Update regions of nested repaints stack (bucle_PushRgnUpdate /
// bucle_PopRgnUpdate); the current one clips the drawing of the repaint.
// While a callback runs its slot holds the empty function, so an accidental
// re-entry is an assertion failure.
//
// Every precondition is an assertion with source "dlgevt (DIALOGOS)".
//
// Departure: an edit field selected its text when Tab gave it the focus but
// not when a click did (the click then put the caret where it fell, and
// typing "2" into a field holding "1" gave 12); a click that gives a field
// the focus selects its text too.
#pragma once

#include "dialogos.h"

plat_lresult_t dlg_ProcDialogo(plat_hwnd_t hdlg, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_lresult_t dlg_ProcAyuda(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_lresult_t dlg_ProcEdit(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_lresult_t dlg_ProcUserItem(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_lresult_t dlg_ProcRadio(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
plat_lresult_t dlg_ProcScroll(plat_hwnd_t hwnd, uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
// The system procedures the superclasses pass on to.
extern plat_proc_t BUCLE_OLDEDITWNDPROC;
extern plat_proc_t BUCLE_OLDBUTTONWNDPROC;
extern plat_proc_t BUCLE_OLDSCROLLBARWNDPROC;

/* ---------------------------------------------------------------- update regions */

void bucle_PushRgnUpdate(plat_hwnd_t hwnd);
void bucle_PopRgnUpdate(void);
plat_region_t *bucle_GetRgnUpdate(void);
BOOL bucle_HayRgnUpdate(void);
void bucle_ComienzaDibujo(void);
void bucle_TerminaDibujo(void);
BOOL bucle_Dibujando(void);

/* ---------------------------------------------------------------- item operations */

void dlg_AceptaTextoEdicion(qdlog qdlog, qitem qitem, qevt qevt);
void dlg_AceptaItemFoco(qdlog qdlog, qevt qevt);
void dlg_ComandoItem(qdlog qdlog, qitem qitem, uint16_t notificacion);
void dlg_FocoInicial(qdlog qdlog);
// The colour index a label of the dialog is drawn in (the item's colour, or
// another that reads on the face), for drawings that go with a label.
BYTE dlg_TintaEtiqueta(qdlog qdlog, qitem qitem);
// The default event of item callbacks: a key event with a blank.
void dlg_EventoDefecto(qevt evt);

void dlgevt_ReiniciaModulo(void);   // tests
