// lpcirsoc.h - the shear of a waffle slab's ribs under design code 3,
// CIRSOC 201-1982 (after DIN 1045, 17.5): a working-stress check of the
// nominal shear stress tau0 = V / (b0 z), z = 0.8 d, against the limits of
// the concrete's class (kg/cm2, by the concrete index 0 to 5):
//
//   index   tau012   tau02   tau03
//     0      5        12      20
//     1      6.5      15      25
//     2      7.5      18      30
//     3     10        24      40
//     4     11        27      45
//     5     12.5      30      50
//
// Beyond tau03 no reinforcement saves the rib (Vu1 = tau03 b0 z).  The
// concrete takes no share: a rib with shear gets stirrups for
//   (A/s) = 1.75 tau b0 / beta_s, beta_s <= 420 N/mm2 (the global factor),
// tau = 0.4 tau012 up to tau012 (zone 1), tau0^2 / tau02 (not below 0.4
// tau0) up to tau02 (zone 2), tau0 beyond (zone 3); spaced by zone at most
// 0.8 h and 0.30 m, 0.6 h and 0.25 m, 0.3 h and 0.20 m.
// Units: stresses N/mm2, lengths m, shears kN.
//
// Departure: the maximum took tau03 0.8 b0 h, the total depth where tau0
// takes the effective one (h / d more than the code allows): z = 0.8 d in
// both.
#pragma once

#include "plat_base.h"

// tau012, tau02 and tau03 of concrete index indHorm; FALSO past the table.
BOOL cirsoc_tensiones_nervio(int indHorm, double *tau012, double *tau02, double *tau03);
double cirsoc_tension_nervio(double V, double b0, double d);   // tau0
double cirsoc_cortante_maximo_nervio(double tau03, double b0, double d);
// m2 of stirrups a metre of rib.
double cirsoc_area_nervio(double V, double b0, double d, double tau012, double tau02, double betaS);
double cirsoc_separacion_nervio(double h, double tau0, double tau012, double tau02);
