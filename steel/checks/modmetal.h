// modmetal.h - the code dispatch of the steel member checks: one entry a
// section kind, which derives the values every code takes alike (shear
// areas, the slenderness of axial force, the section record, lateral
// buckling or none) and calls the dispatcher of its material family, which
// calls the check of the code in force (DatMater.normaAceroLam).  Units: cm,
// cm2, cm4, kp/cm2; the stiffener spacing in m.  No state.
//
// Rolled and welded codes: 1 (MV-103) and 5 (REAE) reach mv103_comprueba_pieza,
// 3 and 6 (ASD 89) asd89_comprueba_pieza, 2 and 4 (LRFD 86, NBR 8800)
// lrfd86_comprueba_barra (the I, the channel, the tube and the solid bars;
// the other kinds answer no verdict and "not available").
// Not built: the cold-formed
// dispatcher and its entries, the entries of the I with a slab, the
// channel, angle, T and unequal I under ASD, LRFD and NBR (no verdict and
// "not available"), and the shared slenderness rules of built-up members:
// they come with their checks.
#pragma once

#include <cstdint>

#include "compmet.h"

// Whether the rolled code in force has its check built here.
BOOL modmetal_norma_laminada_construida(void);

int16_t modmetal_comprueba_laminado(int16_t flexion_plana, double fy, double E, double G, double esbeltez_limite,
                                    double esb_axil, double esb_xy, double esb_xz, int tipo, double A, double Iy,
                                    double Iz, double It, double lateral_sup, double lateral_inf,
                                    const seccion_laminada_t *seccion, double coef_momentos_y,
                                    double coef_momentos_z, double cbsup, double cbinf, const double *dist_rig,
                                    double area_corte_y, double area_corte_z, uint16_t num_combs, const void *datos,
                                    mv103_fuerzas_t fuerzas, double *razon, int *error, int *pesima);

// Channel (laminado 1 rolled, 0 welded; yg the centroid from the flange
// tips, Iw its warping constant): shear areas 1.5 b tf and hw tw; lateral
// buckling from the context.  MV-103 and REAE check it by its plates
// (mv103_comprueba_u), ASD 89, LRFD 86 and NBR 8800 by its record.
int16_t modmetal_comprueba_canal(int laminado, double h, double tw, double b, double tf, double yg, double A,
                                 double Iy, double Iz, double It, double Iw, double esb_xy, double esb_xz,
                                 const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// Box: shear areas 2 th (B - 2 tv) and 2 tv (H - 2 th); lateral buckling
// from the context.
int16_t modmetal_comprueba_cajon(double H, double tv, double B, double th, double A, double Iy, double Iz, double It,
                                 const double *dist_rig, double esb_xy, double esb_xz, const compmet_contexto_t *c,
                                 double *razon, int *error, int *pesima);
// Circular tube: shear areas A / 2; no lateral buckling.
int16_t modmetal_comprueba_tubo(double D, double t, double A, double I, double It, double esb_xy, double esb_xz,
                                const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// Solid rectangle: shear areas 0.9 h b; lateral buckling from the context.
int16_t modmetal_comprueba_rectangulo(double h, double b, double A, double Iy, double Iz, double It, double esb_xy,
                                      double esb_xz, const compmet_contexto_t *c, double *razon, int *error,
                                      int *pesima);
// Solid round: shear areas 0.9 A; no lateral buckling.
int16_t modmetal_comprueba_redondo(double D, double A, double I, double It, double esb_xy, double esb_xz,
                                   const compmet_contexto_t *c, double *razon, int *error, int *pesima);
// Angle: leg a along z, leg b along y, thickness t, the centroid's offsets
// dy, dz from the legs' mid-lengths such that it lies b/2 + dy from the tip
// of the leg along y and a/2 + dz from that leg's outer face; Imin the minor
// principal second moment, which the axial slenderness takes too.  Shear
// areas (b - t) t and (a - t) t; no lateral buckling.  flexion_plana 0
// bends it about its principal axes (its product of inertia).
// esb_axil, when given (0 or more), replaces that rule: a chord of a pair
// buckles about its minor axis between ties only.
int16_t modmetal_comprueba_angular(double a, double b, double t, double dy, double dz, double A, double Iy, double Iz,
                                   double Imin, double It, int16_t flexion_plana, double esb_xy, double esb_xz,
                                   const compmet_contexto_t *c, double *razon, int *error, int *pesima,
                                   double esb_axil = -1.0);
// T (laminado 1 rolled, 0 welded): depth h, flange b by tf, stem tw, d the
// centroid's offset from mid-depth towards the stem's tip (negative).
// Shear areas 0.75 b tf and (h - tf) tw.  Departure: the lateral lengths
// and Cb of the context are handed on (they were dropped), so that LRFD's
// lateral buckling of a tee applies; MV-103 takes none for a T.

int16_t modmetal_comprueba_te(int laminado, double h, double b, double tw, double tf, double A, double Iy, double Iz,
                              double It, double d, double esb_xy, double esb_xz, const compmet_contexto_t *c,
                              double *razon, int *error, int *pesima);
// I with unequal flanges: top bs by ts, bottom bi by ti, d the centroid
// over mid-depth.  Shear areas 0.75 (bi ti + bs ts) and hw tw; lateral
// buckling from the context.
int16_t modmetal_comprueba_doble_te_asimetrica(double h, double tw, double bs, double ts, double bi, double ti,
                                               double d, double A, double Iy, double Iz, double It,
                                               const double *dist_rig, double esb_xy, double esb_xz,
                                               const compmet_contexto_t *c, double *razon, int *error, int *pesima);
