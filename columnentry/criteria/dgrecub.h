// dgrecub.h - the covers of column ties and of beams.
//
// One operation, two forms (exactly one is used):
//   - column tie cover: recubrimiento given, titulo and the three beam
//     covers NULL; dialog 4172 (item 2 the explanation "#803##804#", item 4
//     the cover, item 5 a sketch of a column corner);
//   - beam covers: titulo (a "#n#" text) and the top, bottom and side covers
//     given, recubrimiento NULL; dialog 4179 (items 5, 6, 7 the covers, item
//     8 a sketch of a beam section).
// Covers are in centimetres, shown with one decimal and kept as typed
// (2.27 shows 2.3 and is stored 2.27), from 1.0 to 5.0, or to 15.0 for
// foundation beams; a refused entry shows the last value again, with no
// message.  Working values are the module's; they go back only on
// acceptance.
#pragma once

#include <cstdint>
#include "plat_base.h"

#define DGRECUB_PILARES 4172
#define DGRECUB_VIGAS 4179
#define DGRECUB_MINIMO 1.0
#define DGRECUB_MAXIMO 5.0
#define DGRECUB_MAXIMO_CIMENTACION 15.0

// 1 when accepted.
int16_t dgrecub_recubrimientos(const char *titulo, double *recubrimiento, double *superior, double *inferior,
                               double *lateral, BOOL esCimentacion);
