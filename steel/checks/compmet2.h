// compmet2.h - built-up steel members of two equal profiles, checked chord
// by chord: each chord is one profile with its share of the member's forces.
//
// Departures (on purpose):
// - Slenderness about the axis that does not cross the chords of a battened
//   or laced member: under MV-103 and REAE the ideal slenderness
//   sqrt(l0^2 + (m/2) l1^2) (m chords, l1 of one chord between ties), not
//   max(l0, l1), which leaves out the shear flexibility of the ties.  The
//   allowable-stress and LRFD codes keep l0.
// - Ties spaced so far that a chord's slenderness between them is above 50
//   do not make the pair act together: the chords are checked with the
//   single profile's slenderness over the whole length, without the bow's
//   share.
// - Bad attributes (a separation outside 0..1000 cm, ties declared with a
//   spacing of 0, chord data with the pair's second moment not above the
//   single one) answer no verdict (result 0, error 0), never a pass.
//
// - Under MV-103 and REAE a tied member in compression puts into its chords the moment of its bow
//   and of the ties' shear as well (EN 1993-1-1 6.4): the chord force is
//   0.5 N + M h0 Ach / (2 Ieff), M = (N e0 + M_I) / (1 - N/Ncr - N/Sv),
//   e0 = L/500, and each chord takes half the shear V = pi M / L and the
//   panel moment V a / 4, checked with both signs.  Ieff is the pair's second moment; Sv is the
//   stiff-tie bound 2 pi^2 E Ich / a^2 (the tie plates' size is not in the
//   member's attributes).
//
// Not built: the two angles and cold-formed pairs, the box with
// cover plates, the haunched and composite I (compmet3), the check of the
// battens themselves and E4's connector rule under ASD 89 (the next step on
// the steel road).
#pragma once

#include "compmet.h"

// The share of the member's forces that one chord takes (factors on t and
// t m).
typedef struct {
    double seno, coseno;
    double factor_axil, factor_torsor;
    double factor_cortante_y, factor_cortante_z;
    double factor_flector_y, factor_flector_z;
    double factor_axil_por_flector_y, factor_axil_por_flector_z;
    // The bow and tie-shear moment about the free axis (all 0: none): e0
    // and the panel length in m, Ncr and Sv in t, the member's length in m.
    // The panel moment reverses along the chord: signo_panel (+1 or -1)
    // picks the sign it is taken with.
    double excentricidad, carga_critica, rigidez_cortante, longitud, panel, signo_panel;
    const void *datos;
    mv103_fuerzas_t fuerzas;
} compmet2_datos_cordon_t;

// The ideal slenderness of a member of m chords joined by ties.
double compmet2_esbeltez_ideal(double esbeltez_conjunto, double esbeltez_cordon, int cordones);

// The record of one chord (1 or 2) of a pair with one gap: A the area of one
// profile (cm2), I its second moment about the axis parallel to the gap and
// I_doble the pair's (cm4), d the distance between the chord centroids
// (cm), coseno -1 or +1.  Returns 0 on bad data (A or I not above 0, I_doble
// not above I).
BOOL compmet2_prepara_cordon(int cordon, double A, double I, double I_doble, double d, double coseno,
                             const void *datos, mv103_fuerzas_t fuerzas, compmet2_datos_cordon_t *cordon_datos);

// Adds to a prepared record the bow and tie-shear moment of a member of
// length L (cm) with ties every a (cm): Ieff the pair's second moment and
// Ich one chord's about the free axis (cm4), E in kp/cm2.  FALSO on bad data.
BOOL compmet2_imperfeccion_cordon(double L, double a, double Ieff, double Ich, double E,
                                  compmet2_datos_cordon_t *cordon_datos);

// The chord forces callback: datos is a compmet2_datos_cordon_t.
void compmet2_fuerzas_cordon(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                             double *torsor, double *flector_y, double *flector_z, int16_t *incremento);

// Two rolled I side by side at the clear gap separacion (cm) along y, with
// ties every espaciado (cm; 0: none).  Returns 1 when both chords pass; the
// governing chord's ratio, error and combination through the pointers.
int16_t compmet2_comprueba_doble_te(double separacion, double espaciado, double h, double b, double tw, double tf,
                                    double A, double Iy, double Iz, double It, double Iw,
                                    const compmet_contexto_t *c, double *razon, int *error, int *pesima);

// Two rolled channels, toe to toe (enfrentadas 1: the gap between the
// flange tips) or back to back (0: between the webs); cy the centroid from
// the back of the web.  As above.
int16_t compmet2_comprueba_doble_canal(int16_t enfrentadas, double separacion, double espaciado, double h, double b,
                                       double tw, double tf, double A, double Iy, double Iz, double It, double Iw,
                                       double cy, const compmet_contexto_t *c, double *razon, int *error,
                                       int *pesima);
