// lamvelk.h - values the rolled-steel codes ask of a section described by
// its section record (compmet.h): the shear a unit of torsion adds along y
// and along z.  Units: cm, cm2, cm4; no state.
//
// Open sections: Av t / It, Av the shear area of the direction and t the
// thickness of the parts carrying it; closed sections: Av / (2 Am t), Am
// the area enclosed by the mid-lines (It not used).
// Effective sections (kinds 1, 2, 6, 10): the compressed plates reduced
// to the widths of the code's rule, iterated on the effective values.
// Departure: the box's effective centroid moves away from a reduced
// horizontal plate, (K2 - K) t / Aef above the centre (K, K2 the areas taken
// from the top and bottom plates, t from the centre to their mid-planes);
// the first form, (K - K2) t / Aef, moved it towards the reduced plate and
// so understated the compressed plate's stress (the webs' shift, (M - L)
// r / Aef, already had the sound sign).
// Not built: the warping constant and shear centre of kinds 1 and 2, the
// plastic moments and the composite slab: they come with the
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

// The effective width of a plate b wide, t thick under the stress given
// (kp/cm2, negative in compression), by the code's rule.
typedef double (*lamvelk_ancho_eficaz_t)(double ancho, double espesor, double tension);

// The passes of an effective-section iteration at most.
#define CALMETAL_MAX_ITERACIONES_SECCION_EFECTIVA 200

// The effective section of kinds 1 (I), 2 (channel), 6 (box) and 10 (I
// with unequal flanges) under N (kp, negative in compression), My and Mz
// (kp cm): the area and second moments (start: the gross ones), the
// centroid (kinds 1 and 10: z above the bottom fibre, start zg; kind 2: y
// from the flange tips, start yg; kind 6: the shifts from the box's
// centre, start 0).  ancho_eficaz for webs, ancho_eficaz_cajon for the
// plates of a box.  Another kind is an internal error (gross values).
void lamvelk_seccion_efectiva(int tipo, const seccion_laminada_t *seccion, double area, double Iy, double Iz,
                              double N, double My, double Mz, double *area_efectiva, double *Iy_efectiva,
                              double *Iz_efectiva, double *y_cdg_efectiva, double *z_cdg_efectiva,
                              lamvelk_ancho_eficaz_t ancho_eficaz, lamvelk_ancho_eficaz_t ancho_eficaz_cajon);
