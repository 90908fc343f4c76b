// dlgextns.h - scroll-bar items and the lookup of open dialogs.
//
// A scroll-bar item (_BarraScroll) is a scroll-bar control of the item's
// window; range r means positions 0 .. r - 1, and the range, page and
// position live in the control.  A user item becomes a scroll bar with
// scr_CreaBarraScroll.  At the start of every run the dialog manager
// records in the dialog's `extension` the message text groups then on the
// stack (dlg_GuardaNivelTextos).  Preconditions are assertions with source
// "scroll (DIALOGOS)" for the scroll bars and "dlgextns (DIALOGOS)" for the
// open dialogs and the extension.
#pragma once

#include "dialogos.h"

void scr_CreaBarraScroll(qdlog qdlog, qitem qitem, int16_t rango, int16_t pagina);
void scr_SetRango(qdlog qdlog, qitem qitem, int16_t rango, int16_t pagina);
int16_t scr_GetPosicion(qitem qitem);
void scr_SetPosicion(qdlog qdlog, qitem qitem, uint16_t posicion);
qitem scr_BarraScroll(qitem qitem);
int16_t scr_AnchoBarraScroll(void);

// The running dialog numbered id, from the active one back; NULL (and an
// internal error) when none.
qdlog dlg_BuscaDlogAbierto(int16_t id);
void dlg_GuardaNivelTextos(qdlog qdlog);
int16_t *dlg_GetExtension(qdlog qdlog);
