// itmpant.h - zoomable plan items that pass the pointer to input receivers.
//
// A user item that owns its own output channel and world view: it draws
// through the caller's draw function, tells the caller the pointer's world
// position, and passes pointer and key events to the input receivers of the
// interactive environment (the machinery that drives commands in the main
// window), so that the user can pick, draw or move things inside a dialog.
// A row of five buttons gives previous view, fit, reduced view, redraw and
// a zoom window entered with two points through a built-in line receiver.
// itm_EjecutaDlog runs such a dialog so that the active receiver is ended
// before the dialog may close.
//
// The receivers live in the environment, above this layer: they are reached
// only through the table itm_RegistraReceptores fills (the environment shell
// registers rcplinea_Crear, rcpopc_TratarEvento ... once at start-up).
// Without a table no zoom receiver is made and no event is passed on.
//
// Records:
//   datosUserItem_t  the item's extra data, from itm_CreaPantalla to the
//                    dialog's freeing of the item (its text-freeing function
//                    is itm_LiberaPantalla, so the item must have a text).
//                    It owns its channel, its copy of the receiver array and
//                    the receivers in it, and the zoom receiver.
//   DatosZoom_t      the zoom receiver's data, a dgen_t of type
//                    "struct DatosZoom_t *", freed with that receiver.
//   run record       the dialog's extra data during itm_EjecutaDlog: the
//                    caller's end function, the dialog's event function
//                    before the run, the plan item and the item's drawing
//                    data (what itm_DatosExtra answers).
//
// Receiver states: none active; one active; the zoom receiver active with
// another suspended (kept in receptorGuardado, resumed without a new start).
// Results of a receiver's event: 0..2 go on, 3 finished; others are
// internal errors.  Preconditions are assertions with source
// "itmpant (DIALOGOS)".
#pragma once

#include "dialogos.h"
#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct evtOpc;
struct punto_t;

/* ---------------------------------------------------------------- the environment's receivers */

typedef int16_t (*itm_fin_linea_t)(struct rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea);
typedef int16_t (*itm_punto_linea_t)(struct rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosLinea,
                                     const struct punto_t *punto);
typedef void (*itm_banda_linea_t)(void *datos, void *datosLinea, vplan_salida_t *salida,
                                  const struct punto_t *primerPunto, const struct punto_t *punto, int16_t borrar);
typedef void (*itm_libera_linea_t)(void **datos);

typedef struct itm_receptores_t {
    // A line receiver with the finish, second-point and rubber-band callbacks only.
    struct rcpOpc *(*linea_crear)(int16_t identificador, void *datos, itm_fin_linea_t OnTerminar,
                                  itm_punto_linea_t OnEntraSegundoPunto, itm_banda_linea_t OnDibujaLinea,
                                  itm_libera_linea_t OnLibera);
    const struct punto_t *(*primer_punto)(const struct rcpOpc *rcp);
    int16_t (*identificador)(const struct rcpOpc *rcp);
    // An option event: no magnitude, no typed point.
    struct evtOpc *(*evento_crea)(void *datos, vplan_salida_t *salida, double x, double y, char tecla, int32_t tipo,
                                  BOOL sinPunto, BOOL finalizar);
    void (*evento_libera)(struct evtOpc *evt);
    int (*tratar_evento)(struct rcpOpc *rcp, struct evtOpc *evt);
    void (*finalizar)(struct rcpOpc *rcp);
    void (*libera)(struct rcpOpc **rcp);
} itm_receptores_t;

void itm_RegistraReceptores(const itm_receptores_t *tabla);   // copied; NULL empties it

/* ---------------------------------------------------------------- the item record */

typedef int16_t (*itm_limites_t)(qdlog dlg, qitem it, void *datosDibujo, double *xmin, double *ymin, double *xmax,
                                 double *ymax);
typedef void (*itm_dibuja_t)(qdlog dlg, qitem it, vplan_salida_t *salida, void *datosDibujo);
typedef void (*itm_libera_t)(void **datosDibujo);   // must leave NULL
typedef void (*itm_raton_t)(qdlog dlg, qitem it, void *datosDibujo, double x, double y);
typedef vplan_salida_t *(*itm_salida_t)(qdlog dlg, qitem it, void *datosDibujo);

typedef struct datosUserItem_t {
    itm_limites_t fLim;
    itm_dibuja_t fDibuja;
    itm_libera_t fLibera;              // may be NULL
    itm_raton_t fRaton;                // may be NULL
    vplan_salida_t *salida;            // the item's channel, owned
    int16_t conBotones;                // button row and zoom receiver
    int16_t hayEscala;                 // the last limits request gave limits
    double antXmin, antYmin, antXmax, antYmax;   // previous view
    double xmin, ymin, xmax, ymax;     // current view
    void *datosDibujo;                 // the caller's
    int16_t zoomActivado;
    int16_t conMargen;                 // 10 % margin on the view
    struct rcpOpc **receptores;        // NULL-terminated copy; the receivers are the item's
    struct rcpOpc *receptorGuardado;   // suspended while the zoom runs
    struct rcpOpc *receptorActivo;
    struct rcpOpc *receptorZoom;
    int16_t colorFondo;
} datosUserItem_t;

#define ITM_NUM_BOTONES 5

/* ---------------------------------------------------------------- items */

// receptores: NULL-terminated (may be NULL); the receivers become the item's.
// fSalida NULL: the item draws through a new screen channel.
void itm_CreaPantalla(qdlog dlg, qitem it, itm_limites_t fLim, itm_dibuja_t fDibuja, itm_libera_t fLibera,
                      itm_salida_t fSalida, itm_raton_t fRaton, struct rcpOpc *const *receptores, int16_t conBotones,
                      void *datosDibujo, int16_t conMargen);
datosUserItem_t *itm_Datos(qitem it);
void itm_AjustaVista(qdlog dlg, qitem it);   // leaves the e0 scale on the item when the view is valid
void itm_Redibuja(qdlog dlg, qitem it);
// -1 ends the active receiver; another value activates the receiver of that
// option identifier.  1, or 0 when the active receiver refused to end.
int16_t itm_ActivaOpcion(qitem it, int16_t identificador);
int16_t itm_TerminaOpcion(qitem it);
// The option identifier of the receiver active in the item; -1 when none
// runs (or the environment's table cannot tell it).
int16_t itm_OpcionActiva(qitem it);
int16_t itm_GetVentana(qitem it, double *xmin, double *ymin, double *xmax, double *ymax);
void *itm_DatosDibujo(qitem it);
int16_t itm_EjecutaDlog(qdlog dlg, qitem it, int16_t reservado, dlg_func_fin_t fFin);
// The extra data of a dialog that itm_EjecutaDlog runs: the drawing data of
// its plan item (the record the dialog works on); NULL, reported, outside a
// run or for an item without data.
void *itm_DatosExtra(qdlog dlg);
void itm_PonVista(datosUserItem_t *d, double xmin, double ymin, double xmax, double ymax);
// The zoom window of the item's proportions for two world points, kept
// inside the current view; FALSO (nothing given) for an item of no width or
// height.
BOOL itm_VentanaZoom(qitem it, const struct punto_t *p1, const struct punto_t *p2, double *ox, double *oy, double *ex,
                     double *ey);

/* ---------------------------------------------------------------- callbacks the item installs */

void itm_FuncDibujo(qdlog dlg, qitem it);
int16_t itm_FuncItem(qdlog dlg, qitem it, qevt evt);
int16_t itm_EventoDialogo(qdlog dlg, qevt evt);
int16_t itm_FinDlog(qdlog dlg, int16_t resultado);
void itm_LiberaPantalla(qitem it);

const char *const *itm_Etiquetas(void);   // the five button labels
