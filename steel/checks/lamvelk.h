// lamvelk.h - values the rolled-steel codes ask of a section described by
// its section record (compmet.h): the shear a unit of torsion adds along y
// and along z.  Units: cm, cm2, cm4; no state.
//
// Open sections: Av t / It, Av the shear area of the direction and t the
// thickness of the parts carrying it; closed sections: Av / (2 Am t), Am
// the area enclosed by the mid-lines (It not used).
// Not built: the kinds 1, 2, 3, 5 and 10 (the I goes its own way through
// mv103_comprueba_doble_t; the channel, angle, T and unequal I follow with
// their checks), the warping constant and shear centre, the effective
// sections, the plastic moments and the composite slab: they come with the
// allowable-stress, LRFD and composite checks.
#pragma once

#include "compmet.h"

// Kinds 6 (box), 8 (circular tube), 11 (solid rectangle), 12 (solid round).
double lamvelk_factor_cortante_torsion_y(int tipo, const seccion_laminada_t *seccion, double inercia_torsion);
double lamvelk_factor_cortante_torsion_z(int tipo, const seccion_laminada_t *seccion, double inercia_torsion);
