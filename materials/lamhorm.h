// lamhorm.h - check of reinforced-concrete shell and wall elements (lamhorm_).
//
// An element reinforced with two orthogonal layers of bars is split into two
// outer layers (a sandwich); each layer takes its share of the membrane
// forces and moments, cracks along the principal directions and shares its
// forces between the concrete struts and the bars by compatibility of
// strains.  The transverse shear is checked on its own.  Units are kp and
// cm: forces per unit width in kp/cm, stresses and moduli in kp/cm2,
// thicknesses and lever arms in cm, reinforcement amounts per unit width in
// cm2/cm.  Coefficients are utilisations (1 = fully used).
//
// Rules:
//   - an amount of reinforcement counts as present from LAMHORM_CUANTIA_MIN
//     (one threshold everywhere);
//   - a direction without bars that must carry force gets the coefficient
//     LAMHORM_COEF_SIN_ARMADO (1000), never an infinity;
//   - the longitudinal ratio of the shear check is dimensionless (amount per
//     width over the effective depth) before it is capped at 0.02.
// A strut force found in tension writes LAMHORM.TXT in the current folder
// and reports; the check goes on with its magnitude.
//
// The concrete of a layer, by code:
//   - codes 6 and 7 (ACI 318-19, fck taken as f'c, the bars at fy): the
//     in-plane shear of the element's axes against phi Vn,max = 0.75 x 0.66
//     sqrt(f'c) Acv (11.5.4.3, phi of 21.2.1); a compressed layer as a
//     compression member along its principal compression, phi P0 = 0.65
//     (0.85 f'c (Ag - Ast) + fy Ast) (22.4.2.2, phi of 21.2.2), its bars
//     projected on that direction; a cracked layer's struts against 0.85
//     f'c with the same phi (the code gives walls no strut limit of their
//     own besides the shear one);
//   - the other codes: the struts at fc_compresionOblicua (EHE-08 40.3's
//     strut there: conservative) and a compressed layer at fcd with the
//     biaxial gain, the concrete's elastic share of the force.
// The transverse shear's strut limit (lamhorm_vou_kcm) is the materials'
// dmater_cortante_max_bielas, ACI 318-19 22.5.1.2's under codes 6 and 7.
//
// Departures, on purpose:
//   - codes 6 and 7: the suite checks a layer's concrete against the strut
//     fc_compresionOblicua and 0.7 fcd with the biaxial gain; here against
//     ACI's limits above, because the suite's let an ACI wall carry shear
//     and compression above the code's (a 0.30 m wall at f'c 28 MPa took 6
//     MPa of shear at 0.95 where phi Vn,max allows 2.62 MPa).
#pragma once

#include <cstdint>

#define LAMHORM_CUANTIA_MIN 0.000001
#define LAMHORM_COEF_SIN_ARMADO 1000.

// Both layers of one element for one set of forces; the six outputs are
// raised to the new coefficients when larger.
void lamhorm_comprueba_lamina(double espesor, double brazo_mecanico_x, double brazo_mecanico_y,
                              double brazo_mecanico_medio, double anguloArmado1, double anguloArmado2,
                              double cuantiaX1, double cuantiaX2, double cuantiaY1, double cuantiaY2, double fydX,
                              double fydY, double fck, double fcd, double fc_compresionOblicua, double Eacero,
                              double Ehormigon, double Nx, double Ny, double Nxy, double Mx, double My, double Mxy,
                              double *cf_armado_x1, double *cf_armado_y1, double *cf_hormigon1, double *cf_armado_x2,
                              double *cf_armado_y2, double *cf_hormigon2);

// One layer (thickness espesor) under its forces; outputs raised as above.
void lamhorm_comprueba_capa(double Nx, double Ny, double Nxy, double anguloArmado, double espesor, double cuantiaX,
                            double cuantiaY, double fydX, double fydY, double fck, double fcd,
                            double fc_compresionOblicua, double Eacero, double Ehormigon, double *cf_x,
                            double *cf_y, double *cf_hormigon, double *Nsx, double *Nsy, double *Nc);

// Transverse shear; writes both coefficients.
void lamhorm_comprueba_cortante(double Nx, double Ny, double Nxy, double Qx, double Qy, double cuantiaX,
                                double cuantiaY, double cuantia_transversal, double fcd_mks, double fct_mks,
                                double fyd_mks, double Vou_kcm, double canto_util_medio_cm, double *cfCompOblicua,
                                double *cfArmCortante);

// Strut capacity per unit width (kp/cm) for the shear check.
double lamhorm_vou_kcm(uint16_t indHorm, double canto_util_medio_cm);

// Principal forces SI >= SII and, when angulo is given, the angle of SI.
void lamhorm_tensiones_principales(double Nx, double Ny, double Nxy, double *SI, double *SII, double *angulo);
