// biblio.h - the detail library on disk: the folder tree under
// "/usr/VELK/PLANOS/DETAL<nnn>" (nnn the language), whose folders hold
// details (plot files "*.fpl") and sub-folders, each folder described by the
// title record of its "descrip.det" (a plot file holding only that record,
// the text padded to 50 characters).  A library folder is named by its path
// below the root, starting with a separator ("/MUROS"), the root by "".
//
// Departures on purpose:
// - The path was copied "at most len characters", so a long library name gave
//   a cut path naming another folder, where descriptions were written and
//   details deleted: a path that does not fit is refused (FALSO, buffer "",
//   nothing made); so is a library name that is not separators and plain
//   names (no "..", no device names, no drive), which the dialogs may pass.
#pragma once

#include <cstddef>

#include "plat_base.h"

#define BIB_FICHERO_DESCRIPCION "descrip.det"
#define BIB_LONG_DESCRIPCION 50

// The full path of library folder biblio into buf (len bytes), the root made
// when missing; with conDescripcion the folder's description written with
// its default ("#189#" root, "#188#" other) when missing.  FALSO (buf "")
// when biblio is not a plain relative name or the path does not fit.
BOOL bib_directorio(const char *biblio, char *buf, size_t len, BOOL conDescripcion);
// CIERTO when nombre is separators and plain 8.3 names (no "..", no device
// name, no drive), which stays below the library root.
BOOL bib_nombre_valido(const char *nombre);
// Writes dir's description anew; FALSO when the file could not be made.
BOOL bib_graba_descripcion(const char *dir, const char *desc);
// The description of folder dir, trailing blanks removed; "" without its
// file, NULL when the file does not read.  Freed with cad_libera.
char *bib_lee_descripcion(const char *dir);
