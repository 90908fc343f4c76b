// velkfile.h - copies, appends and comparisons of whole files, and
// crash-safe replacement.
//
// Files are copied in blocks of up to FICH_TAM_BLOQUE bytes with unbuffered
// streams, one read and one write a block.  The source of a copy between open
// streams is copied whole, from its start, to the target's current position;
// the streams stay open and belong to the caller.  Reads go through the
// tracked-file layer (a short read stops the program); a short write is the
// failure the BOOL answers report.
//
// A file that is replaced is never left half-written: the new contents go to
// a temporary file in the same folder (fich_abre_temporal), which is flushed
// to disk and then renamed over the old one (fich_cierra_sustituyendo), so at
// every moment the name holds either the old file or the new one, whole.
// The temporary names are unique to the process and never taken from an
// existing file.
#pragma once

#include <cstdio>
#include "plat_base.h"

#define FICH_TAM_BLOQUE 0xFF00   // largest block of a copy (65,280 bytes)

// --- whole files ---
// destino becomes an exact copy of origen, with origen's modification time;
// a failure ends the program (exit code 4).
void fich_copia(const char *origen, const char *destino);
// Appends the contents of file origen to the open stream; FALSO on a short write.
BOOL fich_anyade(const char *origen, FILE *fichero_destino);
void fich_anyade_avisa(const char *origen, FILE *fichero_destino);   // failure ends (code 4)

// --- comparing ---
#define FICH_TAM_COMPARA 32640   // largest block read by fich_compara
// Compares two files: 3 when the first does not exist (or cannot be read),
// 4 when the second does not, 2 when their lengths differ (neither is
// read), 0 when both are empty or hold the same bytes, 1 when their
// contents differ (or a read fails half-way).  Both are read unbuffered, in
// binary, in blocks of up to FICH_TAM_COMPARA bytes.
int fich_compara(const char *nombre1, const char *nombre2);

// --- open streams ---
// Copies the whole of hsource into htarget at its current position; FALSO on
// a short write.
BOOL fich_copia_contenido(FILE *hsource, FILE *htarget);
// Locks both whole files, waiting for other programs to let them go, copies
// and unlocks; a failed copy is an internal error.
void fich_copia_bloqueando(FILE *hsource, FILE *htarget);
void fich_copia_contenido_simple(FILE *hsource, FILE *htarget);   // failure: internal error

// --- crash-safe replacement ---
// Opens (tracked, with modo) a new temporary file in the folder of destino;
// *temporal receives its path, a new string freed with cad_libera.
FILE *fich_abre_temporal(const char *destino, const char *modo, char **temporal);
// Flushes the temporary stream to disk, closes it and renames it over
// destino; a failure removes the temporary file and ends the program (code 4).
void fich_cierra_sustituyendo(FILE *fichero, const char *temporal, const char *destino);
// Renames a temporary file that is already closed and on disk over destino,
// with the same failure handling.
void fich_sustituye(const char *temporal, const char *destino);
// destino replaced by a copy of origen through a temporary file of its
// folder; FALSO, destino unchanged and nothing said, when any step failed.
BOOL fich_copia_sustituyendo(const char *origen, const char *destino);

// --- for tests ---
// Called with both paths after the temporary file is on disk and closed, just
// before the rename (NULL: none); the copies of fich_copia_sustituyendo too.  Lets a test stop a process at that point.
typedef void (*fich_gancho_sustitucion_t)(const char *temporal, const char *destino);
void fich_pon_gancho_sustitucion(fich_gancho_sustitucion_t gancho);
