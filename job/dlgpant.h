// dlgpant.h - the finite-element view of one leg of a shear wall: the
// leg's results turned into the triangles, nodes and floor thicknesses the
// walls subsystem's 2D results view shows.
//
// Mesh of a floor with nx x ny divisions (both even), b nodes below it:
//
//   row 2   b+6 --- b+7 --- b+8        node (row j, column k) is
//            | \  1  | 0,1 / |           b + j (nx + 1) + k, at abscissa
//   row 1   b+3 --- b+4 --- b+5          x1 + k L / nx and level
//            | 0,0 / | \ 1,1 |           z1 + j (z2 - z1) / ny
//   row 0   b+0 --- b+1 --- b+2
//
// Two triangles a cell; the diagonal runs bottom-left to top-right where
// the row and column differ in parity, the other way where they agree, so
// the diagonals alternate in both directions.  Each node carries, per solver
// hypothesis in order, its 6 displacements and its 8 forces, unscaled.
//
// The arrays built belong to the caller: the triangles and nodes are freed
// with arr_DestruirPunteros and dlgpant_libera_triangulo and
// esftrian_libera_nudo, the thicknesses with arr_Destruir.  The triangles
// and the view are the walls dialogs' (above the job), reached through the
// slots of entpil.h; while those are empty no triangle is built (NULL
// entries) and the view says it is not available.
#pragma once

#include <cstdint>

#include "lpant.h"
#include "obra.h"
#include "esftrian.h"

// Reads leg lado of used wall pantalla, shows the view titled with the
// wall's reference and the leg, and frees everything when it closes.  A
// job without its shear-wall results file is told so and nothing is read.
//
// Departure: the leg's reader stops the program on a missing results file
// (the user's unsaved job lost from a view); the file's presence (with at
// least its header) is checked first, its absence reported by name.
void dlgpant_muestra(obra_t *obra, uint16_t pantalla, uint16_t lado);
void dlgpant_malla(uint16_t numHipotesis, const datosPant_t *datosPant, array_t **triangulos, array_t **nudos,
                   array_t **espesores);
struct nudo_muro *dlgpant_nudo(uint16_t numHipotesis, const datosPant_t *datosPant, uint16_t planta, uint16_t fila,
                         uint16_t columna, double x, double z);
// posiciones: (row, column) of each corner; base: the nodes of the floors below.
struct triangulo_mef2d *dlgpant_triangulo(const datosPant_t *datosPant, uint16_t planta, const double esquinas[3][2],
                                          const uint16_t posiciones[3][2], uint32_t base);
void dlgpant_libera_triangulo(void *triangulo);   // fits arr_DestruirPunteros
