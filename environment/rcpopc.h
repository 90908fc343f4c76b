// rcpopc.h - receivers of interactive commands and the events that feed them.
//
// Every interactive command that takes points (enter a beam, move a column,
// select a panel) is driven by a receiver: a record that holds the
// command's callbacks and its state and is fed one event a pass of the main
// loop.  The receiver turns the stream of pointer positions and buttons into
// calls of the callbacks: start, a moving image drawn and erased in
// exclusive-or as the pointer moves, points entered with the first or the
// second button, typed magnitudes, a capture filter that snaps the pointer,
// and the end.  The receiver kinds (rcplinea, rcpselec, rcpmueve, rcp3pto,
// rcpsubmn) are built on it.
//
// Records and ownership:
//   rcpOpc   made by rcpopc_Crear, freed by rcpopc_Libera.  It owns its
//            points p and p_anterior, and datosOpcion through OnLiberaDatos.
//            p_punto_metido and difCur point to values of the handler and
//            are set only while OnBoton1 / OnBoton2 run.
//   evtOpc   made by evtopc_Crear, freed by its creator with evtopc_Libera
//            after the receiver has seen it; it owns its typed point.
//
//     event ──> rcpopc_TratarEvento ──first──> OnComenzar
//                                   └─later──> manejador (default below)
//                       finalizar? ──> OnTerminar ──accepted──> reset, 3
//
// Rules: datosOpcion and OnLiberaDatos are given together or not at all; an
// event carries a typed point or is read for a magnitude, never both.  A
// magnitude of DBL_MAX means none.  Event types: 0 no button, 1 first
// button, 3 second button; 2 is taken as 0.  Drawing callbacks draw in
// exclusive-or, so the erase call repeats the previous draw.  Results of
// rcpopc_TratarEvento: 0 nothing entered, 1 a point with the first button,
// 2 a point with the second, 3 the command ended (the receiver is back in
// its initial state).
#pragma once

#include <cfloat>
#include <cstdint>
#include "plat_base.h"
#include "punto.h"
#include "vplan.h"

typedef struct rcpOpc rcpOpc;
typedef struct evtOpc evtOpc;

// --- callbacks (salida: the event's channel; datos: the event's data) ---
typedef void (*rcpopc_comenzar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion);
typedef int16_t (*rcpopc_terminar_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion);
// Appear, erase, leave and draw: (datos, datosOpcion, salida, point).
typedef void (*rcpopc_dibujo_t)(void *datos, void *datosOpcion, vplan_salida_t *salida, const punto_t *punto);
typedef void (*rcpopc_boton_t)(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion,
                               const punto_t *punto);
typedef void (*rcpopc_magnitud_t)(rcpOpc *rcp, void *datos, void *datosOpcion, double magnitud);
// A new point (freed by the receiver at once) or NULL to keep the point.
typedef punto_t *(*rcpopc_captura_t)(void *datos, void *datosOpcion, const punto_t *punto, int16_t entrando);
typedef void (*rcpopc_libera_t)(void **datosOpcion);
typedef int (*rcpopc_manejador_t)(rcpOpc *rcp, evtOpc *evt);

struct rcpOpc {
    int16_t identificador;
    BOOL principio;                  // the next event is the first of the command
    BOOL finalizar;                  // the command is to end
    BOOL esperaMagnitudCalculadora;  // typed values are magnitudes
    BOOL mostrando;                  // OnAparece called, OnDesaparece not yet
    BOOL dibujado;                   // a moving image is on screen at p_anterior
    BOOL moviendo;                   // the drawing callbacks are called
    BOOL capturar;                   // the capture filter is applied
    BOOL puntoCalculadora;           // in a point callback: the point was typed
    punto_t *p_anterior;             // pointer point of the previous event, owned
    punto_t *p;                      // pointer point of this event, owned; NULL: none
    const punto_t *p_punto_metido;   // the entered point, only inside a point callback
    const punto_t *difCur;           // pointer minus entered point, likewise
    rcpopc_comenzar_t OnComenzar;
    rcpopc_terminar_t OnTerminar;
    rcpopc_dibujo_t OnAparece;
    rcpopc_dibujo_t OnBorra;
    rcpopc_dibujo_t OnDesaparece;
    rcpopc_dibujo_t OnDibuja;
    rcpopc_boton_t OnBoton2;
    rcpopc_boton_t OnBoton1;
    rcpopc_magnitud_t OnMagnitud;
    rcpopc_libera_t OnLiberaDatos;
    rcpopc_captura_t OnCaptura;
    void *datosOpcion;               // the kind's data, owned through OnLiberaDatos
    rcpopc_manejador_t manejador;
};

struct evtOpc {
    void *datos;                     // the command's data, not owned
    vplan_salida_t *salida;          // channel to draw on, not owned
    char tecla;
    double xmts, ymts;               // pointer point in model metres
    int32_t tipo;                    // 0 none, 1 first button, 3 second button (2 as 0)
    BOOL sinPunto;                   // no pointer point
    BOOL finalizar;                  // the command is to end
    double magnitudCalculadora;      // DBL_MAX: none
    punto_t *pCalculadora;           // typed point, owned; NULL: none
};

// --- receivers ---
rcpOpc *rcpopc_Crear(int16_t identificador, void *datosOpcion, rcpopc_comenzar_t OnComenzar,
                     rcpopc_terminar_t OnTerminar, rcpopc_dibujo_t OnAparece, rcpopc_dibujo_t OnBorra,
                     rcpopc_dibujo_t OnDesaparece, rcpopc_dibujo_t OnDibuja, rcpopc_boton_t OnBoton2,
                     rcpopc_boton_t OnBoton1, rcpopc_magnitud_t OnMagnitud, rcpopc_captura_t OnCaptura,
                     rcpopc_libera_t OnLiberaDatos);
// A receiver with its own handler in place of the default one.
rcpOpc *rcpopc_CrearConManejador(int16_t identificador, void *datosOpcion, rcpopc_comenzar_t OnComenzar,
                                 rcpopc_terminar_t OnTerminar, rcpopc_manejador_t manejador,
                                 rcpopc_libera_t OnLiberaDatos);
void rcpopc_Reinicia(rcpOpc *rcp);   // flags as new; the points stay
// Feeds one event; 0..3 as above.
int rcpopc_TratarEvento(rcpOpc *rcp, evtOpc *evt);
// Frees the data (OnLiberaDatos), the points and the record; *rcp becomes NULL.
void rcpopc_Libera(rcpOpc **rcp);
// Ends a command from outside: feeds evt (which carries finalizar) and frees
// the receiver whatever the command's end callback answers, so that the next
// command of that kind starts with a fresh receiver.  Returns the result of
// the event.
int rcpopc_TerminaDesdeFuera(rcpOpc **rcp, evtOpc *evt);

// --- flag switches (each checks the opposite state first) ---
void rcpopc_ComienzaMover(rcpOpc *rcp);
void rcpopc_TerminaMover(rcpOpc *rcp);
void rcpopc_ActivaCaptura(rcpOpc *rcp);
void rcpopc_DesactivaCaptura(rcpOpc *rcp);
void rcpopc_Finalizar(rcpOpc *rcp);
void rcpopc_EsperaMagnitudCalculadora(rcpOpc *rcp);

// --- getters ---
void *rcpopc_DatosOpcion(const rcpOpc *rcp);
const punto_t *rcpopc_PuntoMetido(const rcpOpc *rcp);   // only inside a point callback
int16_t rcpopc_IdentificadorOpcion(const rcpOpc *rcp);
BOOL rcpopc_Finalizado(const rcpOpc *rcp);

// --- events ---
// pCalculadora, when given, is copied.
evtOpc *evtopc_Crear(void *datos, vplan_salida_t *salida, double xmts, double ymts, char tecla, int32_t tipo,
                     BOOL sinPunto, BOOL finalizar, double magnitudCalculadora, const punto_t *pCalculadora);
// The same operation under the name the dialog engine uses.
evtOpc *evtopc_Crea(void *datos, vplan_salida_t *salida, double xmts, double ymts, char tecla, int32_t tipo,
                    BOOL sinPunto, BOOL finalizar, double magnitudCalculadora, const punto_t *pCalculadora);
void evtopc_Libera(evtOpc *evt);
void *evtopc_Datos(const evtOpc *evt);
vplan_salida_t *evtopc_Salida(const evtOpc *evt);
void evtopc_Punto(const evtOpc *evt, double *xmts, double *ymts);
int32_t evtopc_Tipo(const evtOpc *evt);
BOOL evtopc_SinPunto(const evtOpc *evt);
BOOL evtopc_Finalizar(const evtOpc *evt);
// Exactly one output is given.  *pCalculadora (NULL on entry) receives a new
// copy of the typed point when there is one; *magnitudCalculadora the
// magnitude (DBL_MAX when none), for an event without a typed point.
void evtopc_Calculadora(const evtOpc *evt, punto_t **pCalculadora, double *magnitudCalculadora);
