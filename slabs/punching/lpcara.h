// lpcara.h - the shear at a support's face, checked before any punching
// surface: a utilisation above 1 is a support no reinforcement can save.
//
// A rectangular support of sides c1 (along the slab's edge at an edge
// support) and c2, effective depth d (m), the support's reaction Fsd (kN):
//   EHE-08 46.5:        Fsd / (u0 d) <= 0.5 f1cd = 0.3 fcd, u0 the
//                       support's perimeter (edge: c1 + 3d <= c1 + 2 c2,
//                       corner: 3d <= c1 + c2);
//   ACI 318-19 22.6.6.2: vu <= phi 0.5 sqrt(f'c) (stirrups) or phi 0.66
//                       sqrt(f'c) (headed studs) on the section at d/2:
//                       interior 2 (c1 + c2) + 4d, edge (c1 + d) + 2 (c2 +
//                       d/2), corner (c1 + d/2) + (c2 + d/2).
// Units: N/mm2 (MPa) for the strengths.
#pragma once

#include "lptramos.h"

// bo at d/2 of ACI 318-19 for a rectangular support at its place.
double aci_perimetro_critico(double c1, double c2, double d, int posicion);
// LP_FAMILIA_EHE or LP_FAMILIA_ACI (tipo: LP_ESTRIBOS, LP_PERNOS).
double lp_utilizacion_cara(int familia, double Fsd, double c1, double c2, double d, int posicion, double fcd,
                           double fck, int tipo);
