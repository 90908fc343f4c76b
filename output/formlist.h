// formlist.h - the listing page formatter.
//
// Lays the lines of a listing file (velklist.h) out into finished lines of a
// fixed width, cut into pages of a fixed number of lines: the page header on
// top of every page, the page footer with the page number at the foot; text
// word-wrapped and justified, underlines, boxes, item lists, blocks kept
// together, page breaks, and the tables of the table formatter (formtabl)
// split over pages with their title and header repeated.  The same entry
// word-wraps a few plain lines when called with FORMLIST_SIN_PAGINAS lines a
// page.
//
// Records: the caller owns both string arrays (elem_CADENA); the input is
// the listing's lines without their line ends, the output, empty on entry,
// receives the finished lines.  A run keeps its page state to itself.
//
// Rules that hold: a finished line is at most num_columnas characters wide
// (table lines of a page that may widen excepted), holds no tab, and draws
// frames with the code page 437 box characters 196 179 218 191 192 217 195
// 180 194 193 197.  Every page but an unpaged one is exactly num_filas
// lines: content, blank lines, then the footer.  Nothing in the input can
// make a run loop or overrun: a row, block or word larger than a page goes
// on over the following pages.
#pragma once

#include <cstdint>
#include "array.h"
#include "plat_base.h"

// Output kinds.
#define FORMLIST_PANTALLA 0    // scrolling text on screen: tables may widen the page
#define FORMLIST_IMPRESORA 1   // a printer: the page never widens
#define FORMLIST_FICHERO 2     // a text file: tables may widen the page

#define FORMLIST_SIN_PAGINAS 100000   // lines a page meaning "no paging"
#define FORMLIST_TABULADOR 4          // indent of an item list

// --- laying a listing out ---
// The whole listing into cadenas_formateadas; nuevo_ancho_papel (only with
// FORMLIST_PANTALLA) receives num_columnas raised to the widest table.
// Returns 1, or 0 when the arguments are refused.
int flist_formatea(const array_t *cadenas_sin_formato, array_t *cadenas_formateadas, int32_t num_filas,
                   int32_t num_columnas, int16_t salida, int32_t *nuevo_ancho_papel);
// The same for texts that may hold line breaks.
int flist_formatea_textos(const array_t *textos, array_t *cadenas_formateadas, int32_t num_filas,
                          int32_t num_columnas, int16_t salida, int32_t *nuevo_ancho_papel);

// --- helpers ---
// *nuevas (NULL on entry) becomes a new array with every string cut at its
// line feeds (a final line feed gives a final empty line).
void flist_divide_lineas(const array_t *cadenas, array_t **nuevas);
void flist_separa_lineas(const array_t *cadenas, array_t **nuevas);   // the same
// 1 when the listing must be printed in compressed type.
int flist_requiere_compresion(const array_t *cadenas_sin_formato, int32_t num_columnas);
int flist_comprimido(const array_t *cadenas_sin_formato, int32_t num_columnas);   // the same
// Word-wraps one text at num_columnas and justifies each line (0 left,
// 1 centred, 2 right), appending the lines to parrafo (elem_CADENA).  A word
// longer than the line goes on over the following lines.
void flist_parte_parrafo(const char *texto, array_t *parrafo, int32_t num_columnas, int32_t justif);
