// lpnbr.h - the shear of a waffle slab's ribs under design code 5, NBR
// 6118:1978 (NB-1, 4.1.4), with tau_wd = Vd / (bw d):
//   concrete: tau_wu1 = psi4 sqrt(fck), psi4 0.07 up to rho1 0.001, 0.14
//     from 0.015, linear between; rho1 = A / (bw d), A the bottom layer's
//     area, or the smaller of both faces' when both are there; up to it the
//     rib needs no stirrups;
//   maximum: tau_wu = 0.25 fcd <= 4.5 N/mm2 (a rib wider than 5 h: times
//     0.5 up to h = 0.15 m, h / 0.90 m + 1/3 up to 0.60 m);
//   stirrups: (A/s) = (1.15 Vd - Vc) / (0.9 d fywd), fywd <= 435 N/mm2,
//     at most 0.5 h and 0.30 m apart.
// Units: stresses N/mm2, lengths m, areas m2, shears kN.
//
// Departure: rho1 took the total depth, A / (bw h): the code's is d.
#pragma once

// Vc = psi4 sqrt(fck) b d (kN); Asup, Ainf the top and bottom areas (m2).
double lp_cortante_nervio_codigo5(double fck, double b, double d, double Asup, double Ainf);
double nbr_cortante_maximo_nervio(double fcd, double b, double h, double d);
// m2 of stirrups a metre of rib.
double nbr_area_nervio(double V, double Vc, double d, double fywd);
double nbr_separacion_nervio(double h);
