// lcnudos.h - the mesh working model: node records, their access by number
// and the walks along the alignments of the calculation mesh.
//
// Node record (s_tamRegistroNudo = 58 + 8 x hypotheses bytes, little-endian):
//     0 8 x          grid x (plan x once converted)
//     8 8 y          grid y
//    16 1 tipoCorte  'V' contour vertex, 'L' on a side, 'I' interior
//    17 1 ExtHuecoPilar  'E' edge, 'H' hole, 'P' column, ' ' interior
//    18 2 numContorno    u16, 0 for an interior node
//    20 2 numLado        u16, side counted by its first point; 0 interior
//    22 2 numeroGrado    u16, degree-of-freedom group in its patch; 0 new
//    24 4 nudoGeneral    i32, > 0 solver node, < 0 provisional, 0 slab node
//    28 4 nudoGrabar     i32
//    32 1 coaccion       'N', 'Z', 'G', 'A'
//    33 1 0
//    34 8 CoefEmp        fixity 0..1 (1 interior)
//    42 8 dx, 50 8 dy    offset from the building node
//    58 8 x hyp carga    load gathered per static hypothesis
// Node n of the current set is record s_primerNudoCont[s_GoC] + n of its
// node file; every position is formed and sought in 64 bits.
//
// Numbering of set 0: s_numNudosCont[0][1] limit nodes first, then slab k
// (from 1) owns [s_numNudosCont[0][k], s_numNudosCont[0][k + 1]).
#pragma once

#include <cstdint>

#include "losacont.h"
#include "losanud.h"

#define LC_MAX_HIPOTESIS_NUDO 40
#define LC_TAM_NUDO_FIJO 58
#define LC_NINGUN_ELEMENTO 0xFFFFu   // lc_ultimo / lc_anterior: none

typedef struct lc_nudo_t {
    double x, y;
    char tipoCorte, ExtHuecoPilar;
    uint16_t numContorno, numLado, numeroGrado;
    int32_t nudoGeneral, nudoGrabar;
    char coaccion;
    double CoefEmp, dx, dy;
    double carga[LC_MAX_HIPOTESIS_NUDO];
} lc_nudo_t;

extern uint16_t s_numLosa;        // current slab, from 1; 0 while the limits are read
extern uint16_t s_numDeLosas;     // slabs of the current mesh
extern uint32_t s_primerNudoCont[2];
extern malla_losas_t s_malla;     // the current mesh

// 58 + 8 x s_numHipotesisFrontEstaticas.
uint32_t lc_tam_registro_nudo(void);
void lc_nudo_a_bytes(const lc_nudo_t *nudo, uint16_t numHip, uint8_t *bytes);
void lc_bytes_a_nudo(const uint8_t *bytes, uint16_t numHip, lc_nudo_t *nudo);

// A zeroed record of the current hypothesis count; freed by its pair.
lc_nudo_t *lc_crea_buffer_nudo(void);
void lc_libera_buffer_nudo(lc_nudo_t *buffer);

void lc_lee_nudo(uint32_t n, lc_nudo_t *registro);
void lc_graba_nudo(uint32_t n, const lc_nudo_t *registro);
// The node cache of the patch loop: on, blocks of neighbouring records
// are held in memory and changed there; off, or forgotten, every changed
// block is back in the file and nothing is held.  A module using the node
// file directly forgets the cache first.
void lc_cache_nudos(BOOL activa);
void lc_olvida_cache_nudos(void);
// Drops the cache unwritten: for a patch loop stopped on the way.
void lc_descarta_cache_nudos(void);
// Appends the record as the next node of the current slab (set 0) or of
// set 1, and answers its number.
uint32_t lc_graba_nudo_nuevo(const lc_nudo_t *registro);
// Empties set 1 before the next load.
void lc_reinicia_conjunto_carga(void);

// Walks of a set-0 alignment within the current slab.
uint16_t lc_primero(const lc_alineacion_t *pAlin);
uint16_t lc_ultimo(const lc_alineacion_t *pAlin);
uint16_t lc_siguiente(uint16_t i1, const lc_alineacion_t *pAlin);
uint16_t lc_anterior(uint16_t i1, const lc_alineacion_t *pAlin);
// The same within slabs 1..numLosas together (limit nodes never belong).
uint16_t lc_primero_en_losas(const lc_alineacion_t *pAlin, uint16_t numLosas);
uint16_t lc_siguiente_en_losas(uint16_t i1, const lc_alineacion_t *pAlin, uint16_t numLosas);
uint16_t lc_ultimo_en_losas(const lc_alineacion_t *pAlin, uint16_t numLosas);

// Plan to grid (6 decimals) with s_malla.
void lc_global_a_malla_actual(double *x, double *y);
// Grid to plan (8 decimals before the base point is added) with s_malla.
void lc_malla_a_global_actual(double *x, double *y);
// Converts every node of the current set from grid to plan coordinates.
void lc_nudos_a_planta(void);
