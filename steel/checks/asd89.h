// asd89.h - the allowable-stress member check of AISC ASD 1989 (rolled
// codes 3 and 6, which behave alike): the allowable stresses of each
// section kind and the interaction check H1-1, H1-2 and H1-3 of every
// combination at the section's stress points.
//
// Units as the MV-103 check (mv103.h): cm, cm2, cm4, kp/cm2, kp and kp cm;
// the code's formulas are written in ksi, Fy = 0.01422 fy.
//
// Departures, each a mend of the rule as first drawn:
// - compact sections: 0.66 fy (kind 1 about y, the box about both axes)
//   needs a compact web as well as compact flanges (B5.1: d/tw at most
//   640/sqrt(Fy) (1 - 3.74 fa/Fy) for fa/Fy <= 0.16, else 257/sqrt(Fy), d
//   the overall depth); as fa changes with the combination, the web is
//   judged in each combination and a non-compact web caps the allowable at
//   0.60 fy.  The first form granted 0.66 fy on the flanges alone.
// - lateral buckling of an I (F1-6, F1-7): rT is the geometric radius of
//   the compressed flange and a sixth of the web, with that flange's own
//   unbraced length; the first form took the larger of it and an rT' that
//   folds St Venant torsion (already F1-8's) into the column formula, and
//   for My < 0 the top flange's length too (24 % and 67 % high in the IPE
//   300 case of the tests).
// - tension-field action (G5): the tensile bending stress limited by the
//   web's shear is the one in the plane of the web (My's when Iy >= Iz,
//   against Vz), at most 0.60 fy; the first form limited the other axis.
// - channels: 0.60 fy about both axes (F1.3, F2.2; F1-8 for lateral
//   buckling), as 0.66 fy needs symmetry about the minor axis (F1.1) and
//   0.75 fy a doubly symmetric I or a solid bar (F2.1); the first form gave
//   0.66 and 0.75 fy (10 % and 25 % high).  Qs of the flange is that of its
//   whole width b/tf (B5: a channel's flange projects from the web), not
//   b/(2 tf).
// - forces that are not finite numbers stop the check with error 45 (ratio
//   100, that combination), never a pass.
// - an I with unequal flanges whose compressed flange is smaller than the
//   other (by more than 0.1 cm2) gets F1-6/F1-7 alone, as F1.3 admits F1-8
//   only for a compression flange not smaller than the tension flange.
// - an I with unequal flanges whose web is a plate girder's takes each
//   flange's reduction RPG with its own area and allowable and the
//   tension-field shear, as the equal I does (the first form set the
//   plate girder's flags and left its web shear allowable unset).
// Slender stiffened plates (a plate girder's web, a channel's beyond
// 253/sqrt(Fy), a box wall beyond 238/sqrt(Fy)) take in each combination
// their effective section (lamvelk.h, widths 253 and 44.3, 50.3 for box
// plates; the forces without the one-third increase): Qa on the axial
// allowable and in H1-2, the effective values and centroid for the
// bending stresses, fa on the gross area.
// Not built: the composite slab.
#pragma once

#include <cstdint>

#include "mv103.h"
#include "plat_base.h"

struct seccion_laminada_t;

#define ASD89_MAX_PUNTOS_TENSION 8

// The values of a member set once by asd89_prepara_seccion (kp/cm2, cm).
typedef struct {
    int16_t calcular_Qa, campo_traccion;
    double Qs, Fa;
    double Fbypos, Fbyneg, Fbzpos, Fbzneg;   // compressed fibre, by the sign of My and Mz
    double Fvy, Fvz, FacVy, FacVz;
    // overall depth over web thickness of the walls whose compactness the
    // 0.66 fy about y and about z rests on (0: none)
    double alma_compacta_y, alma_compacta_z;
    int npuntos;
    double y[ASD89_MAX_PUNTOS_TENSION], z[ASD89_MAX_PUNTOS_TENSION];   // stress points from the centroid
    double Iyz;   // product of inertia (angles; 0 otherwise)
} asd89_datos_seccion_t;

// Allowable compressive stress of slenderness lambda with the reduction
// factor Q (E2-1, E2-2).
double asd89_tension_admisible_compresion(double Q, double fy, double esbeltez, double E);
// kc of a welded I's flange for the web's h/tw (1 at 70 and below).
double asd89_kc(double delgadez_alma);
// Reduction factors of unstiffened compressed elements of slenderness b/t
// (A-B5-3 to A-B5-6): flanges with kc, angle legs, tee stems.
double asd89_factor_ala(double delgadez, double fy, double kc);
double asd89_factor_angular(double delgadez, double fy);
double asd89_factor_alma_te(double delgadez, double fy);
// The flange's bending allowables about the major and minor axis (F1, F2).
double asd89_flexion_mayor(double delgadez_ala, double fy, double kc);
double asd89_flexion_menor(double delgadez_ala, double fy, double kc);
// Lateral buckling of a compressed flange (F1-6 to F1-8): basic allowable,
// Cb, unbraced length L, flange width bf, depth d, flange area Af, rT.
double asd89_flexion_lateral(double basica, double Cb, double L, double bf, double d, double Af, double rT, double fy);
// Geometric rT of a flange bf x tf with a sixth of a web hw x tw.
double asd89_radio_giro_ala(double bf, double tf, double hw, double tw);
// Allowable shear of a wall h/tw of depth h with stiffeners at a (0: none)
// (F4-1, F4-2), with tension-field action (G3-1), and the largest spacing.
double asd89_cortante_admisible(double delgadez, double canto, double a, double fy);
double asd89_cortante_campo_traccion(double delgadez, double canto, double a, double fy);
double asd89_separacion_maxima(double delgadez, double canto);
// Plate-girder reduction (G2-1) within [0.0001, 1].
double asd89_reduccion_viga_armada(double hw, double tw, double Af, double Fb, double fy);
// d/tw limit of a compact web under the compression fa (B5.1; fa >= 0).
double asd89_limite_alma_compacta(double fa, double fy);

// The member's preparation: 0 or an error code (17 to 24, 26, 27, 30 to 32,
// 37), or -1 for a member that needs what is not built.  Kinds 1 (I), 2
// (channel), 3 (angle), 5 (tee), 6 (box), 8 (circular tube), 10 (unequal
// I), 11 (solid rectangle), 12 (solid round); dist_rig in m (NULL: none); Cm and Cb as
// the check below.
int asd89_prepara_seccion(double fy, double E, double esb_axil, int tipo, double A, double Iy, double Iz, double It,
                          double lateral_sup, double lateral_inf, const struct seccion_laminada_t *seccion,
                          double cm_y, double cm_z, double cbsup, double cbinf, const double *dist_rig,
                          double area_corte_y, double area_corte_z, asd89_datos_seccion_t *d);

// The bending allowables of one combination (compressed and tensile fibre
// about y and z) from the member's values: by the signs of My and Mz, the
// web's compactness under fa (compression negative) and, with tension-field
// action, the web's shear.
void asd89_flexion_combinacion(const asd89_datos_seccion_t *d, double fy, double Iy, double Iz, double fa, double My,
                               double Mz, double Vy, double Vz, double Avy, double Avz, double *Fbyc, double *Fbyt,
                               double *Fbzc, double *Fbzt);

// The interaction ratio at a point of signed bending stresses fby, fbz
// (tension positive) under fa with the combination's allowables.
double asd89_interaccion_punto(double fa, double Fa, double fby, double fbz, double Fbyt, double Fbyc, double Fbzt,
                               double Fbzc, double Qs, double fy, double cm_y, double cm_z, double Fpey, double Fpez);

// The check: the arguments of mv103_comprueba_pieza without G; cm_y and
// cm_z the moment coefficients Cm within [0.4, 1], cbsup and cbinf the Cb
// of the flanges within [1, 2.3].  Reads the callback's incremento (one
// third more on the allowables).  Returns 1 when the member passes; ratio,
// error code and governing combination through the pointers (each may be
// NULL).  A member it cannot check answers 0 with ratio 0 and error 0.
int16_t asd89_comprueba_pieza(int16_t flexion_plana, double fy, double E, double esbeltez_limite, double esb_axil,
                              double esb_xy, double esb_xz, int tipo, double A, double Iy, double Iz, double It,
                              double lateral_sup, double lateral_inf, const struct seccion_laminada_t *seccion,
                              double cm_y, double cm_z, double cbsup, double cbinf, const double *dist_rig,
                              double area_corte_y, double area_corte_z, uint16_t num_combs, const void *datos,
                              mv103_fuerzas_t fuerzas, double *razon, int *error, int *pesima);
