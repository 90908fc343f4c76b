// sechorm.h - reinforced-concrete sections under axial force and biaxial
// bending: the concrete stress law and its resultant over rectangles and
// circles, and the equilibrium of a section with its bars.
//
// Units and signs: lengths in m, areas in m2, forces in t, moments in t.m,
// strains dimensionless and positive in compression, stresses and forces
// positive in compression.  mx is the first moment about the section's y axis
// (force times x) and my the first moment about its x axis (force times y);
// coordinates from the section centre.  The integrations work in cm and
// kp/cm2 inside and are exact (closed forms, no fibres).
//
// Concrete laws, with fcd' = factor fck / gamma_c (times the column
// reduction of DatMater for a column) and alpha = coefMultFcd_parabola_rect:
//   parabola-rectangle  sigma = alpha fcd' 1000 (e - 250 e^2) up to 0.002,
//                       alpha fcd' beyond, 0 for e <= 0;
//   linear (TIPO_TA)    sigma = Ec e for e > 0, 0 otherwise.
// The same alpha holds for rectangles and circles, uniform or not.
//
// Rectangular plane (d0, d1, d2): e(x, y) = d0 + 2 d2 x / dimX + 2 d1 y / dimY;
// corners, always in this order:
//     1 (-X/2, +Y/2) ------- 2 (+X/2, +Y/2)   largest
//     |                      |
//     3 (-X/2, -Y/2) ------- 0 (+X/2, -Y/2)
//     smallest
// Circular plane (d0, d1): e(y) = d0 + 2 d1 y / diam, bending about x; a
// circle's bars are turned so that the resultant moment lies along the
// integration's axis.
//
// The equilibrium is a damped Newton iteration with finite differences; a
// step that would leave the strain limits is halved back into them and then
// carried on to the limit along the step; a singular derivative matrix or a
// non-finite plane ends the call as "no equilibrium" (result 0, utilisation
// 1).  Nothing is allocated in the iteration (a circle with more than 64
// bars takes one buffer per call).
//
// Departures from the iteration as specified, on purpose:
//   - specified: a step that leaves the strain limits ends the call; here
//     it is brought back inside, so that a section near its capacity still
//     finds its equilibrium;
//   - specified: the answer for forces beyond every admissible plane comes
//     when a plane leaves the limits; with steps brought back the plane
//     crept towards the limit (pure compression above the squash load under
//     code 3 ran 501 steps to the "No se consigue el equilibrio" warning):
//     a plane already at the limit whose step still points out of it is
//     that answer, result 0 and utilisation 1 without a message, within a
//     few steps.
//   - specified: a circle under a strain gradient takes the fixed 0.85 in
//     place of alpha (alpha only for the uniform circle and rectangles);
//     here every circle takes alpha, since the fixed factor makes the
//     force jump between d1 = 0 and the smallest d1 > 0 (pi R^2 alpha fcd'
//     against pi R^2 0.85 fcd') whenever alpha is not 0.85, and a circle
//     would not match the rectangle of the same law;
//   - specified: no equilibrium within 500 steps always warns ("No se
//     consigue el equilibrio ..."); a caller that only asks whether the
//     section resists (the column design, over thousands of sections,
//     where the answer is "does not resist") turns the warning off with
//     sechorm_avisa_sin_equilibrio, since the design showed one box a
//     section; the warning stays on for every other caller.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct barra_sec_t {
    double x, y;     // m, from the section centre
    double diam;     // m, carried for the caller
    double area;     // m2
};

struct pos_barras_t {
    uint16_t numero;
    barra_sec_t *barra;   // numero bars, NULL when numero is 0
};

void sechorm_libera_pos_barras(pos_barras_t *posBarras);

// --- concrete ---
// Stress in t/m2 at a point.
double sechorm_tension_hormigon(uint16_t indHorm, uint16_t es_pilar, double factor, double deformacion, int lineal);
// Corner strains as drawn above; N (t), Mx, My (t.m).
void sechorm_integra_rectangulo(const double deformaciones[4], double dimX, double dimY, uint16_t indHorm,
                                uint16_t es_pilar, double factor, int tipo_norma, double *N, double *Mx, double *My);
// Strip of length L (m) along s, strains e1 <= e2 and widths b1, b2 at its
// ends, its far chord starting off (m) across: N (t), the transverse first
// moment Sw and the longitudinal one Ss about the strip's start (t.m).  A
// strip of no length, or a segment of it of no length, adds nothing.
void sechorm_integra_franja(double e1, double e2, double L, double b1, double b2, double off, uint16_t indHorm,
                            uint16_t es_pilar, double factor, int tipo_norma, double *N, double *Sw, double *Ss);
// Centre strain d0 and increase d1 >= 0 to the top (y = +diam/2); N, M = sum of force times y.
void sechorm_integra_circulo(double d0, double d1, double diam, uint16_t indHorm, uint16_t es_pilar,
                             double factor, int tipo_norma, double *N, double *M);

// --- equilibrium ---
// 1 when the section resists.  Optional outputs: the strain gradient's unit
// vector (along y, along x), the smallest and largest corner strains, the
// largest compression and tension ratios of the bars (both or none) and the
// utilisation (1.0 on failure).
int sechorm_equilibrio_rectangular(double n, double mx, double my, uint16_t indHorm, uint16_t es_pilar,
                                   double factor, int tipo_barras, uint16_t indAcero, int tipo_norma,
                                   double dimX, double dimY, const pos_barras_t *posBarras,
                                   double *gradiente_y, double *gradiente_x, double *def_min, double *def_max,
                                   double *rel_acort_max_barra, double *rel_alarg_max_barra, double *aprovechamiento);
int sechorm_equilibrio_circular(double n, double mx, double my, uint16_t indHorm, uint16_t es_pilar,
                                double factor, int tipo_barras, uint16_t indAcero, int tipo_norma, double diam,
                                const pos_barras_t *posBarras, double *E1, double *E2,
                                double *rel_acort_max_barra, double *rel_alarg_max_barra, double *aprovechamiento);
// Newton steps of the last equilibrium of this thread (for the benchmark).
int sechorm_pasos_ultimo_equilibrio(void);
// Whether no equilibrium within the step cap warns (CIERTO at the start),
// a setting of the calling thread; answers the previous setting, which the
// caller puts back.
BOOL sechorm_avisa_sin_equilibrio(BOOL avisar);
