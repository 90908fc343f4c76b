// dgtrelo.h - the number of a new installed table of the slab and wall
// kinds (and the punching and skin-bar kinds): the first number 0..99 whose file does not exist, unless a table
// of that kind, series and code already has the title.
#pragma once

#include <cstdint>

// USHRT_MAX when the title is taken (exactly, case counting) or every
// number is used.  tipo 2 to 12, 13, 14, 31 or 32.
uint16_t dgtrelo_numero_libre(uint16_t serie, int32_t norma, int16_t tipo, const char *nombre);
