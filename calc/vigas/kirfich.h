// kirfich.h - the bar files the beam results read: the four envelope files
// and the per-combination section forces esfbar.dat / esfbar.ind (kir_).
//
// Envelope files (layout in fpe.h): written whole, every bar overwritten
// (never widened: an envelope of an earlier calculation must not survive),
// through fpe_lee_o_graba with sobrescribir set; a bar that runs against
// its alignment is mirrored with fpe_invierte first.  barra.pes,
// entrebar.pes and atrancim.pes always go together (the floor program
// takes one for the other two); barrainc.pes only when given a path.
//
// esfbar (ours), little-endian:
//
//   esfbar.ind   offset 0  "KE"               2 chars
//                       2  u16 version        KIR_ESFBAR_VERSION (2)
//                       4  u32 bars
//                       8  per bar, 16 bytes: i32 bar number, u16 kind,
//                          u16 entries, u64 offset of its block in esfbar.dat
//   esfbar.dat   offset 0  "KD"  u16 version
//                       4  blocks: per entry e, section i (15), value c
//                          (shear, moment, torsion) the double at
//                          block + ((e*15 + i)*3 + c)*8
//
// Version 1 had 32-bit offsets and stopped at 2 GB, which a building of
// 20 storeys on a 22 x 22 grid passes (about 2.8 GB for 84,000 beam bars
// of 92 combinations): its bars beyond were left out and the beams' step
// failed.  Version 2's offsets are 64-bit and read through 64-bit seeks;
// the file is the beams' step's own, written and read in the same run, so
// a version 1 file left by an earlier run is only refused (never read).
//
// esfbar.dat is written a bar at a time under the name esfbar.da$ and the
// index kept in memory (16 bytes a bar), so that the beams' step holds
// only a block of bars' combinations at once (84,000 bars' came to about
// 4.8 GB); at the end the index is written and esfbar.da$ renamed over
// esfbar.dat, or dropped when the step gives up, the old files left whole.
//
// A bar is found by its number and kind.  The reader checks the signatures,
// the version, the count against the index's size and each block against
// the data file's size before it reads, and names the file it refuses.
//
// Records: paths are the caller's; kir_lee_esfbar hands back a new block
// (mem_free).
//
// Departure, a fault mended: the bar files are said to be widened in place
// by every later write; here each file is made anew and every bar written
// with sobrescribir, since a widened file would keep the extremes of forces
// an earlier calculation had and this one no longer has.
#pragma once

#include <cstdint>

#include "kirenv.h"
#include "plat_base.h"

#define KIR_ESFBAR_VERSION 2

// Writes the envelope files of the bars.  rutas[tipo]: the path a kind is
// written under (NULL: not written; FPE_BARRAS, FPE_ENTRE_BARRAS and
// FPE_TRANS_CIMENTACION must be given together).  A bar of a kind without
// a path is an internal error and is not written.
void kir_graba_envolventes(const char *const rutas[4], const kir_barra_t *barras, const kir_envolvente_t *envs,
                           int num);

// Writes esfbar.dat and esfbar.ind for the bars, in their order, as many
// as end within `limite` bytes of esfbar.dat (no limit but the offsets'
// by default); the bars beyond are reported once and left out, so that
// the support pieces they bound go without forces (kiralv.h) and the file
// never holds an offset its reader cannot reach.  The bars written.
int kir_graba_esfbar(const char *ruta_dat, const char *ruta_ind, const kir_barra_t *barras,
                     const kir_envolvente_t *envs, int num, int64_t limite = INT64_MAX);
// The same a bar at a time, so that a bar's combinations can be let go
// once written: kir_anyade_esfbar for each bar in order, then
// kir_termina_esfbar, which writes the index and puts both files in place
// (guarda FALSO: drops what was written, the old files left as they were)
// and gives the bars written.
typedef struct kir_esfbar_escritura_t kir_esfbar_escritura_t;
kir_esfbar_escritura_t *kir_empieza_esfbar(const char *ruta_dat, const char *ruta_ind, int64_t limite = INT64_MAX);
void kir_anyade_esfbar(kir_esfbar_escritura_t *w, const kir_barra_t *barra, const kir_envolvente_t *env);
int kir_termina_esfbar(kir_esfbar_escritura_t *w, BOOL guarda);
// The section forces of bar `numero` of `tipo`: *valores a new block of
// *numEntradas x 15 x 3 doubles.  FALSO (outputs untouched) when a file is
// missing or refused, or the bar is not in it.
BOOL kir_lee_esfbar(const char *ruta_dat, const char *ruta_ind, int32_t numero, int tipo, uint16_t *numEntradas,
                    double **valores);
// The same for many bars: the index read once (kir_abre_esfbar: NULL when
// a file is missing, or after the report when one is refused), each bar
// then found at once (kir_lee_esfbar_de, FALSO for a NULL handle).
typedef struct kir_esfbar_t kir_esfbar_t;
kir_esfbar_t *kir_abre_esfbar(const char *ruta_dat, const char *ruta_ind);
BOOL kir_lee_esfbar_de(kir_esfbar_t *f, int32_t numero, int tipo, uint16_t *numEntradas, double **valores);
void kir_cierra_esfbar(kir_esfbar_t *f);
