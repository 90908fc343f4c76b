// calmetal.h - calculations shared by the steel member checks.
//
// Every operation is a pure function of its arguments; preconditions are
// assertions.  Units: cm, cm2, cm4, cm6, kp/cm2, kp and kp cm; stresses are
// negative in compression.
// Departures, each a mend of the rule as first drawn:
// - the flexural-torsional critical stress of a section without symmetry is
//   the smallest positive root of the cubic r0^2 (s - sxz)(s - sxy)(s - st)
//   - s^2 (s - sxz) z0^2 - s^2 (s - sxy) y0^2 = 0 (z0 couples with buckling
//   in xy, y0 with xz); the first form solved a quadratic that is neither
//   the cubic nor a bound of it and often had no real root;
// - a plate's effective width is the full width while (b/t) sqrt(f) does
//   not pass the value where the effective-width formula first comes down
//   to b (195.7 for 253 and 44.3; where it never reaches b, its maximum at
//   2 k2); the first form also reduced plates at low stress.
// Not built: the channels' warping and shear centre (the cold-formed
// sections take theirs from the thin-walled routine) and the strip static
// moment.
#pragma once

#include <cstdint>

// Forces of a combination from t and t m to kp and kp cm in place: shears
// and torsion by absolute value; an axial force or shear below 0.01 kp and
// a moment or torsion below 0.1 kp cm become 0.
void calmetal_convierte_esfuerzos(double *axil, double *flector_y, double *flector_z, double *cortante_y,
                                  double *cortante_z, double *torsor);
// N/A + Mz y/Iz - My z/Iy at (y, z) from the centroid.
double calmetal_tension_normal(double area, double inercia_y, double inercia_z, double y, double z, double N, double My,
                               double Mz);
// Iy Iz - Iyz^2.
double calmetal_determinante_inercias(double inercia_y, double inercia_z, double producto);
// The normal stress of a section with a product of inertia Iyz (D from
// calmetal_determinante_inercias): N/A + ((y Iy - z Iyz) Mz - (z Iz - y Iyz)
// My) / D; with flexion_plana 1 the plane formula, Iyz left out.
double calmetal_tension_normal_general(int16_t flexion_plana, double area, double inercia_y, double inercia_z,
                                       double producto, double y, double z, double N, double My, double Mz, double D);
// The product of inertia about its centroid of an angle by its centre
// lines: the leg along y from the origin to the leg along z (H long, tv
// thick) at its far end B, th its thickness; yg, zg the centroid.
double calmetal_producto_inercia_angular(double tv, double th, double H, double B, double yg, double zg);
// sqrt(sigma^2 + 3 (tau_y^2 + tau_z^2)); |sigma| without shear.
double calmetal_tension_comparacion(double sigma, double tau_y, double tau_z);
// The buckling coefficient omega of MV-103 for a slenderness (never below 1).
double calmetal_coeficiente_omega(double esbeltez, double limite_elastico, double modulo_elasticidad);
// pi^2 E / lambda^2.
double calmetal_tension_euler(double esbeltez, double modulo_elasticidad);
// Warping constant of a doubly symmetric I: Iz (h - tf)^2 / 4.
double calmetal_modulo_alabeo_doble_te(double canto_total, double espesor_alas, double Iz);

// (G It + pi^2 E Iw / L^2) / (A r0^2): the torsional buckling stress.
double calmetal_tension_critica_torsion(double area, double inercia_torsion, double E, double G, double modulo_alabeo,
                                        double longitud_pandeo, double radio_giro_polar);
// sqrt(a^2 + b^2 + c^2 + d^2).
double calmetal_radio_giro_polar(double a, double b, double c, double d);
// Flexural-torsional buckling of a section with one axis of symmetry: the
// shear centre x0 off the centroid, the torsional stress and the
// slenderness of the plane it couples with.
double calmetal_tension_flexotorsional_un_eje(double r0, double x0, double tension_torsion, double esbeltez, double E);
// The same for a section without symmetry (the smallest root of the cubic).
double calmetal_tension_flexotorsional_general(double r0, double y0, double z0, double tension_torsion,
                                               double esbeltez_xy, double esbeltez_xz, double E);
// The elastic flexural-torsional critical stress (shear centre y0, z0 off
// the centroid; valor_sin_pandeo when the plane it couples with does not
// buckle).
double calmetal_tension_critica_flexotorsional(double r0, double y0, double z0, double area, double inercia_torsion,
                                               double esbeltez_xy, double esbeltez_xz, double longitud_pandeo_xy,
                                               double longitud_pandeo_xz, double E, double G, double modulo_alabeo,
                                               double valor_sin_pandeo);
// The effective width of a compressed plate b wide, t thick, of
// slenderness b/t, under the stress given (negative in compression, in the
// units of k1 and k2).
double calmetal_ancho_eficaz(double b, double t, double esbeltez_placa, double tension, double k1, double k2);

// sqrt((V1/Av)^2 + (V2/Av)^2) + T / sqrt(A It): the shear stress of a
// circular tube (sqrt(A It) = 2 Am t holds for the closed ring alone; an
// open section's torsional stress would be sqrt(3) times higher, so only
// tubes may be passed).
double calmetal_tension_tangencial_simplificada(double area, double area_cortante, double inercia_torsion, double V1,
                                                double V2, double T);
// Area and second moment, about its own centroid across the uprights, of a
// thin assembly t thick: a flat part a long at the bottom, an upright d
// high, a flat part b long at its top; with e > 0 a second upright e high
// standing on it with a flat part c long at its top.  A flat part counts
// its length less t.
double calmetal_area_rigidizador(double a, double b, double c, double d, double e, double t);
double calmetal_inercia_rigidizador(double a, double b, double c, double d, double e, double t);

// The compressed zone of a flange b by tf with a depth hc of the web (hc by
// tw) whose mid-plane lies e across the flange (b / 2 for an I): its second
// moment about its own axis parallel to the web and its radius of gyration.
double calmetal_inercia_zona_comprimida(double b, double tf, double hc, double tw, double e);
double calmetal_radio_giro_zona_comprimida(double b, double tf, double hc, double tw, double e);
