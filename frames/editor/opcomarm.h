// opcomarm.h - the selection commons of the bar options of the frame editor
// (opcoma_): which bar of the elevation lies under the cursor, the snap to
// it, its highlight, the option's prompt, the cursor and the record.
//
// Record opcoma_datos_t, six pointers, none owned:
//
//   portico ──> frame drawing (set by the start callback)
//   armado ───> reinforcement group while the cursor is inside its outline
//   despiece ─> breakdown 0, 1 or 2 under the cursor (never without armado)
//   barra ────> bar under the cursor (never without despiece)
//   barra_ant   a bar the option chose earlier (join keeps its first)
//   dlg ──────> frame dialog (set by the option's constructor, kept)
//
// The equal-reinforcement and divide options' records start with an
// opcoma_datos_t, so that the selection serves them.  The option's constructor allocates
// the record with every pointer NULL but dlg and wraps it in a typed pointer
// tagged OPCOMA_TIPO; opcoma_libera frees both.  A bar is picked by its
// label texts (kind 1), or by what an option's choice gives (opcoma_eleccion_t),
// while its highlight and the snap use all it draws (kind 0); breakdowns are tried 0, 1, 2 and bars in their order, the first
// that holds the point wins.  The start callback saves the cursor state on
// the cursor stack and the end callback restores it.
//
// Departure, for a fault: as the stirrup commons, the record keeps pointers
// into a drawing tree that the frame dialog rebuilds after every edit;
// opcoma_reinicia clears every field but dlg and takes the new drawing.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "opcomun.h"
#include "plat_base.h"
#include "rcpselec.h"

#define OPCOMA_TIPO "struct opcoma_datos_t *"

typedef struct opcoma_datos_t {
    struct dib_portico_t *portico;
    armado_portico_t *armado;
    despiece_t *despiece;
    barra_dib_t *barra;
    barra_dib_t *barra_ant;
    struct dlg_portico_t *dlg;
} opcoma_datos_t;

// --- receiver callbacks (datosK: the option's typed pointer) ---------------------
void opcoma_inicio(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);
int16_t opcoma_fin(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK);   // CIERTO
punto_t *opcoma_captura(void *datos, void *datosK, const punto_t *punto, int16_t entrando);
void opcoma_dibuja_seleccion(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto, int16_t borrar);
void opcoma_libera(void **datos);

// --- the selection -------------------------------------------------------------------
BOOL opcoma_cambia_seleccion(opcoma_datos_t *d, double x, double y);
BOOL opcoma_selecciona(opcoma_datos_t *d, double x, double y, BOOL aplicar);
// How an option picks its bars: a bar is taken only when filtro accepts it
// and the point lies in the rectangle campo gives (each optional: every
// bar, by its label texts); datos is the option's.
typedef struct {
    BOOL (*filtro)(const barra_dib_t *barra, const void *datos);
    const struct limites_t *(*campo)(barra_dib_t *barra, void *datos);
    void *datos;
} opcoma_eleccion_t;
BOOL opcoma_selecciona_con(opcoma_datos_t *d, double x, double y, BOOL aplicar, const opcoma_eleccion_t *e);
BOOL opcoma_deselecciona(opcoma_datos_t *d, double x, double y, BOOL aplicar);
BOOL opcoma_deselecciona_con(opcoma_datos_t *d, double x, double y, BOOL aplicar, const opcoma_eleccion_t *e);
BOOL opcoma_actualiza_seleccion(opcoma_datos_t *d, double x, double y);
// After the frame dialog rebuilt its drawing: only dlg is kept.
void opcoma_reinicia(opcoma_datos_t *d, struct dib_portico_t *portico);

// --- after a bar option changed the frame ----------------------------------------
// The frame editor's dialog while it runs (the innermost), else NULL.
qdlog opcoma_dialogo(void);
// With recolocar the schedule is laid out again, the reinforcement object
// re-placed, the elevation re-stacked and repainted; the frame is marked
// for saving and recalculation and the selection (barra_ant too) dropped.
void opcoma_cambio_hecho(opcoma_datos_t *d, despiece_t *despiece, BOOL recolocar);
