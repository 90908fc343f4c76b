// p_dibuja.h - the door to the drawing of one frame: the current output
// channel takes the frame's elevation, built and drawn by the elevation
// module through its slot, which that module registers at start-up
// (port_registra_alzado).
//
// While the slot is empty the elevation is not there: nothing is drawn, the
// error list gets one line saying so, and the caller goes on.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_portico.h"
#include "plat_base.h"
#include "vplan.h"

struct obra_t;
struct portico;

// Builds the elevation of the frame and draws it whole on salida; appends
// the frame's warnings and the drawing's messages to errores (elem_CADENA).
typedef void (*port_alzado_t)(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc,
                              uint16_t grupo, uint16_t num_portico, array_t *errores, vplan_salida_t *salida);

port_alzado_t *port_slot_alzado(void);
void port_registra_alzado(port_alzado_t alzado);

// Draws the frame on the current output channel, its layers defined anew.
void port_dibuja_portico(const struct obra_t *obra, struct portico *portico, opc_portico_t *opc, uint16_t grupo,
                         uint16_t num_portico, array_t *errores);
