// losarcom.h - common computations of the slab design that the slab
// programs and the floor model share.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct serie_diametros_t;

// Steel area of a mesh in cm2 per metre: (1000 / s) x the bar area (m2) x
// 10000 for bars of diameter indice_diametro of the series at s mm.  A
// spacing of 0 gives 0 (its index must then be 0); an index past the
// series is an internal error answered with 0.
double losarcom_area_malla(uint16_t indice_diametro, uint16_t separacion_mm, const serie_diametros_t *serie);

// Whether the job's slab version file (extension ver, eight 16-bit
// versions) exists and matches the slab programs' versions; tipo 10
// compares every entry but the third and fourth.  The slab programs'
// library defines it.
BOOL lc_comprueba_version_ls(const char *nombreObra, int tipo);
