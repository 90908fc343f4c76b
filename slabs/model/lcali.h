// lcali.h - the job slab files LS.ali and LS.idx: one mesh record a mesh as
// it is finished, and at the end the job slab header; LS.idx holds their
// positions.  Little-endian:
//
//   LS.idx   0       u32 position of the job slab header in LS.ali
//            4 + 4m  u32 position of the record of absolute mesh m
//   LS.ali   mesh record: i16 mesh | 200-byte mesh record | u16 horizontal
//            alignments | u16 vertical ones | per alignment (horizontal,
//            then vertical, in index order): u16 numElems | numElems x (u32
//            node, u8 kind, u8 grid flag, u16 position) | u16 numCoords |
//            numCoords doubles | i16 mesh again
//            job slab header (G groups, M meshes, L slabs, R real static
//            hypotheses): u16 static solver hypotheses, modes, R,
//            directions, hypotheses a direction | u16 the job's combination
//            group | u16 design code | u16 seismic flag | R u16 indiceH | R
//            f64 coefH | 5 u16 numTipos | u16 node record size | u16 G |
//            (G+1) u16 storeys | (G+1) u16 meshes | (M+1) u32 first record
//            (node x storey) | (M+1) u32 first record (node) | (M+1) u16
//            slabs | (M+L+1) u32 nodes | L bytes 'S'/'N' | G u32 nodes a
//            storey | M u32 nodes added | u32 general nodes | (M+1) u16 loose
//            bars | L x (u16 rectangular, f64 smaller span)
//
// The caller writes both under temporary names and renames them together
// at the end of a run that ends well, so a stopped run leaves neither.
//
// Reading (lc_lee_alineaciones_malla, lc_lee_malla) makes the same checks as
// the slab library's readers: the mesh number at both ends of the record,
// every count against the bytes left in LS.ali before anything is
// allocated, every pointer element's coordinate within its alignment.  A
// damaged record is reported once, naming the file, the position and the
// mesh, and answers FALSO with s_malla and set 0 as they were.
//
// Departures: a record that did not begin and end with the mesh asked for
// was an assertion; here it is a refusal (FALSO, reported), as is every
// other damage.  Positions are u32 and the mesh number i16, and both wrapped:
// an LS.ali past 4 GiB and a mesh number past 32,767 are refused (exit
// code 1) by name.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "losacont.h"
#include "losals.h"

#define LC_MAX_MALLAS_LS 32767

// The tables the run fills for the job slab header.
typedef struct lc_tablas_losas_t {
    std::vector<uint32_t> primerRegistroPlantasMalla;   // M + 1
    std::vector<uint32_t> primerRegistroMalla;          // M + 1
    std::vector<uint32_t> numNudosContMalla;            // M + L + 1
    std::vector<uint32_t> nudosAnyadidosMalla;          // M
    uint32_t numNudosGenerales;
    std::vector<uint16_t> numSueltasMalla;              // M + 1
} lc_tablas_losas_t;

// Appends mesh mallaabs's record (set 0) and its slot in LS.idx.
void lc_graba_malla_ls(uint16_t mallaabs, FILE *ali, FILE *idx);
void lc_graba_alineaciones_malla(FILE *ali, uint16_t mallaabs);
// Appends the job slab header and its position at the head of LS.idx.
void lc_graba_cabecera_losas(FILE *ali, FILE *idx, const lc_prulos_t *p, uint16_t norma,
                             const lc_tablas_losas_t *tablas);

// Mesh mallaabs through LS.idx (its u32 at 4 + 4 x mallaabs): seeks LS.ali
// there and reads the record with lc_lee_malla.
BOOL lc_lee_alineaciones_malla(uint16_t mallaabs, const lc_fichero_ls_t *ali, const lc_fichero_ls_t *idx);
// The record of mesh mallaabs at LS.ali's current position into s_malla and
// set 0 (the earlier set 0 freed); the stream is left after the record.
BOOL lc_lee_malla(const lc_fichero_ls_t *ali, uint16_t mallaabs);
// Frees set 0.
void lc_libera_alineaciones(void);
