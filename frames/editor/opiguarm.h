// opiguarm.h - the frame editor's equal-reinforcement option (option 2):
// the user picks a model bar in a schedule, ticks in the equal
// reinforcement dialog (dgarmigu.h) which of its properties are copied (the
// count, the diameter, the hooks, a clip's spacing and height), and every
// bar picked afterwards takes them, one bar a click, until a cancel.  Only
// bars of the model's steel and of its class (clip or not) are picked.
//
// Record: opigua_datos_t, made by opigua_Crear (tagged "struct
// opigua_datos_t *") and freed with its receiver; it starts with the bar
// options' common record (opcomarm.h) and owns the model (armado_igual),
// held between the model's pick and a cancel.  Lengths are whole
// centimetres; a bar's values are rounded to cm before they are compared
// with the model's.
//
// A bar that cannot take one property keeps its own with one box (126
// diameter, 128 count, 136 hook too long, 173 hook below the anchorage) and
// takes the others.  A bar that changes marks the frame for saving and
// recalculation; one that already matches is left unmarked.
//
// Departures, each for a fault:
// - the model's count was copied to any bar of its class, so 3 bars reached
//   a skin bar (even, at least 2) or flange bars (at least 3, or an even 4)
//   and broke the bar record's rule: the count is checked against the
//   bar's least count and evenness, and a bar that cannot take it keeps
//   its own with text 128;
// - a larger diameter was copied without growing the hooks to its
//   anchorage or checking the largest bar length, leaving hooks shorter
//   than the anchorage: the short hooks grow, and a bar that would pass the
//   largest length keeps its diameter with text 126;
// - a cancelled dialog kept the ticks it had and its model was applied:
//   after a cancel the model is dropped (text 129) and nothing is applied;
// - after an Ignore on a broken rule the copy went on: the bar is left as
//   it was and the selection dropped.
#pragma once

#include <cstdint>

#include "dgarmigu.h"
#include "opcomarm.h"
#include "vplan.h"

struct rcpOpc;
struct dlg_portico_t;

#define OPIGUA_TIPO "struct opigua_datos_t *"

typedef struct opigua_datos_t {
    opcoma_datos_t comun;          // portico, armado, despiece, barra; dlg the frame dialog
    BOOL es_grampo_modelo;
    armado_igual_t *armado_igual;  // owned: the model, NULL until one is taken
} opigua_datos_t;

// The option's line receiver over the frame dialog's record.
struct rcpOpc *opigua_Crear(int16_t identificador, struct dlg_portico_t *dialogo);
// Whether a bar may be picked: any bar without a model, else one of the
// model's steel and class.
BOOL opigua_Filtro(const barra_dib_t *barra, const void *datos);
// Applies the model to the captured bar; CIERTO when it changed.
BOOL opigua_IgualaBarra(opigua_datos_t *d, vplan_salida_t *salida);
// A hook of nueva cm at one end of the bar object (presente its hook, 0
// none; ancl the anchorage minimum; maxima the longest it may be); CIERTO
// when the bar changed.
BOOL opigua_CambiaPata(barra_dib_t *barra, BOOL origen, int32_t nueva, BOOL crear, int32_t presente, int32_t ancl,
                       int32_t maxima);
