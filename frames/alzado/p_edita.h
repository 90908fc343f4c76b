// p_edita.h - the door to the frame editor: checks the call, then runs the
// editor through its slot, which the editor's library registers at start-up
// (port_registra_servicios).  While the slot is empty the call shows a
// one-button "not available" box and returns, changing nothing.
//
// Frames are numbered from 1 within their floor group.
//
// Departures:
//   - a frame number outside 1 .. N was an assertion after which the editor
//     opened on it anyway; here the call is refused with a message and the
//     editor is not opened.
//
// The job's deflection file (flj.h) is open for the whole edit when the job
// has one; without it the editor runs with no deflections.
#pragma once

#include <cstdint>

#include "array.h"
#include "p_portico.h"
#include "plat_base.h"

struct obra_t;

// The caller's callbacks, handed on to the editor.
typedef void (*port_graba_flecha_viga_t)(const struct obra_t *obra, uint16_t grupo, uint16_t portico,
                                         uint16_t num_tramos, const double *valores1, const double *valores2,
                                         const double *valores3);
typedef int16_t (*port_edita_pretensado_t)(const struct obra_t *obra, uint16_t grupo, uint16_t portico,
                                           uint16_t tramo);
typedef void (*port_graba_tramo_pretensado_t)(const struct obra_t *obra, uint16_t grupo, uint16_t portico,
                                              uint16_t tramo, int16_t familia, int16_t tipo);

typedef void (*port_editor_t)(const struct obra_t *obra, uint16_t grupo, uint16_t portico, array_t *porticos_grupo,
                              opc_portico_t *opc, port_graba_flecha_viga_t graba_flecha,
                              port_edita_pretensado_t edita_pretensado,
                              port_graba_tramo_pretensado_t graba_tramo_pretensado);

// The editor's slot (one for the program).
port_editor_t *port_slot_editor(void);
// Called once at start-up by the editor's library.
void port_registra_servicios(port_editor_t editor);

// Runs the editor on frame `portico` of `grupo`; returns when it closes.
void port_edita_portico(const struct obra_t *obra, uint16_t grupo, uint16_t portico, array_t *porticos_grupo,
                        opc_portico_t *opc, port_graba_flecha_viga_t graba_flecha,
                        port_edita_pretensado_t edita_pretensado,
                        port_graba_tramo_pretensado_t graba_tramo_pretensado);
