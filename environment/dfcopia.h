// dfcopia.h - copying a job's files to another name, folder or drive.
//
// A job is a set of files that share a base name (its primary file and its
// secondary files); the job file dialog lists the files of the origin and
// the matching names at the destination, in the same order, and copies
// them here.  Two rules hold:
//   - the destination drive must hold the copy: every file is counted in
//     whole clusters, in 64 bits, against the drive's total and free
//     clusters, and the user is asked before a copy that may not fit;
//   - a copy never leaves half a job: the files are copied under temporary
//     names in their destination folders and put in place only when every
//     one of them is there; an old job of the destination name goes only
//     then (its files that the copy does not replace are deleted last).
//     A copy that stops midway leaves the old job whole, and at most the
//     temporary files beside it.
// A read-only file of the old job stops the copy before anything is
// written.  Paths are suite paths; the lists belong to the caller.
#pragma once

#include <cstdint>

#include "plat_base.h"

// The drive query of the space check (1 = A ...); tests put their own.
typedef BOOL (*dfich_espacio_t)(int unidad, uint32_t *clusters_totales, uint32_t *clusters_libres,
                                uint32_t *sectores_por_cluster, uint32_t *bytes_por_sector);
void dfich_PonEspacioDisco(dfich_espacio_t func);   // NULL: the real drive

// Whether the n files (those that exist) fit drive `unidad` (1 = A): 1 to go
// on (they fit, or the user said yes to "#1094#" or "#1095#"), 0 not.
int16_t dfich_CompruebaEspacio(int16_t n, const char *const ficheros[], int unidad);

// Copies every origin file that exists to its destination (missing folders
// made, the origin's modification time kept) after the space check on
// `unidad`; `viejos` are the files of the job the copy replaces (nviejos may
// be 0).  CIERTO when the copy was made; FALSO when the user stopped it at
// the space check or an old file could not be deleted (nothing changed).
BOOL dfich_CopiaFicheros(int16_t n, const char *const origenes[], const char *const destinos[], int unidad,
                         int16_t nviejos, const char *const viejos[]);

// Copies the job forgExt (full path with its extension) to fdstExt: its
// files of kinds 0 to 3 come from the program's callback (dfobra.h) with
// their destination names, the old job of that name is replaced only at the
// end, and when offsetTitulo is not negative the copy's primary file gets
// the title there (at most tamComent characters, then a zero byte, which
// takes the last character's place when the title filled them all).
// CIERTO when the copy was made.
BOOL dfich_CopiaObraRutas(const char *forgExt, const char *fdstExt, int unidad, const char *titulo,
                          int32_t offsetTitulo, int16_t tamComent);

// Writes a number with '.' after every three digits from the right.
void dfich_FormateaBytes(uint64_t bytes, char *texto, size_t tam);
