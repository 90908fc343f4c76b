// compar2d.h - the check of a wall piece's reinforcement (armado2d_t)
// against the plate forces at its nodes (nudo_muro, esftrian.h): for every
// node, every combination and every force set, the shell checks of
// lamhorm.h give compliance factors (1 or less complies); each node keeps
// its worst factor per check, and a check complies when enough of the
// piece's area complies.
//
// Per-node results are elem_DOUBLE arrays, one value a node in list order.
// The list of failing nodes is an elem_PUNTO2DX array (x, y, datos_punto)
// owned by the caller, each datos_punto freed with
// compar2d_libera_datos_punto.  Units inside: kp and cm (membrane and shear
// forces x 10, moments x 1000 from t and m); steel modulus 2100000 kp/cm2.
//
// Axes: X of the shell checks is the vertical reinforcement, face 1 the
// right face; Nx, Mx and Qx go with the vertical bars.
//
// Departures, on purpose:
//   - The area rule is said to divide the complying area by the total area
//     of the nodes.  An empty node list or a zero total gives every state
//     the fraction 0 and FALSO, with one report: it never divides by zero.
#pragma once

#include <cstdint>

#include "armado2d.h"
#include "array.h"
#include "datcalc.h"
#include "esftrian.h"
#include "plat_base.h"

struct coefs_comb_t;
struct serie_diametros_t;

#define COMPAR2D_ES_KP_CM2 2100000.0
#define COMPAR2D_NUM_DATOS_PUNTO 8
#define COMPAR2D_TOLERANCIA_FACTOR 1.000001

// One failing node: 8 doubles in this order.
typedef struct datos_punto {
    double area;
    double cf_arm_vert_der, cf_arm_vert_izq, cf_arm_horz_der, cf_arm_horz_izq;
    double cf_arm_transv, cf_espesor, cf_compresion_oblicua;
} datos_punto;

// --- the whole check ---
// A new criteria list (elem_U_SHORT); *datosPtoNoCumple may be NULL (not
// asked for) and is left NULL after a blocking criterion.
array_t *compar2d_comprueba_armado(const armado2d_t *armado, const array_t *nudos, double espesor_m, double ancho_m,
                                   double altura_m, BOOL hayEmpujes, uint16_t indHorm,
                                   const datosCalc_t *datosCalc, double recubrimiento_geometrico_estribos_cm,
                                   const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_T,
                                   uint16_t indAceroV, uint16_t indAceroEstr, const struct coefs_comb_t *CoefsComb,
                                   double fraccion_area_debe_cumplir, BOOL *cumple_arm_vertical_der,
                                   BOOL *cumple_arm_horizontal_der, BOOL *cumple_arm_vertical_izq,
                                   BOOL *cumple_arm_horizontal_izq, BOOL *cumple_espesor_hormigon,
                                   BOOL *cumple_armado_transversal, array_t **datosPtoNoCumple,
                                   double *fraccion_area_cumple);

// --- its parts ---
void compar2d_comprueba_longitudinal(const armado2d_t *armado, const datosCalc_t *datosCalc,
                                     const array_t *nudos, double espesor_m, uint16_t indAceroV,
                                     uint16_t indAceroEstr, uint16_t indHorm, const struct serie_diametros_t *serie_V,
                                     const struct serie_diametros_t *serie_T, double recubrimiento,
                                     const struct coefs_comb_t *CoefsComb, array_t **cf_pto_arm_vert_der,
                                     array_t **cf_pto_arm_horz_der, array_t **cf_pto_arm_vert_izq,
                                     array_t **cf_pto_arm_horz_izq, array_t **cf_pto_hormigon);
void compar2d_comprueba_transversal(const armado2d_t *armado, const array_t *nudos, double espesor_m, uint16_t indHorm,
                                    const datosCalc_t *datosCalc, double recubrimiento,
                                    const struct serie_diametros_t *serie_V, const struct serie_diametros_t *serie_T,
                                    uint16_t indAceroEstr, const struct coefs_comb_t *CoefsComb,
                                    array_t **cf_pto_compresion_oblicua, array_t **cf_pto_armado_transversal);
// The area rule over states (a pointer array of per-node arrays).  FALSO
// when the nodes have no area (every state then fails with fraction 0).
BOOL compar2d_fraccion_area(const array_t *nudos, const array_t *estados, double fraccion_area_debe_cumplir,
                            array_t **cumple_estado, array_t **cumple_punto, double *fraccion_area_cumple);
void compar2d_cumplimiento_longitudinal(const array_t *nudos, const array_t *cf_vd, const array_t *cf_hd,
                                        const array_t *cf_vi, const array_t *cf_hi, const array_t *cf_h,
                                        double fraccion, BOOL *cumple_arm_vertical_der,
                                        BOOL *cumple_arm_horizontal_der, BOOL *cumple_arm_vertical_izq,
                                        BOOL *cumple_arm_horizontal_izq, BOOL *cumple_espesor_hormigon,
                                        array_t **cf_longitudinal);
void compar2d_cumplimiento_transversal(const array_t *nudos, const array_t *cf_longitudinal,
                                       const array_t *cf_pto_armado_transversal,
                                       const array_t *cf_pto_compresion_oblicua, double fraccion,
                                       BOOL *cumple_transversal, BOOL *cumple_compresion_oblicua);

// --- forces ---
// The force sets of combination comb from a node's longitudinal (or
// transverse) six values per hypothesis: 6 (2) sets with a dynamic
// coefficient, else 1; conjuntos gets six values a set.
int compar2d_esfuerzos_longitudinales(const datosCalc_t *datosCalc, const struct coefs_comb_t *CoefsComb,
                                      uint16_t comb, const double *esfuerzos_nudo, double *conjuntos,
                                      double espesor_m);
int compar2d_esfuerzos_transversales(const datosCalc_t *datosCalc, const struct coefs_comb_t *CoefsComb,
                                     uint16_t comb, const double *esfuerzos_nudo, double *conjuntos,
                                     double espesor_m);
void compar2d_combina_esfuerzos(double *resultado, int numEsf, const datosCalc_t *datosCalc,
                                const struct coefs_comb_t *CoefsComb, uint16_t comb, const double *esfuerzos_nudo,
                                double factor, int esfPesimo);
// The six values per hypothesis of a node for the longitudinal or the
// transverse check, edge factors applied (esfuerzos: 6 x H).
void compar2d_esfuerzos_nudo(const nudo_muro *nudo, uint16_t H, BOOL transversal, double *esfuerzos);
void compar2d_libera_datos_punto(void *datos);

// --- masonry walls ---
// The check of an unreinforced masonry level of thickness espesor_m (m)
// at its nodes: lever arm z = h - 2c (h = 100 espesor_m, c in cm) when
// 4c <= h, else h / 2; per node and combination force set, the two faces'
// membrane forces N/2 +- M/z and their principal values s1 >= s2; the
// tension ratio (2 s1 / h) / (0.01 f) where s1 > 0 and |s2| < |s1|, the
// compression ratio (2 |s2| / h) / (0.1 f) where s2 < 0, each node keeping
// its largest; both lists then through the area rule at 0.8.  f is the
// masonry's design strength (T/m2).  A ratio that is not finite counts as
// failing.
// FALSO, after a warning and with both results FALSO, when the check
// cannot be made: no node, a thickness or lever arm of 0, a strength not
// above 0 (the ratios would be infinite or not numbers and pass unseen),
// or a number of hypotheses outside 1..NUM_MAX_HIP_FRONT_TOTAL.
BOOL armfab_comprueba(const array_t *nudos, double espesor_m, double c_cm, const datosCalc_t *datosCalc,
                      const struct coefs_comb_t *CoefsComb, double f, BOOL *cumple_compresiones,
                      BOOL *cumple_tracciones);
// The lever arm in cm (0 when the thickness is not above 0).
double armfab_brazo_cm(double espesor_m, double c_cm);
// The two ratio lists of armfab_comprueba (new elem_DOUBLE arrays, one value
// a node); FALSO, nothing made, on the refusals above.
BOOL armfab_cocientes(const array_t *nudos, double espesor_m, double c_cm, const datosCalc_t *datosCalc,
                      const struct coefs_comb_t *CoefsComb, double f, array_t **tracciones, array_t **compresiones);
