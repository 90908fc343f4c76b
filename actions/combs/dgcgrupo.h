// dgcgrupo.h - the group choice dialog (1003 of the ENTORNO resources):
// for one use of the job, the groups of the job's set that serve it, the
// compound combinations of the group highlighted and their coefficients,
// and the group editor (cmb_EditaGrupos).  It works on the open
// combination module, loaded for the job.
//
// Mended fault: the hypothesis names came without their number and list 4
// shows one line a hypothesis of the module, so a shorter array was read
// past its end: the names come with their count, which must equal the
// module's; otherwise the dialog refuses with a warning and nothing
// changes.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGC_DIALOGO_GRUPO 1003

// grupos: the 16 chosen groups (1-based), in and out; flags: the 11 flags
// of cmb_EditaGrupos; *cambiado set when the editor was accepted.  1 when
// the user accepted, 0 when cancelled.
int16_t dgc_EligeGrupo(const char *const *txtHip, int32_t numHip, int32_t uso, uint16_t grupos[16],
                       const int16_t flags[11], int16_t *cambiado);
// An event function given to the dialog while it runs (NULL: none), as the
// callers' tests answer it.
void dgc_pon_observador(dlg_func_t func);
