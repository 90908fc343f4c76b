// cap.h - picking elements of the floor plan by a point or by a window.
//
// Several operations take their elements either with one click (a pick box
// around the cursor) or with a window drawn by two clicks.  The direction
// of the drag decides the kind of window: to the right it takes what lies
// inside, to the left (or straight up or down) what it crosses.  The
// operation's menu handler calls cap_captura with every event it gets; the
// capture follows the cursor, draws the pick box or the rubber window in
// exclusive-or mode (drawing twice erases) and calls the operation's
// callback with the result.
//
// States (module state, one capture at a time):
//
//     CAPTURA_NO_CAPTURA 0   idle
//     CAPTURA_PUNTO      1   point mode, no first corner
//     CAPTURA_DENTRO     2   window dragged to the right (x > first corner's x)
//     CAPTURA_CRUCE      3   window dragged to the left or vertically
//
// Callback: (kind, argument 1, argument 2, point 1, point 2), non-zero when
// it accepts.  Kind 1: the pointer reading and (width, height) of the pick
// box in metres; kinds 2 and 3: the first corner and the opposite one.  A
// click refused in point mode starts a window at that point; a window ends
// the capture whether or not the callback accepts it.
//
// The capture box (cap_caja_captura) is the same pick box in metres, for the
// operations that test drawn points against the cursor themselves.
//
// The module keeps only points by value (current point, its screen mark,
// the first corner and its screen position); nothing is owned by callers.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

enum { CAPTURA_NO_CAPTURA = 0, CAPTURA_PUNTO = 1, CAPTURA_DENTRO = 2, CAPTURA_CRUCE = 3 };

#define CAP_TECLA_SELECCION '1'   // the environment's select button
#define CAP_TECLA_ANULAR '2'      // its second button: cancel
#define CAP_LADO_CAJA 9           // pixels of the pick box's side

typedef int (*cap_func_t)(int16_t tipo, void *arg1, void *arg2, const punto_t *p1, const punto_t *p2);

// One call of the capture: the event and what to do with its result.
typedef struct cap_datos_t {
    char tecla;              // the event's character
    int opcion;              // row number of the handler, -1 when the row is left
    cap_func_t funcion;
    void *arg1, *arg2;       // handed to funcion
    int *resultado;          // out (may be NULL): funcion's last answer
    int16_t *estadoFinal;    // out (may be NULL): the state the capture ended in
    BOOL leerDeOperacion;    // take the event as the running operation reads it (typed points too)
    BOOL sinCaja;            // no pick box around the cursor
} cap_datos_t;

/* ---------------------------------------------------------------- capture */

// One event: -1 after a leave, 2 when a capture ended (point or window), the
// cancel character when a capture in point mode was cancelled, 0 otherwise.
int cap_captura(const cap_datos_t *d);
// Draws the current mark (pick box or window) in exclusive-or; again erases.
void cap_dibuja_marca(BOOL sinCaja);

// The event as the plan's editing states read it: a point typed in the
// status line is the select button at that point (*tecla set to it);
// otherwise the pointer's point when it is in the drawing zone.  FALSO when
// the event has no point.
BOOL cap_punto_evento(char *tecla, punto_t *p);

/* ---------------------------------------------------------------- state */

int16_t cap_estado(void);
BOOL cap_hay_esquina(void);        // a first corner is pending
void cap_reinicia(void);           // tests: idle, no mark, no corner

/* ---------------------------------------------------------------- capture box */

// The corners of the pick box (CAP_LADO_CAJA pixels a side on the current
// screen scale) centred on p; c1 lower left, c2 upper right.
void cap_caja_captura(const punto_t *p, punto_t *c1, punto_t *c2);
// p lies in the box of corners c1, c2 (either order), edges included with the
// comparisons' tolerance of 0.00005.
BOOL cap_punto_en_caja(const punto_t *p, const punto_t *c1, const punto_t *c2);
