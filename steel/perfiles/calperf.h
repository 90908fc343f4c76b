// calperf.h - area, centroid, bounding box, second moments, torsion
// constant and shear areas of a profile, from its type and real data.
//
// A dispatch on the type: rolled profiles with properties take their
// tabulated (or computed) data, built-up and solid shapes the closed forms
// of the section library (paramsec), cold-formed shapes the thin-walled
// calculation of their midline (calconf).  Every output pointer may be
// NULL.  The centroid offsets are measured from the centre of the bounding
// box (ancho along y, canto along z) as the unmirrored outline of puntperf
// lies; a section symmetric about an axis has 0 across it.  Types 26 and
// 32 are internal errors.  After the second moments, Imax >= Iy, Iz >=
// Imin within 0.00001 m4 (assertions).
//
// The section library's names for the services used: the channel's
// paramsec_*_u, the angle's paramsec_*_angulo and _principal_max/min_angulo,
// the shear areas paramsec_area_corte_*, the T's and unequal I's centroid
// paramsec_coord_z_cdg_te / _doble_te_asimetrica, the round's _circulo,
// calconf_CSC, _CRC, _CRRC, _ZSC, _ZRC, _OSC, _OMSC, _OMRC, _OMSCC, _CC,
// _CDC, _LC, _LSC, _LRC, _LSRC for the cold-formed types, and
// calsec_inercias_principales for the principal moments from Iyz.
//
// Where this module departs on purpose from the suite's description:
//   - the circular tubes (types 14 and 15) were given the shear area
//     0.9 A, 41 % above the 2A/pi the steel codes give circular hollow
//     sections; a shear check of a tube passed up to 1.41 times its load.
//     Both shear areas are 2A/pi here (paramsec_area_corte_tubo).
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

void calperf_area_y_cdg(uint16_t tipo_perfil, const array_t *datos, double *area, double *desp_y_cdg,
                        double *desp_z_cdg, double *ancho, double *canto);
void calperf_inercias(uint16_t tipo_perfil, const array_t *datos, double *Iy, double *Iz, double *Imax, double *Imin,
                      double *It, double *Av_y, double *Av_z);
