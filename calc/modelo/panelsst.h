// panelsst.h - the numbering and mesh of a shear-wall panel's substructure
// (mod_panel_), and the job's panel file skeleton written from them.
//
// A panel (mod_panel_t, modelo.h) is one substructure of 2 nx ny six-node
// triangles.  Its own numbers (nodes and triples share one sequence, degree
// k of number N is 3(N - 1) + k, as in the building) are, with P = 2nx + 1
// grid points a row:
//
//   1              the bottom floor part   |
//   2              the top floor part      |  external: the use record maps
//   3 .. P + 2     the bottom row's nodes  |  them, in this order, onto the
//   P + 3 .. 2P+2  the top row's nodes     |  building's parts and nodes
//   then for each inner row iy = 1 .. 2ny - 1 and ix = 0 .. 2nx: the
//   point's node, then its own triple
//
// The points of the bottom and top rows take the floor part of their level
// as their triple.
//
// Triangles: cell (cx, cy) holds triangles 2(cy nx + cx) and 2(cy nx + cx)
// + 1; with BL, BR, TL, TR its corners, a cell with cx + cy even is cut by
// BR-TL into (BL, BR, TL) and (TR, TL, BR), an odd one by BL-TR into (BL,
// BR, TR) and (TR, TL, BL); mid-side nodes follow on 1-2, 2-3, 3-1.  The
// column design's averaging table of the corner nodes is this order.  Each
// triangle has three force points (its vertices) of eight values, the first
// at 24 t: the substructure's force count is 2 nx ny 3 8.  The first
// triangle of every bottom-row cell (its side on the floor) is totalled
// into the panel's bottom cut, the second of every top-row cell into its
// top cut.
//
// Panel file (the job's DEP, and the same bytes as its kept copy), little-
// endian:
//   0   u16 used walls, u16 hypotheses (static + modes)
//   4   per used wall: u16 legs, u16 floors, u32 offset of its table
//   per wall, in order: its table (u32 per floor j and leg l, at l + j legs),
//   then its records, floor outer, leg inner, each in a slot of
//   60 + 112 (nx + 1)(ny + 1) hypotheses bytes (what the column design
//   writes over it from byte 60), zero-padded:
//     0  6 doubles x1 y1 x2 y2 z1 z2    48 u16 nx, u16 ny
//     52 double thickness               60 u16 substructure (0-based)
//     62 double xoff, double yoff (0: the uses are not moved)
//     78 i32 node number of each grid point (iy (2nx + 1) + ix), then the
//        i32 triple number of each
#pragma once

#include <cstdint>
#include <string>

#include "modelo.h"
#include "obra.h"
#include "plat_base.h"

#define MOD_VALORES_PUNTO_TRIANG 8

// Numbers of a panel's substructure and of its external ones.
uint32_t mod_panel_num_numeros(const mod_panel_t *e);
uint32_t mod_panel_num_externos(const mod_panel_t *e);
// Own node and triple numbers of grid point (ix, iy).
void mod_panel_numeros(const mod_panel_t *e, unsigned ix, unsigned iy, uint32_t *nudo, uint32_t *parte);
// The building number an external own number stands for.
uint32_t mod_panel_externo(const mod_panel_t *e, uint32_t numero);
// The grid points (ix, iy) of the six nodes of triangle t.
void mod_panel_triangulo(const mod_panel_t *e, uint32_t t, unsigned ix[6], unsigned iy[6]);
// The position of grid point (ix, iy) on the leg's axis.
void mod_panel_punto(const mod_panel_t *e, unsigned ix, unsigned iy, double *x, double *y, double *z);

// Bytes of a panel's slot in the panel file.
uint64_t mod_panel_tam_registro(const mod_panel_t *e, uint16_t numHip);
// The panel file of the model's walls (used walls of the job in order)
// under the name given; FALSO with a line in *errores.
BOOL mod_graba_dep(const modelo_t *m, const obra_t *obra, uint16_t numHip, const char *nombre, std::string *errores);
