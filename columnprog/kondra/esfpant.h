// esfpant.h - the shear-wall panels' results from their sub-structures:
// per corner node of a panel's grid and per solver hypothesis, the node's
// six displacements in global terms and the eight element forces averaged
// over the triangles that meet at the node, as the panel file (DEP) keeps
// them after the panel's number grids.
//
// A panel of nx x ny cells (nx along its side, ny up its height) has a grid
// of (2nx + 1)(2ny + 1) points, point (ix, iy) at iy (2nx + 1) + ix, each with
// its solver node `nudo` and diaphragm `parte` (1-based, 3 variables each).
// The cell corners are the points of even ix and iy.  Cell (cx, cy) holds
// triangles 2 (cy nx + cx) and 2 (cy nx + cx) + 1; the sub-structure's forces
// are 8 x numhiptotal doubles a triangle vertex, block (t, v) at
// 8 numhiptotal (3t + v).
//
// Results, in this order (doubles):
//   (nx + 1)(ny + 1) x 6 x numhiptotal   displacements, ix outer, iy inner:
//        p1 - Y p3, p2 + X p3, a1 + a2 yoff - a3 xoff, a2, a3, p3
//        (a = the node's vertical translation and two rotations, p = the
//        diaphragm's two translations and rotation, (X, Y) the node's plan
//        point: the side's ends interpolated by ix, plus the offsets)
//   (nx + 1)(ny + 1) x 8 x numhiptotal   forces, ix outer, iy inner: the
//        running mean of the blocks of the 1 to 8 triangles at the node
//
// The caller owns every buffer; nothing is kept between calls.  A node or
// diaphragm number out of range is refused with a warning naming the panel
// and the grid point, and nothing is written (where the suite asserted and
// read on).
//
// The pass over the panel file (esfpant_completa) works on the bytes of the
// file's skeleton as the pre-processor kept them (header, each wall's
// table, each record up to its two number grids) and writes each record's
// results over it from byte 60, so that it is run on a fresh copy of the
// kept skeleton every time and never reads its own results as numbers.
// Layout of the skeleton (little-endian):
//   0   u16 walls, u16 hypotheses (the solver's: static + modes)
//   4   per wall: u16 sides, u16 levels, i32 offset of its table
//   table: i32 record offset per level j and side k, at sides j + k
//   record: 4 doubles x1 y1 x2 y2, 2 doubles, u16 nx, u16 ny, a double,
//           60 u16 sub-structure (0-based), 62 double xoff, 70 yoff,
//           78 i32 nudo of each grid point, then i32 parte of each
// The records come in file order (level outer, side inner, wall by wall),
// their sub-structures increasing.  The sub-structures' forces follow the
// main structure's in EHP, sub-structure by sub-structure, R blocks (its
// uses) of NumEsfuerzos x hypotheses values each; their displacements fill
// DSS the same way with NumVar values a hypothesis.  Every offset is a
// 64-bit count checked against the file it points into.
//
// Refused, naming the wall, level and side, nothing of the pass kept: a
// skeleton of another calculation (its hypotheses are not the solver's), a
// record or table past the skeleton's end or over the record before it, a
// panel without cells, a sub-structure out of range or not increasing, a
// force count that is not 2 nx ny 3 8, a block past EHP or DSS, a node or
// diaphragm out of range (where the suite asserted, read on, and wrote its
// results in the wrong layout).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

typedef struct {
    double x1, y1, x2, y2;     // plan ends of the panel's side
    uint16_t numTriang_x;      // cells along the side
    uint16_t numTriang_y;      // cells up the height
    double xoff, yoff;
    const int32_t *nudo;       // (2nx + 1)(2ny + 1) solver nodes
    const int32_t *parte;      // and diaphragms
} esfpant_panel_t;

// ---- the triangles at a node
// The triangles (and the vertex of each) that meet at cell corner (ix, iy);
// answers their number, 1 to 8.
uint16_t esfpant_triangulos_nudo(uint16_t nx, uint16_t ny, uint16_t ix, uint16_t iy, uint32_t triangulo[8],
                                 uint8_t vertice[8]);
// Adds block (t, vertice) to the running mean acum of 8 x numhiptotal values
// (cuenta: the blocks taken so far, incremented).
void esfpant_media_nudo(uint32_t t, int vertice, const double *esfuerzos, uint16_t numhiptotal, uint16_t *cuenta,
                        double *acum);

// ---- a panel's results
// The displacements of the panel's corner nodes from the sub-structure's
// displacements des (numVar a hypothesis).  FALSO, nothing written, on a
// node or diaphragm number out of range (named with nombre).
BOOL esfpant_desplazamientos(const esfpant_panel_t *panel, const double *des, uint32_t numVar, uint16_t numhiptotal,
                             const char *nombre, double *salida);
// The averaged forces of the panel's corner nodes.
void esfpant_fuerzas(uint16_t nx, uint16_t ny, const double *esfuerzos, uint16_t numhiptotal, double *salida);
// The sub-structure's forces a hypothesis for a panel: 2 nx ny x 3 x 8.
uint32_t esfpant_num_esfuerzos(uint16_t nx, uint16_t ny);

// ---- the pass over the panel file
typedef struct {
    uint32_t numVar;        // the sub-structure's variables
    uint32_t numEsfuerzos;  // its force values a hypothesis
    uint16_t usos;          // R: its blocks in both solver files
} esfpant_sst_t;

// Completes the skeleton held in dep[0 .. tam) in place.  F0: the main
// structure's force values (NumEsfuerzos x hypotheses), where the
// sub-structures' start in EHP.  FALSO after a warning naming the fault
// (nombre names the file); the buffer is then not to be written.
BOOL esfpant_completa(uint8_t *dep, uint64_t tam, uint16_t numhiptotal, const esfpant_sst_t *sst, uint16_t num_sst,
                      uint64_t F0, FILE *ehp, FILE *dss, const char *nombre);
