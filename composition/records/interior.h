// interior.h - the interior grid of a drawing: the plot files it is drawn
// with, one a cell.
//
// Most drawings are one cell holding one plot file, which carries its own
// extent (height and width 0).  A drawing cut from a larger one of rows and
// columns is a grid of at least 3 x 3 cells: the outer ring holds the frame
// pieces, the inner cells the content.  Cells are kept row by row, cell
// (i, j) at index i * num_columnas + j, row 0 at the top, column 0 at the
// left:
//
//     (X0, Y0) lower-left        col 0    col 1   ...
//                        row 0  [0]      [1]          <- top
//                        row 1  [n]      [n+1]
//     left(j)   = X0 + anchuras[0] + ... + anchuras[j-1]
//     bottom(i) = Y0 + alturas[i+1] + ... + alturas[num_filas-1]
//
// Records: interior_crea / interior_libera.  The record owns its five
// arrays and its names.
//
// Rules (interior_comprueba): alturas has num_filas elements, anchuras
// num_columnas, the names and the counts num_filas x num_columnas; the keys
// one a cell or none.
//
// Text form (values each followed by a tab, lines by a bare newline):
//     num_filas  num_columnas
//     alturas, anchuras, num_de_veces   each a count line, then one value a line
//     names                             a count line, then one name a line
//                                       ("<char VACIA>" for an empty cell)
//     claves_num                        a count line, then one value a line
//
// Departures, each a fault mended:
//   - reading: dimensions of 0, a grid of more than 65,535 cells, array
//     counts other than the grid's and counts beyond the file were
//     assertions, and names were cut at 200 characters, so that a job in a
//     deep folder could not be composed; they are read errors naming the
//     file and the line, and names are read whole (up to 4,096 characters);
//   - interior_obtener_clave asserted a 1 x 1 or at least 3 x 3 grid with
//     an inner name; it answers NULL, and the caller takes the drawing as
//     one without a key (never matched as the same drawing again);
//   - interior_dibuja appended each cell's key to the caller's list and
//     left it there, so that the layer filter of a cell let through the
//     layers of the cells before it; each cell is drawn with the caller's
//     list and its own key, and the list is put back after each cell;
//   - a cell of key 0 showed layer 0 of its plot file alone, and the plans
//     enter every plot file with key 0, so a floor sheet lost its columns,
//     beams and every other named layer: key 0 means the whole plot file
//     (every layer drawn); another key still shows layer 0 and that layer;
//   - the names are an elem_CADENA array (owned strings, NULL for an empty
//     cell) rather than pointers to strings freed by hand.
//
// Not built: the begin-drawing and end-drawing notifications of a screen
// channel (the generic device has no such hooks yet); the graphic
// attributes of a screen drawing are set.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"
#include "vplan.h"
#include "vplan_plano.h"

#define INTERIOR_VACIA "<char VACIA>"      // the text form of an empty cell
#define INTERIOR_MAX_CELDAS 65535u         // cells a grid may hold
#define INTERIOR_NINGUNA 0xFFFFu           // interior_indice_fpl: no cell

struct interior_t {
    uint32_t num_filas, num_columnas;   // 0 x 0 in an empty interior
    array_t *alturas;                   // elem_DOUBLE, one a row, row 0 the top
    array_t *anchuras;                  // elem_DOUBLE, one a column
    array_t *num_de_veces;              // elem_U_SHORT, one a cell: elements it stands for
    array_t *claves_num;                // elem_U_SHORT, one a cell (its layer key) or none
    array_t *NombreficherosGraficos;    // elem_CADENA, one a cell: its plot file or NULL
};

// --- records ---
// An empty interior; with a name, a single cell holding it (0 times, key 0).
interior_t *interior_crea(const char *nombre);
void interior_libera(interior_t **interior);
// Makes destino a deep copy of origen.
void interior_copia(interior_t *destino, const interior_t *origen);

// --- filling ---
// Turns an empty interior into one cell; FALSO (unchanged) when not empty.
BOOL interior_pon_fichero(interior_t *interior, const char *nombre, uint16_t veces, uint16_t clave);
// Turns an empty interior into a grid of copies of the given arrays (names
// elem_CADENA, counts and keys elem_U_SHORT, sizes elem_DOUBLE; claves may
// be NULL or empty); FALSO (unchanged) when not empty or the counts do not fit.
BOOL interior_pon_rejilla(interior_t *interior, uint32_t filas, uint32_t columnas, const array_t *nombres,
                          const array_t *veces, const array_t *claves, const array_t *alturas,
                          const array_t *anchuras);
// New row heights and column widths, of the same counts; FALSO otherwise.
BOOL interior_cambia_dimensiones(interior_t *interior, const array_t *nuevas_alturas,
                                 const array_t *nuevas_anchuras);
// Adds n to the count of a single cell; FALSO when it is not one cell.
BOOL interior_suma_veces(interior_t *interior, uint16_t n);

// --- questions ---
// The invariant above for a grid of filas x columnas.
BOOL interior_comprueba(const interior_t *interior, uint32_t filas, uint32_t columnas);
BOOL interior_comprueba_vacio(const interior_t *interior);
// The plot file that names the drawing (still the interior's): cell 0 of a
// single cell, else the first inner cell with a name, row by row; NULL for
// a grid of neither form or one with no inner name.
const char *interior_obtener_clave(const interior_t *interior);
// The cell under (x, y) with the grid's lower-left corner at (ox1 + ox2,
// oy1 + oy2); INTERIOR_NINGUNA when none or an empty one.  A single cell
// is always cell 0; a point between two rows or columns belongs to the
// upper row and the left column.
void interior_indice_fpl(const interior_t *interior, double x, double y, double ox1, double oy1, double ox2,
                         double oy2, uint16_t *indice_fpl);

// --- drawing ---
// Draws every cell with a name through the channel, the grid's lower-left
// corner at (x1 + x2, y1 + y2).  claves (elem_U_SHORT): the layers drawn
// besides 0, with each cell's own key added for that cell (key 0: all of
// the cell's layers).  On the screen,
// a selected drawing is drawn in normal mode in colour 0, any other in
// mode modo in colour 7.  The rest goes to vplan_inserta_fichero_grafico.
// Answers the number of cells whose plot file was not there.
uint32_t interior_dibuja(const interior_t *interior, vplan_salida_t *salida, double x1, double y1, double x2,
                         double y2, array_t *claves, BOOL seleccionado, totales_t *totales,
                         int16_t familia_base, int16_t num_familia, int32_t numero, double coseno, double seno,
                         double divEscala, BOOL en_unidades, int16_t modo, const texto_var_t *textos);

// --- text form ---
void interior_graba(const interior_t *interior, FILE *fichero);
// Reads into an empty interior; FALSO (error in t, interior still empty)
// on a fault or when the interior is not empty.
BOOL interior_lee(interior_t *interior, ctxt_t *t);
