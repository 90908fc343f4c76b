// dtpil.h - the section drawings of the column table: a rectangular or a
// circular column section with its bars and ties, centred on a point, drawn
// through an output channel in world metres (dtpil_).
//
// The bars lie where the table's sketches put them (miraestr.h: a cover of
// m/20 and the bar centres 1.5 m/20 inside the faces, m the smaller width
// or the diameter), so a tie layout of the table runs through them as it
// does in the table's editors.  Each bar is a circle of half its diameter;
// the outline, the ties and the bars take the channel's current colour.
// A circular section's ties are one hoop round its bars.
//
// Rectangular groups: 4 corner bars; the face-X bars (both faces together,
// even) run along the faces parallel to X, the face-Y bars along those
// parallel to Y, as in the column table's entries.  A group without bars
// or of diameter 0 draws no circles; a section without size draws nothing.
// Nothing here is stored.
#pragma once

#include <cstdint>

#include "tabrec.h"

struct vplan_salida_t;

// A bar group: its count and its diameter in metres.
typedef struct {
    uint8_t numBarras;
    double diametro;
} dtpil_grupo_t;

// Widths x and y (m) centred on (xc, yc); cercos (may be NULL) the tie
// layout over the bars numbered as the table numbers them.
void dtpil_dibuja_seccion_rect(vplan_salida_t *salida, double xc, double yc, double x, double y, dtpil_grupo_t esq,
                               dtpil_grupo_t caraX, dtpil_grupo_t caraY, const disp_cercos_t *cercos);
// Diameter d (m) centred on (xc, yc); diamEstribo the tie's diameter (m),
// 0 for none.
void dtpil_dibuja_seccion_circ(vplan_salida_t *salida, double xc, double yc, double d, dtpil_grupo_t barras,
                               double diamEstribo);
