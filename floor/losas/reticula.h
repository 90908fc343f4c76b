// reticula.h - the grid a panel lays its joists, ribs or hollow-core units
// on: anchored at the panel's reference point, turned by its angle, with
// the panel's modules as spacing (pa_modulos: across the joists for a
// one-way panel, both ways for a waffle, the unit width for a hollow-core
// panel).  Whether two panels share a grid.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

typedef struct panyo_t panyo_t;

// Remainders of p on a grid through the origin with the given modules and
// angle (sine, cosine); a zero module gives 0.
void pa_resto_reticula(const punto_t *p, double modulo_x, double modulo_y, double seno, double coseno,
                       double *resto_x, double *resto_y);
// Module counts and remainders of p on the panel's grid; each output may
// be NULL.  With cuadrada a missing module along takes the one across.
void pa_posicion_en_reticula(const punto_t *p, const panyo_t *pa, BOOL cuadrada, int32_t *n_x, int32_t *n_y,
                             double *resto_x, double *resto_y);
int16_t pa_reticulas_compatibles(const panyo_t *pa1, const panyo_t *pa2, double tolerancia);
int16_t pa_misma_reticula(const panyo_t *pa1, const panyo_t *pa2);
