// dlgrect.h - dialog rectangles and thin drawing wrappers of dialog code.
//
// Rectangles are rect16_t (left, top, right, bottom, signed pixels).  The
// drawing wrappers draw on the active drawing target through the primitives
// (primitiv.h) and bracket their attribute changes.  dlg_Espera waits on the
// platform clock (it sleeps, and advances a virtual clock in tests).
// Every pointer argument is asserted; source "dlgrect (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "iconos.h"

BOOL dlg_PuntoEnRect(punto16_t p, const rect16_t *r);   // edges excluded
void dlg_IniRect(rect16_t *r, int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void dlg_AmpliaRect(rect16_t *rdst, const rect16_t *rorg, int16_t dx, int16_t dy);
void dlg_MueveRect(rect16_t *r, int16_t x, int16_t y);
void dlg_NormalizaRect(const rect16_t *r, int16_t *h, int16_t *v, int16_t *dh, int16_t *dv);
void dlg_TextoAlineado(int16_t x, int16_t y, int16_t alineacion, const char *texto, int16_t *x1, int16_t *x2);
void dlg_TextoEnCaja(const char *texto, int16_t x1, int16_t y, int16_t x2);
int16_t dlg_AnchoCaracter(char c);
void dlg_DibujaMascara(punto16_t pos, const uint8_t *bits, int16_t lado, int16_t colorFondo, int16_t colorTinta);
void dlg_DibujaRect(const rect16_t *rect);
void dlg_DibujaRectAmpliado(const rect16_t *rect, int16_t dx, int16_t dy);
void dlg_RellenaCaja(int16_t color, int16_t x, int16_t y, int16_t ancho, int16_t alto);
void dlg_RellenaRect(const rect16_t *rect, int16_t color);
void dlg_BorraRect(qdlog qdlog, const rect16_t *rect);
void dlg_InvierteRect(const rect16_t *rect);
void dlg_DibujaRectXor(const rect16_t *rect, int16_t color);
void dlg_ParpadeaRect(const rect16_t *rect, int32_t ms);
void dlg_Parpadea(const rect16_t *rect);
void dlg_Espera(int32_t ms);
void dlg_DibujaMarco3D(const rect16_t *rect);
