// compcrit.h - the check of a wall reinforcement (armado2d_t) against the
// detailing rules of critarm.h: every rule it breaks becomes a criterion
// code appended to a caller's array of unsigned shorts (elem_U_SHORT).
//
// Codes (d the right face, i the left face; message of the ARMADO2D catalog):
//    0 Ee      67  slenderness above the limit (notice)
//    1 Dp      69  column-like piece (notice)
//    2 NVd 71, 3 NVi 73    vertical diameter not usable in columns
//    4 Er     103  the reinforcement does not fit (the only blocking error)
//    5 CMinVd 83, 6 CMinVi 85     vertical steel below its minimum
//    7 DMinVd 74, 9 DMinVi 76     (never produced)
//    8 DMaxVd 75, 10 DMaxVi 77    vertical diameter above its maximum
//   11 SMinVd 94, 13 SMinVi 97    vertical spacing below its minimum
//   12 SMaxVd 96, 14 SMaxVi 98    vertical spacing above its maximum
//   15 CMinHd 86, 16 CMinHi 87    horizontal steel below its minimum
//   17 DMinHd 78, 19 DMinHi 80    horizontal diameter below its minimum
//   18 DMaxHd 79, 20 DMaxHi 81    horizontal diameter above its maximum
//   21 SMinHd 99, 23 SMinHi 101   horizontal spacing below its minimum
//   22 SMaxHd 100, 24 SMaxHi 102  horizontal spacing above its maximum
//   25 CMinT  88  tie ratio below its minimum
//   26 Ai    106  ties mandatory and none
//   27 DMinT  82  tie diameter below its minimum
//   28 CMaxV  89, 29 CMaxH 92    steel above its maximum (either face)
//   30 At    157  vertical bars too far apart for the mandatory ties
//   31 SepSim 145 the vertical spacings of both faces must be equal
// Codes 0 and 1 are notices; 2 to 31 errors; 4 blocking; 2, 3, 5..14, 28 and
// 31 concern the vertical reinforcement.
//
// A code above 31 is an internal error; the classifiers then answer FALSO
// and the texts NULL.  The checks never change the reinforcement.  Widths
// as in critarm.h (CRITARM_SIN_ANCHO for none).
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "array.h"
#include "critarm.h"
#include "plat_base.h"

struct serie_diametros_t;

#define COMPCRIT_NUM_CODIGOS 32

void compcrit_comprueba_vertical(double espesor_m, double ancho_m, double altura_m,
                                 double recubrimiento_geometrico_estribos_cm, uint16_t indAceroV, uint16_t indHorm,
                                 const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_T,
                                 const armado2d_t *armado, array_t *errores);
void compcrit_comprueba_horizontal(double espesor_m, double ancho_m, double recubrimiento_geometrico_estribos_cm,
                                   const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_T,
                                   uint16_t indAceroV, uint16_t indAceroEstr, uint16_t indHorm, BOOL hayEmpujes,
                                   const armado2d_t *armado, array_t *errores);
void compcrit_comprueba_transversal(double espesor_m, double ancho_m, uint16_t indHorm, const armado2d_t *armado,
                                    uint16_t indAceroV, uint16_t indAceroEstr, const struct serie_diametros_t *serie_V,
                                    const struct serie_diametros_t *serie_T, array_t *errores);
// altura x 3.4641 / espesor.
double compcrit_esbeltez(double espesor, double altura);
BOOL compcrit_separacion_vertical_excesiva(const struct serie_diametros_t *serie_V, const cara2d_t *caraIzq,
                                           const cara2d_t *caraDer, double espesor_m, double ancho_m);

BOOL compcrit_hay_errores_en_criterios(const array_t *errores);
BOOL compcrit_hay_errores_graves(const array_t *errores);
// The first code 4, else the first code from 2 to 31; 0 (after the
// assertion) for a list without errors.
uint16_t compcrit_error_principal(const array_t *errores);
BOOL compcrit_es_error(uint16_t codigo);
BOOL compcrit_es_error_grave(uint16_t codigo);
BOOL compcrit_es_error_vertical(uint16_t codigo);
const char *compcrit_abreviatura_error(uint16_t codigo);
const char *compcrit_texto_error(uint16_t codigo);   // the catalog's text
// New elem_CADENA array of the abbreviations, in list order.
array_t *compcrit_abreviaturas(const array_t *errores);
// New string (NULL for an empty list): the abbreviations joined by ","; or,
// without solo_abreviaturas, per code a line "<3,13>abbr<3,255>: message".
char *compcrit_texto_errores(const array_t *errores, BOOL solo_abreviaturas);
