// oplfich.h - the directories and extensions of listings written to files.
//
// A listing that goes to a file is named from the output directory and the
// extension of its kind and a base name typed in the listing dialog.  The
// directory and extension of the eight kinds are kept in "UNILST.DEF" of the
// program's current folder; this module reads and writes that file and
// builds a listing file's name.
//
// "UNILST.DEF", text, 16 lines ending CR LF (LF read too), kinds 0 to 7 in
// order: the directory line, then the extension line.  Default extensions
// LJA LVT LAF LIV LAL LCG MSV LPP; default directory the current one ("."
// when it is longer than 34 characters).  A directory that does not exist,
// or ".", reads back as the default.
//
// Records: opl_ficheros_listados_t is the caller's, filled anew each use.
//
// Departures from the design this module follows:
//   - a line of up to 259 characters was copied into the 35-byte
//     directory and the name filter copied up to 8 characters into the
//     4-byte extension; here both are cut to 34 and 3 characters;
//   - two characters were dropped from every line whatever they were (a
//     line ending in LF only, or none, lost real characters, and a one-
//     character line gave a negative length); here only the actual line
//     end is dropped;
//   - the name filter set the high bit of characters not allowed in file
//     names and kept them in the extension; here such an extension is
//     refused and the kind keeps its default (in the settings dialog, the
//     value it had);
//   - the file was rewritten in place; here it is written to a temporary
//     file of the same folder and renamed over the old one.
#pragma once

#include <cstddef>
#include "plat_base.h"

#define OPL_FICHERO "UNILST.DEF"
#define OPL_NUM_TIPOS 8
#define OPL_MAX_DIRECTORIO 34
#define OPL_MAX_EXTENSION 3
#define OPL_DIALOGO_FICHEROS 254

typedef struct {
    char directorio[OPL_NUM_TIPOS][OPL_MAX_DIRECTORIO + 1];
    char extension[OPL_NUM_TIPOS][OPL_MAX_EXTENSION + 1];
} opl_ficheros_listados_t;

// The defaults, then the file's values where it holds valid ones.
void opl_lee_ficheros_listados(opl_ficheros_listados_t *registro);
// Writes the file; FALSO (reported) when it could not be written.
BOOL opl_graba_ficheros_listados(const opl_ficheros_listados_t *registro);
// CIERTO when every character of ext may stand in a file name.
BOOL opl_extension_valida(const char *ext);
// "directory\name.ext" of kind `tipo` into destino (tamanyo bytes); FALSO
// when it does not fit.
// The settings dialog (254) over the record the caller has just read: the
// directory and extension of kinds 0 to 4, 6 and 7 (kind 5 keeps what it
// holds); accepted, the items are copied back, the file written and 1
// answered; 0 when cancelled.  A directory that does not exist is cut back
// to one that does (the current one when nothing is left); an extension
// that may not stand in a file name keeps the kind's value.
int16_t opl_dialogo_ficheros_listados(opl_ficheros_listados_t *registro);
BOOL opl_nombre_fichero_listado(const opl_ficheros_listados_t *registro, int tipo, const char *nombre,
                                char *destino, size_t tamanyo);
