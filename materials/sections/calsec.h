// calsec.h - principal second moments, radius of gyration and slenderness
// of a member section (SECCION).
//
// Axes as in paramsec.h: x along the member, y and z in the section; plane
// xy is the plane of bending about z, plane xz that of bending about y.
// Quantities in any consistent unit.  Failed checks are reported naming
// "calsec (SECCION)" and the formula is still applied.  No state.
#pragma once

// I1 (major) and I2 (minor) from Iy, Iz and the product Iyz about any pair
// of orthogonal centroidal axes; either output may be NULL.  |Iyz| below
// 1e-9 takes the axes as principal.
void calsec_inercias_principales(double Iy, double Iz, double Iyz, double *I1, double *I2);
double calsec_radio_giro(double area, double inercia);   // sqrt(inercia / area)
// esb_xy = lpandeo_xy / radius about z, esb_xz = lpandeo_xz / radius about
// y; both outputs required.
void calsec_esbelteces(double area, double Iy, double Iz, double lpandeo_xy, double lpandeo_xz,
                       double *esb_xy, double *esb_xz);
