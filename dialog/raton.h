// raton.h - the mouse state of the screen layer.
//
// The message filter hands every mouse message here; the state keeps the
// last position (main-window client pixels, rows from the top) and the
// button down (0 none, 1 left, 2 right, 3 middle).  Pointer reads turn the
// row into one counted from the bottom.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

int16_t rat_Inicializa(void);   // number of mouse buttons; clears the position
void rat_Mensaje(uint32_t msg, plat_wparam_t wparam, plat_lparam_t lparam);
char rat_Posicion(int16_t *x, int16_t *y);   // '0' + button; y from the bottom
