// dlgselma.h - the selection box of the 3D view typed by numbers (dialog 185
// of ENTORNO): for each of x, y and z the box's lower and upper values, beside
// the displayed extents less and plus a margin, which bound what can be typed.
//
// The margin is a quarter of the largest of the displayed extents' three
// sizes.  On each axis the lower value is read within [least - margin,
// upper value] and the upper value within [lower value, greatest + margin]
// (the numeric edit refuses other text, non-finite text included, and keeps
// the last good value), so the box's lower value never passes its upper one.
// Buttons 23, 24 and 25 put the box on x, y or z to the displayed extents.
// Values are shown and read as they are (no unit conversion), with 6
// decimals.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DLGSELMA_DIALOGO 185
#define DLGSELMA_DECIMALES 6
// The items: the value of axis k (0 x, 1 y, 2 z) in column c (0 the least
// shown, 1 the lower value, 2 the upper value, 3 the greatest shown) is
// DLGSELMA_VALOR(k, c); the buttons that fit an axis to the extents are
// DLGSELMA_AJUSTA(k).
#define DLGSELMA_VALOR(k, c) ((int16_t)(10 + 4 * (k) + (c)))
#define DLGSELMA_AJUSTA(k) ((int16_t)(23 + (k)))

// The margin of the displayed extents: a quarter of their largest size.
double dlgselma_margen(const double min_limites[3], const double max_limites[3]);
// The range the lower (superior FALSO) or upper value of axis k may take.
void dlgselma_rango(const double min_limites[3], const double max_limites[3], const double min_rect[3],
                    const double max_rect[3], int k, int superior, double *desde, double *hasta);
// Runs the dialog over the box: 1 when accepted (the box holds what was
// typed), 0 when cancelled or the dialog could not be read (the box as it
// was on entry).
int16_t dlgselma_ejecuta(const double min_limites[3], const double max_limites[3], double min_rect[3],
                         double max_rect[3]);
// Tests: called at each event of the dialog.
void dlgselma_pon_observador(dlg_func_t func);
