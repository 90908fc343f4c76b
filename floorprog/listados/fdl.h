// fdl.h - listing definition files: the line layouts of the listings.
//
// The beam reinforcement listings take every printed line from a text file
// of numbered entries whose lines are printf formats.  This module opens one
// such file at a time, reads it whole into memory, indexes its entries,
// checks every line against the arguments the writers pass for its entry,
// starts the print job on the listing output and hands the writers the lines
// of any entry.  It also gives two small services over the listing notes'
// catalog (INFO_LIS).
//
// The file, "\USR\VELK\BRALDEN\" base language "." ext (base at most 6
// characters, ext at most 3), lines of up to FDL_MAX_LINEA characters:
//     .n      starts entry n (0 <= n < nLineas)
//     ;n      starts an alternative version of entry n, used only when the
//             file is opened with `alternativa`; of a "." and a ";" entry of
//             one number the later one in the file is indexed; without it
//             the ";" entry and its lines are skipped
//     .       a header line of one character ends the definition
//     other   a line of the entry started last (none before the first)
//
// Argument kinds: the writer gives, for each entry number, a text of kinds
// in the order it passes them: 'i' an int, 'd' a double, 's' a text.  A line
// is accepted when its conversions take those arguments in that order (a
// line may use fewer); %%, flags, widths and precisions up to FDL_MAX_LINEA
// are allowed, `*`, %n, %p and length modifiers other than h/hh on ints and
// l on doubles are not.  A NULL table, or a NULL kinds text, means the entry
// takes no arguments.
//
// Records: the index and the lines are the module's, freed by fdl_cierra.
// The output handed to fdl_abre is closed by fdl_cierra.
//
// Departures from the design this module follows:
//   - the design prints each line as a printf format straight from the
//     file; a line whose conversions do not match its arguments (a %s for a
//     double, one conversion too many, %n) read garbage or crashed; here it
//     is refused when the file is opened: it prints nothing and its entry is
//     reported once, naming the file;
//   - an entry number at or above nLineas, negative or absent was written
//     outside the index after its assertion; here the entry and its lines
//     are skipped and reported once;
//   - a line longer than 189 characters was read as two lines and shifted
//     the entry's count; here it is read whole and cut;
//   - a missing definition file stopped the program; here it is reported,
//     naming it, and fdl_abre answers 0 with no job started;
//   - the framed note formatted its catalog text twice (a '%' left in a
//     name or a percentage was read as a conversion); here the text is
//     checked as a format of (int, text, double), formatted once, and the
//     first line padded with spaces directly.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>
#include "plat_base.h"
#include "vimpr.h"

struct listado_t;

#define FDL_MAX_LINEA 189   // characters of a line, its line end not counted
#define FDL_CATALOGO_NOTAS "/usr/VELK/BRALDEN/INFO_LIS"

/* ---------------------------------------------------------------- the definition */

// The page data of the next job (set by the opener of the output); the
// definition's close clears it.
void fdl_asigna_datos_impresion(vimpr_datos_t *datosImpr);
vimpr_datos_t *fdl_datos_impresion(void);
// Opens and indexes the definition, starts the print job on salida and
// fixes the print width (120 columns for "LIR", else 80; compressed when the
// page is narrower).  tipos holds nLineas kinds texts (or is NULL).  1 when
// open; 0 when the file is missing or no job could start (reported).
int fdl_abre(vimpr_salida_t *salida, BOOL alternativa, const char *nombre, const char *ext, int16_t nLineas,
             const char *const *tipos);
// Closes the definition, ends the job and closes the output.
void fdl_cierra(void);
BOOL fdl_abierto(void);
int32_t fdl_lineas_pagina(void);   // usable lines a page of the job started last
vimpr_salida_t *fdl_salida(void); // the output of the open definition's job

/* ---------------------------------------------------------------- the entries */

// First line of entry n with its line end ("\n"), into texto
// (FDL_MAX_LINEA + 2 bytes); FALSO when absent or refused.
BOOL fdl_lee_linea(int16_t n, char *texto);
BOOL fdl_lee_linea_sin_fin(int16_t n, char *texto);   // the same without the line end
int16_t fdl_num_lineas(int16_t n);                    // text lines of entry n, 0 when absent
// Line i (from 0) of entry n, its line end removed; NULL when absent or
// refused.
const char *fdl_linea(int16_t n, int16_t i);
// Formats line i of entry n with the entry's arguments into texto (tamanyo
// bytes, cut to fit); FALSO, and texto empty, when absent or refused.
BOOL fdl_formatea(char *texto, size_t tamanyo, int16_t n, int16_t i, ...);
// Prints every line of entry n with the entry's arguments on the job's
// output; refused lines print nothing.  FALSO when the job failed.
BOOL fdl_imprime_entrada(int16_t n, ...);
// The same with `prefijo` before every line.
BOOL fdl_imprime_entrada_prefijo(const char *prefijo, int16_t n, ...);
// One line already formatted, with its line end, on the job's output.
BOOL fdl_imprime_texto(const char *texto);

/* ---------------------------------------------------------------- formats */

// CIERTO when formato takes the arguments of `tipos` ('i', 'd', 's') in
// order, with no conversion beyond them; *motivo (optional) says why not.
BOOL fdl_formato_valido(const char *formato, const char *tipos, const char **motivo);
// Text n of the catalog formatted with the arguments of `tipos`, into buf
// (tam bytes); "" (reported) when the text takes other arguments.
const char *fdl_formatea(char *buf, size_t tam, const char *catalogo, uint16_t n, const char *tipos, ...);
const char *fdl_vformatea(char *buf, size_t tam, const char *catalogo, uint16_t n, const char *tipos, va_list ap);
// The same as a new string (up to 511 characters).
std::string fdl_formato(const char *catalogo, uint16_t n, const char *tipos, ...);

/* ---------------------------------------------------------------- the listing notes */

// Text n of the notes' catalog into texto, cut to max_car - 1 characters.
void fdl_texto_catalogo(uint16_t n, char *texto, size_t max_car);
// Text n of the notes' catalog formatted with (numero, texto, valor) as a
// one-cell framed table of `listado` `ancho` wide, then an empty line.
void fdl_recuadro(uint16_t n, struct listado_t *listado, int16_t ancho, const char *texto, double valor,
                  int16_t numero);
