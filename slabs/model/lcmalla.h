// lcmalla.h - one mesh of the hand-over built in node set 0: its limit
// contours, then each slab's contours cut with the grid into the
// alignments, and every calculated slab with contours completed with its
// interior nodes and own load; then the point, line and surface loads of
// every such slab carried to its nodes (a surface load's contours cut in
// node set 1, LS.tmp of the job's temporary folder, removed after each
// hypothesis); at the end the nodes turned into plan coordinates.
//
// Departures, faults mended:
// - A line load's value became value x L x D / sqrt(2) (L its grid length,
//   D the cell's diagonal), which is value x plan length only for square
//   cells of an orthogonal grid (cells of 0.30 x 0.20 m lost 15 % of a
//   load along x); it is scaled by the segment's plan length through the
//   mesh header, so the slab receives the intensity x the plan length.
// - A line load of 0.003 grid units or less became 0; it goes whole to
//   its midpoint as a point load.
//
// Node set 0 holds every mesh's nodes one after another: the node file
// (LS.nod) is open for the whole run, and mesh m's node n is record
// s_primerNudoCont[0] + n.  While a mesh is built its nodes hold grid
// coordinates.  At output levels from 1 up the contours are drawn, in grid
// units, into the debug files LIM<mesh> and GEO<slab> (absolute numbers),
// one line a side on the layer "C<contour><kind of its first point>".
#pragma once

#include <cstdint>
#include <vector>

#include "losacont.h"

// A calculated slab's nodes and the grid cells that hold it.
typedef struct lc_losa_malla_t {
    BOOL completada;                  // a calculated slab with contours
    uint32_t primerNudo, finNudos;    // its nodes in the mesh: [primerNudo, finNudos)
    int32_t colMin, filaMin, colMax, filaMax;
} lc_losa_malla_t;

// Builds mesh k of group g (absolute m); the node file of set 0 must be
// open and s_primerNudoCont[0] point at the mesh's first record.  ruta
// names the job for the debug files.  One entry a slab of the mesh.
void lc_construye_malla(const lc_prulos_t *p, uint16_t g, uint16_t k, int32_t nivelSalida, const char *ruta,
                        std::vector<lc_losa_malla_t> *losas);
// Turns the mesh's nodes into plan coordinates, frees its node table and
// alignments and moves s_primerNudoCont[0] past its nodes; answers how
// many nodes it has.
uint32_t lc_cierra_malla(void);
// Turns the mesh's nodes into plan coordinates now (the patches need them
// before the mesh is closed); lc_cierra_malla then leaves them as they are.
void lc_pasa_malla_a_planta(void);
