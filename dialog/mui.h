// mui.h - plan views: user items of dialogs that show a small plan window.
//
// A plan view turns a user item into a plan window: the caller's draw
// function paints world geometry (metres) through the topmost screen
// channel (vplpanta.h) while the e0 scale (escalas.h) is switched to the
// item.  A row of text buttons along the top of the item gives previous
// view, fit, reduced view, redraw and a zoom window drawn with the pointer.
//
// Records (one plan view a user item, from mui_CreaUserItem to
// mui_LiberaUserItem, which frees all three):
//
//   mui_t ----t----> mui_vista_t ----zoom----> mui_zoom_t
//     |                current / previous world window, fDibuja, fLim, fRaton
//     +--pa--> next plan view of the module list (the first made is the head;
//              a new one is linked right behind it)
//
// The view keeps its own copy of the e0 state (windows, aspect, scale) and
// swaps it in around every drawing and pointer event (mui_ActivaEscala /
// mui_RestauraEscala); after every change of the view the e0 state is
// saved back into it.  Pixels are dialog client pixels, rows from the top;
// the drawing area lies below the button row (d_FONTY + 9 rows).
//
// Buttons: 0 "vA" previous view, 1 "vC" fit, 2 "vD" reduced view, 3 "Rd"
// redraw, 4 (0x12) zoom window; 5 none, 6 "DXF" and 7 (0x1D) only with the
// environment variable MUIDXF, without action.  Zoom-window states: off; on
// without first corner; on with first corner (rubber rectangle).
//
// Rules: a view whose limits function gives nothing shows -5..5 and ignores
// fit and reduced view; zoom rectangles of 0.01 world units or less are
// ignored.  Preconditions are assertions with source "mui (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "escalas.h"
#include "plat_base.h"

struct mui_t;
typedef void (*mui_dibuja_t)(struct mui_t *ui);
typedef int16_t (*mui_limites_t)(struct mui_t *ui, double *xmin, double *ymin, double *xmax, double *ymax);
typedef void (*mui_raton_t)(qdlog qdlog, struct mui_t *ui, qevt qevt);
typedef void (*mui_func_t)(struct mui_t *ui);

#define MUI_NUM_BOTONES 8

typedef struct mui_zoom_t {
    int16_t dentro;              // the rubber rectangle is shown
    int16_t modoZoom;            // the zoom-window mode is on
    int16_t primerPunto;         // the first corner is given
    rect16_t rect;               // the rubber rectangle, dialog pixels
    int16_t ultX, ultY;          // the pointer last seen in the mode
    int16_t primX, primY;        // the first corner
    int16_t proporcional;        // as given (1 without fFinZoom); kept only
    int32_t modoRect;            // 2 at creation and after every zoom
    mui_func_t fFinZoom;         // kept only
    mui_func_t fCambioModo;      // told of every toggle of button 4; may be NULL
    BYTE botones;                // bit i: button i shown
} mui_zoom_t;

typedef struct mui_vista_t {
    rect_metros_t actual;        // world window of the view
    rect_metros_t anterior;      // one level of history
    mui_zoom_t *zoom;
    mui_dibuja_t fDibuja;
    mui_limites_t fLim;
    mui_raton_t fRaton;          // may be NULL
} mui_vista_t;

typedef struct mui_t {
    struct item_t *qitem;
    struct dialogo_t *qdlog;
    int16_t xIzq, yInf;          // drawing area, dialog pixels
    int16_t xDer, ySup;
    double proporcion;           // aspect of the e0 scale stored with the view
    double escala;               // pixels per metre stored with the view
    mui_vista_t *t;
    struct mui_t *pa;            // next of the module list
} mui_t;

// The whole e0 state kept by the scale bracket.
typedef struct mui_estado_t {
    rect_metros_t ventana, anterior;
    rect_pixels_t pixels;
    double aspecto, escala;
    int16_t salida;
} mui_estado_t;

/* ---------------------------------------------------------------- creation and release */

mui_t *mui_CreaUserItem(qdlog qdlog, qitem qitem, mui_dibuja_t fDibuja, mui_limites_t fLim, mui_raton_t fRaton,
                        int16_t proporcional, mui_func_t fFinZoom, mui_func_t fCambioModo);
// Installs the item callback, the draw function and the dialog event function.
void mui_UserItemPlano(qdlog qdlog, qitem qitem);
void mui_LiberaUserItem(qitem qitem);   // leaves the e0 output on the plan window
mui_t *mui_Busca(qitem qitem);          // the plan view of the item, or NULL

/* ---------------------------------------------------------------- views */

void mui_AjustaVista(mui_t *ui);                 // fit, redrawn when there were limits
void mui_Redibuja(mui_t *ui);
void mui_DibujaUserItem(mui_t *ui);
int16_t mui_Limites(mui_t *ui, double *xmin, double *ymin, double *xmax, double *ymax);
int16_t mui_EncuadraVista(mui_t *ui);            // fits to the limits plus 10 %
void mui_VistaAnterior(mui_t *ui);               // button 0
int16_t mui_VistaReducida(mui_t *ui);            // button 2; 0 without limits
void mui_CambiaModoZoom(mui_t *ui);              // button 4
void mui_DibujaBotones(mui_t *ui);
void mui_RecalculaArea(mui_t *ui);               // the drawing area from the item

/* ---------------------------------------------------------------- the item's callbacks */

void mui_FuncDibujo(qdlog qdlog, qitem qitem);
int16_t mui_FuncItem(qdlog qdlog, qitem qitem, qevt qevt);
int16_t mui_EventoDialogo(qdlog qdlog, qevt qevt);

/* ---------------------------------------------------------------- scales */

void mui_PixelsAMetros(double *x, double *y);    // dialog pixel (rows from the top) to world
void mui_LongPixelsAMetros(double *l);
double mui_RadioCaptura(void);                   // half the pick aperture, metres
double mui_Proporcion(void);
void mui_ClipVista(void);
void mui_MarcoVista(void);
mui_t *mui_UserItemActivo(void);
mui_t *mui_ActivaUserItem(mui_t *ui);            // returns the previous one
void mui_ActivaEscala(mui_t *ui, mui_estado_t *guardado);
void mui_RestauraEscala(struct vplan_salida_t *salida, const mui_estado_t *guardado);

/* ---------------------------------------------------------------- the zoom record */

int16_t mui_TieneZoom(mui_t *ui);
int16_t mui_GetDentro(mui_t *ui);
void mui_SetDentro(mui_t *ui, int16_t v);
int16_t mui_GetModoZoom(mui_t *ui);
void mui_SetModoZoom(mui_t *ui, int16_t v);      // redraws the button row
int16_t mui_GetPrimerPunto(mui_t *ui);
void mui_SetPrimerPunto(mui_t *ui, int16_t v);
int32_t mui_GetModoRect(mui_t *ui);
void mui_SetModoRect(mui_t *ui, int32_t v);
int16_t mui_GetProporcional(mui_t *ui);

// The eight button labels (index 5 is NULL).
const char *const *mui_Etiquetas(void);

/* ---------------------------------------------------------------- the environment's templates */

// The DXF template state of the interactive environment, read for button 7:
// a set is loaded / the templates are shown.  NULL: none loaded.
typedef struct mui_plantillas_t {
    int16_t cargadas;
    int16_t mostradas;
} mui_plantillas_t;
void mui_PonPlantillasDXF(const mui_plantillas_t *plantillas);   // kept, not copied

void mui_Reinicia(void);   // tests: forgets every plan view (none freed)
