// tableta.h - the pointer source: the mouse side of the digitizer layer.
//
// The pointer is read from the mouse, or from a digitizer tablet when one is
// configured and answers.  This build has no tablet interface: the pointer
// mode is always the mouse (0), and the tablet's last packet stays at
// (0, 0, '0').  Button codes are characters: TD_NINGUNO '0' no button,
// '1'..'4' the buttons, TD_SIEMPRE 'X' reported on every reading and
// TD_SINCAMBIO '?' no change; they are set whenever the pointer is set up.
#pragma once

#include "plat_base.h"

#define TD_NINGUNO '0'
#define TD_SIEMPRE 'X'
#define TD_SINCAMBIO '?'

void td_modo_raton(void);             // mouse mode, mouse state cleared, button codes set
int32_t td_modo(void);                // -1 tablet, 0 mouse
BOOL td_puntero_raton(void);          // the current pointer is the mouse
// Position (x in pixels, y counted upwards: d_YSIZE - 1 - row) and button code.
char td_posicion(double *x, double *y);
char td_posicion_tableta(double *x, double *y);
void td_tableta_a_pantalla(double xt, double yt, int16_t *x, int16_t *y);
char td_boton_ninguno(void);
char td_boton_siempre(void);
char td_boton_sin_cambio(void);
void td_Reinicia(void);               // tests
