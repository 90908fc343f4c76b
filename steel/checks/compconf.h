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
// Not built: the pairs of cold-formed profiles and the curved-width omega
// (the driver answers "not available" for them); the member types other
// than a single profile.
#pragma once

#include <cstdint>

#include "compmet.h"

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
