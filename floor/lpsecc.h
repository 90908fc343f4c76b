// lpsecc.h - a column's section floor by floor, from the job's column line.
//
// A column line (pilar_t of the job) has a first floor primeraPlanta, which
// is its base, and numPlantas pieces: the piece of floor f is element
// f - primeraPlanta - 1; its base floor reads the first piece, as the floor
// where the column is born.  Pieces are rectangular concrete (two widths),
// circular concrete (a diameter) or steel (a member of constant section).
//
// Dimensions are metres, single-precision in the output arrays; a circle
// reads as the square of equal area, (D/2)*sqrt(pi), unless the real
// diameter is asked for.  Section texts: "(b/h)" in rounded centimetres,
// "(" byte 237 "D)" for a circle, the member's section name for steel.
//
// Departure from the original behaviour: a range that starts at or below
// the column line's first floor, or ends above its last, made the text
// list read the piece before the first one; here it is reported and the
// list is empty.
#pragma once

#include <cstdint>
#include "listas.h"
#include "plat_base.h"

// FALSO (arrays untouched) when no column line is named nombre; else
// dimX[f - desde], dimY[f - desde] for the floors desde..hasta.
int16_t lps_dimensiones_pilar(const char *nombre, int16_t desde, int16_t hasta, float *dimX, float *dimY,
                              BOOL diametroReal);
// New list of new texts (free with l_liberar), one per run of equal
// sections from floor hasta down to desde; repeticiones (one entry per
// floor of the range at most) gets each run's length, 1 for the last run
// when it is the only one.
lista_t *lps_textos_secciones(uint16_t gl, int16_t desde, int16_t hasta, int16_t *repeticiones);
