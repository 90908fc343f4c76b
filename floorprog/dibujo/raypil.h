// raypil.h - the column program's hatching of a column or shear wall
// between its outline at the floor below and at the floor above.
//
// abajo and arriba are contour sets (either may be empty, not both); the
// kind drawn follows which are present: only above the start kind nace,
// both the continuing kind continua, only below the end kind muere; a kind
// 0 draws nothing, 1 one family of lines separacion apart along the
// direction (cos, sin), 2 a second family turned by 90 degrees.  Every
// line goes through linea with divEscala.  Returns 1 when hatched, 0 when
// the hatching is not available (nothing drawn).
#pragma once

#include <cstdint>

#include "contpant.h"

struct vplan_salida_t;

typedef void (*raypil_linea_t)(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                               int32_t divEscala);

int raypil_rayado(struct vplan_salida_t *salida, const contPant_t *abajo, const contPant_t *arriba, uint16_t nace,
                  uint16_t continua, uint16_t muere, double separacion, double cos, double sin, raypil_linea_t linea,
                  int32_t divEscala);
