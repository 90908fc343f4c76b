// losarcom.h - common computations of the slab design that the slab
// programs and the floor model share.
#pragma once

#include <cstdint>

struct serie_diametros_t;

// Steel area of a mesh in cm2 per metre: (1000 / s) x the bar area (m2) x
// 10000 for bars of diameter indice_diametro of the series at s mm.  A
// spacing of 0 gives 0 (its index must then be 0); an index past the
// series is an internal error answered with 0.
double losarcom_area_malla(uint16_t indice_diametro, uint16_t separacion_mm, const serie_diametros_t *serie);
