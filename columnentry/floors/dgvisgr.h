// dgvisgr.h - the groups of the job that a contour or a setting-out line is
// visible in, written as a short text.
//
// Flags are 16-bit values, non-zero for visible, one a group.  The text of
// the set flags between two indices gathers runs of consecutive set flags:
// three or more "%da%d" (first, last), two "%d,%d", one "%d", joined by
// ",".  A run goes in only while the characters already written and its own
// number fewer than the length; a text that got every run is padded with
// blanks to the length, one cut short with "." (first cut back to its last
// "," when it reached the length less one).  The buffer holds length + 1
// characters; nothing is ever written past them, for any length, 0 too.
//
// The visible-groups dialog (4108) edits a working copy of the flags
// (from index 0 with the foundation, else from 1) and writes them back only
// when accepted.  Its list has a line a group, the top group first and the
// foundation last: the mark (code 0xFB visible, " " not), the number, the
// name; a double click or Enter on a line toggles it.  "All" and "none";
// a range of groups (ends in either order) made visible, its fields
// replaced by the first group or the last when a value outside the groups
// is committed; a range outside the groups does nothing.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct dialogo_t;
struct evento_t;

#define DGVISGR_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGVISGR_DIALOGO 4108

BOOL dgvisgr_grupos_visibles(const struct obra_t *obra, int16_t *flags, BOOL con_cimentacion);
// For the tests: a function called at every event of the dialog.
void dgvisgr_pon_observador(int16_t (*func)(struct dialogo_t *, struct evento_t *));

void dgvisgr_texto_grupos(uint16_t primero, uint16_t ultimo, const int16_t *flags, uint16_t longitud, char *texto);
