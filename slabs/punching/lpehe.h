// lpehe.h - the punching and shear resistances of EHE-08 (codes 1, 2, 4 and
// 5 of the slab programs): pure functions of the effective depth, the
// tension reinforcement ratios, the strengths, the perimeter and the
// support's shape and place.
//
// Units: depths, sides and perimeters in m; strengths and stresses in
// N/mm2; forces in kN; areas in m2.  gamma_c = 1.5, so 0.18 / gamma_c =
// 0.12 and 0.075 / gamma_c = 0.05; the reinforcement normal to the slab
// (alpha = 90 degrees).
//
//   xi        = 1 + sqrt(200 / d[mm]) <= 2
//   rho_l     = sqrt(rho_x rho_y) <= 0.02           (tension face, 46.3)
//   tau_rd    = 0.12 xi (100 rho_l fcv)^(1/3)  >=  0.05 xi^(3/2) fcv^(1/2)
//   u1        = critical perimeter at 2d (46.2)
//   u0        = the support's perimeter of 46.5 (edge: c1 + 3d <= c1 + 2 c2,
//               corner: 3d <= c1 + c2)
//   Fsd,ef    = beta Fsd, beta 1.15 interior, 1.40 edge, 1.50 corner
//               (46.3, the load's eccentricity without a finer analysis)
//   Fsd,ef / (u0 d) <= 0.5 f1cd = 0.3 fcd              (46.5)
//   Fsd,ef <= 0.75 tau_rd u1 d + 1.5 (d / sr) Asw fya,d (46.4.1), fya,d <= 400
//   Fsd,ef <= 0.12 xi (100 rho_l fcv)^(1/3) un,ef d    (46.4.2, outer perimeter)
//   lines of bars: the first within 0.5 d of the face, the next 0.75 d
//   apart (46.5)
//   ribs: Vcu = tau_rd b0 d; Vu1 = 0.3 fcd b0 d (44.2.3.1, K = 1, cot 45);
//         st <= 0.75 d <= 600 mm (Vrd <= Vu1 / 5), 0.60 d <= 450 mm
//         (<= 2/3 Vu1), 0.30 d <= 300 mm (above)    (44.2.3.4.1)
//
// Departures, each a fault of the old formulas mended:
//   - the design threshold max(0.12 + 200 d, 2) (about 40) and a maximum of
//     0.3: the resistance is the code's tau_rd and the face limit 0.3 fcd;
//   - a linear ratio term (k rho + 1) x 0.5 sqrt(fcd) with no size effect:
//     the cube root with xi, rho_l <= 0.02 and fck, with the minimum;
//   - both faces added into the ratio: the caller passes the tension face;
//   - the total depth in the resistances: every function takes d;
//   - the full concrete share beside the bars: 0.75 tau_rd u1 d;
//   - the steel capped at 4200 kg/cm2: fya,d <= 400 N/mm2;
//   - the rib shear of code 1 doubled: Vcu undoubled;
//   - rib stirrups at 0.85 d: the spacings of 44.2.3.4.1;
//   - the acting shear taken as it came (beta 1 at every support): Fsd,ef =
//     beta Fsd by the support's place.
// Not built: code 3's table of the checks.
#pragma once

#define LP_INTERIOR 0
#define LP_BORDE 1
#define LP_ESQUINA 2

#define EHE_FYAD_MAXIMO 400.0   // N/mm2

double ehe_xi(double d);
// beta of Fsd,ef = beta Fsd by the support's place (LP_INTERIOR, LP_BORDE,
// LP_ESQUINA).
double ehe_beta(int posicion);
double ehe_cuantia(double rho_x, double rho_y);
// The punching (and rib) concrete stress without reinforcement, N/mm2.
double ehe_tau_rd(double d, double rho_l, double fcv);
// u1 at 2d of a rectangular support: c1 along the slab's edge, c2 across it
// (interior: either way).
double ehe_perimetro_critico(double c1, double c2, double d, int posicion);
double ehe_perimetro_soporte(double c1, double c2, double d, int posicion);
// The stress limit at the support's face, N/mm2.
double ehe_tension_maxima(double fcd);
// kN.
double ehe_resistencia_sin_armadura(double tau_rd, double u1, double d);
double ehe_resistencia_con_armadura(double tau_rd, double u1, double d, double sr, double Asw, double fyd);
// The area a perimeter of bars needs for Fsd (kN), m2; 0 when the concrete
// alone carries it.
double ehe_area_armadura(double Fsd, double tau_rd, double u1, double d, double sr, double fyd);
double ehe_resistencia_perimetro_exterior(double d, double rho_l, double fcv, double un_ef);
double ehe_cortante_nervio(double d, double rho_l, double fcv, double b0);
double ehe_cortante_maximo_nervio(double fcd, double b0, double d);
// m.
double ehe_separacion_nervio(double d, double Vrd, double Vu1);
double ehe_separacion_punzonamiento(double d);   // between perimeters, 0.75 d (46.5)
double ehe_distancia_primera_linea(double d);    // the first perimeter off the face, 0.5 d (46.5)
