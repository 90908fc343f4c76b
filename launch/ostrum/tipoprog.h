// tipoprog.h - the launcher's program table: the working directory of every
// program it can start and the program's kind (1 TRABEX, 2 every other).
//
// The table is fixed; a program is known by its file name without folder
// and extension, compared without regard to case.  A program that is in no
// row is never run: the launcher used to go on after the failed check with
// the directory it held and start it there; here the lookup answers FALSO
// and the launcher does not start it.  A path that cannot be split is
// refused the same way.
#pragma once

#include "plat_base.h"

#define TIPOPROG_TRABEX 1
#define TIPOPROG_OTRO 2
#define TIPOPROG_MAX_DIRECTORIO 129   // room of a working directory

// programa: a path, optionally followed by options after a blank.  Copies
// the row's directory into directorio_trabajo (TIPOPROG_MAX_DIRECTORIO
// bytes) and sets tipo_prog (1 for "trabex", else 2); CIERTO when a row
// matched.  In no row: the failed check "i < NUM_PROGS", the directory
// unchanged, FALSO.  Each argument must be given.
BOOL tipoprog_datos_programa(const char *programa, char *directorio_trabajo, int *tipo_prog);
