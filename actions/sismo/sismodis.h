// sismodis.h - what the seismic code in force changes in the detailing of
// columns: the detailing level of the dynamic code, the factor on the
// minimum reinforcement ratio under NCSE-94 (1.25 where the design
// acceleration rho * ab reaches 0.16) and the confined end zones of a
// column (length and stirrup spacing, metres).
#pragma once

#include "datsismo.h"

// nivel_ductilidad of the dynamic code's sub-record; 0 for codes 0 to 4.
int32_t sismodis_nivel_ductilidad(const datsismo_t *sismo);
BOOL sismodis_aceleracion_alta(const datsismo_t *sismo);
double sismodis_factor_cuantia_minima(const datsismo_t *sismo);   // 1.25 or 1.0
// 1 with both outputs set when the column of height H and sides a, b has
// confined end zones; 0 (outputs untouched) when it has none.
int sismodis_zona_confinada(const datsismo_t *sismo, double H, double a, double b, double *longitud_reforzar,
                            double *separacion);
