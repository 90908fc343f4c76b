// herrplan.h - pointer tracking in plan items, plot previews and the draw
// functions of group frames and separators.
//
// Tracking: dialogs that let the user place an element with the pointer
// inside a plan view hand every pointer event to herr_PuntoRaton, which
// erases the caller's element at the last point and draws it at the new one
// (the caller draws in exclusive-or), and reports a click with the first
// button once.  herr_CambiaZona erases the element when the pointer leaves.
// Previews: a plot file (.FPL) drawn into an item, fitted to its extents
// with a 10 % margin, or into a plan view (mui.h) at its current window.
//
// Module state: the last point drawn (DBL_MAX in both coordinates for none)
// and whether the pointer was inside the tracked item; shared by all
// callers (tipo 1 resets it before each tracking).  Preconditions are
// assertions with source "herrplan (DIALOGOS)".
#pragma once

#include "array.h"
#include "dialogos.h"
#include "mui.h"
#include "plat_base.h"
#include "vplan.h"

// Draws (dibujar 1) or erases (0) the caller's element at a world point.
typedef void (*herr_dibuja_t)(qdlog qdlog, qitem qitem, double x, double y, int16_t dibujar);
// 0 refuses the move from (xAnt, yAnt) to (x, y).
typedef int16_t (*herr_valida_t)(qitem qitem, double xAnt, double yAnt, double x, double y);
typedef void (*herr_pulsado_t)(qdlog qdlog, qitem qitem, double x, double y);

/* ---------------------------------------------------------------- tracking */

// tipo 1: forget the last point; 2: give it in *px, *py; 3: set it from
// them; any other: handle the event (returns 1 when something was drawn).
int16_t herr_PuntoRaton(vplan_salida_t *salida, qdlog qdlog, qitem qitem, qevt qevt, herr_dibuja_t fDibuja,
                        herr_valida_t fValida, herr_pulsado_t fPulsado, double *px, double *py, int16_t tipo);
int16_t herr_SaleItem(vplan_salida_t *salida, qdlog qdlog, qitem qitem, uint32_t posicion, herr_dibuja_t fDibuja);
// 1 when the pointer has just left rect (the element was erased).
int16_t herr_CambiaZona(vplan_salida_t *salida, qdlog qdlog, const rect16_t *rect, qitem qitem, uint32_t posicion,
                        herr_dibuja_t fDibuja);

/* ---------------------------------------------------------------- plot previews */

// capas (elem_U_SHORT, may be NULL): the layers besides 0 that are drawn.
int16_t herr_LimitesPlano(const char *fichero, double *xmin, double *ymin, double *xmax, double *ymax);
int16_t herr_PreviewPlano(qdlog qdlog, int16_t idItem, const char *fichero, const array_t *capas);
// izq, der columns and inf, sup window rows of the pixel rectangle.
void herr_DibujaPlanoEnRect(plat_hwnd_t hwnd, const char *fichero, int16_t izq, int16_t inf, int16_t der,
                            int16_t sup, double xmin, double ymin, double xmax, double ymax, int16_t colorFondo,
                            const array_t *capas);
void herr_DibujaPlanoEnVista(mui_t *ui, const char *fichero, double x0, double y0, double x1, double y1,
                             const array_t *capas);
void herr_DibujaPlano(plat_hwnd_t hwnd, vplan_salida_t *salida, const char *fichero, int16_t borrar, double x0,
                      double y0, double coseno, double seno, double divisor, int16_t modo, const array_t *capas);

/* ---------------------------------------------------------------- item draw functions */

void dlg_SetDibujoUserItem(qitem qitem, dlg_func_usr_t fdib, BOOL habilitar);
void dlg_DibujaMarcoGrupo(qdlog qdlog, qitem qitem);    // sunken titled frame
void dlg_DibujaMarcoGrupo2(qdlog qdlog, qitem qitem);   // raised titled frame
void dlg_DibujaSeparador(qdlog qdlog, qitem qitem);
// A caption: the item's text from its top left corner in the dialog's
// text colour, drawn so whether the item is enabled or not (the floor
// program's dialogs give their disabled captions this function).
void dibuja_titulo_item(qdlog qdlog, qitem qitem);

void herr_Reinicia(void);   // tests: no last point, pointer outside
