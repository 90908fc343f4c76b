// marext.h - the beam end mark toggle of the floor mode (first menu, row
// 14): the user points near a beam end and the mark of the end nearer to
// the pointer is inverted.
//
// The marks are the beam's end connections (conexionOrg, conexionExt of
// the floor model, vigopc.h), stored with the floor and read by the check
// of columns against walls.  The floor model says which ends may change
// (vi_conexion_aplicable): a pick on any other end, or away from every
// beam, sounds the information beep and changes nothing.
//
// Each mark that changes is one undo step "#10#" of the floor; the beam is
// drawn in exclusive-or before and after the change, the floor marked
// changed, and the command stays for the next pick.
//
// Departure, a fault mended: the step was opened before the beam was looked
// for and left open when nothing changed (the next step replaced its
// text), so the undo stack held an action that never closed; here it is
// opened only when the mark will change.
//
// No module state.
#pragma once

#include "plat_base.h"
#include "punto.h"

struct planta_uni_t;
struct viga_t;

// The menu row (tecla, opcion, planta): the environment's selection command
// on the current output with the floor as its typed datum.
int marext_opcion(char tecla, int opcion, void *planta);
// Start: catalog text 1349 on the message line.
void marext_inicio(void);
// End: the message line's message ended; 1.
int16_t marext_fin(void);
// The pick at punto on the floor: CIERTO when a mark changed.
BOOL marext_seleccionar(struct planta_uni_t *planta, const punto_t *punto);
// The beam's end nearer to punto: CIERTO for the origin (only when the end
// point is farther; a tie chooses the end).
BOOL marext_origen_mas_cercano(const struct viga_t *vi, const punto_t *punto);
