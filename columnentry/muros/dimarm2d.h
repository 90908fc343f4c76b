// dimarm2d.h - the design of a wall piece's reinforcement from the forces
// at its nodes: the tie arrangement that reaches a ratio, and the extra
// bars or tie legs a failing node needs (the listing shows them).
//
// Ties: the search grows the diameter up to about 8 mm first, then brings
// the ties closer pitch by pitch (never below one bar pitch), then uses a
// second leg, and only then larger diameters: it gives at most two legs.
// Diameters are indices into the tie series; diamUtilizables lists the
// usable ones in the user's order (at least one).  Spacings in m, ratios
// as armado2d_CuantiaTransversal gives them, areas per width in m2/m.
//
// The design of a piece walks the wall tables (tpantstr.h) from their first
// entries, once allowing asymmetric meshes and, when that gives different
// faces, once more with symmetric ones, kept unless they need more than
// porcentaje_simetrico percent more steel; then the ties; then the whole
// check fills the criteria list and the compliance factor.
//
// Departures, on purpose:
//   - The tie design is said to raise the needed ratio by 5 % after each
//     failed shear check, relying on the least tie ratio being above 0 and
//     on the arrangement search failing in the end.  Here the rounds are
//     bounded (DIMARM2D_MAX_RONDAS): past them, or when no arrangement
//     reaches the ratio, the design ends with error 5, so that no materials
//     record can make it loop forever.
//   - The final whole check is said to run whatever the longitudinal design
//     left.  When it chose no bars for a face (errors 1 and 2: no table
//     entry holds the thickness) the check would read diameters that are
//     not set; here it is skipped: no criterion list, a factor of 0.
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "datcalc.h"
#include "plat_base.h"

struct serie_diametros_t;
struct tabla_armado_t;

#define DIMARM2D_SIN_REFUERZO 1000
#define DIMARM2D_MAX_RAMAS 2
#define DIMARM2D_MAX_RONDAS 400   // 1.05^400: far beyond any tie ratio

struct progreso_t;
typedef struct coefs_comb_t CoefsComb;

// The reinforcement of piece nPlanta of wall nMuro (0-based, shown plus
// one on progreso, which may be NULL); a new record with its error.
armado2d_t *dimarm2d_Dimensiona(struct progreso_t *progreso, uint16_t nMuro, uint16_t nPlanta, const array_t *nudos,
                                double fraccion_area_debe_cumplir, double espesor_m, double ancho_m, double altura_m,
                                BOOL hayEmpujes, uint16_t indHorm, const datosCalc_t *datosCalc,
                                double recubrimiento_geometrico_estribos_cm, const struct serie_diametros_t *serie_V,
                                const struct serie_diametros_t *serie_T, uint16_t indAceroV, uint16_t indAceroEstr,
                                const CoefsComb *CoefsComb, const struct tabla_armado_t *tablaPantV,
                                const struct tabla_armado_t *tablaPantH, double porcentaje_simetrico,
                                const uint16_t *diamUtilizables, uint16_t numDiamsEstr);
// A tie arrangement whose ratio reaches cuantia_necesaria; FALSO when none
// (no usable diameter reaches the least one, or the faces' vertical
// spacings differ).
BOOL dimarm2d_ArmaduraTransversal(const uint16_t *diamUtilizables, uint16_t numDiamsEstr,
                                  const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_T,
                                  uint16_t indAceroV, uint16_t indAceroEstr, const cara2d_t *caraIzq,
                                  const cara2d_t *caraDer, double cuantia_necesaria, double espesor_m, double ancho_m,
                                  uint16_t *indDiam, uint16_t *ramas, double *sepHor_m, double *sepVer_m);
// Extra bars for a node whose bars work at factor_tension: the first
// diameter of the table's list, at the present spacing or a half or a third
// of it, that gives the missing steel.  FALSO when found; CIERTO when not
// (DIMARM2D_SIN_REFUERZO and -100).
BOOL dimarm2d_RefuerzoLongitudinal(double factor_tension, const struct serie_diametros_t *barras,
                                   const struct tabla_armado_t *tablaPant, uint16_t indDiam, double separacion_actual,
                                   uint16_t *ind_diametro_refuerzo, double *separacion_refuerzo,
                                   double *incremento_cuantia);
// Extra tie legs (at most three in all) for a node whose ties work at
// factor_tension.  FALSO when found; CIERTO when not.
BOOL dimarm2d_RefuerzoTransversal(double factor_tension, const struct serie_diametros_t *barras_estribos,
                                  const uint16_t *diamUtilizables, uint16_t numDiamsEstr, uint16_t num_ramas,
                                  uint16_t indDiam, double sep_horizontal, double sep_vertical,
                                  uint16_t *num_ramas_refuerzo, uint16_t *ind_diametro_refuerzo,
                                  double *incremento_cuantia);
