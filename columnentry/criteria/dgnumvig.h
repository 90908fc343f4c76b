// dgnumvig.h - how the beams of a job are numbered.
//
// Dialog 4200 of the column-entry resources: radios 2 to 5 the criterion
// (0 no numbering, 1 numbered with the prefix, 2 consecutive with the
// prefix, 3 from a first value), items 6 and 7 the prefix (criteria 1 and
// 2), 8 and 9 the first value (criterion 3), 10 a frame.  The first value is
// a working copy: a committed entry loses its trailing blanks and, when not
// empty, replaces it; the prefix is read from item 7 on acceptance
// (trailing blanks removed, empty allowed).  Only the field of the chosen
// criterion is written back.
//
// Mended: a criterion outside 0..3 read from a job was an internal error
// after which the dialog opened with no radio marked; it is reported once
// and shown as no numbering, the first entry.
#pragma once

#include <cstdint>

#define DGNUMVIG_DIALOGO 4200

// *prefijo_numeracion and *primer_valor_numeracion are heap strings
// (replaced, never NULL).  1 when accepted.
int16_t dgnumvig_numeracion_vigas(uint16_t *crit_numeracion_vigas, char **prefijo_numeracion,
                                  char **primer_valor_numeracion);
