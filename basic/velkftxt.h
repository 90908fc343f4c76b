// velkftxt.h - text files as arrays of lines.
//
// A line array is a typed array of strings (elem_CADENA) that owns its texts,
// one element a line, without the line ends.  Readers take CR LF and LF line
// ends and a final Ctrl-Z; writers end every line with CR LF.  A line holds
// at most FTXT_TAM_LINEA - 1 characters: a longer one is split into several
// elements when the caller asks for it (partir) and otherwise ends the
// program with exit code 1.  The arrays handed out are the caller's, freed
// with arr_Destruir; the streams given are the caller's too.  Writing a whole
// file replaces it safely: the old file stays whole until the new one is.
#pragma once

#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define FTXT_TAM_LINEA 2048   // line buffer, terminator included

// --- reading ---
// Reads the whole file (a missing file stops the program).
array_t *ftxt_lee_lineas(const char *rutafich, BOOL partir);
// Reads an open stream to its end; rutafich names it in the warning.
array_t *ftxt_lee_lineas_fichero(FILE *fichero, const char *rutafich, BOOL partir);

// --- writing ---
// Each element becomes one line (shorter than FTXT_TAM_LINEA characters; an
// absent element is an empty line).
void ftxt_graba_lineas(const array_t *array_cadenas, const char *rutafich);
void ftxt_graba_lineas_fichero(const array_t *array_cadenas, FILE *fichero);
