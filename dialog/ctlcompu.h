// ctlcompu.h - composite controls many dialogs share.
//
// Thin layers over the dialog and item records: the pair of job key fields,
// image buttons with a callback and the plus/minus/copy buttons beside a
// list, user items that draw in world coordinates with a scale of their own,
// the dialog with a plan view, a text cut with two points, the dialog that
// chooses one of a grid of pictures and the pop-up of the machine's drives.
//
// A scaled user item keeps its record (ctl_escala_t) in the item's text
// field, freed with the item (funcLibera(datos) first when set).  Each
// drawing asks funcLimites for the world window: without one nothing is
// drawn and hayEscala becomes 0 (clicks are then ignored); with one the e0
// scale is set on the item's rectangle with a margin of 10 % and restored
// afterwards.
//
// Drawings and clicks of a scaled item run with a screen channel of their
// own (vplpanta.h) on top of the channel stack, so funcDibujo draws through
// vplan_salida_actual() into the item; funcPulsacion gets that channel.
// The channel is closed afterwards and the stack is as before.
//
// The plan-view dialog (ENTORNO DIALOGO 4204) shows a plan view (mui.h) in
// item 2, with the view's buttons (previous view, fit, reduced view,
// redraw, zoom window).  The item keeps a ctl_plano_t in its text field,
// freed with the item together with the view's mui_t record; the view's
// draw, limits and pointer functions call funcDibujo, funcLimites and
// funcEvento with the dialog, the item and datosExtra.  The dialog runs
// with a screen channel of its own, closed after the dialog is freed.
//
// Preconditions are assertions with source "control (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "discos.h"
#include "mui.h"
#include "vplan.h"

#define CTL_BTO_MMN "/usr/VELK/BRALDEN/BTO.MMN"
#define CTL_DIALOGO_PLANO 4204
#define CTL_TAM_BOTON 24

typedef int16_t (*ctl_func_limites_t)(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax,
                                      double *ymax);
typedef void (*ctl_func_dibujo_t)(qdlog, qitem, void *datos);
typedef void (*ctl_func_pulsacion_t)(qdlog, qitem, qevt, vplan_salida_t *salida, void *datos, double x, double y);
typedef void (*ctl_func_libera_t)(void *datos);
typedef void (*ctl_func_boton_t)(qdlog, qitem);

typedef struct {
    ctl_func_limites_t funcLimites;
    ctl_func_dibujo_t funcDibujo;
    ctl_func_pulsacion_t funcPulsacion;   // may be NULL
    ctl_func_libera_t funcLibera;         // may be NULL
    int16_t hayEscala;                    // the last drawing had a world window
    double xmin, ymin, xmax, ymax;
    void *datos;
} ctl_escala_t;

/* ---------------------------------------------------------------- job key */

void ctl_MuestraClaveObra(qdlog qdlog, qitem itEdit, qitem itTexto, const char *claveObra, BOOL soloLectura);
void ctl_LeeClaveObra(qdlog qdlog, qitem edClave, qitem itTitulo, char **claveObra, char **tituloObra);
char *ctl_LeeTextoItem(qitem qitem, char **texto);

/* ---------------------------------------------------------------- image buttons */

void ctl_BotonImagen(qdlog qdlog, qitem qitem, const char *imagenes[3], BOOL conMarco, int16_t desplMono,
                     int16_t porResolucion, int16_t n, ctl_func_boton_t func);
void ctl_BotonesMasMenos(qdlog qdlog, int16_t idLista, int16_t idMas, int16_t idMenos, int16_t idCopia,
                         ctl_func_boton_t funcMas, ctl_func_boton_t funcMenos, ctl_func_boton_t funcCopia,
                         BOOL conCopia);

/* ---------------------------------------------------------------- scaled user items */

void ctl_UserItemEscala(qdlog qdlog, qitem qitem, ctl_func_limites_t funcLimites, ctl_func_dibujo_t funcDibujo,
                        ctl_func_pulsacion_t funcPulsacion, ctl_func_libera_t funcLibera, void *datos);
void *ctl_GetDatosUserItemEscala(qitem qitem);
ctl_escala_t *ctl_EscalaUserItem(qitem qitem);   // the record, NULL for another item
void ctl_DibujaUserItemEscala(qdlog qdlog, qitem qitem);
int16_t ctl_PulsaUserItemEscala(qdlog qdlog, qitem qitem, qevt qevt);
// A picture item: a scaled user item that only shows.  funcLimites gives the
// drawing's box, into which the item's view is fitted; funcPinta draws it;
// funcLibera frees datos with the item.  The fifth argument is not used.
void ctl_EditValidado(qdlog qdlog, qitem qitem, ctl_func_limites_t funcLimites, ctl_func_dibujo_t funcPinta,
                      void *no_usado, ctl_func_libera_t funcLibera, void *datos);

/* ---------------------------------------------------------------- plan views */

// The caller's functions of a plan view made by ctl_PlanoUserItem.
typedef struct {
    ctl_func_dibujo_t funcDibujo;
    ctl_func_limites_t funcLimites;   // NULL: the view has no limits
    dlg_func_item_t funcEvento;       // pointer events in the drawing area; may be NULL
    void *datos;
    mui_t *ui;                        // the item's plan view
} ctl_plano_t;

// Makes a user item a plan view drawn by funcDibujo within funcLimites;
// the plan view and the record are freed with the item.
mui_t *ctl_PlanoUserItem(qdlog qdlog, qitem qitem, ctl_func_dibujo_t funcDibujo, ctl_func_limites_t funcLimites,
                         dlg_func_item_t funcEvento, void *datos);
ctl_plano_t *ctl_PlanoDeItem(qitem qitem);   // the record, NULL for another item

/* ---------------------------------------------------------------- dialogs */

void ctl_DlogPlano(BOOL conTexto, const char *titulo, ctl_func_dibujo_t funcDibujo, ctl_func_limites_t funcLimites,
                   dlg_func_item_t funcEvento, void *datosExtra, int16_t *resultado);
int16_t ctl_DlogBitmaps(int16_t numBitmaps, const int16_t visibles[], const char *imagenes[3], int16_t left,
                        int16_t top, int16_t desplMono, int16_t porResolucion, int16_t numFilas, int16_t numColumnas,
                        int16_t tamXBitmap, int16_t tamYBitmap, int16_t botonMarcado);

/* ---------------------------------------------------------------- texts and drives */

void ctl_SetTextoCortado(qdlog qdlog, qitem qitem, const char *texto, int16_t pos);
uint16_t ctl_PopUpDiscos(qdlog qdlog, qitem qitemPopUp, const dsc_tabla_unidades_t *tabla, uint16_t numero);
