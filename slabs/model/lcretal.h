// lcretal.h - readers of the slab model's work files, which the results
// program reads too: the patch-node records of RETAL.TMP and the loose bars
// of SUELTAS.LOS.  Also the slab of a bar of the current mesh.
//
// Patch-node record, little-endian: u16 retal_x (0xFFFF: the mesh's records
// end here) | u16 retal_y | u16 numNuevos | u16 counts of interior,
// disconnected, contour, connected and beam nodes | the five tables
// (22-byte entries, i32, 22-byte entries, i32, 26-byte entries).
// SUELTAS.LOS: 24-byte loose bars, all meshes one after another, no header.
//
// Both files come from another run: every count and record range is checked
// against what the file holds before anything is allocated, and a damaged
// file is refused naming it and the patch or mesh (exit code 4).
#pragma once

#include <cstdint>
#include <cstdio>

#include "lcnudos.h"

#define LC_FIN_RETALES 0xFFFFu

// In memory the records are plain structures; their stored sizes are below.
#define LC_TAM_NUDO_RETAL 22
#define LC_TAM_NUDO_VIGA_RETAL 26
#define LC_TAM_BARRA_SUELTA 24

typedef struct lc_nudo_retal_t {   // interior and contour nodes, 22 bytes
    uint32_t nudo;
    uint16_t nudoconex;
    double dx, dy;
} lc_nudo_retal_t;

typedef struct lc_nudo_viga_retal_t {   // beam nodes, 26 bytes
    uint32_t nudo;
    char coaccion;
    uint8_t reservado;
    int32_t nudoviga;
    double dx, dy;
} lc_nudo_viga_retal_t;

typedef struct lc_barra_suelta_t {   // 24 bytes
    uint32_t nudo1, nudoReceptor1, nudo2, nudoReceptor2;
    double canto;
} lc_barra_suelta_t;

typedef struct lc_nudosretal_t {
    uint16_t nudosinter, nudosdesconex, nudoscont, nudosconex, nudosvig;
    lc_nudo_retal_t *nudosinteriores;
    int32_t *nudosdesconectados;
    lc_nudo_retal_t *nudoscontorno;
    int32_t *nudosconectados;
    lc_nudo_viga_retal_t *nudosvigas;
} lc_nudosretal_t;

// Reads one record at the stream's position: 0 at the end marker (nothing
// else read), 1 with a record whose tables the caller frees.
int lc_lee_nudosretal(FILE *fichero, uint16_t *retal_x, uint16_t *retal_y, uint16_t *numNuevos,
                      lc_nudosretal_t *nudosretal);
void lc_libera_nudosretal(lc_nudosretal_t *nudosretal);

// The loose bars of the current mesh: s_numMallaAbsoluta's records of
// s_fileSueltas, counted by s_numSueltasMalla (cumulative, per mesh).
extern FILE *s_fileSueltas;
extern uint16_t *s_numSueltasMalla;
extern uint16_t s_numMallaAbsoluta;
extern lc_barra_suelta_t *s_tablaBarrasSueltas;
void lc_lee_barras_sueltas(void);

// The slabs of the current mesh (s_numDeLosas entries).
extern const lc_losa_prulos_t *s_DatosLosa;
// Depth of the slab that holds both nodes; its kind, subgrade modulus and
// level step through the pointers that are given.
// The index of that slab in s_DatosLosa.
uint16_t lc_indice_losa_de_barra(uint32_t origen, uint32_t extremo);
double lc_datos_losa_de_barra(uint32_t origen, uint32_t extremo, char *tipo, double *modulo_balasto,
                              double *desnivel);

// The pre-processor's bars that reach a group's slab nodes, in blocks of
// LC_BARRAS_BLOQUE entries: entry i is entry i % 50 of block i / 50.
#define LC_BARRAS_BLOQUE 50
typedef struct lc_barra_externa_t {
    int32_t primero, segundo;   // end nodes (negative: provisional)
    int32_t parte;              // third node; 2147483647 for two nodes
    int64_t inicio, fin;        // the record's bytes in BARRLOSA.DAT (64-bit: the file may pass 2 GiB)
} lc_barra_externa_t;
// Entry indice of the table; one not below the count is an internal error
// (NULL).
lc_barra_externa_t *lc_barra_externa(uint32_t indice, uint32_t numBarrasExternas, lc_barra_externa_t **BarrasExternas);
// Appends an entry (zeroed, for the caller to fill) and answers it: a new
// block every LC_BARRAS_BLOQUE entries.  A table past 2^32 - 1 entries is
// refused (exit 4).
lc_barra_externa_t *lc_nueva_barra_externa(uint32_t *numBarrasExternas, lc_barra_externa_t ***BarrasExternas);
// Frees every block and the block array: count 0, table NULL.
void lc_libera_barras_externas(uint32_t *numBarrasExternas, lc_barra_externa_t ***BarrasExternas);
