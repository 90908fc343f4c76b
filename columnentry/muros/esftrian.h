// esftrian.h - the plate forces of a wall's mesh turned into values at its
// nodes: every triangle corner's eight forces of every hypothesis read from
// the forces file (EHP), corners meeting at one point of one piece merged
// into a node with their values averaged by area, the sides on which the
// mesh goes on, and, when asked, the node's six displacements of every
// hypothesis from the displacement file (DES).
//
// A node list is a pointer array of nudo_muro that owns its nodes (freed
// with esftrian_libera_nudo, or the per-piece lists with
// esftrian_libera_nudos_contenedor).  Value k of hypothesis h is element
// 8h + k of esfuerzos (Nx, Ny, Nxy, Mx, My, Mxy, Qx, Qy) and 6h + k of
// desplazamientos.  Two corners are one node when they belong to the same
// piece and differ by less than ESFTRIAN_TOLERANCIA in x and in y; the
// first such node of the list is taken.
//
// Files as read (doubles, little-endian, no header):
//   EHP  value k of hypothesis h at corner c of a triangle lies at double
//        H x (pos_esfuerzos + 8c) + 8h + k: one block of 24H a triangle
//   DES  unknown g for hypothesis h at double numvar x h + |g| - 1
//
// Departures, on purpose:
//   - A block past the end of the forces file, a negative position, an
//     unknown number outside 1..numvar or a displacement file shorter than
//     numvar x H doubles are said to be internal errors of the reader, which
//     then reads on or ends the program.  Here every triangle of the set is
//     checked against the files before anything is allocated or sought: a
//     fault gives one warning naming the file and the call answers NULL.
//   - Every value is said to be read with its own seek, and the merge search
//     to be linear over the nodes built so far.  Here each triangle's 24H
//     block is read at once, and the nodes are found through a grid of
//     cells of the tolerance that yields the same first node.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "murofrnt.h"
#include "plat_base.h"

struct progreso_t;

#define ESFTRIAN_TOLERANCIA 0.00001
#define ESFTRIAN_NUM_ESFUERZOS 8
#define ESFTRIAN_NUM_DESPLAZAMIENTOS 6

typedef struct nudo_muro {
    double x, y;                // in the plane of the container
    double area;                // sum of the thirds of its triangles
    array_t *esfuerzos;         // elem_DOUBLE, 8 x H
    array_t *desplazamientos;   // elem_DOUBLE, 6 x H, or NULL
    uint16_t num_triangulos;
    uint16_t indice_sector;     // the piece (or floor) of the node
    BOOL compartido_arriba, compartido_abajo, compartido_derecha, compartido_izquierda;
} nudo_muro;

// --- node lists ---
// The nodes of the triangles (triangulo pointers, at least one).
// indices_sector (elem_U_SHORT, one a triangle), fileDesplaz, indices_nudo
// and progreso may be NULL.  *indices_nudo, when asked, is a new elem_U_LONG
// array of 3 a triangle.  NULL when the user stopped the progress window
// (nothing kept) or a file does not hold what the triangles ask for.
array_t *esftrian_nudos(const array_t *triangulos, const array_t *indices_sector, FILE *fileEsfuerzo,
                        FILE *fileDesplaz, uint16_t H, uint32_t numvar, array_t **indices_nudo,
                        struct progreso_t **progreso);
// One node list a piece of the container, in order; nombres (elem_CADENA)
// labels each piece in the progress window.  NULL as above.
array_t *esftrian_nudos_contenedor(const contenedor *contenedor, FILE *fileEsfuerzo, uint16_t H,
                                   const array_t *nombres, struct progreso_t **progreso);
// The raw forces of every corner: 3 a triangle (element 3t + c), each a new
// elem_DOUBLE array of 8 x H.  NULL as above.
array_t *esftrian_esfuerzos_triangulos(const array_t *triangulos, FILE *fileEsfuerzo, uint16_t H,
                                       struct progreso_t **progreso);
void esftrian_libera_nudos_contenedor(array_t *listas);
void esftrian_libera_lista_nudos(array_t *nudos);

// --- one node ---
// A node of floor planta at abscissa x and level z (the plane's x and y)
// that takes desp and esf (either NULL); the reserved values are unused.
nudo_muro *esftrian_crea_nudo(uint16_t planta, int32_t reservado, array_t *desp, array_t *esf, double x, double z,
                              int32_t reservado2, int32_t reservado3);
void esftrian_libera_nudo(void *nudo);   // with its arrays; fits arr_DestruirPunteros
