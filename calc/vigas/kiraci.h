// kiraci.h - the beam rules of ACI 318-19 (code 6) and NCh 430:2008 (code
// 7), for kirdim (kiraci_).
//
// kirdim hands a rule here when the record's code is 6 or 7; the
// functions answer what kirdim's own rules answer for EHE-08, in its
// units (metres, t, t/m2; areas m2, m2/m).  Inside, every formula runs in
// MPa, MN and metres as the code writes it (f'c = fck, fy = fyk: the
// materials files of both codes give gamma 1, the strength reduction
// factors phi are the code's).
//
// ACI 318-19 (a rectangular section b x h, bars at `rec` from the faces):
//   bending   22.2.2: 0.85 f'c over a = beta1 c, eps_cu = 0.003, beta1 of table
//             22.2.2.4.3 (0.85 up to 28 MPa, less 0.05 a 7 MPa, at least 0.65);
//             21.2.2: designed tension-controlled, phi = 0.90 (eps_t >= eps_ty
//             + 0.003): As = 0.85 f'c b d / fy (1 - sqrt(1 - 2 Mu / (phi 0.85 f'c
//             b d^2))); past that depth the excess moment goes to compression
//             bars at their stress from the strains (22.2.1.2), so 9.3.3.1
//             (eps_t >= 0.004) always holds; the check takes phi from eps_t
//             (0.65 at eps_ty, 0.90 at eps_ty + 0.003, linear between);
//   minimum   9.6.1.2: As,min = max(0.25 sqrt(f'c), 1.4) bw d / fy on a face in
//             tension (the 4/3 As allowance of 9.6.1.3 not taken); a face
//             never in tension gets none;
//   shear     21.2.1: phi = 0.75; 22.5.5.1: Vc = 0.17 sqrt(f'c) bw d (lambda 1);
//             22.5.8.5.3: Av/s = (Vu/phi - Vc) / (fyt d), fyt <= 420 MPa
//             (20.2.2.4); 22.5.1.2: Vu <= phi (Vc + 0.66 sqrt(f'c) bw d);
//             9.6.3.1, 9.6.3.4: above 0.5 phi Vc, Av/s >= max(0.062 sqrt(f'c),
//             0.35) bw / fyt;
//   spacing   9.7.6.2.2: s <= d/2 <= 600 mm, d/4 <= 300 mm where Vs > 0.33
//             sqrt(f'c) bw d; 9.7.6.3.3: with torsion also ph/8 <= 300 mm;
//   torsion   22.7.4.1: neglected below phi Tth, Tth = 0.083 sqrt(f'c) Acp^2 /
//             pcp; 22.7.6.1: At/s = Tu / (phi 2 Ao fyt), theta 45 deg, Ao = 0.85
//             Aoh, Aoh and ph inside the bars' axes; Al = At/s ph fyt / fy, at
//             least (9.6.4.3) 0.42 sqrt(f'c) Acp / fy - max(At/s, 0.175 bw / fyt)
//             ph fyt / fy, half to each face; 9.6.4.2: (Av + 2 At)/s >= the
//             shear minimum; 22.7.7.1: sqrt((Vu/(bw d))^2 + (Tu ph / (1.7
//             Aoh^2))^2) <= phi (Vc / (bw d) + 0.66 sqrt(f'c));
//   anchorage 25.4.2.3: ld = fy psi_t psi_e psi_g / (2.1 lambda sqrt(f'c)) db for
//             bars up to 20 mm (No. 19), / 1.7 above, at least 300 mm; psi_t
//             1.3 for top bars (position II), 1.0 for the others; psi_e 1.0
//             (uncoated); psi_g (25.4.2.5) 1.0 up to Grade 420, 1.15 to 550, 1.3
//             above;
//   laps      25.5.2.1: Class B, 1.3 ld, at least 300 mm (Class A asks for
//             twice the steel required, which the design does not know);
//   depth     9.3.1.1 (table): h >= l/16, l/18.5, l/21, l/8 (simply supported,
//             one end continuous, both ends continuous, cantilever), times
//             0.4 + fy/700 for fy other than 420 MPa (9.3.1.1.1); deflections
//             are not computed, so the span over depth is held to it.
// NCh 430:2008 (code 7) follows ACI 318-05 with its Chilean changes, none
// of which touch these rules; it takes the rules above but where ACI
// 318-05 differs: the tension-controlled limit eps_t >= 0.005 (10.3.4 of
// 318-05, for eps_ty + 0.003), and no psi_g (12.2.4 of 318-05).
#pragma once

#include "kirdim.h"

BOOL kiraci_es_aci(const kir_material_t *m);
double kiraci_area_flexion(double md, const kir_seccion_t *s, const kir_material_t *m, double *compresion);
double kiraci_minimo(BOOL traccion, const kir_seccion_t *s, const kir_material_t *m);
// Stirrup area per length (all legs) and the longitudinal torsion area;
// FALSO when the section is too small for the shear and torsion.
BOOL kiraci_cortante_torsion(double vd, double td, const kir_seccion_t *s, const kir_material_t *m, double *aswS,
                             double *al);
double kiraci_separacion_maxima(double vd, double td, const kir_seccion_t *s, const kir_material_t *m);
double kiraci_momento_ultimo(double as, const kir_seccion_t *s, const kir_material_t *m);   // phi Mn
double kiraci_anclaje(double diam, const kir_material_t *m, BOOL posII);
double kiraci_solape(double lb);
double kiraci_esbeltez_maxima(int tipoVano, const kir_seccion_t *s, const kir_material_t *m);   // L / d
