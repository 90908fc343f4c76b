// compmet3.h - the haunched rolled I: the section at the position checked,
// the catalogue profile deepened by a tee of its own flange and web under
// the bottom or over the top flange, checked as one I section.
//
// Bad data (a counted haunch not deeper than the flange, a web without
// thickness) answers no verdict (result 0, error 0), never a pass.
//
// Not built: the box of two channels with web stiffeners and cover plates
// and the composite I (with the slab's values; the steel road's next step).
#pragma once

#include "compmet.h"

// A rolled I (catalogue h, b, tw, tf, A, Iy, Iz, It, Iw) with haunches of
// depth cartela_sup over the top flange and cartela_inf under the bottom one
// (cm; 0: none).  Returns 1 when it passes; ratio, error and combination
// through the pointers (each may be NULL).
int16_t compmet3_comprueba_doble_te_cartelas(double h, double b, double tw, double tf, double cartela_sup,
                                             double cartela_inf, double A, double Iy, double Iz, double It, double Iw,
                                             const compmet_contexto_t *c, double *razon, int *error, int *pesima);
