// opuniarm.h - the frame editor's join-bars option (option 4): two bars of
// one kind and diameter picked in a schedule become one bar from the start
// of the one that starts first to the end of the other, with its outer
// hooks; the user chooses how many of their equal bars are joined and the
// rest of each group stays as it was.
//
// Record: the bar options' common record (opcomarm.h), made by
// opunia_Crear and freed with its receiver; barra_ant holds the first bar
// picked.  Abscissas are metres along the frame.  Every refusal is one
// box; the frame stays as it was and the first bar stays picked.
//
// States: waiting for the first bar (text 50) -> first bar held (text 77)
// -> a join goes back to the first state; a cancel with the first bar held
// drops it.
//
// Departures, each for a fault:
// - the joined length was checked against the largest bar length without
//   the outer hooks that the joined bar keeps, so a bar with two hooks
//   could end longer than the largest length; the left bar's origin hook
//   and the right bar's end hook are counted;
// - after an Ignore on broken data (two steels, spans out of order, a count
//   outside its range) the join went on: it ends with the frame unchanged
//   and the selection, the first bar too, dropped.
#pragma once

#include <cstdint>

#include "opcomarm.h"
#include "vplan.h"

struct rcpOpc;
struct dlg_portico_t;
struct portico;
struct barra;

// The option's line receiver over the frame dialog's record.
struct rcpOpc *opunia_Crear(int16_t identificador, struct dlg_portico_t *dialogo);
// Joins barra_ant and barra; CIERTO when the frame changed.
BOOL opunia_UneBarras(opcoma_datos_t *d, vplan_salida_t *salida);
// The span of the joined bar from xorg to xext of the left bar izq and the
// right bar der (the margin the options' lateral cover).
uint16_t opunia_TramoBarra(const struct portico *p, const struct barra *izq, const struct barra *der, double xorg,
                           double xext, double margen);
