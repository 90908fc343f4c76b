// armpilar.h - the bars of a designed column span laid out in its section,
// and the continuity of the bars of a rectangular column into the piece
// above.
//
// Bar list pos_barras_t of the section equilibrium (sechorm.h; owned by
// the caller, which frees it with sechorm_libera_pos_barras; empty on entry):
//   numero        u16
//   barra[numero] {x, y, diam, area}: x, y in metres from the section
//                 centre, the diameter in metres, the area of one bar (m2)
// Diameter tables are the series of the materials record (serie_diametros_t
// of datmater.h): the bar steel's for the bar groups, the tie steel's for
// the ties.  The cover recub (cm, 0.5 < recub < 10) is measured to the ties.
//
// Rectangular section of widths bx, by, corner bars d1, ties dt:
//
//   3 ─ caraX (face 1, upper) ─ 2      corners at +-(b/2 - a1), a1 = d1/2 + recub/100 + dt
//   │                           │      face bars evenly between the corner bars,
//  caraY (face 2)     (face 3) caraY   each pair on opposite faces
//   │                           │
//   0 ─ caraX (face 0, lower) ─ 1
//
// Circular section of diameter D: n bars on the circle of radius
// D/2 - (d/2 + recub/100 + dt), bar k at angle (k + 0.5) 2 pi / n from the
// lowest point going right, in symmetric portions of 4 or 2 bars.
//
// Continuity (rectangular sections; both floors share the column's fixed
// point, whose kind gives the offset of each section's centre): a corner
// continues when the corners of both outlines coincide within a x b.  A
// face bar continues when its laid-out position lies within a x b of the
// zone of the upper section where a bar of its diameter can stand (inside
// cover and ties).  (The rule as first drawn placed face bars evenly over the whole face
// width and tested them against the upper concrete outline, so a bar that
// would stand in the upper piece's cover was said to continue; the test
// therefore takes the span record, the diameter tables and the cover.)
// The corner rule as first drawn subtracts the corner's half change of width from
// the centre offset, which for an off-centre fixed point stops the corner
// standing on the fixed point and passes the opposite one; the module
// compares the two corners themselves (offset plus the half change).
//
// Section checks, first steps (units t, t.m, m; the concrete code is
// DatMater.normaHorm, 1 to 7): the section's area, equivalent depths and
// slenderness, the code's slenderness limits, the factor of small sections,
// the minimum eccentricity, the addition of second-order moments, the
// creep ratio and the Italian code's buckling computation.
// Mended on purpose:
//   - codes 6 and 7 took the minimum eccentricity as 0.006 + h / 33.3,
//     reading the code's 0.6 in as 0.6 cm; it is 0.0152 m + 0.03 h;
//   - the creep ratio is the added eccentricity ratio exp(2 Nk / (Ncr - Nk))
//     - 1, 0 at or below the limit (where 1 was answered, a factor for one
//     caller and an added ratio for the other); when Ncr <= Nk the answer is
//     a slenderness failure, where raising Ncr to 1.001 Nk gave exp(2000).
//
// The second-order step of each code, the resistance of the reinforced
// section (the section equilibrium of sechorm.h) and the whole check of one
// force triple.  The Italian code's computation is kept for the last height,
// depths, concrete modulus and length rule (module state; a slenderness
// failure forgets it).
// Mended on purpose as well:
//   - the Italian computation was kept for the height and depths alone, so
//     another concrete (Ec) or length rule (l0_doble) reused a stale omega
//     and critical loads: it is keyed on all five inputs;
//   - code 5 multiplies the moment by 1 + the creep ratio (multiplied by
//     the added ratio itself, a moment just past slenderness 80 dropped to
//     almost nothing);
//   - codes 6 and 7 (ACI) took the European added eccentricity above
//     slenderness 22, far below the code's moment magnifier near buckling
//     (unsafe): above 22 the moments are magnified as the code does,
//     delta = Cm / (1 - N / (0.75 Pc)) >= 1, Pc = pi^2 EI / l0^2,
//     EI = 0.4 Ec Ig / (1 + beta_d), over M2 = max(M, N (0.0152 + 0.03 h)),
//     h the member's dimension in the plane (a circle's diameter, as the
//     minimum eccentricity takes it, not the equivalent depth 0.886 D that
//     made M2,min 5 % low);
//     the check of one triple has no end moments nor sustained share, so
//     Cm = 1 and beta_d = 0.6 (ARMPILAR_CM_ACI, ARMPILAR_BETA_D_ACI); at or
//     past 0.75 Pc it is a slenderness failure (moment times 1000);
//   - codes 6 and 7 had no cap on the axial force: the section resists no
//     more than 0.80 phi P0, P0 = 0.85 fck (Ag - Ast) + fyk Ast, phi = 0.70
//     (the equilibrium's own factor); the section check has no spiral data,
//     so circular sections take the tied rule too;
//   - after an Ignore on the length assertions a negative length is 0.
#pragma once

#include <cstdint>

#include "datmater.h"
#include "obra.h"
#include "pilares.h"
#include "sechorm.h"


// ---- layout
// Fills posBarras with the bars of span record piRes in the section of
// floor record planta; with usar_transicion the face counts of a record
// with transition data are its passing plus added bars.  Nothing for an
// insuficiente record.  The fifth argument is not used.
void armpilar_posicion_barras(const planta_pilar_t *planta, const tramo_result_t *piRes,
                              const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                              const void *no_usado, double recub, BOOL usar_transicion, pos_barras_t *posBarras);
// The same layout into the caller's room lugar of capacidad bars, so that a
// caller trying many candidates allocates nothing: posBarras->barra is
// lugar (never freed with sechorm_libera_pos_barras).  When the bars do not
// fit, posBarras->numero is the room needed and posBarras->barra stays NULL.
void armpilar_posicion_barras_en(const planta_pilar_t *planta, const tramo_result_t *piRes,
                                 const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstribos,
                                 double recub, BOOL usar_transicion, barra_sec_t *lugar, uint16_t capacidad,
                                 pos_barras_t *posBarras);

// ---- continuity into the piece above
// 1 when corner `esquina` (0 to 3) of the lower section continues, else 0.
int armpilar_esquina_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                              int esquina, double a, double b);
// 1 when face bar indBarra (0-based, of the numBarras bars of face `cara`,
// 0 to 3) of record piRes continues, else 0.
int armpilar_barra_cara_continua(const planta_pilar_t *planta, const planta_pilar_t *planta_sup, int32_t punto_fijo,
                                 int cara, int indBarra, int numBarras, double a, double b,
                                 const tramo_result_t *piRes, const serie_diametros_t *diamsBarras,
                                 const serie_diametros_t *diamsEstribos, double recub);

// ---- section checks: geometry and code tables
double armpilar_area_seccion(const planta_pilar_t *planta);
// Rectangle: its widths; circle: both the side of the square of its area.
void armpilar_cantos_equivalentes(const planta_pilar_t *planta, double *cx, double *cy);
// Slenderness lx / i_x and ly / i_y; the radii of gyration may be NULL.
void armpilar_esbelteces(const planta_pilar_t *planta, double lx, double ly, double *lambda_x, double *lambda_y,
                         double *i_y, double *i_x);
double armpilar_esbeltez_maxima(int32_t norma);
double armpilar_esbeltez_limite_fluencia(int32_t norma);

// ---- section checks: force steps
// Code 5: sections under 0.1999 m multiply the forces by 1.2857142857142858.
void armpilar_mayoracion_seccion_pequena(const planta_pilar_t *planta, double *N, double *Mx, double *My);
// The code's minimum eccentricity, replacing or added to the moments.
void armpilar_excentricidad_minima(double N, double *Mx, double *My, const planta_pilar_t *planta);
// Adds the additional moments; a circle lays them along the resultant.
void armpilar_suma_momentos_adicionales(double dMx, double dMy, int tipo, double *Mx, double *My);
// The added eccentricity ratio of creep for axial force Nk (0 at or below
// the limit slenderness); *fallo CIERTO (ratio 0) when the critical load
// does not exceed Nk.
double armpilar_coef_fluencia(double lambda, double limite, double Nk, uint16_t indHorm, double A, BOOL *fallo);
// The Italian code's amplification omega and critical loads of a span of
// height h (m) and equivalent depths cx, cy (m), Ec in kp/cm2; CIERTO when
// its slenderness is at most 100 (the outputs are written in either case).
BOOL armpilar_pandeo_norma_italiana(double cx, double cy, double h, double Ec, BOOL l0_doble, double *omega,
                                    double *Ncr_x, double *Ncr_y);

// ---- second order, section and the whole check
// 1 when within the code's slenderness limits, else 0; moments raised in
// place, *N2 the axial force of the second check (Italian code).  Ec in
// kp/cm2.
int armpilar_efectos_segundo_orden(double N, double *N2, double *Mx, double *My, const planta_pilar_t *planta,
                                   double lx, double ly, double h, double Ec, uint16_t indHorm, uint16_t indAcero,
                                   BOOL l0_doble);
// How many times the Italian computation has run (for the tests of its cache).
int armpilar_calculos_norma_italiana(void);
// Codes 6 and 7: the moment M (t.m) of axial force N (t) in the direction
// of member dimension `canto` (m: a width, or a circle's diameter),
// buckling length l (m), second moment of area Ig (m4), Ec in kp/cm2,
// magnified in place; FALSO at or past 0.75 Pc.
#define ARMPILAR_CM_ACI 1.0
#define ARMPILAR_BETA_D_ACI 0.6
BOOL armpilar_magnifica_momento_aci(double N, double canto, double l, double Ig, double Ec, double *M);
// Codes 6 and 7: the largest design axial force (t) of the section with
// its bars, 0.80 x 0.70 x P0.
double armpilar_axil_maximo_aci(const planta_pilar_t *planta, const pos_barras_t *posBarras, uint16_t indHorm,
                                uint16_t indAcero);
// Non-zero when the section with its bars resists (N, Mx, My); the optional
// outputs are the section equilibrium's.
int armpilar_seccion_resiste(double N, double Mx, double My, uint16_t indHorm, uint16_t indAcero,
                             const planta_pilar_t *planta, const pos_barras_t *posBarras, double *r, double *s,
                             double *t, double *u, double *rel_alarg_max_barra, double *rel_acort_max_barra,
                             double *cociente);
// 0 the section resists the triple with the code's steps, 1 it does not, 2
// the slenderness limits are exceeded (with seguir the section is still
// checked so that the strain ratios are filled).  A section without
// equilibrium is "does not resist", without the equilibrium's warning.
int armpilar_comprueba_esfuerzos(double N, double Mx, double My, double *N1, double *N2, double *Mxd, double *Myd,
                                 const planta_pilar_t *planta, double lx, double ly, double h, uint16_t indHorm,
                                 uint16_t indAcero, int16_t l0_doble, int16_t seguir, const pos_barras_t *posBarras,
                                 double *rel_alarg_max_barra, double *rel_acort_max_barra, double *cociente1,
                                 double *cociente2);
