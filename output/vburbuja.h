// vburbuja.h - a text written inside a bubble: a circle round a short text
// (one whose length is below 1.5 heights), of radius
// 1.2 * sqrt((h / 2)^2 + (L / 2)^2); round a longer one a frame of two
// half-circles of radius 1.2 * h / sqrt(2) (the circle round a square of the
// text's height) centred on the text's ends, joined by two lines.  The
// frame is placed at (x, y) by the justification (vplan_primitivas.h: the
// column its left end, middle or right end, the row its bottom, middle or
// top; the baseline rows as the bottom, the numbers' middle row as the
// middle) and the text is written centred in it.
#pragma once
#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;

void vplan_texto_en_burbuja(struct vplan_salida_t *salida, const char *texto, double x, double y,
                            BYTE justificacion, double alto, double ancho, double coseno, double seno, int16_t letra);
