// leecalc.h - what the readers of the calculation blocks and of the
// solver's files share: the refusal of a damaged block of the job file
// (naming the file and the block, then the read error that ends the
// program), and a reader of the solver's text files that keeps the line of
// every value, so that a refused file is named with its line and nothing
// is built from it.
//
// Text files: values are separated by tabs, blanks and commas; ';' starts
// a comment to the end of the line; CRLF and LF line ends and a final
// Ctrl-Z are accepted.  A value may stand on a later line than the one
// before it; lecalc_fin_linea skips what is left of the line of the last
// value read.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "plat_base.h"

typedef struct {
    FILE *fichero;
    const char *bloque;   // the block's name in the messages
} lecalc_bloque_t;

// Writes "<file>: bloque <block> dañado (<detail>)" to the error stream and
// stops with the read error of the file.
[[noreturn]] void lecalc_rechaza(const lecalc_bloque_t *b, const char *formato, ...);
// Refuses the block when the file holds fewer than n bytes after its
// position.
void lecalc_exige(const lecalc_bloque_t *b, uint64_t n);

typedef struct {
    std::string ruta;
    std::vector<std::vector<std::string>> lineas;   // the values of each line
    size_t linea, valor;                             // the next value
    bool fallo;
} lecalc_texto_t;

// Reads the whole file (a missing file ends the program in lc_fopen).
BOOL lecalc_abre_texto(lecalc_texto_t *t, const char *ruta);
void lecalc_cierra_texto(lecalc_texto_t *t);
// Each answers false after writing "<file>, linea <n>: <what>" to the error
// stream when the value is missing or not a number of its kind.
bool lecalc_ushort(lecalc_texto_t *t, uint16_t *v);
bool lecalc_double(lecalc_texto_t *t, double *v);
// The word si or no; another word is a refusal.
bool lecalc_palabra_bool(lecalc_texto_t *t, const char *si, const char *no, bool *v);
bool lecalc_fin_linea(lecalc_texto_t *t);
// Refuses the file at the line of the last value read when ok is false.
bool lecalc_exige_texto(lecalc_texto_t *t, bool ok, const char *que);
