// losanud.h - node files and alignment sets of the slab model program.
//
// Two node files can be open at once: file 0 LS.nod (the calculation mesh)
// and file 1 LS.tmp (the load pass).  s_GoC is the current one (2 is never
// valid).  Layout, little-endian:
//     0  u16 number of static solver hypotheses
//     2  i32 0
//     6  node records of s_tamRegistroNudo bytes, record k at 6 + k x size
// Record positions are 64-bit: a node file of a large job passes 2 GiB.
//
// The alignment sets follow the same index: set 0 is the calculation mesh,
// set 1 the crossings of one load contour with the grid.  Horizontal
// alignment j lies at grid y = j + 1, vertical alignment i at grid x = i + 1.
#pragma once

#include <cstdint>
#include <cstdio>

#include "losals.h"
#include "plat_base.h"

#define LC_CABECERA_NUDOS 6
#define LC_SIN_CONJUNTO 2      // s_GoC when no node file is current
#define LC_MARCA_COORD 512     // CoordLoc of a pointer element: mark from here up
#define LC_ICF_CONT 2
#define LC_COP_PTR 0

extern FILE *s_pfNodos[2];
extern uint16_t s_GoC;
// Per set: node numbering table (set 0: slabs + 2 entries, set 1: 2), or NULL.
extern uint32_t *s_numNudosCont[2];
extern uint16_t s_numHipotesisFrontEstaticas;

extern lc_alineacion_t *s_pAlinHorz[2];
extern lc_alineacion_t *s_pAlinVert[2];
extern uint16_t s_numAlinsHorz[2];
extern uint16_t s_numAlinsVert[2];

// Makes indFich (0 or 1) current and opens LS.nod or LS.tmp in directorio,
// "w+b" when crear and "r+b" otherwise; a failed open stops the program.
// Entries 0 and 1 of the set's node table, when it exists, are set to 0.
void lc_abre_fichero_nudos(const char *directorio, uint16_t indFich, BOOL crear);
// The same on a file named in full (a temporary name of the run's outputs).
void lc_abre_fichero_nudos_en(const char *ruta, uint16_t indFich, BOOL crear);
void lc_cierra_fichero_nudos(uint16_t indFich);
// Writes the header (hypotheses, 0) and closes the file.
void lc_termina_fichero_nudos(uint16_t indFich);

// ' ', 'I', 'C', 'F' for the element kinds 0..3; another is an internal
// error and gives 0.
char lc_caracter_icf(int codigo);
// Whether element i carries the mark (a pointer element with CoordLoc > 511).
BOOL lc_elem_alin_marcado(const lc_alineacion_t *alineacion, uint16_t i);
BOOL lc_elem_alin_marcado_hv(char HoV, uint16_t alin, uint16_t i);
// The projection of the vector (a, b) on the 'H' or 'V' direction of the
// mesh in whole centimetres (a, b in metres, rounded to 1e-6 m first); an
// exact half goes down when the centimetres are below limite, else up.
// A projection past the 32-bit range saturates at INT32_MAX or INT32_MIN.
int32_t lc_abscisa_alin_cm(char HoV, double a, double b, const lc_geometria_t *malla, double limite);
// Frees both directions of a set and sets its counts to 0.
void lc_libera_alineaciones_conjunto(uint16_t conjunto);

// ---- the current mesh of the node queries
// The program that walks the meshes names the one in hand: its absolute
// number, its slab count, its node table (numDeLosas + 2 entries: limit
// nodes below entry 1, slab i from entry i + 1 up to entry i + 2) and its
// slabs' flags ('S' calculated, 'N' not; numDeLosas of them).  The table
// and flags stay the caller's; NULL forgets the mesh.
void lc_pon_malla_nudos(uint16_t mallaabs, uint16_t numDeLosas, const uint32_t *tabla, const char *seCalculaMalla);
// CIERTO when the node lies in a calculated slab of mesh mallaabs, the
// current one; FALSO for limit nodes, nodes of slabs not calculated, nodes
// past the mesh and another mesh.
BOOL lc_es_nudo_de_calculo(int32_t nudo, uint16_t mallaabs);
// The slab (from 0) of the current mesh that owns the node; a limit node or
// one past the mesh is an internal error (answer LC_SIN_LOSA_NUDO).
#define LC_SIN_LOSA_NUDO 0xFFFFu
uint16_t lc_losa_de_nudo(int32_t nudo);
