// opcomest.h - the selection commons of the stirrup options of the frame
// editor (opcome_): which stirrup of the elevation lies under the cursor,
// the snap to it, its highlight, the option's prompt and the record.
//
// Record opcome_datos_t, five pointers, none owned:
//
//   portico ──> frame drawing (set by the start callback)
//   estribos ─> stirrups group while the cursor is inside its outline
//   barraest ─> stirrup under the cursor (never without estribos)
//   barraest_ant  a stirrup the option chose earlier (join keeps its first)
//   dlg ──────> frame dialog (set by the option's constructor, kept)
//
// The option's constructor allocates it with every pointer NULL but dlg and
// wraps it in a typed pointer tagged OPCOME_TIPO; opcome_libera frees both.
// A stirrup is picked by its drawn lines (the tolerant point test); the
// selected stirrup always holds the last point seen and lies in the
// selected group.  The options that act on the selected stirrup clear the
// selection themselves.
//
// Departure, for a fault: the record keeps pointers into the drawing tree,
// which the frame dialog rebuilds after every edit; the next capture or
// highlight read freed objects.  opcome_reinicia clears every field but dlg
// and takes the new drawing; the frame dialog calls it whenever it rebuilds.
#pragma once

#include <cstdint>

#include "opcomun.h"
#include "plat_base.h"
#include "rcpselec.h"

#define OPCOME_TIPO "struct opcome_datos_t *"

typedef struct opcome_datos_t {
    struct dib_portico_t *portico;
    estribos_t *estribos;
    barraest_t *barraest;
    barraest_t *barraest_ant;
    struct dlg_portico_t *dlg;
} opcome_datos_t;

// --- receiver callbacks (datosK: the option's typed pointer) ---------------------
void opcome_inicio(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
int16_t opcome_fin(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);   // CIERTO
punto_t *opcome_captura(void *datos, void *datosK, const punto_t *punto, int16_t entrando);
void opcome_dibuja_seleccion(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto, int16_t borrar);
int16_t opcome_no_terminar(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);   // FALSO
void opcome_libera(void **datos);

// --- the selection -------------------------------------------------------------------
// CIERTO when the selection would change at (x, y); nothing changes.
BOOL opcome_cambia_seleccion(opcome_datos_t *d, double x, double y);
// CIERTO when it can go down a level at (x, y); with aplicar it goes as far as it can.
BOOL opcome_selecciona(opcome_datos_t *d, double x, double y, BOOL aplicar);
// CIERTO when the point has left the selected stirrup or group; with
// aplicar every level left is dropped.
BOOL opcome_deselecciona(opcome_datos_t *d, double x, double y, BOOL aplicar);
BOOL opcome_actualiza_seleccion(opcome_datos_t *d, double x, double y);
// After the frame dialog rebuilt its drawing: only dlg is kept.
void opcome_reinicia(opcome_datos_t *d, struct dib_portico_t *portico);
