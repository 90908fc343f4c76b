// tsplana.h - the plane-stress (membrane) triangle on 3 or 6 nodes
// (tsplana_): strains ex = u,x, ey = v,y, gxy = u,y + v,x; variables (u, v)
// per node.  Checks report through elem_aserto with "tsplana (ELEMENTS)".
#pragma once

#include <cstdint>
#include <vector>

#include "velkmatr.h"

vmatr_msim_t *tsplana_matriz_elastica(double E, double nu, double espesor);   // 3 x 3
void tsplana_rigidez_t3(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
void tsplana_rigidez_t6(const vmatr_matriz_t *coordenadas, double E, double nu, double espesor,
                        const std::vector<uint16_t> &indices_gdl, vmatr_msim_t *global);
// A uniform in-plane load per unit area; each component above 1e-6 only.
void tsplana_cargas_t3(double qx, double qy, const vmatr_matriz_t *coordenadas,
                       const std::vector<uint16_t> &indices_gdl, double *eload);
void tsplana_cargas_t6(double qx, double qy, const vmatr_matriz_t *coordenadas,
                       const std::vector<uint16_t> &indices_gdl, double *eload);

// ---- error estimate of a mesh of plane-stress elements: three resultants a point, Nx, Ny, Nxy
// elemef_estimacion_error over this kind's elastic matrix and the rule of
// num_puntos_gauss points (1 or 3); one refinement factor per element.
std::vector<double> tsplana_estimacion_error(double E, double nu, double espesor, uint16_t num_puntos_gauss,
                                          const std::vector<std::vector<double>> &esf_promediados,
                                          const std::vector<std::vector<double>> &esf_sin_promediar,
                                          const std::vector<double> &tamanyo_elementos, double error_admisible,
                                          int grado_funciones_forma, int dimension_problema, int metodo);
