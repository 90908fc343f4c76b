// The check of a surface's contours on the slab's node grid.
//
// The slab's results are known at the nodes of its mesh, on a grid whose
// lines are the alignments (grid coordinates: node k of an alignment at
// coordinate k).  The nodes are indexed by grid cell once per slab; every
// contour of a surface, in grid coordinates, is cut at each grid line it
// crosses, and each cut takes the shear per unit width and the tension
// reinforcement interpolated from the nearest nodes of its cell (inverse
// square Manhattan distance, one or two nodes a quadrant), then its
// utilisation against the concrete's resistance by the design code.
//
// Cell (i, j) is the unit square from (i, j) to (i + 1, j + 1); a point
// belongs to it when i < x <= i + 1 and j < y <= j + 1, and only a cell's
// right and top lines are tested, so every crossing belongs to one cell.
//
// Records read per node (base + node taken modulo 2^32, as LS.pnz stores
// the base less the mesh's limit nodes): LS.env, 6 floats at (base +
// node) x 24, Qx and Qy (t/m) the 5th and 6th; LS.cua, 4 floats at (base +
// node) x 16, the areas x bottom, y bottom, x top, y top (cm2/m, top ones
// negative).
//
// Departures:
//   - the resistance was (k rho + 1) times the stored 0.5 sqrt(fcd) in
//     each direction, with the total depth: here the code's own, EHE-08
//     46.3 0.18/gc xi (100 rho_l fck)^(1/3) d with its minimum, ACI 318-19
//     Table 22.6.5.2 phi vc d (lp_diseno_superficie), with the effective
//     depth d and one rho_l = sqrt(rho_x rho_y) <= 0.02, so factor = |Q| / Vr;
//   - rho took both faces (bottom plus top): the codes count the tension
//     face only, the top layers over a support, the bottom ones under a
//     foundation slab;
//   - a node outside the grid, a zero distance with more than one node, a
//     cell without a usable node were assertions read on: each refuses the
//     slab naming the point (lp_rechaza_etapa);
//   - the cells are one table of lists, not blocks of 1000 pointers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "losals.h"
#include "lpcont.h"
#include "lptramos.h"

typedef struct lp_nudo_malla_t {
    double x, y;        // grid point
    uint32_t nudo;      // node number within the slab's records
} lp_nudo_malla_t;

typedef struct lp_cuadricula_t {
    int16_t x0, y0, x1, y1;
    int tamx, tamy;
    std::vector<lp_nudo_malla_t> nudo;
    std::vector<std::vector<int32_t>> celda;   // tamx x tamy, (i - x0) tamy + (j - y0)
} lp_cuadricula_t;

// The grid of the cells x0..x1, y0..y1 with the slab's nodes: a node at a
// whole x also belongs to the cell on its left, at a whole y to the one
// below (such a neighbour beyond the limits is left out: it is never
// checked).  NULL (after lp_rechaza_etapa) on empty limits or a node none
// of whose cells lies within them.
lp_cuadricula_t *lp_crea_cuadricula(int16_t x0, int16_t y0, int16_t x1, int16_t y1, const lp_nudo_malla_t *nudos,
                                    size_t numNudos);
void lp_libera_cuadricula(lp_cuadricula_t *cuadricula);   // NULL accepted
// The nodes of cell index n (NULL outside the grid).
const std::vector<int32_t> *lp_cuadro(int n, const lp_cuadricula_t *cuadricula);

// Plan points to grid points, every point of every contour.
void lp_contornos_a_malla(lp_contornos_t *set, const lc_geometria_t *geometria);

#define LP_CARA_SUPERIOR 0   // over a support
#define LP_CARA_INFERIOR 1   // a foundation slab, pushed up by the ground

typedef struct lp_comprobacion_t {
    const lp_cuadricula_t *cuadricula;
    const lc_fichero_ls_t *env;
    const lc_fichero_ls_t *cua;   // NULL: the base reinforcement alone
    uint32_t base;                // record of the slab's node 0
    int cara;                     // LP_CARA_*
    double areaBase[4];           // cm2/m: x bottom, y bottom, x top, y top
    double limCuantia;            // the ratio's upper limit
    lp_datos_superficie_t datos;  // the surface's design data (rho_l set per cut)
    double *cuantiaMinima;        // not NULL: lowered to each cut's rho_l (capped)
} lp_comprobacion_t;

// The tension reinforcement ratio of a node's areas (the LS.cua record as
// stored) for an effective depth d (m).
double lp_cuantia_traccion(const lp_comprobacion_t *c, const double cua[4], double *rho_x, double *rho_y);

// Cuts every contour of set (grid coordinates) at the grid lines and gives
// each cut its shear (t/m, the magnitude of Qx, Qy) and its utilisation.
// The cuts added, or LP_ETAPA_RECHAZA after lp_rechaza_etapa (a record
// outside LS.env or LS.cua, a broken design, a cell without usable nodes).
int lp_comprueba_contornos(lp_contornos_t *set, const lp_comprobacion_t *c);
