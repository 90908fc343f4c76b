// lcpnz.h - LS.pnz, the contours of every calculated slab for the punching
// step, written forward in mesh order.  Little-endian, no padding:
//
//   head      u16 static hypotheses | u16 modes | u16 design code |
//             u16 calculated slabs of the file
//   per mesh  'M' | u16 its group (from 0)
//     per calculated slab, in slab order:
//             'L' | u16 its number among the file's calculated slabs (0, 1,
//             2 ... across meshes) | 'L' | f64 depth | kind 'R', 'A', 'L' |
//             u16 a drop panel's waffle slab (index in the mesh from 0;
//             0xFFFF otherwise) | the 200-byte mesh record | u32 the mesh's
//             first record in the per-node result files less its limit
//             nodes (mod 2^32) | u32 the mesh's first node in LS.nod |
//             u16 contours C | C x (u16 points P | P x (f64 x, f64 y in
//             plan, kind of the side 'E', 'H', 'P'))
//             and when C > 0: u32 the slab's first node | u32 the first
//             after it | i16 lowest column, lowest row, highest column,
//             highest row
//   end       'F'
//
// Departure: the four bounds were unsigned 16-bit, so a slab starting on
// the grid's line 0 (lowest column -1) was written 65535, while the
// punching step reads them signed: they are written signed, each checked
// to fit (an internal error otherwise).
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "lcmalla.h"
#include "losacont.h"

void lc_graba_pnz_cabecera(FILE *f, const lc_prulos_t *p, uint16_t norma);
// Mesh k of group g, built (lc_construye_malla gave losas): primerRegistro
// is its first record in the per-node result files, primerNudo its first
// node in LS.nod, limites its limit node count.  *numLosaCalculo counts the
// calculated slabs written so far.
void lc_graba_pnz_malla(FILE *f, const lc_prulos_t *p, uint16_t g, uint16_t k, uint32_t primerRegistro,
                        uint32_t primerNudo, uint32_t limites, const std::vector<lc_losa_malla_t> &losas,
                        uint16_t *numLosaCalculo);
void lc_graba_pnz_fin(FILE *f);
