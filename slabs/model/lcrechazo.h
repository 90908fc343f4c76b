// lcrechazo.h - how the slab model program refuses its hand-over: one
// ending for every failed check of the files it reads, with the exit code
// and a reason that names the place.
//
// The readers of DORVALE's inputs (velkgen, losacont) note where they are
// as they read (the stream, the group, mesh and slab being read, the
// position of the item started last) and end every failed check through
// lc_rechaza: the reason is formatted, the place appended ("PRULOS.TMP,
// línea L, grupo G, malla M, losa S", each part only where it is known;
// groups, meshes and slabs counted from 1), and the registered ending
// called.  The program registers the step frame's ending (exit code and
// .ERR reason); with none registered the reason is logged and the program
// ends through error_salir with the code.  An ending never returns.
//
// Exit codes: LC_RECHAZO_DATOS 1, slab data the user can act on;
// LC_RECHAZO_FICHERO 4, a hand-over that contradicts itself or the solver
// files, or a cancel (no reason: an empty text).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define LC_RECHAZO_DATOS 1
#define LC_RECHAZO_FICHERO 4

typedef void (*lc_fin_rechazo_t)(int codigo, const char *texto);   // never returns

// ---- the ending
void lc_pon_fin_rechazo(lc_fin_rechazo_t fin);   // NULL: log and error_salir
[[noreturn]] void lc_rechaza(int codigo, const char *formato, ...) __attribute__((format(printf, 2, 3)));
// The same with text n of the slab catalog as the format (its arguments
// after n).
[[noreturn]] void lc_rechaza_texto(int codigo, uint16_t n, ...);
// Text n of the slab catalog (/usr/VELK/BRALDEN/LOSAS).
const char *lc_texto_losas(uint16_t n);
// While watched, a stop of the file layer during the reading (a value the
// text readers refuse as malformed or out of range, a failed read) ends
// through lc_rechaza with code 4 and the place, as every other refusal,
// rather than leaving the program with no reason.
void lc_vigila_lecturas(BOOL vigila);
// A cancel: the ending with code 4 and no reason.
[[noreturn]] void lc_rechaza_cancelado(void);

// ---- the place
// The stream read now and its name in reasons (NULL: none).
void lc_pon_fichero_rechazo(FILE *fichero, const char *nombre);
// The stream's position where the item read now starts.
void lc_marca_item(void);
// Group, mesh (in its group) and slab (in its mesh), from 0; -1: none.
void lc_pon_lugar(int32_t grupo, int32_t malla, int32_t losa);
// The line (from 1) of the item marked last; 0 without a stream.
uint32_t lc_linea_rechazo(void);
