// lamvelk.h - values the rolled-steel codes ask of a section described by
// its section record (compmet.h): the shear a unit of torsion adds along y
// and along z.  Units: cm, cm2, cm4; no state.
//
// Open sections: Av t / It, Av the shear area of the direction and t the
// thickness of the parts carrying it; closed sections: Av / (2 Am t), Am
// the area enclosed by the mid-lines (It not used).
// Not built: the warping constant and shear centre of kinds 1 and 2, the
// effective sections, the plastic moments and the composite slab: they come with the
// allowable-stress, LRFD and composite checks.
#pragma once

#include "compmet.h"

// Kinds 1 (I), 2 (channel), 3 (angle), 5 (T), 6 (box), 8 (circular tube),
// 10 (unequal I), 11 (solid rectangle), 12 (solid round).
double lamvelk_factor_cortante_torsion_y(int tipo, const seccion_laminada_t *seccion, double inercia_torsion);
double lamvelk_factor_cortante_torsion_z(int tipo, const seccion_laminada_t *seccion, double inercia_torsion);
// The warping constant of kind 10: hs^2 Is Ii / (Is + Ii), Is and Ii the
// flanges' own second moments about z, hs between their mid-planes.
double lamvelk_modulo_alabeo(int tipo, const seccion_laminada_t *seccion, double A, double Iy, double Iz);
// The height of the shear centre over the centroid (kinds 2, 6: 0; 10).
double lamvelk_coord_z_centro_cortante(int tipo, const seccion_laminada_t *seccion);
