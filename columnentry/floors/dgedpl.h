// dgedpl.h - the floors of the job edited in the column-entry mode.
//
// Built: dgedpl_reinicia_tramos_pilares, which drops the column spans after
// the floor heights changed.  Not built yet: the edit-floors dialog
// (dialog 4104, dgedpl_edita_plantas).
#pragma once

struct obra_t;

// Every column of the job gets one default span (both levels unset, kind
// 0) in place of its spans below the first floor, when it has any, and in
// place of the spans of each of its floors.  The job's calculation data
// must already be gone: a column still holding some is left as it is.
void dgedpl_reinicia_tramos_pilares(struct obra_t *obra);
