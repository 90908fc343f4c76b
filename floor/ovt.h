// ovt.h - the exchange of a floor's beam alignments and its panels' joists
// through two work files, so that the two are not both held in memory
// while the floor program works on one of them.
//
// Exchange states of the floor (one floor at a time, the one last swapped):
//   0  nothing swapped since the floor was read: both are in memory
//   3  the joists are in their work file, the alignments in memory
//   4  the alignments are in their work file, the joists in memory
// ovt_intercambia_alivigas_viguetas moves from 0 or 3 to 4 (alignments out,
// joists read back) and from 4 to 3 (joists out, alignments read back, or an
// empty alignment array when the floor must regenerate its alignments).
//
// Rules that hold:
//   - nothing leaves memory before its work file is completely written and
//     closed; a file that cannot be written is reported and the state stays;
//   - a work file is created exclusively under a name of its own in the
//     job's temporary folder (fich0_ruta_temporal), so two runs sharing the
//     folder never write into each other's file; it is removed once read;
//   - a work file read back is checked (signature, lengths, checksum, every
//     record against its length) before anything is taken from it: a
//     damaged alignments file gives an empty array and the floor's
//     regenerate mark, a damaged joists file puts the panels that lost their
//     joists on the floor's list of panels to rebuild; both are reported;
//   - whatever is swapped out comes back on first use: the floor's accessor
//     of its alignments and the panels' joist accessor read their half back,
//     and the floor writer and the floor copy bring both back first, so no
//     reader ever takes a swapped-out half for an empty one;
//   - freeing the floor drops its work files.
//
// Work files (little-endian, 32-bit fields):
//   offset size
//     0     4   signature "OVTA" (alignments) or "OVTV" (joists)
//     4     4   uint32 version, 1
//     8     4   uint32 record count n
//    12     4   uint32 payload bytes L (the bytes after this header)
//    16     4   uint32 FNV-1a checksum of the payload
//    20     L   payload
//   Alignment record: int16 valor_16, uint8 1 when the alignment held its
//     beams (floor-entry mode) else 0, uint32 length m, then m bytes of the
//     alignment's record of the floor-group file (current format).
//   Joist record: uint16 panel identifier, uint32 joist count k, then k x 44
//     bytes: double org.x, org.y, ext.x, ext.y; int16 longOrg, longExt;
//     uint16 valor[0..2]; uint8 vt_id; uint8 marca.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;

#define OVT_NADA_FUERA 0
#define OVT_VIGUETAS_FUERA 3
#define OVT_ALIVIGAS_FUERA 4

/* ---------------------------------------------------------------- the exchange */

// The floor's exchange state (0 for any floor but the one swapped).
int16_t ovt_estado(const struct planta_uni_t *planta);
// Alignments out (from 0 or 3) or back in (from 4); FALSO when nothing
// changed (a work file could not be written, reported).
BOOL ovt_intercambia_alivigas_viguetas(struct planta_uni_t *planta);
// The number of alignments of the floor, counted also while they are out.
uint32_t ovt_num_alivigas(const struct planta_uni_t *planta);

/* ---------------------------------------------------------------- bringing back */

// The alignments back in memory when they are out; the joists stay.
void ovt_trae_alivigas(struct planta_uni_t *planta);
// The joists back when they are out (the panel accessor's call).
void ovt_trae_viguetas(void);
BOOL ovt_viguetas_fuera(void);
// Both back in memory: state 0 (floor writer, floor copy).
void ovt_recupera(struct planta_uni_t *planta);
// The floor is being freed or has new alignments: its work files go.
void ovt_olvida(const struct planta_uni_t *planta);
void ovt_olvida_alivigas(const struct planta_uni_t *planta);

/* ---------------------------------------------------------------- files */

// Path of the work file now holding alignments (CIERTO) or joists; NULL
// when none.
const char *ovt_fichero(BOOL alivigas);
// End of the program: removes any work file still on disk.
void ovt_borra_ficheros(void);
