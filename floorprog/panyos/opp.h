// opp.h - the panel operation of the floor mode: the menu row through
// which the user edits the slab panels of the current floor.
//
// The first call opens the current-panel-data dialog (gp.h); its operation
// buttons choose a sub-operation.  The choices are copied into the entry
// defaults of new panels (mpa.h) and the floor defaults, and from then on
// every event goes to the chosen sub-operation until it ends; the next
// activation of the row opens the dialog again.
//
// Module state:
//   s_subopcion          the running sub-operation (table), 0 none: the
//                        next call opens the dialog
//   s_mensaje_pendiente  the running sub-operation must write its prompt
//                        again; for the dome display, the domes must be drawn
//   s_datos              the current panel data, made on first use
//
//   1 assign the current data (openings: make openings)  2 move the joists'
//   reference point  3 turn the joists  4 panel data  5 copy a panel's data
//   6 show the domes  7 add a joist alignment  8 remove one
//   9 minimum moments  10 floor program options  11 fixity coefficients
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct datos_panyo_actual_t;

#define OPP_NUM_SUBOPCIONES 11

// The menu row's handler: estado -1 when the environment cancels the
// running operation; -1 when the operation ends, else the sub-operation's
// result.
int opp_operacion_panyos(char tecla, int estado, void *planta);
// No panel of the floor has joist alignments.
BOOL opp_sin_alineaciones(struct planta_uni_t *planta);
int opp_ver_casetones(char tecla, int estado, struct planta_uni_t *planta);

// The sub-operation to run (0..11; the dialog's buttons set it).
uint8_t opp_subopcion(void);
void opp_asigna_subopcion(uint8_t subopcion);
void opp_pon_mensaje_pendiente(void);
BOOL opp_toma_mensaje_pendiente(void);   // the flag, cleared
struct datos_panyo_actual_t *opp_datos_panyo_actual(void);   // NULL when it cannot be made
void opp_reinicia(void);   // no sub-operation, no data (end of the run, tests)
