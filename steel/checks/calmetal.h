// calmetal.h - calculations shared by the steel member checks.
//
// Every operation is a pure function of its arguments; preconditions are
// assertions.  Units: cm, cm2, cm4, cm6, kp/cm2, kp and kp cm; stresses are
// negative in compression.
// Not built: the flexural-torsional stresses, the channels' warping and
// shear centre, the angle's product of inertia, the effective widths and the
// strip static moment: they come with the ASD, LRFD and cold-formed checks.
#pragma once

// Forces of a combination from t and t m to kp and kp cm in place: shears
// and torsion by absolute value; an axial force or shear below 0.01 kp and
// a moment or torsion below 0.1 kp cm become 0.
void calmetal_convierte_esfuerzos(double *axil, double *flector_y, double *flector_z, double *cortante_y,
                                  double *cortante_z, double *torsor);
// N/A + Mz y/Iz - My z/Iy at (y, z) from the centroid.
double calmetal_tension_normal(double area, double inercia_y, double inercia_z, double y, double z, double N, double My,
                               double Mz);
// sqrt(sigma^2 + 3 (tau_y^2 + tau_z^2)); |sigma| without shear.
double calmetal_tension_comparacion(double sigma, double tau_y, double tau_z);
// The buckling coefficient omega of MV-103 for a slenderness (never below 1).
double calmetal_coeficiente_omega(double esbeltez, double limite_elastico, double modulo_elasticidad);
// pi^2 E / lambda^2.
double calmetal_tension_euler(double esbeltez, double modulo_elasticidad);
// Warping constant of a doubly symmetric I: Iz (h - tf)^2 / 4.
double calmetal_modulo_alabeo_doble_te(double canto_total, double espesor_alas, double Iz);
