// popupitm.h - pop-up items: one entry of a menu chosen in a drop-down list.
//
// A pop-up item (_PopUpItem) holds its menu record (menures.h) as its datos
// and owns it: the menu is freed with the item.  On screen the item is the
// drop-down list control of its item window, filled from the menu and sized
// from it:
//
//     item   right  = left + (ancho + 3) * d_FONTX + m     (m: the cell margin)
//            bottom = top + d_FONTY + m
//     menu   rect   = the item's, bottom = top + (d_FONTY + 1) * (nmaxitbar + 2) + 1
//     window left, top, right - left + 1 wide, menu bottom - top + 1 high
//
// The menu's `seleccionada` mirrors the control's selection after every read
// or write through this module.  Preconditions are assertions with source
// "popupitm (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "menures.h"

// Gives the menu (not NULL) to the item and fills the control; the item's
// colour becomes the menu's selected ink (7 on two-colour displays).
void pop_AsignaMenu(qdlog qdlog, qitem qitem, qmenu qmenu);
// Reads MENU record `id` (rs_MENU or rs_MENU_RAW) and assigns it.
void pop_LeePopUp(qdlog qdlog, qitem qitem, const char *fichRes, int16_t id, int16_t nmaxitbar, int16_t opcion,
                  int16_t tipoMenu);
void pop_LeePopUpMenu(qdlog qdlog, qitem qitem, const char *fichRes, int16_t id, int16_t nmaxitbar, int16_t opcion);
// Sets the geometry and, for a dialog with windows, fills the control.
void pop_LlenaPopUp(qdlog qdlog, qitem qitem, qmenu qmenu);
int16_t pop_GetSeleccion(qdlog qdlog, int16_t id);                 // -1 none; stored in the menu
void pop_SetSeleccion(qdlog qdlog, int16_t id, int16_t indice);
// 1 when the control's selection differs from the menu's; stores it either way.
int16_t pop_CambioSeleccion(qdlog qdlog, int16_t id);
int16_t pop_CambioSeleccionItem(qitem qitem);
// Opens the item's list under program control and waits until it closes;
// the caller reads the choice with pop_GetSeleccion.  A list closed without
// a choice leaves the selection as it was.  CIERTO when an entry other than
// the one selected before was chosen.
BOOL pop_Despliega(qdlog qdlog, qitem qitem);
