// calcomp.h - properties of built-up steel sections (SECCION).
//
// Three kinds of built-up section, in one consistent length unit:
//   - an I profile deepened by haunches (cartelas): a T cut from the same
//     profile (flange b x tf at the outer edge, web tw x (c - tf)) welded
//     under the lower and/or over the upper flange; c is the haunch's
//     overall depth from the flange it is welded to, 0 for none; the
//     section spans Ht = h + ci + cs from the lowest face;
//   - two equal profiles side by side at the clear distance s (gemelos);
//   - two channels toe to toe closed into a box by cover plates
//     (platabandas): rolled channels with plates of width s inside the gap,
//     flush with the outer flange faces; cold-formed CRRC channels with
//     plates over the full width 2b + s outside the flanges.
// Profile properties come from the caller (rolled) or from calconf
// (cold-formed).  Failed checks are reported naming "calcomp (SECCION)"
// and the computation goes on.  No state; every output pointer may be NULL
// unless stated.
#pragma once

// --- haunched I ---
double calcomp_area_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                             double A);
double calcomp_coord_cdg_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double A);   // relative to mid-height of Ht
double calcomp_inercia_y_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double A, double Iy);
double calcomp_inercia_z_cartelas(double h, double tw, double b, double tf, double ci, double cs,
                                  double Iz);
double calcomp_inercia_torsion_cartelas(double tw, double b, double tf, double ci, double cs,
                                        double J);

// --- twin profiles (the pair's second moment; *distancia_cdgs gets 2m) ---
// tipo 1: the faces on their positive side towards each other (m = s/2 +
// w/2 - y); otherwise those on their negative side (m = s/2 + w/2 + y).
double calcomp_inercia_perfiles_gemelos(double A, double I, double ancho, double coord_y_cdg,
                                        double separacion, int tipo, double *distancia_cdgs);
double calcomp_inercia_gemelos_cara_negativa(double canto, double coord_cdg, double A, double I,
                                             double separacion, double *distancia_cdgs);
double calcomp_inercia_gemelos_cara_positiva(double canto, double a, double coord_cdg, double A,
                                             double I, double separacion,
                                             double *distancia_cdgs);

// --- boxes of two channels with cover plates (tipo 1: closed box) ---
void calcomp_cajon_platabandas(double h, double tw, double b, double tf, double A, double Iy,
                               double Iz, double J, double coord_y_cdg,
                               double espesor_platabanda, double separacion_perfiles, int tipo,
                               double *area, double *inercia_y, double *inercia_z,
                               double *inercia_torsion, double *area_corte, double *ancho);
void calcomp_cajon_conformado_platabandas(double h, double b, double c, double t, double r,
                                          double ci, double ai, double cp,
                                          double separacion_perfiles,
                                          double espesor_platabanda, int tipo, double *area,
                                          double *inercia_y, double *inercia_z,
                                          double *inercia_torsion, double *ancho, double *canto,
                                          double *area_corte_y, double *area_corte_z);
