// dgedpant.h - the placed shear-wall dialog (dialog 4111 of ENTPIL2): the
// type of one placed wall, its reference, its angle and whether it starts
// on the foundation ('C') or on a transfer ('A'); it shows the wall's span
// over the job's groups (item 5) and its type's plan (item 16), and opens
// the type editor (entpant.h, item 17).
//
// The dialog works on the caller's copy of a placed wall; module state
// (one dialog at a time): the job, the copy, the wall's index in the job
// (-1 for a wall not placed yet), the scheme's width and the flag "types
// changed" that the caller reads after the dialog.
//
// Rules: a new type that starts above the foundation turns a founded wall
// into a transfer wall; for a wall in the job its point's group range
// follows the type at once.  A reference is taken when the job accepts it
// for this wall, an angle when it lies in [-180, 180] degrees; anything
// else is put back without a message.  Deleting every type in the editor
// ends the dialog with message 282 and result 0.
//
// Fault mended: the type change moves the job's point of a placed wall to
// the new type's group range before OK, so a cancel left the point in the
// range of a type the wall no longer had; on cancel the point goes back to
// the range of the wall's type in the job.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "geoobra.h"
#include "obra.h"

#define DGEDPANT_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGEDPANT_DIALOGO 4111

// The dialog loaded and wired on the module state's copy geo, not run; the
// caller frees it (dlg_LiberaDlog).
qdlog dgedpant_crea_dialogo(obra_t *obra, geoUsada_t *geo);
// The whole run on copia of wall indice (-1: a wall not placed yet): the
// state set, the dialog made, run and freed, the state cleared.  1 when
// accepted, 0 otherwise (the copy's type index is then still valid).
int16_t dgedpant_ejecuta_dialogo(obra_t *obra, int32_t indice, geoUsada_t *copia);
// The type editor on a new type, for a new wall of a job without types
// (the mode's slot, here so that its callers need not include entpant.h,
// a header name the environment's module has too).
void dgedpant_tipo_nuevo(obra_t *obra);
// Whether the last dialog ran the type editor.
BOOL dgedpant_tipos_cambiados(void);

// Tests: an event function given to the dialog as it opens.
void dgedpant_pon_observador(int16_t (*func)(qdlog, qevt));
