// dxflee.h - the reading machinery of a DXF drawing in its text form: one
// value a line, group pairs of a code line and a value line, the unread of
// the last line, the search of a pair among a list and of a section, and
// the colour table of an import with its normalisation.
//
// Lines end at CR, LF, CR-LF (a CR followed by anything else ends the line
// and that character is read again) or the end of the data; the end of line
// is dropped and trailing blanks removed.  Lines are counted from 1 for the
// messages.
//
// Errors (dxffpl_error): 0 none; 2 a code or value line that is not a
// number, or a line longer than 299 characters ("#84#" with the line
// number); 3 a section name that cannot be read ("#84#"); 4 the end of the
// file inside the data ("#47#").  An error stays until dxffpl_inicia_lectura.
//
// Colours: a negative colour (a layer switched off) is taken positive with
// "#823#" once a run; 0 (by block) inside an inserted block takes the
// insertion's colour (254 and 255 stay so and are not registered); above 250
// becomes (c - 1) mod 250 + 1 with "#822#" once a run; a colour not in the
// table is added with pen 1.
//
// Departures on purpose:
// - A line longer than 299 characters was cut and read on, and a code or real
//   line that is not a number had no defined behaviour (an internal error):
//   both stop the reading with "#84#" naming the line (error 2).
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

#define DXFFPL_MAX_LINEA 299

// Starts the reading of an open file (named in the messages): line count,
// error and unread position back to their start.
void dxffpl_inicia_lectura(FILE *fichero, const char *nombre);
int16_t dxffpl_error(void);
// The reading stopped by a fault found above the line readers (the first one
// kept); the message is the caller's.
void dxffpl_marca_error(int16_t error);
// The name of the file being read.
const char *dxffpl_nombre_fichero(void);
// Where the reading is (the unread position and the line count), to read
// another file (a block's) and come back; dxffpl_pon_linea counts the lines
// of that file from the DXF line it was copied from.
typedef struct dxffpl_posicion_t {
    long posAnterior;
    int32_t linea, lineaAnterior;
} dxffpl_posicion_t;
dxffpl_posicion_t dxffpl_posicion(void);
void dxffpl_pon_posicion(dxffpl_posicion_t p);
int32_t dxffpl_linea(void);
void dxffpl_pon_linea(FILE *fichero, int32_t linea);
// A value already read, as a real or a whole number of 16 bits; FALSO
// ("#84#" naming the line, error 2) when it is not one.
BOOL dxffpl_real_de(const char *valor, double *x);
BOOL dxffpl_entero_de(const char *valor, int16_t *n);
// The next line into linea (DXFFPL_MAX_LINEA + 1 bytes); FALSO at the end of
// the data (nothing read) or on a line too long (error 2).
BOOL dxffpl_lee_linea(FILE *fichero, char *linea);
// The last line read will be read again.
void dxffpl_retrocede(FILE *fichero);
// A group code line; at the end of the file "#47#", error 4, code 0; a line
// that is not a number "#84#", error 2, code -1.
int16_t dxffpl_lee_codigo(FILE *fichero);
// A real value line; FALSO ("#84#", error 2) when it is not a number, or at
// the end ("#47#", error 4).
BOOL dxffpl_lee_real(FILE *fichero, double *valor);
// A value line; FALSO at the end of the file ("#47#", error 4) or on a line
// too long.
BOOL dxffpl_lee_valor(FILE *fichero, char *valor);
// The next pair of an entry: FALSO at the code 0 of the next object (unread,
// so that the caller reads it again) or on an error.
BOOL dxffpl_siguiente_par(FILE *fichero, int16_t *codigo, char *valor);
// A pair: its code (as dxffpl_lee_codigo) and its value line into valor.
int16_t dxffpl_lee_par(FILE *fichero, char *valor);
// Reads pairs until one matches an entry of lista ("code;value;code;value...",
// a value that is not a number, equal to a whole item, the code the one
// before it); the value into valor, the code answered; -1 at the end of the
// file ("#47#", error 4) or on a code that is not a number (error 2).
int16_t dxffpl_busca_par(FILE *fichero, const char *lista, char *valor);
// Finds the pair (codigo, nombre) and reads the pair after it, its value
// into salida; the code of that pair, -1 as dxffpl_busca_par or when that
// value cannot be read (error 3).
int16_t dxffpl_busca_seccion(FILE *fichero, int16_t codigo, const char *nombre, char *salida);

// The colour table of the import.
typedef struct dxffpl_color_t {
    int16_t color;
    BYTE pluma;   // 0: not drawn
} dxffpl_color_t;
// A colour of group 62 normalised (see the head) and registered; enBloque
// with the insertion's colour.
int16_t dxffpl_normaliza_color(int16_t color, BOOL enBloque, int16_t colorInsercion);
// The table (owned by the module) and its length.
dxffpl_color_t *dxffpl_colores(uint16_t *numColores);
void dxffpl_ordena_colores(void);   // by increasing colour
// The pen of a colour: 254 and 255 themselves; in the first pass any other 1;
// else its pen in the table (an unknown colour: 1, reported).
BYTE dxffpl_pluma_color(int16_t color, BOOL primeraVuelta);
void dxffpl_libera_colores(void);
// The once-a-run warnings given back (tests).
void dxffpl_reinicia_avisos(void);
