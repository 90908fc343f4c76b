// armpnucl.h - the nodal forces of a shear-wall floor laid out as one
// matrix a force component and hypothesis, and smoothed by a moving mean
// over the width and over the height, so that the local peaks of the
// finite-element forces (openings, supports, load points) spread over a
// width tied to the wall's thickness.
//
// Grid of floor planta: numTriang_y + 1 rows (z1 at row 0 up to z2) by
// numTriang_x + 1 columns (x1,y1 at column 0 to x2,y2), equally spaced.
// Components, in this order: 0 Nx (membrane force across the width), 1 Ny
// (vertical), 2 Nxy, 3 Mx, 4 My, 5 Mxy, 6 Qx, 7 Qy; per unit length, t and m.
// Smoothed over the width: Nx, Mx, Qx; over the height: Ny, My, Qy; Nxy and
// Mxy over the width first and then over the height.  Window width: 5 x
// thickness, but a third of the width (height) when that is smaller.
//
// A diagram is an elem_PUNTO2D array of (abscissa, value) with strictly
// increasing abscissae; each smoothed value is the mean over a window of
// exactly w, shifted inwards at the ends, or the mean of the whole diagram
// when w + 0.1 reaches its length.
//
// The matrices of ARMP_matrices_esfuerzos_planta belong to the caller.
// While a session is open (ARMP_abre_matrices .. ARMP_cierra_matrices,
// nested) ARMP_matrices_planta keeps every floor's matrices for all
// components and hypotheses, built once: a side's design asks for the same
// floor for every candidate of its walks and again for the ties.
//
// Departure, on purpose: more than two rows of nodes (and more than two
// points of a diagram) are said to be required; a floor meshed with one
// triangle over its height would stop a valid design.  The formulas hold
// for a diagram of two points, one segment: two rows or points are
// accepted, and nothing reads past them.
#pragma once

#include <cstdint>

#include "array.h"
#include "lpant.h"
#include "velkmatr.h"

#define ARMP_NUM_COMPONENTES 8

// ---- the matrices of one floor
// For every component whose array is given (an empty pointer array), one
// new matrix a hypothesis is appended in hypothesis order.
void ARMP_matrices_esfuerzos_planta(const datosPant_t *pantalla, uint16_t planta, uint16_t numHipotesis,
                                    array_t *matrices[ARMP_NUM_COMPONENTES]);

// ---- kept matrices of a side's design
typedef struct {
    array_t *componente[ARMP_NUM_COMPONENTES];   // one vmatr_matriz_t a hypothesis each
} armp_matrices_planta_t;
void ARMP_abre_matrices(void);
void ARMP_cierra_matrices(void);   // the last close frees what was kept
// The floor's smoothed matrices (NULL when the floor cannot be read); kept
// until the outermost session closes.
const armp_matrices_planta_t *ARMP_matrices_planta(const datosPant_t *pantalla, uint16_t planta,
                                                   uint16_t numHipotesis);
// How many floors were smoothed since the program started (for the bench).
uint32_t ARMP_plantas_suavizadas(void);

// ---- smoothing
void ARMP_redistribuye_filas(vmatr_matriz_t *matriz_esfuerzos, double ancho_lado_pantalla, double ancho_distribucion);
void ARMP_redistribuye_columnas(vmatr_matriz_t *matriz_esfuerzos, double altura_lado_pantalla,
                                double ancho_distribucion);
// A new elem_DOUBLE array: the smoothed value at each point.
array_t *ARMP_redistribuye_diagrama(const array_t *diagrama, double longitud_redistribucion);
double ARMP_integral_diagrama(const array_t *diagrama, double comienzo_intervalo, double final_intervalo);
// The integral between the limits of the line through the two points.
double ARMP_integral_tramo(double coord_x_inicial, double valor_inicial, double coord_x_final, double valor_final,
                           double comienzo_intervalo, double final_intervalo);
