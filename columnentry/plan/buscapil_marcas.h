// buscapil_marcas.h - the search marks of the plan: a circle around each
// column and used shear wall that the search by reference (buscapil.h, in
// the column tools) has marked, drawn while the search shows its marks.
//
// The switch is on while the search shows its marks: the search turns it
// on and off, the plan reads it and, after drawing a marked element
// (state 1), draws its circle.  A column's circle is centred on its
// section at its first floor, of radius the half diagonal of the
// section's extents; a shear wall's on its outline at its first floor,
// of radius the half diagonal of that outline; 20 pixels more in the
// drawing zone, 8 in the overview map.  Drawn in exclusive-or: a second
// drawing takes it away.  A mark call draws only when the element's state
// and the mark asked for differ (one of them 1, the other not), so that
// marking a marked element leaves the screen alone.
//
// Without en_redibujo the output is switched to the zone and back to the
// drawing zone after; a caller redrawing a zone has switched it already.
//
// As built: the circle is drawn in pen 1 and colour 1, on the layer the
// output holds (not in the ink colour it holds at that moment), so that
// the two drawings of one circle are always the same and cancel.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;

int16_t buscapil_hay_marcas(void);
void buscapil_pon_marcas(BOOL hay);
void buscapil_marca_pilar(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar, int16_t zona,
                          int32_t marcado, BOOL en_redibujo);
void buscapil_circulo_pilar(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pilar, uint16_t planta,
                            int16_t zona, BOOL en_redibujo);
void buscapil_marca_pantalla(struct vplan_salida_t *salida, const struct obra_t *obra, uint16_t pantalla, int16_t zona,
                             int32_t marcado, BOOL en_redibujo);
// The circle itself (centre and radius in metres, before the margin).
BOOL buscapil_circulo_de_pilar(const struct obra_t *obra, uint16_t pilar, uint16_t planta, double *x, double *y,
                               double *radio);
BOOL buscapil_circulo_de_pantalla(const struct obra_t *obra, uint16_t pantalla, double *x, double *y, double *radio);
