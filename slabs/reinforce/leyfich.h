// leyfich.h - writing the law file LS.ley and the mesh work files of the
// slab reinforcement run.
//
//   LS.ley   M u32 pos of each mesh block (0x7FFFFFFF: none), then the
//            blocks in the order the meshes are reinforced:
//     block  50 mesh header | numdelosas x 46 slab records | (nH + nV) u32
//            law pos (0x7FFFFFFF: no law; H first) | the laws
//     header 0 u16 nH, 2 u16 nV, 4 X axis (2 doubles), 20 Y axis (2
//            doubles), 36 u16 concrete, 38 u16 steel +, 40 u16 steel -,
//            42 u16 the LS.ali general value, 44 u8 kind, 45 0, 46 u16
//            slabs, 48 u16 calculated slabs
//     slab   0 canto, 8 desnivel, 16 capa_compresion (doubles), 24 u8
//            es_de_la_malla, 25 u8 tipo, 26 modulo_balasto, 34 u16
//            Reti_de_Abaco, 36 u16 losa_rectangular, 38 luz_menor
//     law    u16 pieces | per piece: 2 doubles origin, u16 cantoOrg, u16
//            cantoExt, i16 alin, u16 points | points x 66 (losaley.h)
//   MA<nnn>.AG   u16 slabs | (2 slabs + 1) u32 pos: each slab's 'H'
//            record, its 'V' record, then where they end | records:
//            f64 largest bottom, f64 largest top, u16 n, n u16 alignments
//            (vertical ones numbered after the horizontal)
//
// The "none" position is the 32-bit 0x7FFFFFFF (LC_SIN_POSICION), never the
// platform's LONG_MAX.  All writes go to files the caller opened ("w+b" or
// "r+b"), field by field, little-endian; a failed write answers FALSO.
//
// Departure: a re-reinforcement rewrote every law over its stored copy,
// asserting only that it had the same place, so a law of another size
// (options changed since) overwrote the next one; here ley_graba answers
// LF_OTRO_TAMANYO without writing, and the caller writes the whole mesh
// block anew at the end of the file (malla_graba_cabecera with a new
// position), which readers find through the index as before.
#pragma once

#include <cstdint>
#include <cstdio>

#include "armlosas.h"
#include "losaley.h"

#define LF_BIEN 0
#define LF_OTRO_TAMANYO 1   // re-reinforcement: the stored copy is not this law's size
#define LF_ERROR 2

// Bytes a law takes in LS.ley (0 for an empty law).
uint32_t ley_tamanyo(const lc_ley_t *ley);
// Writes alignment numalin's law: at the end (rearmar 0, the table gets its
// position) or over its stored copy (rearmar 1, whose size tamanyoAntes
// must match).  An empty law writes nothing.
int ley_graba(uint16_t numalin, const lc_ley_t *ley, FILE *fley, uint32_t *posLeyEnFichero, int rearmar,
              uint32_t tamanyoAntes);
// The mesh header and slab records at the file's current position.
BOOL malla_graba_cabecera(const lc_datos_malla_t *datos_malla, const vs_datos_losa_t *DatosLosa, FILE *fley);
// The index of mesh blocks (at byte 0) and a block's law table.
BOOL ley_graba_indice(FILE *fley, const uint32_t *posMallaEnFichero, uint16_t numMallas);
BOOL ley_graba_tabla_leyes(FILE *fley, uint32_t posTabla, const uint32_t *posLeyEnFichero, uint32_t numAlins);

/* ------------------------------------------------------------ per-slab maxima and alignments (MA<nnn>.AG) */
typedef struct alins_de_losa_t {
    double maxPos, maxNeg;   // largest bottom and top quantity over the slab's points
    uint16_t numalins;
    uint16_t *alins;         // NULL exactly when numalins is 0
} alins_de_losa_t;

void alins_de_losa_inicia(uint16_t numdelosas, alins_de_losa_t *alins);
// Merges a law: every point but a mesh limit ('L') of a slab below
// numdelosas raises its slab's maxima and lists alin once.
void alins_de_losa_anyade(uint16_t alin, const lc_ley_t *ley, uint16_t numdelosas, alins_de_losa_t *alins);
// 'H' first on an empty file, then 'V'; FALSO on a failed write or a file
// out of order.
BOOL alins_de_losa_graba(char HoV, uint16_t numdelosas, const alins_de_losa_t *alins, FILE *fag);
void alins_de_losa_libera(uint16_t numdelosas, alins_de_losa_t *alins);
