// opuniest.h - the frame editor's join-stirrups option (option 10): a first
// click takes a zone, a second click an adjacent zone of the same span, and
// the two become one zone over both with the values of the zone clicked
// second.  When their values differed, the stirrups dialog opens on the
// joined zone (opmode_ModificaIntervalo).
//
// Record: the stirrup options' common record (opcomest.h); barraest_ant
// holds the zone of the first click until the second or an escape.
//
// Departures, each for a fault:
// - the joined zone counted floor(length / spacing) stirrups, while the
//   sections and schedules count a started spacing as a whole one: the
//   count is the frame's (vig_num_estribos_intervalo);
// - after an Ignore on a broken precondition the join went on: it returns
//   before changing the frame and drops the selection.
#pragma once

#include <cstdint>

#include "opcomest.h"
#include "plat_base.h"

struct rcpOpc;
struct dlg_portico_t;

#define OPUNIE_TXT_PROMPT 64
#define OPUNIE_TXT_SEGUNDO 65
#define OPUNIE_TXT_MISMO 66
#define OPUNIE_TXT_TRAMOS 67
#define OPUNIE_TXT_SEPARADOS 68

struct rcpOpc *opunie_Crear(int16_t identificador, struct dlg_portico_t *dlgp);

// Whether zona (clicked second) can join zona_ant; a box says why not.
BOOL opunie_SonUnibles(const estribos_t *estribos, const barraest_t *zona, const barraest_t *zona_ant);
// Joins datos->barraest_ant and datos->barraest; CIERTO when joined.
BOOL opunie_UneIntervalos(struct dlg_portico_t *dlgp, opcome_datos_t *datos, vplan_salida_t *salida);
