// lrfd86.h - the member check of AISC LRFD 1986 (rolled code 2) and of
// NBR 8800 (rolled code 4): nominal strengths once per member, then per
// combination the single-force ratios and the interaction H1-1a/H1-1b with
// the amplification B1.
//
// Units: cm, cm2, cm4, cm6, kp/cm2, kp and kp cm; the code's formulas in ksi
// with Fy = 0.01422 fy.  The two codes differ in the column curve (LRFD's
// 0.658^(Q lc^2) and 0.877/lc^2; NBR's curves a to d), phi_c (0.85, 0.90)
// and the divisor of the Euler load in B1 (0.877, 0.73).
//
// Departures, each a mend of the rule as first drawn:
// - the plastic modulus of an I with unequal flanges is taken about its
//   equal-area axis (about the centroid it was 4 % high);
// - plastic moments as strengths are capped at 1.5 fy S (LRFD 86 F1.1; NBR
//   8800 limits Mp to 1.5 My likewise), S the smaller elastic modulus of
//   that axis: a channel or an I about its minor axis had Z/S above 1.5;
// - the web limits of a member with axial force follow Pu/(phi_b Py) (LRFD
//   86 Table B5.1): lp = 640/sqrt(Fy) (1 - 2.75 r) up to r = 0.125, else
//   191/sqrt(Fy) (2.33 - r) >= 253/sqrt(Fy), lr = 970/sqrt(Fy) (1 - 0.74 r),
//   per combination; a web beyond the reduced lr takes fy S (Appendix G's
//   Rpg is 1 below 970/sqrt(Fy)); NBR 8800 takes the same table until its
//   own is confirmed;
// - circular tubes: the slender tube's Mn = 9570 S / (D/t) (ksi; LRFD 86
//   Table A-F1.1 gives 9570, not 9750), capped at fy S, and the non-compact
//   one capped at Mp;
// - solid bars under NBR 8800: buckling curve c (ECCS and EN 1993-1-1 give
//   solid rectangles and rounds curve c, not a) until NBR 8800's own table
//   is confirmed; tubes keep curve a;
// - tees: Mcr = Cb pi / Lb sqrt(E Iz G It) (B + sqrt(1 + B^2)) with B =
//   -2.3 (d / Lb) sqrt(Iz / It) when the stem's tip is compressed (My >= 0)
//   and +2.3 when the flange is (LRFD 86 F1.2c), d the whole depth; the
//   first form took +B with the stem's depth for both signs;
// - a flat bar's lateral buckling for My < 0 takes the bottom fibre's
//   length and Cb, as every other kind does for the fibre it compresses;
// - sway frames (LRFD 86 H1: Mu = B1 Mnt + B2 Mlt for a frame free to
//   sway, unless the forces come from a second-order analysis): the
//   forces of a linear calculation do not tell Mnt from Mlt, and the check
//   gets them combined.  B2 is the job's global-stability amplification:
//   with that option the combination multiplies the factors of the
//   horizontal (wind and static seismic) hypotheses and of the amplified
//   modes by 1 / (1 - theta), theta the combination's ratio of
//   gravitational to overturning moments, before the steel span's forces
//   reach this check (obcmbtab.h, estab_amplifica: the storey form of B2 =
//   1 / (1 - sum Pu Doh / (sum H L)) taken for the whole building).  Here
//   B1 amplifies the whole moment, so the sway part gets B1 B2 Mlt >=
//   B2 Mlt: on the safe side.  Without the option the forces are first
//   order, and the column listing says so under this check's two codes.
//
// - Slender sections (an I's web above 970/sqrt(Fy), a channel's above
//   253/sqrt(Fy), a box's walls above 238/sqrt(Fy - 16.5), an unequal I's
//   web above 970/sqrt(Fy)): each combination takes its effective section
//   (lamvelk.h, the effective widths 326 and 57.2, 64.9 for box plates)
//   and lowers Pn (Qa = Aef / A) and the bending strengths for it (plate
//   girders: Rpg and the compression flange's critical stresses); a
//   plate girder's Rpg at or below 0 (a web much heavier than its
//   compression flange, far beyond 970/sqrt(Fy)) gives the bending strength
//   0, so the member is refused with error 34, never a negative strength.
//
// Not built (a member that needs it answers no verdict and "not
// available"): the composite slab.
#pragma once

#include <cstdint>

#include "mv103.h"
#include "plat_base.h"

struct seccion_laminada_t;

// The nominal strengths of a member (kp, kp cm), computed once.
typedef struct {
    double Qs;
    double compresionMax, traccionMax;
    double Vny, Vnz;   // times phi_v = 0.9 during the combinations
    double TVy, TVz;   // shear per unit torsion
    double MnYPos, MnYNeg, MnZPos, MnZNeg;
    double alfa_y, alfa_z;   // NBR 8800 curve factors
    // the web in flexure and compression, judged again per combination
    // under the axial force: its h/tw, Mp about y and the smaller S
    double esbeltez_alma, Mp_y, S_y;
    BOOL alma_laminada;
    // a slender section, reduced per combination for its effective
    // section; a plate girder's web beyond 260 also checked for flexure
    // with shear; the kind's two extra values (I and channel: the radius
    // of gyration of the compression flange with a sixth of the web, per
    // flange for the unequal I; box: Mp about y and about z)
    BOOL iterar_para_seccion_eficaz, interaccion_flexion_cortante;
    double extra[2];
} lrfd86_resistencias_t;

// lc = (lambda / pi) sqrt(fy / E).
double lrfd86_esbeltez_reducida(double esbeltez, double E, double fy);
// Fcr of axial compression of slenderness lambda with Qa Qs, by the code
// in force (NBR: the smaller of the two curves alfa_y, alfa_z).
double lrfd86_tension_critica(double Qa, double Qs, double alfa_y, double alfa_z, double fy, double E,
                              double esbeltez);
// Qs of an unstiffened flange b wide, t thick, of an angle's leg and of a
// tee's stem.
double lrfd86_factor_Qs_ala(double b, double t, double fy);
double lrfd86_factor_Qs_angular(double b, double t, double fy);
double lrfd86_factor_Qs_alma_te(double b, double t, double fy);
// The elastic lateral-torsional buckling moment of a tee d deep over Lb
// (alma_comprimida: the stem's tip in compression).
double lrfd86_pandeo_lateral_te(double Lb, double d, double Iz, double It, double E, double G, double Cb,
                                BOOL alma_comprimida);
// Shear strength of a web h/tw = lambda, h deep, stiffeners at a (cm, 0 or
// rigidizada FALSO: none), on the area Aw.
double lrfd86_cortante_alma(double esbeltez, double h, BOOL rigidizada, double a, double fy, double Aw);
// The same for a plate girder's slender web: Cv, with the tension field of
// stiffeners within their limit spacing.
double lrfd86_cortante_viga_armada(double esbeltez, double h, BOOL rigidizada, double a, double fy, double Aw);
// A plate girder's critical stress of slenderness lambda between lp and
// lr (fy below lp, CPG / lambda^2 beyond lr).
double lrfd86_tension_critica_viga_armada(double esbeltez, double lp, double lr, double Cb, double CPG, double fy);
// A plate girder's bending strength (LRFD 86 Appendix G): web h/tw, h, tw,
// the compression flange's area Af and slenderness lf, its unbraced length
// Lb and radius rT, Sxc and Sxt the moduli of its compressed and tensioned
// fibres.
double lrfd86_flexion_viga_armada(double esbeltez_alma, double h, double tw, double Af, double esbeltez_ala,
                                  double Lb, double rT, double fy, double Sxc, double Sxt, double Cb);
// Flexure with shear of a plate girder (0 when it does not govern).
double lrfd86_interaccion_flexion_cortante(double Iy, double Iz, double Vny, double Vnz, double Mny, double Mnz,
                                           double Vy, double Vz, double My, double Mz);
// The combination's strengths of a slender section for its effective
// section (Aef, Iyef, Izef; yg_ef, zg_ef as lamvelk_seccion_efectiva gives
// them): Pn, Mny and Mnz only decrease.  0; -1 for a kind without it.
int lrfd86_reduce_resistencias(int tipo, double A, double Iy, double Iz, double lsup, double linf,
                               const struct seccion_laminada_t *seccion, double cbsup, double cbinf, double Qs,
                               double *Pn, double *Mny, double *Mnz, double Aef, double Iyef, double Izef,
                               double yg_ef, double zg_ef, const double extra[2], double alfa_y, double alfa_z,
                               double N, double My, double Mz, double fy, double E, double esb_axil);

// Mn between the compact and non-compact limits.
double lrfd86_momento_nominal(double Mp, double Mr, double Fcr, double S, double esbeltez, double lp, double lr,
                              double Cb);
// Lateral-torsional buckling of an I or a channel over Lb (cm): Sc and St
// the moduli of the compressed and the other fibre, Cw the warping
// constant, Iw the weak-axis second moment.
double lrfd86_pandeo_lateral(double Lb, double fy, double E, double G, double A, double It, double Sc, double St,
                             double Cw, double Iw, double Cb, double Mp, BOOL laminado);
// Flange local buckling of slenderness lambda on the modulus S.
double lrfd86_pandeo_local_ala(double Mp, double esbeltez, double fy, double S, BOOL laminado);
// The web's compact and non-compact limits under Pu/(phi_b Py) = r (0 for
// bending alone).
void lrfd86_limites_alma(double fy, double r, double *lp, double *lr);
// Web local buckling of h/tw = lambda under Pu/(phi_b Py) = r.
double lrfd86_pandeo_local_alma(double esbeltez, double Mp, double fy, double S, double r);
// The web's refusals: 0, 17, 18, 19, 22 or 23 (dist_rig in cm).
int lrfd86_comprueba_alma(double esbeltez, double Iy, double Iz, double h, double tw, double dist_rig, BOOL laminado,
                          double fy);
// B1 = Cm / (1 - F / Pe) >= 1, Pe = A fy / lc^2; 0 when F reaches Pe.
double lrfd86_factor_B1(double Cm, double F, double lc, double A, double fy);
// H1-1a (p >= 0.2: p + 0.8888888 m) and H1-1b (p/2 + m).
double lrfd86_formula_interaccion(double Nu, double Pn, double phi, double phi_by, double phi_bz, double Muy,
                                  double Muz, double Mny, double Mnz);
double lrfd86_phi_compresion(void);
// Lateral-torsional buckling of an I with unequal flanges over Lb: bc by
// tc the compressed flange, hw the web, Iw the weak-axis second moment, J
// the torsion constant.
double lrfd86_pandeo_lateral_asimetrica(double Lb, double fy, double A, double J, double Sc, double St, double Iw,
                                        double Cb, double Mp, double bc, double tc, double hw);
// Local buckling of a box's wall b by t on S (Seff its effective modulus),
// and the box's lateral buckling over Lb (Iw the weak-axis second moment).
double lrfd86_pandeo_local_cajon(double Mp, double b, double t, double fy, double S, double Seff);
double lrfd86_pandeo_lateral_cajon(double Lb, double fy, double A, double J, double S, double Iw, double Cb,
                                   double Mp);
// The bending strength of a circular tube D / t with Mp and S.
double lrfd86_flexion_tubo(double Mp, double D, double t, double fy, double S);

// The strengths of every kind: 0, an error code (17 to
// 20, 22 to 24, 26, 27, 30 to 33) or -1 for a member that needs what is not
// built.
// dist_rig in cm.
int lrfd86_calcula_resistencias(int16_t ejes_principales, int tipo, double A, double Iy, double Iz, double It,
                                double lateral_sup,
                                double lateral_inf, const struct seccion_laminada_t *seccion, double cm_y,
                                double cm_z, double cbsup, double cbinf, double dist_rig, double fy, double E,
                                double G, double esb_axil, double area_corte_y, double area_corte_z,
                                lrfd86_resistencias_t *r);

// The check: the arguments of mv103_comprueba_pieza (ejes_principales,
// then the material, slenderness, kind and section, Cm, Cb, stiffener
// spacing in m, shear areas, combinations).  Returns 1 when the member
// passes; ratio, error code and governing combination through the pointers
// (each may be NULL).  A member it cannot check answers 0 with ratio 0 and
// error 0, after the "not available" box.
int16_t lrfd86_comprueba_barra(int16_t ejes_principales, double fy, double E, double G, double esbeltez_limite,
                               double esb_axil, double esb_xy, double esb_xz, int tipo, double A, double Iy,
                               double Iz, double It, double lateral_sup, double lateral_inf,
                               const struct seccion_laminada_t *seccion, double cm_y, double cm_z, double cbsup,
                               double cbinf, const double *dist_rig, double area_corte_y, double area_corte_z,
                               uint16_t num_combs, const void *datos, mv103_fuerzas_t fuerzas, double *razon,
                               int *error, int *pesima);
