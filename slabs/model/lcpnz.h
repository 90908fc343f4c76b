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
// The punching step reads the file back through lc_lee_pnz_*: one record at
// a time from a position the caller keeps, every count checked against what
// the file still holds before anything is allocated (a contour takes at
// least its 2-byte count, a point 17 bytes), the bounds first <= last, the
// depth and every coordinate finite, and a damaged record reported once
// naming the file, the slab and the byte position, the read answering FALSO.  Side kinds read back as 'E', 'H' or
// 'P' (any other byte counts as a support side).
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
#include "losals.h"

void lc_graba_pnz_cabecera(FILE *f, const lc_prulos_t *p, uint16_t norma);
// Mesh k of group g, built (lc_construye_malla gave losas): primerRegistro
// is its first record in the per-node result files, primerNudo its first
// node in LS.nod, limites its limit node count.  *numLosaCalculo counts the
// calculated slabs written so far.
void lc_graba_pnz_malla(FILE *f, const lc_prulos_t *p, uint16_t g, uint16_t k, uint32_t primerRegistro,
                        uint32_t primerNudo, uint32_t limites, const std::vector<lc_losa_malla_t> &losas,
                        uint16_t *numLosaCalculo);
void lc_graba_pnz_fin(FILE *f);

/* ------------------------------------------------------------ reading */
typedef struct lc_pnz_cabecera_t {
    uint16_t numHipotesisFrontEstaticas, numModos;   // kept for the slab library
    uint16_t norma;                                  // design code 1..7
    uint16_t numLosas;                               // calculated slabs of the file
} lc_pnz_cabecera_t;

typedef struct lc_pnz_punto_t {
    double x, y;   // plan, m
    char tipo;     // 'E' outer edge, 'H' hole side, 'P' support side
} lc_pnz_punto_t;

typedef struct lc_pnz_losa_t {
    uint16_t numLosa;              // among the file's calculated slabs, from 0
    double canto;                  // m
    char tipo;                     // 'R', 'A', 'L'
    uint16_t reticular;            // a drop panel's waffle slab, 0xFFFF none
    uint8_t malla[LC_MALLA_BYTES]; // the mesh record as stored
    uint32_t primerRegistro;       // first record of the mesh's nodes in LS.env / LS.cua
    uint32_t primerNudoMalla;      // the mesh's first node in LS.nod
    std::vector<std::vector<lc_pnz_punto_t>> contornos;
    // Only when there are contours:
    uint32_t primerNudo, finNudos; // the slab's nodes, end excluded
    int16_t colMin, filaMin, colMax, filaMax;
} lc_pnz_losa_t;

// The header from position 0; *pos then stands after it.
BOOL lc_lee_pnz_cabecera(const lc_fichero_ls_t *f, uint32_t *pos, lc_pnz_cabecera_t *cabecera);
// The next record byte: 'M', 'L' or 'F'; 0 (reported) for any other byte or
// the file's end.
char lc_lee_pnz_registro(const lc_fichero_ls_t *f, uint32_t *pos);
// After 'M': the mesh's group.
BOOL lc_lee_pnz_malla(const lc_fichero_ls_t *f, uint32_t *pos, uint16_t *grupo);
// After 'L': one slab, whole.  FALSO leaves *pos where the damage starts.
BOOL lc_lee_pnz_losa(const lc_fichero_ls_t *f, uint32_t *pos, lc_pnz_losa_t *losa);
// fcd, the limit shear stresses of the first and of the later surfaces, kept
// in the mesh record (bytes 90, 106, 114).
double lc_pnz_fcd(const lc_pnz_losa_t *losa);
double lc_pnz_tension_primera(const lc_pnz_losa_t *losa);
double lc_pnz_tension_restantes(const lc_pnz_losa_t *losa);
