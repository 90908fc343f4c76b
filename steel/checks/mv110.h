// mv110.h - the check of a cold-formed member by NBE MV-110 (cold-formed
// codes 1 and 4): the local-buckling factors psi of the free-edge
// elements and kappa of their shear, the buckling coefficients omega, the
// lateral buckling of the compression flange, the effective section per
// combination, the amplified moments with equivalent eccentricities and the
// comparison stress at the extreme fibres against fy.
//
// Units: cm, cm2, cm4, kp/cm2; forces from the callback in t and t m.  The
// section shares aisi77's model (aisi77_seccion_t, on the caller's stack).
//
// Departures (on purpose):
// - Flexural-torsional buckling: for the kinds that admit it, omega of the
//   axial force takes the larger of the flexural slenderness and the
//   flexural-torsional one, pi sqrt(E / sigma_tfo), from the buckling
//   lengths given after the outputs (G = E / 2.6, as the AISI check).
//   Judged by flexure alone, a lipped channel C 150 x 60 x 20 x 2 at 3 m
//   had omega 2.948 for 3.311.  With no lengths given (0) the check is
//   flexure alone, as before.
// - The compressed replacement of an amplified stress takes psi N
//   wherever N stands in it, the eccentric moments N e included.
// - A section whose layout is not built gets no verdict (result 0, error
//   0, the "not available" notice once), never a pass.
#pragma once

#include <cstdint>

#include "aisi77.h"
#include "mv103.h"

// psi of a free-edge element of slenderness r = w / t (1 up to 25920 / fy).
double mv110_factor_psi(double r, double fy, bool angular_simple);
// kappa, the factor on the element's shear stress.
double mv110_factor_kappa(double r, double fy);
// The effective length of a compressed plate (element kind 1 or 2) w wide,
// t thick under the compression f > 0.
double mv110_ancho_eficaz(int tipo_elemento, double w, double t, double f);
// omega of a compression flange as a column: the plain formula, and with
// h > 0 on the elastic support of a web h high (lip the lip's depth, b the
// flange's opposite width), for the unbraced length L.
double mv110_omega_ala(double L, double Ac, double Ic, double fy, double E, double t, double h, double b, double labio,
                       bool apoyo_elastico);

int16_t mv110_comprueba_barra(int16_t flexion_plana, double fy, double E, double esbeltez_limite, double esb_axil,
                              double esb_xy, double esb_xz, int16_t tipoSec, double espesor, double radio_acuerdo,
                              double separacion_perfiles, double espesor_platabanda, double area, double Iy, double Iz,
                              double It, double cortey, double cortez, double y_cdg, double z_cdg, double Iyz,
                              double longitud_lateral_1, double longitud_lateral_2, const double *dimensiones,
                              unsigned num_combinaciones, const void *datos, mv103_fuerzas_t esfuerzos,
                              double *aprovechamiento, int *error, int *combinacion, double longitud_pandeo_xz = 0.0,
                              double longitud_pandeo_xy = 0.0);
