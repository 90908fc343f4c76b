// opc.h - what the beam and panel editors call after a change of the floor:
// the panels the floor marked for regeneration regenerated.
//
// The floor keeps the panels to regenerate in its list panyosPorRehacer
// (planta.h); regenerating them empties it.
//
// Departure: releasing the calculated state of a job before an edit
// (opc_deja_calculo) and the hollow-core test menu are not built here: the
// first needs the job's release question and the removal of the slab
// results shown, the second the hollow-core dialogs, which this version
// lacks; both keep their "not available" answers.
#pragma once

#include "plat_base.h"

struct planta_uni_t;

// The panels pending on pl regenerated (message "#1367#" meanwhile) and,
// with redibujar, drawn again; then none is pending.  Nothing when none is.
void opc_regenera_panyos_pendientes(struct planta_uni_t *pl, BOOL redibujar);
