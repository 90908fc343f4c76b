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
