// mv103.h - the member check of the Spanish rolled-steel code NBE MV-103
// and of the Portuguese REAE (rolled codes 1 and 5).
//
// Units: cm, cm2, cm4, cm6, kp/cm2, kp and kp cm; compression negative; the
// normal stress at (y, z) from the centroid is N/A - My z/Iy + Mz y/Iz, y
// across the flanges and z along the web.
//
// Departures, each a mend of the rule as first drawn:
// - web buckling: a wall passes when its comparison stress is at most
//   phi * sigma_co,cr; the first form, sqrt(phi) * sigma_co,cr, lifted the
//   reduced critical stress above its own reduction and above fy.
// - buckling coefficients: those of a simply supported plate, k_sigma =
//   8.4/(psi + 1.1), 23.9, ... and k_tau = 5.34 + 4/alpha^2, 4 + 5.34/alpha^2
//   (EN 1993-1-5 Table 4.1 and A.3); the first form carried a factor 1.25
//   (sigma_cr and tau_cr 25 % high).  For -1 < psi < 0 the coefficient of
//   psi = 0 is the one of the panel's own alpha (8.4/1.1 at alpha >= 1), and
//   below alpha = 2/3 at psi = -1 the term in alpha is squared
//   (15.87 + 1.87/alpha^2 + 8.6 alpha^2), which meets 23.9 at 2/3.
// - lateral buckling of a monosymmetric I: v = U/2 - R (Wagner coefficient,
//   ENV 1993-1-1 Annex F); the first form took U/3.
// - compressed webs: a web whose hw/tw exceeds 42 sqrt(2400/fy) (class 3 of
//   EN 1993-1-1 under uniform compression) is checked for buckling in every
//   compressed combination, with the stiffener spacing or, without
//   stiffeners, as a panel of unlimited length; the first form checked only
//   webs above 3642.156/sqrt(fy), which buckle below fy well before.
// - forces that are not finite numbers stop the check with error 45 (ratio
//   100, that combination), never a pass.
// - solid rectangles: the lateral-buckling limit is the elastic critical
//   moment reduced by phi(fy, Mcr / W) as every other kind's; the first form
//   took it unreduced, admitting fy W where phi gives 0.84 fy W.
// - box walls in compression: as the I's web, a wall of a box whose b/t
//   exceeds 42 sqrt(2400/fy) is checked for buckling in every compressed
//   combination (stiffener spacing, or a panel of unlimited length).
// Not built: the kinds 1 (through the record), 2, 3, 5 and 10 of the
// general check (the I and the channel go by their plates): the member
// check answers "not available" for the angle, the T and the unequal I.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct seccion_laminada_t;

#define MV103_MAX_PUNTOS_TENSION 8

// Forces of combination i (from 0) in t and t m, in the member's axes; the
// flag marks an increase of the allowable stresses (not read here).
typedef void (*mv103_fuerzas_t)(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                                double *torsor, double *flector_y, double *flector_z, int16_t *incremento);

double mv103_esbeltez_limite_alma(double fy);
BOOL mv103_delgadez_alma_admisible(double delgadez);
double mv103_esbeltez_limite_compresion(double esbeltez, double fy);
double mv103_esbeltez_limite_flexion(double fy);
// hw/tw above which a web under uniform compression is checked for buckling.
double mv103_esbeltez_limite_pared_comprimida(double fy);

// The reduction of a critical stress above 0.8 fy.
double mv103_factor_tension_critica(double fy, double tension_critica);
// The reduced critical moment of an open section (kp cm).
double mv103_momento_critico(double C, double E, double Iz, double L, double U, double R, double Iw, double It,
                             double W, double fy, double G);
// The plate buckling coefficients of a wall (psi <= 1, alpha = a / hw).
double mv103_coeficiente_abolladura(double psi, double alpha);
double mv103_coeficiente_abolladura_cortante(double alpha);
// Whether a wall of slenderness hw/t, depth hw, panel length a, end stresses
// sigma_s, sigma_i and shear tau passes.
BOOL mv103_comprueba_abolladura(double delgadez, double canto, double longitud_panel, double tension_s,
                                double tension_i, double tension_tangencial, double fy);

// REAE's reduction factor and omega of the code in force.
double reae_coeficiente_encorvadura(double esbeltez, double fy);
double mv103_coeficiente_omega(double esbeltez, double fy, double E, double esbeltez_limite);

// An I section given by its plates (rolled or welded; d: centroid above
// mid-depth).  Returns 0 or an error code; tension_maxima the greatest
// comparison stress, combinacion_pesima its combination (or the one where an
// error stopped the loop).  coef_momentos: two values under REAE, NULL under
// MV-103.  dist_rig: stiffener spacing in m, NULL without stiffeners.
int mv103_comprueba_doble_t(BOOL laminado, double fy, double E, double G, double esbeltez_limite, double esb_xy,
                            double esb_xz, double h, double tw, double b, double tf, double delgadez_alma, double d,
                            double A, double Iy, double Iz, double It, double Iw, double area_corte_y,
                            double area_corte_z, const double *dist_rig, double lat_sup, double lat_inf, double cbsup,
                            double cbinf, const double *coef_momentos, uint16_t num_combs, const void *datos,
                            mv103_fuerzas_t fuerzas, double *tension_maxima, int *combinacion_pesima);

// A channel given by its plates: h its outer depth, b its flange width
// (web included), d the centroid's offset from the middle of the flange
// width such that the web's outer face lies at y = -(b/2 + d) and the tips
// at b/2 - d; the web's slenderness (h - 2 tf)/tw; the rest as the I's.
int mv103_comprueba_u(BOOL laminado, double fy, double E, double G, double esbeltez_limite, double esb_xy,
                      double esb_xz, double h, double tw, double b, double tf, double d, double A, double Iy,
                      double Iz, double It, double Iw, double area_corte_y, double area_corte_z,
                      const double *dist_rig, double lat_sup, double lat_inf, double cbsup, double cbinf,
                      const double *coef_momentos, uint16_t num_combs, const void *datos, mv103_fuerzas_t fuerzas,
                      double *tension_maxima, int *combinacion_pesima);

// A section of kind tipo (6 box, 8 circular tube, 11 solid rectangle, 12
// solid round) given by its record (compmet.h), area and inertias, the
// lateral-buckling lengths of the top and bottom flanges (cm, 0: none),
// the REAE moment coefficients of My and Mz, the lateral moment
// coefficients, the stiffener spacing (m, NULL: none) and the shear areas.
// Returns 1 when the member passes; the greatest ratio, the error code and
// the governing combination (or where an error stopped the loop) through
// the pointers, each may be NULL.
int16_t mv103_comprueba_pieza(int16_t flexion_plana, double fy, double E, double G, double esbeltez_limite,
                              double esb_axil, double esb_xy, double esb_xz, int tipo, double A, double Iy, double Iz,
                              double It, double lateral_sup, double lateral_inf,
                              const struct seccion_laminada_t *seccion, double coef_momentos_y,
                              double coef_momentos_z, double cbsup, double cbinf, const double *dist_rig,
                              double area_corte_y, double area_corte_z, uint16_t num_combs, const void *datos,
                              mv103_fuerzas_t fuerzas, double *razon, int *error, int *pesima);
