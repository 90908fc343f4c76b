// plgruesa.h - the thick (shear-deformable) plate on the 6-node triangle
// (plgruesa_): bending plus an assumed transverse-shear field tied along the
// sides, or plain displacement-based shear; its Winkler foundation and its
// linearly varying pressure.
//
// Variables per node: w, bx, by (bx, by the slopes of the normal): shear
// strains gxz = w,x - bx, gyz = w,y - by; curvatures kx = -bx,x, ky = -by,y,
// kxy = -(bx,y + by,x).  Moments follow D = E.t^3/(12(1 - nu^2)).
//
// The element converges to the thin-plate solution from above and slowly
// (a simply supported square under uniform load: some +4.5 % at 8 x 8 cells
// of two triangles, +0.3 % at 32 x 32; clamped +13 % and +1.2 %): a mesh is
// chosen for the accuracy it must give.
//
// Checks report through elem_aserto with "plgruesa (ELEMENTS)" and go on.
#pragma once

#include <cstdint>
#include <vector>

#include "velkmatr.h"

vmatr_msim_t *plgruesa_matriz_flexion(double E, double nu, double espesor);    // 3 x 3
vmatr_msim_t *plgruesa_matriz_cortante(double E, double nu, double espesor);   // 2 x 2
vmatr_msim_t *plgruesa_matriz_elastica(double E, double nu, double espesor);   // 5 x 5

// coordenadas: 6 x 2; indices_gdl: 18 rows of global, (w, bx, by) per node.
void plgruesa_rigidez_t6(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
void plgruesa_rigidez_t6_desplazamientos(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                                         const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
void plgruesa_rigidez_balasto(double balasto, const vmatr_matriz_t *coordenadas,
                              const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
// eload[indices_gdl[3i]] += the pressure's share at node i.
void plgruesa_cargas(double q1, double q2, double q3, const vmatr_matriz_t *coordenadas,
                     const std::vector<uint16_t> &indices_gdl, double *eload);

// The assumed-shear coefficients M (6 x 18) of an element: exposed for the
// checks of its shear field.
vmatr_matriz_t *plgruesa_matriz_cortante_supuesto(const vmatr_matriz_t *coordenadas);

// The transverse shears Qx, Qy (per unit length) at the natural point (a, b)
// from the 18 node values (w, bx, by per node): of the tied field the
// stiffness of plgruesa_rigidez_t6 is made of, or with supuesto FALSO of the
// plain field of plgruesa_rigidez_t6_desplazamientos, so that the forces are
// those of the stiffness that gave the displacements.
void plgruesa_cortantes(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor, double a, double b,
                        const double valores[18], BOOL supuesto, double Q[2]);
// The same in two steps, for many sets of node values at one point: the
// point's coefficients (they hang on the geometry alone), then
// Q[f] = D[f] * sum over c of B[f][c] valores[c].
void plgruesa_coeficientes_cortante(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor, double a,
                                    double b, BOOL supuesto, double B[2][18], double D[2]);
void plgruesa_aplica_cortante(const double B[2][18], const double D[2], const double valores[18], double Q[2]);

// ---- error estimate of a mesh of plate elements: five resultants a point, Mx, My, Mxy, Qx, Qy
// elemef_estimacion_error over this kind's elastic matrix and the rule of
// num_puntos_gauss points (1 or 3); one refinement factor per element.
std::vector<double> plgruesa_estimacion_error(double E, double nu, double espesor, uint16_t num_puntos_gauss,
                                          const std::vector<std::vector<double>> &esf_promediados,
                                          const std::vector<std::vector<double>> &esf_sin_promediar,
                                          const std::vector<double> &tamanyo_elementos, double error_admisible,
                                          int grado_funciones_forma, int dimension_problema, int metodo);
