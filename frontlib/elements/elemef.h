// elemef.h - what the triangular plate and membrane elements share (elemef_):
// Gauss rules of the triangle, shape functions of the 3- and 6-node
// triangles, the Jacobian step and the integration loops that add an
// element's stiffness or loads.
//
// A Gauss point holds the area coordinates a, b of nodes 2 and 3 (node 1's
// is 1 - a - b) and its weight; the rules' weights add up to the reference
// area 0.5.  Node order: 1, 2, 3 at (a, b) = (0, 0), (1, 0), (0, 1); 4 between
// 1 and 2, 5 between 2 and 3, 6 between 3 and 1.  Node coordinates are a
// dense matrix of one row (x, y in the element's plane) per node, ordered so
// that det J > 0.  An element's variables go to the rows of the target
// packed matrix (or load vector) listed in indices_gdl, one per variable.
//
// Error estimate: per element, the energy norm of the difference between
// the stresses smoothed over the mesh and the element's own, at the points
// of a rule, against the energy of the smoothed ones, gives a refinement
// factor (1: the element is as fine as the admissible error asks; above 1:
// refine).  The stresses of an element are numEsfuerzos values a point,
// point after point, numEsfuerzos being the order of its elastic matrix D.
//
// Every matrix or array returned is new and the caller's (a Gauss rule is
// freed with elemef_libera_puntos).
//
// Departures, on purpose:
//   - the stress lists of the error estimate are vectors of vectors (one a
//     element) and the factors a vector, where the suite passed pointer
//     arrays of double arrays: the callers are C++ and own them;
//   - a stress list shorter than numEsfuerzos values a point of the rule
//     is read for the whole points it holds (reported when the two lists of
//     an element differ), so a short list never reads past its end.  Checks report through elem_aserto with
// "elemef (ELEMENTS)" and go on.
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "plat_base.h"
#include "velkmatr.h"

typedef struct punto_gauss {
    double a, b, c;        // natural coordinates (c 1000.0 when not given)
    double peso_gauss;
    uint16_t dimension;    // coordinates given: 2 for the triangle
} punto_gauss;

// ---- Gauss rules (1 or 3 points)
array_t *elemef_puntos_gauss_triangulo(uint16_t num_puntos);
void elemef_libera_punto_gauss(punto_gauss *punto);
void elemef_libera_puntos(array_t *puntos);

// ---- shape functions (dense column or 2 x n, rows d/da and d/db)
vmatr_matriz_t *elemef_funciones_forma_t3(const punto_gauss *punto);
vmatr_matriz_t *elemef_derivadas_naturales_t3(const punto_gauss *punto);
vmatr_matriz_t *elemef_funciones_forma_t6(const punto_gauss *punto);
vmatr_matriz_t *elemef_derivadas_naturales_t6(const punto_gauss *punto);
typedef vmatr_matriz_t *(*elemef_funcion_punto_t)(const punto_gauss *punto);

// J = derivadas_naturales . coordenadas; returns J^-1 . derivadas_naturales
// (rows d/dx, d/dy) and det J in *det when asked.
vmatr_matriz_t *elemef_derivadas_cartesianas(const vmatr_matriz_t *coordenadas,
                                             const vmatr_matriz_t *derivadas_naturales, double *det);
// global(ind[i], ind[j]) += factor . local(i, j) for i <= j.
void elemef_ensambla_msim(const vmatr_msim_t *local, vmatr_msim_t *global, double factor,
                          const std::vector<uint16_t> &indices_gdl);

// ---- stiffness: global += sum of weight . det J . Bt D B over the points
typedef vmatr_matriz_t *(*elemef_matriz_b_t)(const vmatr_matriz_t *deriv_cartesianas);
typedef vmatr_matriz_t *(*elemef_matriz_b_forma_t)(const vmatr_matriz_t *funciones_forma,
                                                   const vmatr_matriz_t *deriv_cartesianas);
void elemef_suma_rigidez(const array_t *puntos, const vmatr_matriz_t *coordenadas, const vmatr_msim_t *D,
                         elemef_funcion_punto_t derivadas_naturales, elemef_matriz_b_t matriz_b,
                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
void elemef_suma_rigidez_forma(const array_t *puntos, const vmatr_matriz_t *coordenadas, const vmatr_msim_t *D,
                               elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales,
                               elemef_matriz_b_forma_t matriz_b, const std::vector<uint16_t> &indices_gdl,
                               vmatr_msim_t *global);
// B = J^-1 . interpolacion(point) . M (an assumed field of coefficients M).
void elemef_suma_rigidez_campo_supuesto(const array_t *puntos, const vmatr_matriz_t *coordenadas,
                                        const vmatr_msim_t *D, const vmatr_matriz_t *M,
                                        elemef_funcion_punto_t derivadas_naturales,
                                        elemef_funcion_punto_t interpolacion,
                                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
// Winkler: global += balasto . weight . det J . N Nt.
void elemef_suma_rigidez_balasto(double balasto, const array_t *puntos, const vmatr_matriz_t *coordenadas,
                                 elemef_funcion_punto_t funciones_forma, elemef_funcion_punto_t derivadas_naturales,
                                 const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);

// ---- loads: one value per node, the integral of q . N_j
// The load at a Gauss point, from the caller's data.
typedef double (*elemef_valor_carga_t)(const void *datos_carga, const punto_gauss *punto);
// f_j = sum over points of q . det J . weight . N_j, q = valor_carga(datos,
// point), or the constant double datos_carga points to when valor_carga is NULL.
std::vector<double> elemef_cargas_nodales(const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                          const void *datos_carga, elemef_valor_carga_t valor_carga,
                                          elemef_funcion_punto_t funciones_forma,
                                          elemef_funcion_punto_t derivadas_naturales);
std::vector<double> elemef_cargas_uniformes(const vmatr_matriz_t *coordenadas, const array_t *puntos,
                                            elemef_funcion_punto_t funciones_forma,
                                            elemef_funcion_punto_t derivadas_naturales);
// q linear over the triangle with q1, q2, q3 at its vertices.
std::vector<double> elemef_cargas_lineales(double q1, double q2, double q3, const vmatr_matriz_t *coordenadas,
                                           const array_t *puntos, elemef_funcion_punto_t funciones_forma,
                                           elemef_funcion_punto_t derivadas_naturales);

// ---- error estimate
// One refinement factor per element.  D: the packed elastic matrix of the
// element kind; puntos: the rule of the stresses; esf_promediados and
// esf_sin_promediar: per element, numEsfuerzos values per point (value k of
// point g at k + numEsfuerzos g), smoothed and straight from the element;
// tamanyo_elementos: per element its size (area); error_admisible: relative
// to the energy of the smoothed stresses; grado_funciones_forma p (1..3),
// dimension_problema d (1..3); metodo 0: xi = C^(2/(2p+d)) B^(1/p), metodo 1:
// xi = (sqrt(S/size) C B)^(1/p), with B = e_i/e_adm and C = e_i/mean error.
std::vector<double> elemef_estimacion_error(const vmatr_msim_t *D, const array_t *puntos,
                                            const std::vector<std::vector<double>> &esf_promediados,
                                            const std::vector<std::vector<double>> &esf_sin_promediar,
                                            const std::vector<double> &tamanyo_elementos, double error_admisible,
                                            int grado_funciones_forma, int dimension_problema, int metodo);
double elemef_norma(const std::vector<double> &valores);   // sqrt of the sum of squares
