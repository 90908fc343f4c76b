// rejilla.h - the grid that lays the sheets of a sheet array side by side:
// rows and columns whose overall proportion comes closest to that of the
// composition window, the sheets' origins, whether a new, removed or
// changed sheet still fits, the sheet under a point, and its text form.
//
// Sheets are laid row by row: sheet s in row s / C and column s mod C.  A
// row is 1.2 times as high as its highest sheet, a column 1.2 times as wide
// as its widest; a sheet's origin lies 1/24 of its cell from the cell's
// lower-left corner.  Rows are kept top first, columns left first.
//
// Records: rejilla_crea / rejilla_destruye; the grid owns its two arrays.
// The sheets are given by their sizes (rejilla_hoja_t, centimetres), in
// the order of the sheet array.
//
// Text form (values each followed by a tab): rows and columns on a line;
// every row height, then every column width, on one line; ancho_total and
// alto_total on one line.
//
// Departures, each a fault mended:
//   - "the largest h and the sum of h must be positive" and "N below 3 must
//     be 2 here" were assertions that a false format of height 0 from a
//     damaged composition reached: a sheet of a size not above 0 is refused
//     (FALSO, the grid left as it was), and the grid of no sheets is empty;
//   - reading: counts, sizes that are not positive and finite, and totals
//     that are not the sums of the sizes are read errors naming the file and
//     the line, the grid left as it was.
#pragma once

#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"

#define REJILLA_PROPORCION 1.566765578635   // width over height of the composition window
#define REJILLA_FUERA 65535                 // rejilla_plano_en: no cell

struct rejilla_t {
    array_t *alturas_filas;       // elem_DOUBLE, top row first, or NULL
    array_t *anchuras_columnas;   // elem_DOUBLE, left column first, or NULL
    double ancho_total, alto_total;
};

struct rejilla_hoja_t {
    double ancho, alto;   // the sheet's format size
};

typedef std::vector<rejilla_hoja_t> rejilla_hojas_t;
typedef std::vector<std::pair<double, double>> rejilla_origenes_t;

// --- records ---
rejilla_t *rejilla_crea(void);
void rejilla_destruye(rejilla_t **r);
uint32_t rejilla_num_filas(const rejilla_t *r);
uint32_t rejilla_num_columnas(const rejilla_t *r);

// --- layout ---
// Rows and columns for the sheets; FALSO (0 x 0) for no sheets or a size
// not above 0.
BOOL rejilla_dimensiones(const rejilla_hojas_t &hojas, uint32_t *filas, uint32_t *columnas);
// Rebuilds the grid and gives each sheet's origin; FALSO (the grid emptied
// for no sheets, else left as it was) when rejilla_dimensiones refuses.
BOOL rejilla_calcula(rejilla_t *r, const rejilla_hojas_t &hojas, rejilla_origenes_t *origenes);
// 0 with the origin of a new sheet n (of the given size) when it fits the
// grid; 1 when the grid must be rebuilt.
int rejilla_posicion_nueva(const rejilla_t *r, uint32_t n, rejilla_hoja_t nueva, double *x, double *y);
// Whether removing sheet a, or giving it the new size, asks for a rebuild.
BOOL rejilla_recalcular_al_quitar(const rejilla_t *r, uint32_t a, const rejilla_hojas_t &hojas);
BOOL rejilla_recalcular_al_cambiar(const rejilla_t *r, uint32_t a, const rejilla_hojas_t &hojas,
                                   rejilla_hoja_t nueva);
// The cell under the point (row x columns + column), REJILLA_FUERA outside.
uint16_t rejilla_plano_en(const rejilla_t *r, double x, double y);

// --- text form ---
void rejilla_graba(const rejilla_t *r, FILE *fichero);
BOOL rejilla_lee(rejilla_t *r, ctxt_t *t);
