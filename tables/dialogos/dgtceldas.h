// dgtceldas.h - the coloured cells of the table lists (dgtcomun.cpp): kept
// apart from dgtcomun.h so that its users need not see the list records.
#pragma once

#include <cstdint>

#include "listaitm.h"

// A list cell drawn with a background: the cell rectangle r less one pixel
// a side filled with colour fondo (palette number), then its text in
// colour texto, or drawn the list's own way when texto is negative.  For
// the column draw callbacks of the table lists.
void dgtcomun_pinta_celda(qlista l, int16_t lin, int16_t col, const rect16_t *r, int16_t fondo, int16_t texto);
