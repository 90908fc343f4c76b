// disperno.h - the distances that place the anchor bolts of a base plate
// (disperno_): how far the plate reaches beyond its bolts, the minimum
// distance from a bolt axis to a plate edge, the plate projection a bolt
// needs beyond the section, and the bolt factors of the rolled-steel code.
// Lengths in m, plate coordinates from the plate centre; d the bolt's
// nominal diameter.  Whole centimetres are rounded up.
//
// Not built: the automatic bolt layout (disperno_coloca_pernos and the
// distributions); it comes with the plate dimensioning (issue 185).
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;

#define CRITERIO_EQUILIBRADO 0
#define CRITERIO_PARALELOS_X 1
#define CRITERIO_PARALELOS_Y 2

const char *disperno_texto_criterio(int criterio);
// Smaller of the plate's reaches beyond the points along x and y (points
// centred on the origin); *vuelos_iguales (optional) CIERTO when the two
// differ by at most 0.001.
double disperno_vuelo_placa(const array_t *puntos, double ancho_x_placa, double ancho_y_placa, BOOL *vuelos_iguales);
// 2.0 d in whole cm; with an edge stiffener thicker than 0.00001 at least
// its thickness plus the bolt clearance.
double disperno_distancia_minima_borde(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                                       double espesor_rig_borde);
// Room between the section (or a stiffener) and the plate edge for a bolt
// at distancia_pernos_borde from the edge: that distance plus the clearance,
// in whole cm.
double disperno_vuelo_minimo(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos,
                             double distancia_pernos_borde);
// Clearance from a bolt axis to the section or a stiffener: 2.0 d under
// rolled-steel codes 1 and 5, 1.5 d under the others.
double disperno_holgura_perno(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos);
// Minimum spacing of bolt axes: 3.5 d under codes 1 and 5, 3.0 d otherwise.
double disperno_separacion_minima(uint16_t indice_acero_pernos, uint32_t indice_diametro_pernos);
