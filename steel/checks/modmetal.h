// modmetal.h - the code dispatch of the steel member checks: one entry a
// section kind, which derives the values every code takes alike (shear
// areas, the slenderness of axial force, the section record, lateral
// buckling or none) and calls the dispatcher of its material family, which
// calls the check of the code in force (DatMater.normaAceroLam).  Units: cm,
// cm2, cm4, kp/cm2; the stiffener spacing in m.  No state.
//
// Rolled and welded codes: 1 (MV-103) and 5 (REAE) reach mv103_comprueba_pieza,
// 3 and 6 (ASD 89) asd89_comprueba_pieza.
// Not built: the checks of codes 2 and 4 (LRFD 86, NBR 8800), which the
// member check driver answers as "not available" before they get here (the
// dispatcher then answers no verdict); the cold-formed
// dispatcher and its entries, the entries of the I with a slab, the
// channel under LRFD and NBR, the angle, the T and the unequal I, and the shared slenderness
// rules of built-up members and angles: they come with their checks.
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
// (mv103_comprueba_u), ASD 89 by its record; LRFD and NBR answer no verdict
// and "not available".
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
