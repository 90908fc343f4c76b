// fichabie.h - the registry of open solver files (fr_).
//
// Every solver file is opened and closed here, so that a program can tell
// at its end whether one was left open.  The files are opened through the
// tracked file layer (velkio.h), which stops the program when one cannot be
// opened.
//
// Records: the registry is module state, created on the first open; an exit
// check registered once per run then requires it to be empty
// ("arr_GetNumElementos(frAbiertos) == 0") and destroys it.  The files
// belong to whoever opened them until fr_cierra_fichero closes them.
#pragma once

#include <cstdio>

// --- opening and closing ---
FILE *fr_abre_fichero(const char *nombre, const char *modo);   // never NULL
// The file must be in the registry once; it leaves it and is closed.
void fr_cierra_fichero(FILE *fichero);
