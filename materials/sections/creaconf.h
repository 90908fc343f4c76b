// creaconf.h - midline polylines of cold-formed steel sections (SECCION).
//
// Each builder gives the midline of the wall of one cold-formed shape as a
// new elem_PUNTO2D array of points (y, z), y horizontal and z vertical, that
// the caller frees with arr_Destruir.  Straight legs are joined by circular
// bends of midline radius rho = r + t/2 about the bend centres (r the inner
// bend radius, R = r + t the outer one); every leg is tangent to the bends
// at its ends.  A bend of angle D gets n = ceil(2*pi/(D/4) - 0.00005)
// points per circle, so ceil(D/(2*pi/n)) chords: 4 for 90, 60, 45 and 30
// degrees, 5 for other angles.
//
// Placement: angles, lipped angles, channels and hollow sections have their
// outer bounding box centred on the origin; the Z shapes have their web
// midline on y = 0; hats and omegas are symmetric about the z axis; all
// span z symmetrically.  Hollow sections are closed (the last point joins
// the first), the others open.  The point order and positions are part of
// the contract: the thin-walled properties (calconf) depend on them.
//
// Failed checks are reported naming "creaconf (SECCION)" with the texts of
// their expressions; the construction then goes on with the given values.
// No state.
#pragma once

#include "array.h"

// --- polyline builders (profile types in brackets) ---
array_t *creaconf_angulo(double canto_vertical, double canto_horizontal, double espesor,
                         double radio_acuerdo_interior);                          // LC, LSC
array_t *creaconf_angulo_rigidizado(double canto_vertical, double canto_horizontal,
                                    double rigidizador_vertical, double rigidizador_horizontal,
                                    double espesor, double radio_acuerdo_interior);   // LRC, LSRC
array_t *creaconf_c(double canto_exterior_alma, double canto_ala, double espesor,
                    double radio_acuerdo_interior);                                 // CSC
array_t *creaconf_c_rigidizada(double canto_exterior_alma, double canto_ala,
                               double canto_rigidizador, double espesor,
                               double radio_acuerdo_interior);                      // CRC
array_t *creaconf_c_rigidizada_alma(double canto_exterior_alma, double canto_ala,
                                    double canto_rigidizador, double espesor,
                                    double radio_acuerdo_interior,
                                    double canto_rigidizador_intermedio, double ancho_rig_int,
                                    double canto_plano);                            // CRRC
array_t *creaconf_zeta(double canto_exterior_alma, double canto_ala_superior,
                       double canto_ala_inferior, double espesor,
                       double radio_acuerdo_interior);                              // ZSC
array_t *creaconf_zeta_rigidizada(double canto_exterior_alma, double canto_ala_superior,
                                  double canto_ala_inferior, double canto_rigidizador_superior,
                                  double canto_rigidizador_inferior, double espesor,
                                  double radio_acuerdo_interior);                   // ZRC
array_t *creaconf_rectangular_hueco(double canto_exterior_vertical,
                                    double canto_exterior_horizontal, double espesor,
                                    double radio_acuerdo_interior);                 // CC, CDC
array_t *creaconf_omega(double canto_exterior_alma, double canto_ala, double canto_rigidizador,
                        double espesor, double radio_acuerdo_interior);             // OSC
array_t *creaconf_omega_inclinada(double canto_exterior_alma, double canto_ala,
                                  double canto_rigidizador, double espesor,
                                  double radio_acuerdo_interior,
                                  double angulo_con_horizontal_grados);             // OMSC
array_t *creaconf_omega_inclinada_ancho(double canto_exterior_alma, double canto_ala,
                                        double canto_rigidizador, double ancho_total,
                                        double espesor, double radio_acuerdo_interior); // OMSCC
array_t *creaconf_omega_inclinada_rigidizada(double canto_exterior_alma,
                                             double canto_ala_superior,
                                             double canto_ala_inferior, double espesor,
                                             double radio_acuerdo_interior,
                                             double angulo_con_horizontal_grados,
                                             double canto_rigidizador);             // OMRC

// --- auxiliary geometry ---
// Setback of the bends and sine and cosine of the inclined parts of a
// trapezoidal web stiffener; each output may be NULL (the radius is checked
// only when the setback is asked).
void creaconf_AnguloRigidizador(double canto_ext, double canto_plano, double canto_rig_int,
                                double ancho_rig_int, double radio_acuerdo, double espesor,
                                double *desplazamiento, double *seno, double *coseno);
double creaconf_AvanceAlma(double h, double t, double angulo_grados);   // (h-t)cot - t tan(/2)
double creaconf_AnchoOmega(double h, double angulo_grados, double t, double c, double b);
double creaconf_AnguloOmega(double h, double W, double b, double c, double t);   // degrees
double creaconf_PorTangente(double angulo, double x);     // x tan a, a in radians
double creaconf_PorCotangente(double angulo, double x);   // x cot a
