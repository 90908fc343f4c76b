// velkref.h - the next reference after an element name.
//
// The names that the user gives to columns, walls and other elements (P1,
// V12, A) are proposed one after another: the first number of the name that
// can take its next value is incremented, or, when no number can, the last
// letter steps on (z to aa, Az to Ba).  A name never outgrows its field of
// ncars characters (ncars < 255; the callers use 79 or 5): the caller's
// buffer holds at least ncars + 1 characters.
//
// Rules: a number keeps its width while the next value fits in it (P009A
// gives P010A); it gains one place only by taking a blank before or after it
// or by pushing the rest of the name into a free last position of the field.
// The result loses its blanks at both ends.  Nothing is allocated.
#pragma once

#include "plat_base.h"

// --- references ---
// Replaces referencia by the next reference and returns CIERTO; FALSO (and
// referencia unchanged) when it has none within the field.
BOOL ref_siguiente(char *referencia, unsigned short ncars);
// Removes the blanks at the end and at the start of cadena, in place.
void ref_quita_blancos(char *cadena);
