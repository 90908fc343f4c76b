// aisi77.h - the check of a cold-formed member by the allowable-stress
// rules of the AISI code for cold-formed steel members (cold-formed
// codes 2 and 3): the form factor Q of the free-edge elements, the column
// formula with its flexural-torsional limit, lateral buckling of the
// compression flange, the effective section per combination, the element
// ratios of shear and web bending, and the interaction at the extreme
// fibres with the one-third increase.
//
// Units: cm, cm2, cm4, kp/cm2; forces from the callback in t and t m.
// Compressive stresses are negative.  The discretised section lives on the
// caller's stack (aisi77_seccion_t); nothing is allocated per member or per
// combination and nothing is kept between calls.
//
// Departures (on purpose):
// - Lateral buckling of channels and Z sections: AISI's own parameter
//   L^2 Sxc / (d Iyc) from the discretised section (Sxc to the compressed
//   fibre, Iyc of the compressed part about the centroid's axis parallel
//   to the web), not L / (sqrt(Cb) iy) with constants that stand for it
//   only when d Iyc / Sxc = 1.584 iy^2: a lipped channel 100 x 80 x 20 x 2
//   came out 11 % high.
// - A section whose layout is not built, or whose dimensions leave an
//   element no flat length, gets no verdict (result 0, error 0, the
//   design's "not available" notice once), never a pass.
// - The compressed member's allowable stress on the effective section
//   keeps the flexural-torsional limit (with Q Aef / A), as the gross one
//   does.
// Not built: the CONVELK.TXT trace (convelk).
#pragma once

#include <cstdint>

#include "discret.h"
#include "mv103.h"

// The discretised section of a cold-formed member with its gross and
// current effective values (axes of the discretisation).
struct aisi77_seccion_t {
    discret_elemento_t elem[MAXRECTAN];
    discret_punto_t puntos[MAXPUNTOS];
    int num_rectangulos, num_puntos;
    double A, Iy, Iz, Iyz, y_cdg, z_cdg;             // gross (discretised)
    double Aef, Iyef, Izef, Iyzef, yef, zef;         // effective
    double y_min, y_max, z_min, z_max;               // extreme fibres (margin in)
};

// Qs of an element with a free edge w wide, t thick; F the basic stress.
double aisi77_factor_qs(double w, double t, double fy, double F, bool angular_simple);
// The column formula for slenderness lambda with the form factor Q, and
// with con_flexotorsion the flexural-torsional limit of sigma_tfo.
double aisi77_tension_admisible_compresion(double esbeltez, double Q, double fy, double E, double F,
                                           bool con_flexotorsion, double sigma_tfo);
// Lateral buckling by L / (sqrt(Cb) iy), the channel constants (the hat
// sections keep this form), capped at F.
double aisi77_pandeo_lateral_canal_esbeltez(double L, double Cb, double iy, double F);
// Lateral buckling by AISI's parameter p = L^2 Sxc / (d Iyc): channels
// (z_seccion false) and Z sections, capped at F = 0.6 fy.
double aisi77_pandeo_lateral_parametro(double parametro, double Cb, double fy, double E, bool z_seccion);
// Iyc of the section's part on the compressed side of the centroid (above
// it with arriba) about the centroid's axis parallel to z.
double aisi77_inercia_parte_comprimida(const aisi77_seccion_t *s, bool arriba);

// Effective widths of one iteration, given the current effective values.
typedef void (*aisi77_anchos_t)(aisi77_seccion_t *s, int16_t flexion_plana, double N, double My, double Mz);
// The effective section under N, My, Mz (kp, kp cm): the gross values
// stand without elements or with N >= 0 and no moments; otherwise the
// iterations of effective widths until the centroid and the area move by
// at most 0.005; 12 after 200, else 0.
int aisi77_seccion_eficaz_general(aisi77_seccion_t *s, int16_t flexion_plana, double N, double My, double Mz,
                                  aisi77_anchos_t anchos, double tolerancia_bruta);
// The stress at (y, z) of the section on its effective values.
double aisi77_tension(const aisi77_seccion_t *s, int16_t flexion_plana, double y, double z, double N, double My,
                      double Mz);

int16_t aisi77_comprueba_barra(int16_t flexion_plana, double fy, double E, double esbeltez_limite, double esb_axil,
                               double esb_xy, double esb_xz, double longitud_pandeo_xz, double longitud_pandeo_xy,
                               int16_t tipoSec, double espesor, double radio_acuerdo, double separacion_perfiles,
                               double espesor_platabanda, double area, double Iy, double Iz, double It, double cortey,
                               double cortez, double y_cdg, double z_cdg, double Iyz, double longitud_lateral_1,
                               double longitud_lateral_2, const double *dimensiones, double Cm1, double Cm2,
                               double Cb1, double Cb2, unsigned num_combinaciones, const void *datos,
                               mv103_fuerzas_t esfuerzos, double *aprovechamiento, int *error, int *combinacion);
