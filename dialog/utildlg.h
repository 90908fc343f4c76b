// utildlg.h - placing items after a dialog is laid out: button rows, cells,
// neighbours, centring, columns, frames and curly braces.
//
// Every operation works on the item rectangles (dialog client pixels) and
// then moves the item's window to its new rectangle, except
// dlg_DesplazaMedioAlto (the record only) and the queries.  Identifier
// ranges are inclusive and visited in item-list order.  Button items are
// kinds 0, 1, 2 and 12.  Operations that count cells select the dialog's
// screen font first, so that d_FONTX and d_FONTY are its cell.  No state,
// no memory.  Preconditions are assertions with source "utildlg (DIALOGOS)".
#pragma once

#include "dialogos.h"

/* ---------------------------------------------------------------- button rows */

void dlg_LimitesBotones(qdlog qdlog, int16_t idDesde, int16_t idHasta, int16_t *top, int16_t *left, int16_t *bottom,
                        int16_t *right);
void dlg_IgualaAnchoBotones(qdlog qdlog, int16_t idDesde, int16_t idHasta);
void dlg_ReparteBotones(qdlog qdlog, int16_t idDesde, int16_t idHasta);

/* ---------------------------------------------------------------- placement by cells */

void dlg_MueveItemACelda(qdlog qdlog, qitem qitem, int16_t fila, int16_t columna);
void dlg_ColocaItemDebajo(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t separacion);
void dlg_ColocaItemDebajoDerecha(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t dFila, int16_t dColumna);
void dlg_ColocaItemEncima(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t dFila, int16_t dColumna);
void dlg_ColocaItemEncimaDerecha(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t dFila, int16_t dColumna);

/* ---------------------------------------------------------------- placement by pixels */

void dlg_ColocaItemIzquierda(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t separacion);
void dlg_ColocaItemDerecha(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t separacion);
void dlg_ColocaItemJunto(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t separacion, BOOL izquierda);
void dlg_AlineaItem(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t desplazamiento, BOOL izquierda);
void dlg_ColocaItemBajoBase(qdlog qdlog, qitem qitem, struct item_t *qitemBase, int16_t filas, int16_t columnas);
void dlg_CentraItemSobre(qdlog qdlog, qitem qitem, struct item_t *qitemBase);
void dlg_CentraItem(qdlog qdlog, qitem qitem);
void dlg_DesplazaItemColumnas(qdlog qdlog, qitem qitem, int16_t columnas);
void dlg_DesplazaMedioAlto(qitem qitem, BOOL abajo);
void dlg_AnchoItem(qdlog qdlog, qitem qitem, uint16_t ancho);

/* ---------------------------------------------------------------- groups */

void dlg_LimitesItems(qdlog qdlog, int16_t idDesde, int16_t idHasta, int16_t *top, int16_t *left, int16_t *bottom,
                      int16_t *right, int16_t *idTop, int16_t *idLeft, int16_t *idBottom, int16_t *idRight);
void dlg_EnmarcaItems(qdlog qdlog, qitem quser_item, int16_t idDesde, int16_t idHasta);
void dlg_AlineaColumnas(qdlog qdlog, const int16_t lista1[], const int16_t lista2[], const int16_t lista3[], int16_t n,
                        int16_t separacion);

/* ---------------------------------------------------------------- braces (user-item draw functions) */

void dlg_LlaveIzquierda(qdlog qdlog, qitem qitem);
void dlg_LlaveDerecha(qdlog qdlog, qitem qitem);
