// circulo.h - the circle of a circular column: point inside, point on it,
// and the cuts of a segment or line with it.
#pragma once

#include <cstdint>
#include "listas.h"
#include "punto.h"

#define CIR_SEGMENTO 0
#define CIR_RECTA 1

BOOL cir_punto_interior(const punto_t *p, const punto_t *centro, double radio);         // strictly
BOOL cir_punto_en_circunferencia(const punto_t *p, const punto_t *centro, double radio);
// New list of new points where the segment (modo 0) or line (1) p1-p2 cuts
// the circle: 0, 1 or 2, the one on p1's side first.
lista_t *cir_corte_recta(const punto_t *p1, const punto_t *p2, int16_t modo, const punto_t *centro,
                         double radio);
