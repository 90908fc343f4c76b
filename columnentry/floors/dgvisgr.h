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
// Not built yet: the visible-groups dialog (dialog 4108,
// dgvisgr_grupos_visibles).
#pragma once

#include <cstdint>

void dgvisgr_texto_grupos(uint16_t primero, uint16_t ultimo, const int16_t *flags, uint16_t longitud, char *texto);
