// compconf.h - the cold-formed members' way to their code check: the
// single-profile wrappers (section values from the thin-walled routine),
// the per-kind entries (shear areas, slenderness, the dimension array in
// the order the discretisation reads it) and the cold-formed dispatcher,
// which sends a member to the AISI check (codes 2 and 3) or to MV-110
// (codes 1 and 4).
//
// Lengths in cm; the context as for the rolled members (compmet.h).
//
// Departures (on purpose):
// - Z sections take their axial slenderness about the minor principal
//   axis (I2 from Iy, Iz, Iyz), as the angles do: about the geometric axes
//   a Z 200 x 70 x 2 at 3 m came out 116.8 for 172.6.
// - MV-110 receives the flexural-torsional buckling lengths too (mv110.h).
// - Pairs: under MV-110 a tied pair takes the ideal slenderness and the
//   bow and tie-shear moments of the rolled pairs under MV-103 (compmet2.h);
//   under AISI the pair's own slenderness with the 50 rule, and two
//   channels tied at connections further apart than L rcy / (2 r1) (AISI
//   1986 D1.1; L the buckling length about the axis perpendicular to the
//   webs, the rule's unbraced length in that plane) refused with error 40,
//   as the rolled codes' E4 refuses a chord too slender; a spacing the
//   program chose itself (automatic ties, espaciado_automatico) is brought
//   within that limit instead.  The
//   chord given coseno -1 is the other's mirror image across the gap: only
//   its Vy and Mz turn (a half turn would also turn My and Vz, and an angle
//   is not alike above and below).  Each chord keeps its flexural-torsional
//   check over its own lengths, as a single profile (on the safe side for
//   a pair that is symmetric as a whole).
// - Two angles side by side with their leg tips facing (a U, flag 1) are
//   apart by twice the gap's half plus the leg's width less the centroid's
//   distance from the back of the other leg, as the channels toe to toe.
// - Two angles at opposite corners of a box or heel to heel in a cross:
//   the member's axial slenderness about the pair's minor principal axis
//   (its product of inertia 2 (Iyz + A my mz) is not 0), not about y and z;
//   each chord takes the pair's bending stress (both moments through the
//   pair's product of inertia) and bends in the pair's planes.
// - Two angles in a box or a cross under MV-110, tied: the ideal
//   slenderness (about the minor principal axis, which runs through both
//   chords: on the safe side) and the bow and tie-shear moments about the
//   major one, the free axis (compmet2_cordon_en_cajon_t), as the pairs
//   apart along one axis take them about theirs.
#pragma once

#include <cstdint>

#include "compmet.h"
#include "compmet2.h"

BOOL modmetal_norma_conformada_construida(void);

// The cold-formed dispatcher: the member data of aisi77_comprueba_barra.
int16_t modmetal_comprueba_conformado(int16_t flexion_plana, double fy, double E, double esbeltez_limite,
                                      double esb_axil, double esb_xy, double esb_xz, double longitud_pandeo_xz,
                                      double longitud_pandeo_xy, int16_t tipoSec, double espesor, double radio_acuerdo,
                                      double separacion_perfiles, double espesor_platabanda, double area, double Iy,
                                      double Iz, double It, double cortey, double cortez, double y_cdg, double z_cdg,
                                      double Iyz, double longitud_lateral_1, double longitud_lateral_2,
                                      const double *dimensiones, double coef_momentos_1, double coef_momentos_2,
                                      double cbsup, double cbinf, uint16_t n, const void *datos,
                                      mv103_fuerzas_t fuerzas, double *razon, int *error, int *pesima);

// Single cold-formed profiles (each returns 1 when the member passes).
// Channels: depth h, flange b, lip a; e the thickness, r the inner radius.
int16_t compmet_comprueba_canal_conformada(double h, double b, double e, double r, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima);
int16_t compmet_comprueba_canal_rigidizada_conformada(double h, double b, double a, double e, double r,
                                                      const compmet_contexto_t *c, double *razon, int *error,
                                                      int *pesima);
// Z sections: top flange b1, bottom flange b2, their lips a1, a2.
int16_t compmet_comprueba_zeta_conformada(double h, double b1, double b2, double e, double r,
                                          const compmet_contexto_t *c, double *razon, int *error, int *pesima);
int16_t compmet_comprueba_zeta_rigidizada_conformada(double h, double b1, double b2, double a1, double a2, double e,
                                                     double r, const compmet_contexto_t *c, double *razon,
                                                     int *error, int *pesima);
// Hats: height h, top width b, bottom flanges a; with inclined sides at
// ang degrees (90: vertical); with lipped bottom flanges b2, lips a.
int16_t compmet_comprueba_omega_conformada(double h, double b, double a, double e, double r,
                                           const compmet_contexto_t *c, double *razon, int *error, int *pesima);
int16_t compmet_comprueba_omega_inclinada_conformada(double h, double b, double a, double ang, double e, double r,
                                                     const compmet_contexto_t *c, double *razon, int *error,
                                                     int *pesima);
int16_t compmet_comprueba_omega_rigidizada_conformada(double h, double b1, double b2, double a, double ang, double e,
                                                      double r, const compmet_contexto_t *c, double *razon,
                                                      int *error, int *pesima);
// A lipped channel with a web stiffener: flat web parts hp high, the
// indented part bi long and ai deep, flanges b, lips a.
int16_t compmet_comprueba_canal_rigidizadores_intermedios(double h, double hp, double bi, double ai, double b,
                                                          double a, double e, double r, const compmet_contexto_t *c,
                                                          double *razon, int *error, int *pesima);
// Rectangular and circular hollow sections: outer depth H, outer width B;
// diameter D.
int16_t compmet_comprueba_cajon_conformado(double H, double B, double e, double r, const compmet_contexto_t *c,
                                           double *razon, int *error, int *pesima);
int16_t compmet_comprueba_tubo_conformado(double D, double e, const compmet_contexto_t *c, double *razon, int *error,
                                          int *pesima);
// Angles: the leg along z a, the leg along y b, their lips la, lb.
int16_t compmet_comprueba_angular_conformado(double a, double b, double e, double r, const compmet_contexto_t *c,
                                             double *razon, int *error, int *pesima);
int16_t compmet_comprueba_angular_rigidizado_conformado(double a, double b, double la, double lb, double e, double r,
                                                        const compmet_contexto_t *c, double *razon, int *error,
                                                        int *pesima);

// The hat whose sides are inclined to give the overall width bh (the
// inclination from h, bh, b, a and e), checked as the inclined-side hat.
int16_t compmet_comprueba_omega_curvada_conformada(double h, double b, double a, double bh, double e, double r,
                                                   const compmet_contexto_t *c, double *razon, int *error,
                                                   int *pesima);

// Pairs of equal cold-formed profiles with their gap separacion (cm) along
// y and ties every espaciado (cm; 0: none), checked chord by chord
// (compmet2.h): each returns 1 when both chords pass, the governing chord's
// ratio, error and combination through the pointers.  Channels toe to toe
// (enfrentadas 1: the gap between the flange tips) or back to back (0:
// between the webs); angles back to back in a T (0: the legs along z
// facing) or with the tips of their legs along y facing (1).
int16_t compmet2_comprueba_doble_canal_conformada(int16_t enfrentadas, double separacion, double espaciado, double h,
                                                  double b, double e, double r, const compmet_contexto_t *c,
                                                  double *razon, int *error, int *pesima,
                                                  const compmet2_presillas_t *presillas = NULL,
                                                  BOOL espaciado_automatico = FALSO);
int16_t compmet2_comprueba_doble_canal_rigidizada(int16_t enfrentadas, double separacion, double espaciado, double h,
                                                  double b, double a, double e, double r,
                                                  const compmet_contexto_t *c, double *razon, int *error,
                                                  int *pesima, const compmet2_presillas_t *presillas = NULL,
                                                  BOOL espaciado_automatico = FALSO);
int16_t compmet2_comprueba_doble_canal_rigidizadores_intermedios(int16_t enfrentadas, double separacion,
                                                                 double espaciado, double h, double hp, double bi,
                                                                 double ai, double b, double a, double e, double r,
                                                                 const compmet_contexto_t *c, double *razon,
                                                                 int *error, int *pesima,
                                                                 const compmet2_presillas_t *presillas = NULL,
                                                  BOOL espaciado_automatico = FALSO);
int16_t compmet2_comprueba_doble_angular_conformado(int16_t enfrentadas, double separacion, double espaciado,
                                                    double a, double b, double e, double r,
                                                    const compmet_contexto_t *c, double *razon, int *error,
                                                    int *pesima);
int16_t compmet2_comprueba_doble_angular_rigidizado(int16_t enfrentadas, double separacion, double espaciado,
                                                    double a, double b, double la, double lb, double e, double r,
                                                    const compmet_contexto_t *c, double *razon, int *error,
                                                    int *pesima);

// Two angles at opposite corners of a box (en_cajon 1: the gap between a
// leg's tip and the other angle's leg) or heel to heel in a cross (0: the
// gap between the heels along y and along z), ties every espaciado; the
// lipped angles heel to heel.  As above.
int16_t compmet2_comprueba_angulares_en_cajon(int16_t en_cajon, double separacion, double espaciado, double a,
                                              double b, double e, double r, const compmet_contexto_t *c,
                                              double *razon, int *error, int *pesima);
int16_t compmet2_comprueba_angulares_rigidizados_en_cajon(double separacion, double espaciado, double a, double b,
                                                          double la, double lb, double e, double r,
                                                          const compmet_contexto_t *c, double *razon, int *error,
                                                          int *pesima);

// The record of chord 1 or 2 of two angles at opposite corners of a box
// (en_cajon 1) or in a cross (0): A, Iy, Iz, Iyz one angle's about its
// centroid (cm), my and mz its centroid's distances from the pair's centre
// along y and z; chord 1 lies as the angle is given (in the box towards -y
// and -z, in the cross towards +y and +z), chord 2 is it turned half a
// revolution.  The chord's axial force is the pair's stress at its centroid
// times A, its moments give it the pair's stress gradient by the plane
// formula.  FALSO on bad data.
BOOL compmet2_prepara_cordon_en_cajon(int cordon, int16_t en_cajon, double A, double Iy, double Iz, double Iyz,
                                      double my, double mz, const void *datos, mv103_fuerzas_t fuerzas,
                                      compmet2_datos_cordon_t *r);

// The bow and tie-shear moments of that pair under MV-110 (MV-103's
// built-up rules, EN 1993-1-1 6.4), about the pair's free axis: both
// chords' centroids lie on the diagonal through the pair's centre, which is
// its minor principal axis (bending about it splits nothing between the
// chords), so the ties work for bending about the major principal axis.
// In compression M = (N e0 + M_I) / (1 - N/Ncr - N/Sv), M_I the
// first-order moment about that axis, e0 = L/500, Ncr = pi^2 E I1 / L^2
// with I1 the pair's major principal second moment, Sv the stiff-tie bound
// 2 pi^2 E Ich / a^2 with Ich one angle's about an axis parallel to it; M
// takes the place of M_I in the pair's moments (each
// chord its axial share by the pair's stress, both moments through the
// product of inertia), the ties' shear pi M / L adds to the pair's shears
// along the axis's normal, and each chord bends in its panel by V a / 4
// about that axis, of either sign (signo_panel).
typedef struct {
    compmet2_datos_cordon_t cordon;   // the chord's share (compmet2_prepara_cordon_en_cajon)
    double coseno_eje, seno_eje;      // the major principal axis: its y and z components
    // e0 and the panel in m, Ncr and Sv in t, the length in m
    double excentricidad, carga_critica, rigidez_cortante, longitud, panel, signo_panel;
} compmet2_cordon_en_cajon_t;

// The bow's data of a chord whose share r->cordon is prepared: L the
// member's buckling length and a the ties' spacing (cm), the angle's A, Iy,
// Iz, Iyz and my, mz as above, E in kp/cm2.  FALSO on bad data.
BOOL compmet2_prepara_arco_en_cajon(double L, double a, double A, double Iy, double Iz, double Iyz, double my,
                                    double mz, double E, compmet2_cordon_en_cajon_t *r);
// The chord's forces (the forces callback of a check) of such a record.
void compmet2_fuerzas_cordon_en_cajon(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                                      double *torsor, double *flector_y, double *flector_z, int16_t *incremento);

// Two channels with a web stiffener flange tip to flange tip at separacion
// (cm), closed by two plates platabanda thick (0: none) and welded of the
// given kind (1: into one cell): the box's values and its discretised
// section.
int16_t compmet3_comprueba_cajon_platabandas(int16_t tipo_soldadura, double separacion, double platabanda, double h,
                                             double hp, double bi, double ai, double b, double a, double e, double r,
                                             const compmet_contexto_t *c, double *razon, int *error, int *pesima);
