// opmodest.h - the frame editor's modify-stirrups option (option 9): the
// whole-zone edit of a stirrup zone through the stirrups dialog (3334), and
// the drag of a zone end with the neighbour that shares it, fixed by a
// typed length in whole centimetres.
//
// Record: opmode_datos_t, made by opmode_Crear (tagged "struct
// opmode_datos_t *") and freed by the receiver's free callback.  Its first
// member is the stirrup options' common record (opcomest.h), so that the
// join of two zones runs the whole-zone edit over its own common record.
// It owns the end handle (plg_estirar, a square of half side
// 3 sep_lineas_ref, made at the start and freed at the end); the elevation,
// the stirrups object and the zones are the dialog's.
//
//   campo NINGUNO ──label──> INTERVALO ──click──> stirrups dialog
//        │
//        └──end handle──> EXTREMO_INTERVALO ──click──> dragging (xmin..xmax)
//                                                ──click──> typed length
//
// Spacings are metres; the drawing is at scale divisor 1 in the editor, so
// drawing abscissae and model lengths agree (model = drawing x div_escala).
// A change marks the frame for saving and, with information text 45 the
// first time, for recalculation, and drops the selection.
//
// Departures, each for a fault:
// - a zone shorter than the least spacing (the larger of the vibrator
//   diameter and the horizontal clearance) gave a greatest spacing below
//   the least, and the stirrups dialog opened with an inverted range (only
//   asserted): it is refused with text OPMODE_TXT_ZONA_CORTA and the frame
//   is unchanged;
// - the greatest spacing asserted a span of constant section, while
//   haunched spans are valid frames: it takes the smaller width and depth
//   of the span's two end sections;
// - after an Ignore on a broken precondition the edit went on: it returns
//   before changing the frame and drops the selection.
#pragma once

#include <cstdint>

#include "opcomest.h"
#include "plat_base.h"
#include "polig2d.h"

struct rcpOpc;
struct tramo;
struct opciones;
struct dlg_portico_t;

#define OPMODE_TIPO "struct opmode_datos_t *"
#define OPMODE_TXT_PROMPT 49
#define OPMODE_TXT_ARRASTRE 160
#define OPMODE_TXT_RECALCULAR 45
#define OPMODE_TXT_ZONA_CORTA 289   // the zone is too short for a stirrup spacing

enum { opmode_NINGUNO = 0, opmode_INTERVALO = 1, opmode_EXTREMO_INTERVALO = 2 };

typedef struct opmode_datos_t {
    opcome_datos_t datos_comunes;
    int32_t campo;          // opmode_*
    BOOL origen;            // the grabbed end is the zone's left one (CIERTO with nothing selected)
    Plg2D *plg_estirar;     // the end handle, centred on the end last tested
    double xorg;            // the grabbed end's abscissa
    double x_actual;        // where the cursor last took it (not clamped)
    double xmin, xmax;      // where the grabbed end may go
} opmode_datos_t;

// The option's line receiver; dlgp is the frame dialog's record.
struct rcpOpc *opmode_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

/* --- spacing limits --- */
// Largest stirrup spacing of a span: 0.30, three widths, 0.85 (depth less
// the bottom cover); the smaller end section of a haunched span.
double opmode_SepMaxima(const struct tramo *tramo, double recubrimiento, double recubrimiento_cim, BOOL cimentacion);
// Least stirrup spacing: the larger of the vibrator diameter and sepHorMin.
double opmode_SepMinima(const struct opciones *opc);

/* --- the edits (CIERTO when the frame changed) --- */
// The whole-zone edit of datos->barraest; reads only the common record.
BOOL opmode_ModificaIntervalo(struct dlg_portico_t *dlgp, opcome_datos_t *datos, vplan_salida_t *salida);
// The range of the grabbed end (origen: the zone's left end): xmin, xmax,
// xorg and the touching neighbour (barraest_ant); FALSO when it has none.
BOOL opmode_LimitesExtremo(struct dlg_portico_t *dlgp, opmode_datos_t *datos);
// Fixes the grabbed end at x_actual (clamped) through the typed length.
BOOL opmode_MueveExtremo(struct dlg_portico_t *dlgp, opmode_datos_t *datos, vplan_salida_t *salida);
// After a stirrup change: extents again, the recalculation mark with text
// 45 the first time, the saving mark, a redraw.
void opmode_MarcaCambio(struct dlg_portico_t *dlgp, BOOL con_limites);

/* --- the cursor (tests and the receiver) --- */
// The leave and enter tests, committed only on a change; answers the
// point the cursor snaps to (a new point).
struct punto_t *opmode_Captura(opmode_datos_t *datos, const struct punto_t *punto);
// The dragged end at cursor abscissa x: x_actual takes x; answers where the
// marker stands (x held within xmin..xmax) and the cursor kind (20 within,
// 21 held at a limit).
double opmode_Arrastre(opmode_datos_t *datos, double x, int16_t *cursor);
