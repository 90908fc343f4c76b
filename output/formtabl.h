// formtabl.h - the listing table formatter.
//
// Turns the T section of a listing file into finished text lines.  First
// the table model: cells with their lines, row heights, column widths,
// numbers aligned on their decimal point, cells filled to their column
// width, grouping titles and texts over groupings justified.  Then the
// partitions: a table wider than the paper is cut into groups of body
// columns, each repeating the header and footer columns; every row of every
// partition is rendered with its separators, rules and the box character of
// each crossing, and one particion_t a partition goes to the page
// formatter (formlist), which places them on pages.
//
// The model (tabla_t) lives only while its section is laid out.  Cells are
// indexed row * total_columnas + column; rows and columns count the whole
// table (header first, footer last); horizontal rule boundary r is the top
// edge of row r, vertical boundary c the left edge of column c.
//
//     columns:  | header |   body (partitioned)   | footer |
//     rows:       header rows, body rows, footer rows
//
// A partition's line: margin blanks, then for each printed column a
// separator or corner character and the column's width of text, then the
// final separator or corner (that of boundary total_columnas).
//
// Rules that hold: records that refer outside the table (row, column, line,
// grouping) are reported and skipped, never stored; a column or the fixed
// columns wider than a paper that may not widen leave the table out after
// warning #2041#.  Partitions are delivered left to right; the table's title
// goes with the first one delivered.
#pragma once

#include <cstdint>
#include <string>
#include <vector>
#include "array.h"
#include "plat_base.h"

#define PARTE_CABECERA 111
#define PARTE_FILAS 222
#define PARTE_PIE 333

// One partition of a laid-out table; owned by the page formatter's run.
typedef struct particion_t {
    std::vector<std::string> titulo;                    // first partition delivered only
    std::vector<std::string> cabecera_tabla;            // header rows, with the rule under them
    std::vector<std::vector<std::string>> filas_tabla;  // one entry per body row (empty: nothing here)
    std::vector<char> fila_con_regla;                   // the row's first line is its rule line
    std::vector<std::string> pie_tabla;                 // footer rows
    bool hay_cierre = false;
    std::string linea_cierre;                           // rule on the bottom edge
    int32_t total_lineas = 0;
} particion_t;

// Reads the T section opening at *indice (left on its closing line) and lays
// it out for ancho_papel columns, appending its partitions.  1 when laid
// out, 0 when left out after a warning.
int ftabl_formatea(uint32_t *indice, int32_t ancho_papel, const array_t *cadenas_sin_formato,
                   std::vector<particion_t> &tabla_formateada, BOOL redim_al_ancho_de_la_tabla,
                   int32_t *nuevo_ancho_papel);
// Whether the natural width of the table at *indice (left on its closing
// line) is at most num_columnas.
BOOL ftabl_ancho_natural_cabe(uint32_t *indice, int32_t num_columnas, const array_t *cadenas_sin_formato);
