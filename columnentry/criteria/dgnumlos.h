// dgnumlos.h - how the slabs of a job are numbered.
//
// Dialog 3006 of the floor resources (UNIDIR, made current by the caller):
// radio 2 the group is not part of the number (criterion 0), radio 3 it is
// (1); item 4 a frame; item 6 the prefix; items 7 and 8 the separator,
// shown only with criterion 1.  Prefix and separator are working copies
// (blanks kept); on acceptance the criterion and the prefix go back, and
// the separator with criterion 1, an empty one with criterion 0.
//
// Mended: a criterion other than 0 or 1 read from a job was an assertion
// after which the dialog opened with no radio marked; it is reported once and
// shown as criterion 0, the first entry.
#pragma once

#include <cstdint>

#define DGNUMLOS_DIALOGO 3006
#define DGNUMLOS_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"

// Both strings are heap strings (replaced, never NULL).  1 when accepted.
int16_t dgnumlos_numeracion_losas(uint16_t *crit_numeracion_losas, char **prefijo_numeracion_losas,
                                  char **separador_numeracion_losas);
