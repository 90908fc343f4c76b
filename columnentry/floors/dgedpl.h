// dgedpl.h - the floors of the job edited in the column-entry mode: each
// floor's name and height, the foundation's name and level.
//
// Dialog 4104 of ENTPIL2: item 2 the elevation, item 3 the list (the
// floors, the top one first, and a last line for the foundation: name,
// height "%5.2f", level of its top "%5.2f"), item 4 a caption, item 5 the
// foundation level.  Every accepted cell changes the job at once: names
// (one equal to the default is not stored), heights within 0.01..12 m (the
// levels above follow at once), the foundation level within -40..40.
// The elevation marks the current floor line in colour 4, or while the
// height column is current a dimension line of its storey right of the
// floors (exclusive-or); it is drawn anew whenever the list's current cell
// moves.  The dialog, once drawn, gives the list the focus; Enter on the
// foundation line goes on to item 1, Enter in item 5 applies the level and
// goes back to the list's top line.  Accepting a foundation above 0 in a job with structure asks #1537#; a
// changed height lets the job drop its calculation first (refused: the
// dialog stays) and then every column's spans are made again.  Cancel
// puts back every name, height and the foundation.
#pragma once

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DGEDPL_DIALOGO 4104

// CIERTO only when accepted.
BOOL dgedpl_edita_plantas(struct obra_t *obra);

// Every column of the job gets one default span (both levels unset, kind
// 0) in place of its spans below the first floor, when it has any, and in
// place of the spans of each of its floors.  The job's calculation data
// must already be gone: a column still holding some is left as it is.
void dgedpl_reinicia_tramos_pilares(struct obra_t *obra);

// Tests: a function that sees every event of the dialog first.
void dgedpl_pon_observador(dlg_func_t func);
