// lclista.h - reading the mesh list ARMMALL.TMP (and the other text lists
// the floor program leaves for the slab steps) value by value without ever
// stopping the program.
//
// The values follow the suite's text files: before a number or a char the
// reader skips blanks, tabs, commas and semicolons, a semicolon taking the
// rest of its line with it; numbers also skip line ends; a Ctrl-Z ends the
// file.  After an _ln read the stream stands at the start of the next line.
// A list is another program's file, so a malformed or out-of-range value, a
// line of 2048 characters or more, or an end of file where a value is
// required answers FALSO and leaves a reason naming the file, the line and
// the item (lc_motivo_lista); the caller ends its read there, since the
// list is out of step.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "plat_base.h"

// The reason of the last refusal of any reader of the lists ("" after none).
const char *lc_motivo_lista(void);
// Clears it (each reader of a whole list starts with it).
void lc_limpia_motivo_lista(void);
// Leaves a reason of the caller's own: "<file>, line <n>: <item>: <text>",
// the line that of the last value read from the file (a check made after
// an _ln read names the value's line).  Always answers FALSO.
BOOL lc_rechaza_lista(FILE *fichero, const char *item, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));

// Typed values; item names the value in the reason.
BOOL lc_lista_ushort(FILE *fichero, const char *item, uint16_t *valor);
BOOL lc_lista_ushort_ln(FILE *fichero, const char *item, uint16_t *valor);
BOOL lc_lista_int(FILE *fichero, const char *item, int *valor);
BOOL lc_lista_int_ln(FILE *fichero, const char *item, int *valor);
// A finite double.
BOOL lc_lista_double(FILE *fichero, const char *item, double *valor);
BOOL lc_lista_double_ln(FILE *fichero, const char *item, double *valor);
// The next character after the separators, the rest of the line left
// unread ('\n' for an empty line, the line end then taken).
BOOL lc_lista_char(FILE *fichero, const char *item, char *valor);
// The next character after the separators ('\n' for an empty line), then
// the rest of the line skipped.
BOOL lc_lista_char_ln(FILE *fichero, const char *item, char *valor);
// The whole next line, its end (LF or CR LF) taken off; longitud is the
// room of texto, at most 2048.
BOOL lc_lista_linea(FILE *fichero, const char *item, char *texto, size_t longitud);
