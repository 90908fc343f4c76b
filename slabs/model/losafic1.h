// losafic1.h - the patch-node records a mesh's patch loop writes (to
// RETALINI.TMP in its first pass, completed to RETAL.TMP in its second,
// which the results step reads), and the mesh's two work files.
//
// Patch-node record (little-endian; lcretal.h reads it back):
//    0 u16 retal_x      patch column (0xFFFF: the end of a mesh's records)
//    2 u16 retal_y      patch row
//    4 u16 numNuevos    the group's new node numbers (the results step's NB)
//    6 u16 x 5          counts: interior, disconnected, contour, connected,
//                       beam nodes
//   16 the tables, in that order:
//        interior, contour   22 bytes: u32 node, u16 nudoconex, f64 dx, f64 dy
//        disconnected, connected   i32
//        beam                26 bytes: u32 node, char coaccion, u8 0,
//                            i32 nudoviga (> 0), f64 dx, f64 dy
// RETAL.TMP: one u16 (the solver's sub-structures before the slabs, the
// driver's), then each mesh's records closed by 0xFFFF.
// Work files of absolute mesh m (from 0): /usr/VELK/TEMPORAL/BARRAS.<m> and
// AGRUPACI.<m>, three digits.
//
// Departures:
// - numNuevos past 65,535 (it wrapped, and every position of the results
//   step's bar-node file with it) is refused naming the patch (exit 4).
// - A beam node's restraint may be 'G' (rotations fixed, deflection free),
//   which the node matching builds from TAKRA's letters; before, only 'N',
//   'Z' and 'A' passed.  Another letter is refused naming the node.
// - A table present with a count of 0, or absent with one above 0, is
//   refused (exit 4), not an assertion.
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcretal.h"

void lc_graba_nudosretal(FILE *fichero, uint16_t retal_x, uint16_t retal_y, uint32_t numNuevos,
                         const lc_nudosretal_t *nudosretal);
// The end marker of the mesh's records; frees the caller's patch table
// (mem_free, NULL accepted) and leaves it NULL.
void lc_fin_nudosretal(FILE *fichero, char **tabla);
// The current mesh's (s_numMallaAbsoluta) work files, opened "w+b" and
// "wb"; the caller closes them.
FILE *lc_abre_barras(void);
FILE *lc_abre_agrupaci(void);
