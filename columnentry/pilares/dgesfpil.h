// dgesfpil.h - the column forces dialog's settings: which of the six force
// components (0 N, 1 Mx, 2 My, 3 Qx, 4 Qy, 5 T) its diagrams show, their
// colours and scale factors, remembered from one use to the next in
// /usr/VELK/BRALDEN/DGESFPIL.TXT.
//
// The file holds six lines, one per component in that order, each
// "%hd,%hd,%lf": the visible flag (0 or 1), the colour (0 to 16) and the
// scale factor (0.001 to 1000) with six decimals; blanks, tabs, commas and
// ';' comments between values are passed over, and the rest of a line
// after the scale.  Without the file every component is hidden, with
// colour 1 + k and scale 1.  The file is written through a temporary file
// renamed over it.
//
// Faults mended:
//   - A line that could not be read (or a missing one) stopped the program
//     with the file layer's message; here that component takes its default
//     (hidden, colour 1 + k, scale 1), and so does one whose values are out
//     of their ranges, with one warning for the file (#1887#) naming it.
//
// Not built yet: the forces dialog itself (dialog 4126, the diagrams, the
// cursor and the hypothesis and mode lists).
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DGESFPIL_FICHERO "/usr/VELK/BRALDEN/DGESFPIL.TXT"
#define DGESFPIL_COMPONENTES 6

void dgesfpil_lee_opciones(void);
void dgesfpil_graba_opciones(void);
// Component k's settings.
void dgesfpil_opcion(int k, BOOL *visible, uint8_t *color, double *escala);
void dgesfpil_pon_opcion(int k, BOOL visible, uint8_t color, double escala);
// How many components are visible.
int dgesfpil_num_visibles(void);
