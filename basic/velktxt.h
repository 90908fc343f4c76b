// velktxt.h - text data files: typed values on tab-separated lines.
//
// The suite's configuration, library and interchange files are lines of
// values, each followed by a tab, ended by a newline or by a comment
// "; text".  A word line holds a boolean word alone; a whole-line string is
// the line itself.  Writers end lines with CR LF; readers take CR LF or LF
// and stop at a final Ctrl-Z.  Numbers are written and read in the "C" form
// whatever the user's locale: doubles as "%lf" from 0.999999 up in absolute
// value and "%lg" below it, so 2 prints 2.000000 and 0.25 prints 0.25.
//
// Reading: before a number, a char or a quoted string the reader skips
// blanks, tabs, commas and semicolons, a semicolon taking the rest of its
// line with it; numbers also skip line ends.  A quoted string ends at a
// double quote not followed by another one ("" stands for one quote).  After
// an _ln read, a word read or a line read the stream stands at the start of
// the next line.  A malformed or out-of-range value, a wrong word, a line of
// 2048 characters or more and an end of file where a value is required stop
// the program with the read error, naming the file.
//
// The direction-neutral functions (grabar CIERTO writes, FALSO reads) let one
// routine both save and load a record; the fich_ ones also choose between a
// text file and a binary data file (binario CIERTO).  Strings read are new
// heap strings freed with cad_libera; a string read into a variable replaces
// it without freeing what it held.  The stream always belongs to the caller.
#pragma once

#include <cstdio>
#include <cstdint>
#include "plat_base.h"

#define TAM_BUFFER 2048   // line buffer: lines hold at most TAM_BUFFER - 1 characters

// FALSO (after an internal error naming modulo and linea) for a NULL stream.
BOOL txt_comprueba_fichero(FILE *fichero, const char *modulo, int linea);

// --- reading steps ---
void txt_salta_separadores(FILE *fichero);
void txt_salta_linea(FILE *fichero);   // rest of the line, newline included

// --- typed values ---
int txt_lee_int(FILE *fichero);
int txt_lee_int_ln(FILE *fichero);
void txt_graba_int(int valor, FILE *fichero);
void txt_graba_int_ln(int valor, FILE *fichero);

uint16_t txt_lee_ushort(FILE *fichero);
uint16_t txt_lee_ushort_ln(FILE *fichero);
void txt_graba_ushort(uint16_t valor, FILE *fichero);
void txt_graba_ushort_ln(uint16_t valor, FILE *fichero);

int16_t txt_lee_short(FILE *fichero);
int16_t txt_lee_short_ln(FILE *fichero);
void txt_graba_short(int16_t valor, FILE *fichero);
void txt_graba_short_ln(int16_t valor, FILE *fichero);

int32_t txt_lee_long(FILE *fichero);
int32_t txt_lee_long_ln(FILE *fichero);
void txt_graba_long(int32_t valor, FILE *fichero);
void txt_graba_long_ln(int32_t valor, FILE *fichero);

uint32_t txt_lee_ulong(FILE *fichero);
uint32_t txt_lee_ulong_ln(FILE *fichero);
void txt_graba_ulong(uint32_t valor, FILE *fichero);
void txt_graba_ulong_ln(uint32_t valor, FILE *fichero);

// A char value is the next character after the separators (a line end read
// as a char is '\n').
char txt_lee_char(FILE *fichero);
char txt_lee_char_ln(FILE *fichero);
void txt_graba_char(char valor, FILE *fichero);
void txt_graba_char_ln(char valor, FILE *fichero);

unsigned char txt_lee_uchar(FILE *fichero);
unsigned char txt_lee_uchar_ln(FILE *fichero);
void txt_graba_uchar(unsigned char valor, FILE *fichero);
void txt_graba_uchar_ln(unsigned char valor, FILE *fichero);

double txt_lee_double(FILE *fichero);
double txt_lee_double_ln(FILE *fichero);
void txt_graba_double(double valor, FILE *fichero);
void txt_graba_double_ln(double valor, FILE *fichero);

// --- quoted strings and whole lines ---
char *txt_lee_cadena(FILE *fichero);      // new string; at most 2047 characters
char *txt_lee_cadena_ln(FILE *fichero);
// FALSO at end of file; a line of longitud characters or more stops.
BOOL txt_lee_linea(FILE *fichero, char *buffer, size_t longitud);
void txt_lee_linea_buffer(FILE *fichero, char *buffer, size_t longitud);   // end of file stops
char *txt_lee_linea_copia(FILE *fichero);                                  // end of file stops
void txt_graba_linea(const char *cadena, FILE *fichero);       // shorter than TAM_BUFFER
void txt_graba_linea_msg(const char *texto, FILE *fichero);    // catalog tokens expanded
void txt_graba_fin_linea(FILE *fichero);
void txt_graba_comentario(const char *comentario, FILE *fichero);   // "; text" and the line end

// --- boolean words (a line of its own, compared ignoring case) ---
BOOL txt_lee_palabra_bool(FILE *fichero, const char *palabra_cierto, const char *palabra_falso);
void txt_graba_palabra_bool(FILE *fichero, BOOL valor, const char *palabra_cierto,
                            const char *palabra_falso);
BOOL txt_lee_bool(FILE *fichero);                 // CIERTO / FALSO
void txt_graba_bool(BOOL valor, FILE *fichero);

// --- both directions ---
void txt_ushort(uint16_t *valor, FILE *fichero, BOOL grabar);
void txt_uchar(unsigned char *valor, FILE *fichero, BOOL grabar);   // as a number up to 255
void txt_double(double *valor, FILE *fichero, BOOL grabar);
void txt_palabra_bool(FILE *fichero, BOOL *valor, const char *palabra_cierto,
                      const char *palabra_falso, BOOL grabar);
void txt_bool(BOOL *valor, FILE *fichero, BOOL grabar);
void txt_linea(char **cadena, FILE *fichero, BOOL grabar);
// Writes the comment and ends the line; reading skips the rest of the line.
void txt_comentario(const char *comentario, FILE *fichero, BOOL grabar);

// --- text or binary file ---
void fich_ushort(uint16_t *valor, FILE *fichero, BOOL grabar, BOOL binario);
void fich_double(double *valor, FILE *fichero, BOOL grabar, BOOL binario);
// In a binary file one BOOL byte; the words play no part there.
void fich_palabra_bool(FILE *fichero, BOOL *valor, const char *palabra_cierto,
                       const char *palabra_falso, BOOL grabar, BOOL binario);
// A length-prefixed string in a binary file, a whole line in a text file.
void fich_cadena(char **cadena, FILE *fichero, BOOL grabar, BOOL binario);
void fich_comentario(const char *comentario, FILE *fichero, BOOL grabar, BOOL binario);   // text only
