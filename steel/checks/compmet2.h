// compmet2.h - built-up steel members of two equal profiles, checked chord
// by chord: each chord is one profile with its share of the member's forces.
//
// Departures (on purpose):
// - Slenderness about the axis that does not cross the chords of a battened
//   or laced member: under MV-103 and REAE the ideal slenderness
//   sqrt(l0^2 + (m/2) l1^2) (m chords, l1 of one chord between ties), not
//   max(l0, l1), which leaves out the shear flexibility of the ties.  The
//   allowable-stress and LRFD codes keep l0 under their E4.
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
//   battens' 24 E Ich / (a^2 (1 + 2 Ich h0 / (n Ib a))) (EN 1993-1-1
//   table 6.8, n = 2 planes) within the stiff-tie bound 2 pi^2 E Ich / a^2,
//   the bound alone where the battens' plate is not known.
// - The battens themselves are checked (MV-103, REAE) for the largest shear
//   of the combinations: in each of the two planes V a / (2 h0) and the
//   moment V a / 4 where they meet a chord, by the comparison stress of the
//   plate c deep and t thick against its steel's fy.  A member whose battens
//   fail fails with their ratio and combination (error 0: there is no
//   message of its own for them).  The attribute stores a series of plates
//   and no plate: the battens are taken as the series' strongest plate (the
//   largest t c^2), so a member is refused only when no plate of its series
//   carries the forces; generic battens (no series) are sized by whoever
//   details them and are not checked.
// - Under ASD 89 (E4) the slenderness of one chord between ties must not
//   exceed the member's governing slenderness, under LRFD 86 (E4) three
//   quarters of it (NBR 8800 alike); beyond it the member is refused with
//   error 40 (ratio 100, combination 0, no forces asked).
//
// - Two angles back to back: each chord buckles about its minor principal
//   axis between ties only (a / i_min, for the 50 rule and the ideal
//   slenderness too), not over the member's length, and bends about the
//   pair's axes (the partner cancels its product of inertia).
//
// The cold-formed pairs and the box of two channels with a web stiffener
// and cover plates go through their own wrappers (compconf.h).
//
// Not built: the composite I (compmet3); the shear
// stiffness of laced members (the generic link stores no lacing bars:
// such members keep the stiff-tie bound).
#pragma once

#include <functional>

#include "compmet.h"

// The share of the member's forces that one chord takes (factors on t and
// t m).
typedef struct {
    double seno, coseno;
    double factor_axil, factor_torsor;
    double factor_cortante_y, factor_cortante_z;
    double factor_flector_y, factor_flector_z;
    double factor_axil_por_flector_y, factor_axil_por_flector_z;
    // A pair whose product of inertia is not 0 (two angles at opposite
    // corners of a box): the share of Mz in the chord's My and of My in its
    // Mz (0 otherwise).
    double factor_flector_y_por_z, factor_flector_z_por_y;
    // The bow and tie-shear moment about the free axis (all 0: none): e0
    // and the panel length in m, Ncr and Sv in t, the member's length in m.
    // The panel moment reverses along the chord: signo_panel (+1 or -1)
    // picks the sign it is taken with.
    double excentricidad, carga_critica, rigidez_cortante, longitud, panel, signo_panel;
    // Where not NULL, the largest ties' shear V (t) met so far and its
    // combination.
    double *cortante_maximo;
    int *combinacion_cortante;
    // 1: the chord given coseno -1 is the other's mirror image across the
    // gap (only its Vy and Mz turn); 0: it is the other turned half a
    // revolution (all four turn)
    int espejo;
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

// The battens of a battened member: plate depth along the member c and
// thickness t (cm; c 0: no plate known) and their steel's fy (kp/cm2).
typedef struct {
    double canto, espesor, fy;
} compmet2_presillas_t;

// The single profile's check of one chord with its context (the chord's
// lengths and forces) and the whole member's slenderness.
using compmet2_chequeo_cordon_t = std::function<int16_t(const compmet_contexto_t &, double esb_xy, double esb_xz,
                                                        double *razon, int *error, int *pesima)>;

// A pair with its gap along y, checked chord by chord: m the distance from
// the pair's axis to each chord's centroid (cm), A, Iy, Iz one profile's;
// chord 1 gets coseno -1 when coseno_1_negativo; Imin the chord's minor
// principal second moment where it buckles about that between ties (0:
// Iz).  Both chords are checked as single profiles with the whole member's
// slenderness and their own lengths; the greater ratio governs (chord 1 on
// equal ratios).  conformado: cold-formed profiles, under the rules of
// the cold-formed code in force (MV-110 as MV-103; AISI with the pair's
// values alone) and with chord 1 the mirror image of chord 2.
int16_t compmet2_por_cordones(double espaciado, double A, double Iy, double Iz, double m, bool coseno_1_negativo,
                              const compmet_contexto_t *c, const compmet2_presillas_t *presillas,
                              const compmet2_chequeo_cordon_t &chequeo, double *razon, int *error, int *pesima,
                              double Imin = 0.0, bool conformado = false);

// The shear stiffness (t) of a battened pair in two planes: E (kp/cm2), one
// chord's Ich about the free axis (cm4), spacing a and centroid distance h0
// (cm), Ib one batten's in-plane second moment (cm4; 0: rigid battens, the
// bound 2 pi^2 E Ich / a^2).
double compmet2_rigidez_cortante_presillas(double E, double Ich, double a, double h0, double Ib);

// The ratio of the battens, in two planes, under the ties' shear V (t):
// V a / (2 h0) and V a / 4 on a plate c deep and t thick (cm), of fy
// (kp/cm2).  100 for a plate without size.
double compmet2_razon_presillas(double V, double a, double h0, double c, double t, double fy);

// The chord forces callback: datos is a compmet2_datos_cordon_t.
void compmet2_fuerzas_cordon(const void *datos, int i, double *axil, double *cortante_y, double *cortante_z,
                             double *torsor, double *flector_y, double *flector_z, int16_t *incremento);

// Two rolled I side by side at the clear gap separacion (cm) along y, with
// ties every espaciado (cm; 0: none) and the battens' plate (NULL: ties
// other than battens, or battens not sized).  Returns 1 when both chords pass; the
// governing chord's ratio, error and combination through the pointers.
int16_t compmet2_comprueba_doble_te(double separacion, double espaciado, double h, double b, double tw, double tf,
                                    double A, double Iy, double Iz, double It, double Iw,
                                    const compmet_contexto_t *c, double *razon, int *error, int *pesima,
                                    const compmet2_presillas_t *presillas = NULL);

// Two rolled channels, toe to toe (enfrentadas 1: the gap between the
// flange tips) or back to back (0: between the webs); cy the centroid from
// the back of the web.  As above.
int16_t compmet2_comprueba_doble_canal(int16_t enfrentadas, double separacion, double espaciado, double h, double b,
                                       double tw, double tf, double A, double Iy, double Iz, double It, double Iw,
                                       double cy, const compmet_contexto_t *c, double *razon, int *error,
                                       int *pesima, const compmet2_presillas_t *presillas = NULL);

// Two rolled angles back to back, their legs bv along z touching across the
// gap separacion (cm, along y), ties every espaciado (0: none); cy the
// centroid from the back of the leg along z, cz from the back of the leg
// along y, Imin the minor principal second moment.  Under MV-103 and REAE.
int16_t compmet2_comprueba_doble_angular(double separacion, double espaciado, double bv, double bh, double t,
                                         double cy, double cz, double A, double Iy, double Iz, double Imin, double It,
                                         const compmet_contexto_t *c, double *razon, int *error, int *pesima);
