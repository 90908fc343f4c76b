// opselmac.h - the frame editor's span options for solid zones: add a solid
// zone at a free end (option 12), join the two solid zones of a span into
// one over the whole span (15), divide a wholly solid span at a typed
// distance (16); and the selection of a span under the cursor, which the
// solid-zone deletion and change (opmaciz.h), the prestressed beam
// (opedpret.h) and the areas and deflection (oparfle.h) share.
//
// Record: opselm_datos_t, tagged "struct opselm_datos_t *", made by the
// option's constructor and freed by its free callback; the options that
// share the span selection start their own records with it.  It owns
// nothing: the elevation, the objects set and the span object are the
// dialog's.
//
// The span selection: nothing new is taken unless the cursor ordinate lies
// strictly within the elevation's overall rectangle, and what is held is
// dropped only when it leaves it; the objects set is held while the
// abscissa lies within its rectangle, and the first span whose ends hold
// the abscissa is selected (a filter may refuse spans).
//
// Lengths are metres of the elevation (scale divisor 1 in the editor);
// typed lengths are whole centimetres.  A refusal is a one-button box and
// leaves the span unchanged; a change marks the frame for saving and
// recalculation.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "vplan.h"

struct rcpOpc;
struct punto_t;
struct dib_portico_t;
struct objetos_portico_t;
struct tramo_dib_t;
struct dlg_portico_t;

#define OPSELM_TIPO "struct opselm_datos_t *"
#define OPSELM_TXT_NO_MACIZABLE 36
#define OPSELM_TXT_YA_HAY 42
#define OPSELM_TXT_DOS 43
#define OPSELM_TXT_NO_ENTERO 44
#define OPSELM_TXT_DIVIDIDO 58
#define OPSELM_TXT_UNIR 72

// A span the selection may take (NULL: any).
typedef BOOL (*opselm_filtro_t)(const struct tramo_dib_t *tramo);
struct opselm_datos_t;
// What a click on the selected span does.
typedef void (*opselm_accion_t)(int16_t identificador, struct opselm_datos_t *datos, vplan_salida_t *salida);

typedef struct opselm_datos_t {
    struct dib_portico_t *portico;
    struct objetos_portico_t *objetos;   // while the cursor is over the objects set
    struct tramo_dib_t *viga;            // the span under the cursor
    struct dlg_portico_t *dialogo;
    // the receiver's: its prompt, its filter and its action
    uint16_t texto;
    opselm_filtro_t filtro;
    opselm_accion_t accion;
} opselm_datos_t;

// The receiver of option 12, 15 or 16.
struct rcpOpc *opselm_Crear(int16_t identificador, struct dlg_portico_t *dlgp);
// A selection receiver over the span selection: prompt text at the start,
// the action on a click with a span selected.
struct rcpOpc *opselm_CreaReceptor(int16_t identificador, struct dlg_portico_t *dlgp, uint16_t texto,
                                   opselm_filtro_t filtro, opselm_accion_t accion);

/* --- the span selection (shared) --- */
// The leave and enter tests at the point, committed only on a change;
// answers the centre of the selected span's rectangle, or the point.
struct punto_t *opselm_CapturaTramo(opselm_datos_t *datos, const struct punto_t *punto, opselm_filtro_t filtro);
// Cross cursor with no span; else the hand and the arrow above the span.
void opselm_ResaltaTramo(const opselm_datos_t *datos, vplan_salida_t *salida);
// Starts (the portico taken, the selection cleared, prompt n shown) and ends a record.
void opselm_Inicia(opselm_datos_t *datos, uint16_t texto);
void opselm_Termina(opselm_datos_t *datos);

/* --- the new pair of solid lengths (CIERTO when it changes) --- */
// (x, y): the selected point; x0, x1: the span's ends; o, e: its solid lengths.
BOOL opselm_AnyadeMacizado(double x, double y, double x0, double x1, BOOL hay_org, double o, BOOL hay_ext, double e,
                           double *nuevo_org, double *nuevo_ext);
BOOL opselm_UneMacizados(double x0, double x1, BOOL hay_org, BOOL hay_ext, double *nuevo_org, double *nuevo_ext);
// y_inf: the bottom of the span's rectangle, where the dimension line goes.
BOOL opselm_DivideMacizado(double x, double x0, double x1, double o, BOOL hay_org, double e, BOOL hay_ext,
                           double y_inf, vplan_salida_t *salida, double *nuevo_org, double *nuevo_ext);
// A click of option identificador on the selected span.
void opselm_Seleccionar(int16_t identificador, opselm_datos_t *datos, vplan_salida_t *salida);
// Sets the span's solid lengths, marks the frame and redraws.
void opselm_CambiaMacizado(opselm_datos_t *datos, double o, double e, vplan_salida_t *salida);
