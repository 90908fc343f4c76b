// disperno.h - the distances that place the anchor bolts of a base plate
// (disperno_): how far the plate reaches beyond its bolts, the minimum
// distance from a bolt axis to a plate edge, the plate projection a bolt
// needs beyond the section, and the bolt factors of the rolled-steel code.
// Lengths in m, plate coordinates from the plate centre; d the bolt's
// nominal diameter.  Whole centimetres are rounded up.
//
// A layout puts the bolts on the four sides of a rectangle concentric with
// the plate at distancia_borde from its edges, optionally one in each
// corner; of the ways of sharing the bolts between the sides, taken in the
// order of the criterion, the first whose bolts keep clear of the section
// and stiffeners, keep the minimum spacing and the minimum edge distance.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;
struct limites_t;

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

// New array of the points of one distribution: px bolts on each side
// parallel to x, py on each side parallel to y, and the four corners; each
// side's bolts centred (L/n from half a step) or evenly spaced between the
// corners (L/(n + 1)).  Order: along x from the left (x, cy), (x, -cy);
// along y from the bottom (cx, y), (-cx, y); the corners (cx, cy), (-cx, cy),
// (cx, -cy), (-cx, -cy).
array_t *disperno_coordenadas_pernos(uint16_t pernos_paralelos_x, uint16_t pernos_paralelos_y, BOOL esquinas,
                                     double ancho_x_placa, double ancho_y_placa, double distancia_borde,
                                     BOOL equiespaciado_x, BOOL equiespaciado_y);
// New layout of num_pernos bolts (even, below 1000), or NULL when none
// passes.  The rectangles (section and stiffeners, at their place) and the
// section's envelope are both given or both NULL.  esquinas_primero tries
// corner bolts first; solo_esquinas tries nothing else.
array_t *disperno_coloca_pernos(const array_t *rect_totales_desplazados, double ancho_x_placa, double ancho_y_placa,
                                const limites_t *env_perfil_desplazado, uint16_t indice_acero_pernos,
                                uint32_t indice_diametro_pernos, uint16_t num_pernos, BOOL admite_en_envolvente,
                                int criterio, BOOL esquinas_primero, BOOL solo_esquinas, double distancia_borde,
                                double espesor_rig_borde);
