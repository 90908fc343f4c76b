// contperf.h - outlines of steel profile sections as contours (SECCION).
//
// Each builder gives a new Cnt2D (freed by the caller with Cnt2D_Libera):
// polygon 0 is the outer boundary, counter-clockwise; polygon 1, for
// hollow shapes, the inner boundary, clockwise (a hole).  x runs along the
// flanges and y along the webs (the axes y and z of paramsec).  Unless
// stated, the shape lies in the first quadrant touching both axes; the
// square of a given area is centred on the origin.
//
// Rolled shapes have sharp corners.  Cold-formed shapes have bends of inner
// radius r and outer radius R = r + t about one centre, approximated with
// numPtosCirculo points per whole circle (the catalogue's drawing passes
// 28: a quarter bend gets 7 parts); an arc of less than 1.1 steps gets its
// two ends only.
//
// The orientation flag, where there is one: FALSO replaces the outline by
// its mirror about the y axis (x -> -x, each polygon's order reversed so
// that it stays counter-clockwise), lying in x <= 0.
//
// Dimensions are checked with the tolerant comparisons (0.00005) and
// reported naming "contperf (SECCION)"; the outline is built anyway.
#pragma once

#include "cont2d.h"
#include "plat_base.h"

// --- rolled and solid shapes ---
Cnt2D *contperf_rectangulo(double canto_ext_ver, double canto_ext_hor);              // CMG
Cnt2D *contperf_cuadrado_macizo(double altura);                                     // CML
Cnt2D *contperf_pletina(double altura, double espesor);                              // PL
Cnt2D *contperf_cuadrado_por_area(double area);
Cnt2D *contperf_circulo(double diametro, int numPtosCirculo);                        // RML, RMG
Cnt2D *contperf_tubo(double diametro_exterior, double espesor_constante, int numPtosCirculo);
Cnt2D *contperf_cajon(double canto_ext_ver, double canto_ext_hor, double espesor_alma_ver,
                      double espesor_alma_hor);                                      // CA
Cnt2D *contperf_doble_te(double canto_ext_alma, double canto_ala, double espesor_alma,
                         double espesor_ala);                                        // IL, IA
Cnt2D *contperf_doble_te_canto_interior(double canto_interior_alma, double canto_ala,
                                        double espesor_alma, double espesor_ala);
Cnt2D *contperf_doble_te_asimetrica(double canto_ext_alma, double espesor_alma,
                                    double canto_ala_sup, double espesor_ala_sup,
                                    double canto_ala_inf, double espesor_ala_inf);   // IAS
Cnt2D *contperf_te(double canto_ext_alma, double canto_ala, double espesor_alma,
                   double espesor_ala);                                              // TL, TSS
Cnt2D *contperf_u_laminada(double canto_exterior_alma, double canto_ala, double espesor_alma,
                           double espesor_ala, BOOL orientacion);                    // CL, CS
Cnt2D *contperf_angulo_laminado(double canto_ext_ver, double canto_ext_hor, double espesor,
                                BOOL orientacion);                                   // LL
Cnt2D *contperf_angulo_igual_laminado(double canto_ext, double espesor, BOOL orientacion); // LSL

// --- cold-formed shapes ---
Cnt2D *contperf_rectangular_hueco_conformado(double canto_exterior_vertical,
                                             double canto_exterior_horizontal, double espesor,
                                             double radio_acuerdo, int numPtosCirculo);  // CC
Cnt2D *contperf_cuadrado_hueco_conformado(double canto_exterior, double espesor,
                                          double radio_acuerdo, int numPtosCirculo);     // CDC
Cnt2D *contperf_angulo_conformado(double canto_ext_ver, double canto_ext_hor, double espesor,
                                  double radio_acuerdo, int numPtosCirculo,
                                  BOOL orientacion);                                     // LC
Cnt2D *contperf_angulo_igual_conformado(double canto_ext, double espesor, double radio_acuerdo,
                                        int numPtosCirculo, BOOL orientacion);          // LSC
Cnt2D *contperf_angulo_rigidizado_conformado(double canto_vert, double canto_hor,
                                             double rig_ala_vert, double rig_ala_hor,
                                             double espesor, double radio_acuerdo,
                                             int numPtosCirculo, BOOL orientacion);      // LRC
Cnt2D *contperf_angulo_igual_rigidizado_conformado(double canto_ext, double canto_rig,
                                                   double espesor, double radio_acuerdo,
                                                   int numPtosCirculo, BOOL orientacion); // LSRC
Cnt2D *contperf_c_conformada_general(double canto_exterior_alma, double canto_ala,
                                     double canto_rigidizador, double espesor,
                                     double radio_acuerdo, int numPtosCirculo, BOOL orientacion);
Cnt2D *contperf_c_conformada(double canto_exterior_alma, double canto_ala, double espesor,
                             double radio_acuerdo, int numPtosCirculo, BOOL orientacion); // CSC
Cnt2D *contperf_c_rigidizada_conformada(double canto_exterior_alma, double canto_ala,
                                        double canto_rigidizador, double espesor,
                                        double radio_acuerdo, int numPtosCirculo,
                                        BOOL orientacion);                               // CRC
Cnt2D *contperf_c_rigidizada_alma_conformada(double canto_ext, double canto_ala,
                                             double canto_rigidizador, double espesor,
                                             double radio_acuerdo, double canto_rig_int,
                                             double ancho_rig_int, double canto_plano,
                                             int numPtosCirculo, BOOL orientacion);      // CRRC
Cnt2D *contperf_zeta_conformada_general(double canto_ext_alma, double canto_ala_sup,
                                        double canto_ala_inf, double espesor,
                                        double radio_acuerdo, double canto_rig_sup,
                                        double canto_rig_inf, int numPtosCirculo,
                                        BOOL orientacion);
Cnt2D *contperf_zeta_conformada(double canto_ext_alma, double canto_ala_sup, double canto_ala_inf,
                                double espesor, double radio_acuerdo, int numPtosCirculo,
                                BOOL orientacion);                                       // ZSC
Cnt2D *contperf_zeta_rigidizada_conformada(double canto_ext_alma, double canto_ala_sup,
                                           double canto_ala_inf, double canto_rig_sup,
                                           double canto_rig_inf, double espesor,
                                           double radio_acuerdo, int numPtosCirculo,
                                           BOOL orientacion);                            // ZRC
Cnt2D *contperf_omega_conformada(double canto_ext, double canto_ala, double canto_rig,
                                 double espesor, double radio_acuerdo, int numPtosCirculo); // OSC
Cnt2D *contperf_omega_inclinada_general(double canto_ext, double canto_ala_sup,
                                        double canto_ala_inf, double espesor,
                                        double radio_acuerdo, double angulo_grados,
                                        double canto_rig, int numPtosCirculo);
Cnt2D *contperf_omega_inclinada_conformada(double canto_ext, double canto_ala_sup,
                                           double canto_ala_inf, double espesor,
                                           double radio_acuerdo, double angulo_grados,
                                           int numPtosCirculo);                          // OMSC
Cnt2D *contperf_omega_inclinada_rigidizada_conformada(double canto_ext, double canto_ala_sup,
                                                      double canto_ala_inf, double espesor,
                                                      double radio_acuerdo,
                                                      double angulo_grados, double canto_rig,
                                                      int numPtosCirculo);               // OMRC
Cnt2D *contperf_omega_inclinada_angulo_calculado(double canto_ext, double canto_ala_sup,
                                                 double canto_ala_inf, double ancho,
                                                 double espesor, double radio_acuerdo,
                                                 int numPtosCirculo);                    // OMSCC
