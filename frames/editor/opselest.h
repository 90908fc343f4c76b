// opselest.h - the frame editor's add, delete and equalise stirrup options
// (options 6, 7 and 8): one selection receiver shape over the stirrup
// options' common record (opcomest.h), branching on the option identifier.
//
// Option 6 with no zone under the cursor creates a zone filling the free
// gap around the click: between the neighbouring zones, the support faces
// and the span's ends, with the spacing, hoops, legs and diameter the
// stirrups dialog (3334) gives.  Option 7 deletes the zone under the
// cursor; option 8 only warns that equalising is not done ("Igualando
// estribos").  A refusal is a one-button box and leaves the frame
// unchanged; a change marks the frame for saving and recalculation.
//
// Departures, each for a fault:
// - a new zone counted floor(length / spacing) stirrups, while the sections
//   and schedules count a started spacing as a whole one: the count is the
//   frame's (vig_num_estribos_intervalo);
// - a gap shorter than the least spacing made the greatest spacing fall
//   below the least and the stirrups dialog opened with an inverted range
//   (only asserted): it is refused with text OPMODE_TXT_ZONA_CORTA;
// - after an Ignore on a broken precondition the addition went on: it
//   returns before changing the frame and drops the selection.
#pragma once

#include <cstdint>

#include "opcomest.h"
#include "plat_base.h"

struct rcpOpc;
struct estribo;
struct dlg_portico_t;

#define OPSELE_TXT_HAY_ZONA 46      // a zone is there already
#define OPSELE_TXT_FUERA 47         // outside the elevation
#define OPSELE_TXT_EN_APOYO 29      // on a support

// The receiver of option 6, 7 or 8.
struct rcpOpc *opsele_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

// A click of option identificador at punto (the receiver's selection).
void opsele_Seleccionar(int16_t identificador, opcome_datos_t *datos, const struct punto_t *punto);
// A new zone at abscissa x (drawing units); CIERTO when added.
BOOL opsele_AnyadeIntervalo(struct dlg_portico_t *dlgp, opcome_datos_t *datos, double x);
// Deletes datos->barraest with its stirrup set.
BOOL opsele_BorraIntervalo(struct dlg_portico_t *dlgp, opcome_datos_t *datos);

// Appends set e (taken) to the frame's stirrup list and its zone object to
// the stirrups object (shared with the join).
void opsele_InsertaEstribo(opcome_datos_t *datos, struct estribo *e);
