// dfplaca.h - thin rectangular plates by finite differences (dfplaca_):
// the biharmonic equation D lap(lap(w)) = q on a regular grid of a panel
// with free, simply supported or clamped sides, point loads, and the
// deflection and moments at every grid node.
//
// A panel is lx by ly with its origin at the lower-left corner; nx by ny
// equal intervals (2 to 99 each), node (i, j) at (i hx, j hy).  The sides
// are always given in the order lower (j = 0), right (i = nx), upper
// (j = ny), left (i = 0).  Units are the caller's (the base plates pass m,
// t and t/m2).
//
// The coefficient matrix depends only on geometry, grid, sides and
// material: it is made once per panel and serves every load case, since
// dfplaca_resuelve solves on copies and leaves it as it was.  Unknowns are
// the nodes whose deflection is not held: interior nodes, nodes inside a
// free side, and corners between two free sides, numbered in row order
// (j rising, i rising within a row).
//
// Result matrices have ny + 1 rows and nx + 1 columns: element (j, i) is
// node (i, j).  Moments are per unit length: mx = -D (wxx + nu wyy),
// my = -D (wyy + nu wxx), mxy = -D (1 - nu) wxy.
#pragma once
#include <cstdint>

#include "plat_base.h"

struct vmatr_matriz_t;

#define LADO_LIBRE 0
#define LADO_APOYADO 1
#define LADO_EMPOTRADO 2

// The largest system a panel may give.
#define DFPLACA_MAX_INCOGNITAS 500

BOOL condicion_desplazamiento_nulo(int lado);
BOOL condicion_giro_nulo(int lado);
BOOL condicion_flector_nulo(int lado);
BOOL condicion_cortante_nulo(int lado);
BOOL condicion_torsor_nulo(int lado);

double dfplaca_rigidez_placa(double modulo_elasticidad, double modulo_poisson, double espesor_placa);
uint32_t dfplaca_num_incognitas(uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                int lado_derecho, int lado_superior, int lado_izquierdo);

// New coefficient matrix of the panel; the caller frees it with vmatr_libera_matriz.
vmatr_matriz_t *dfplaca_matriz_coeficientes(double longitud_lado_x, double longitud_lado_y,
                                            uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                            int lado_derecho, int lado_superior, int lado_izquierdo,
                                            double modulo_elasticidad, double modulo_poisson, double espesor_placa);

// New load vector of zeros (one column).
vmatr_matriz_t *dfplaca_vector_cargas(uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                      int lado_derecho, int lado_superior, int lado_izquierdo);

// Adds a point load at panel coordinates to the vector; loads accumulate.
void dfplaca_suma_carga_puntual(vmatr_matriz_t *vector_carga, double longitud_lado_x, double longitud_lado_y,
                                uint16_t num_divisiones_x, uint16_t num_divisiones_y, int lado_inferior,
                                int lado_derecho, int lado_superior, int lado_izquierdo, double coord_x_carga,
                                double coord_y_carga, double valor_carga);

// Solves the panel for the loads and fills each result matrix given (NULL
// skipped).  Neither the matrix nor the vector changes.
void dfplaca_resuelve(const vmatr_matriz_t *matriz_coeficientes, const vmatr_matriz_t *vector_cargas,
                      double longitud_lado_x, double longitud_lado_y, uint16_t num_divisiones_x,
                      uint16_t num_divisiones_y, int lado_inferior, int lado_derecho, int lado_superior,
                      int lado_izquierdo, double modulo_elasticidad, double modulo_poisson, double espesor_placa,
                      vmatr_matriz_t *solucion_desplazamientos, vmatr_matriz_t *solucion_flector_x,
                      vmatr_matriz_t *solucion_flector_y, vmatr_matriz_t *solucion_torsor_xy);
