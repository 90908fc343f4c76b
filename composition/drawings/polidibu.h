// polidibu.h - a piece of a drawing of the composition: the outline of a
// region of a plot file, the plot files that fill it, where it sits on its
// sheet, whether it is hidden or shown as its outline and label, and the
// table rows it brings.  The outline itself lives in the composition's
// contour file under the piece's key (the grid's key text less a leading
// drive "X:").
//
// Record (polidibu_t), owning its label, its grid and its table data
// (elem_PUNTERO arrays use polidibu_destruye_elemento and
// polidibu_duplica_elemento):
//     contorno            the label (its colour is the outline's)
//     interior            the grid of plot files; one cell for a simple piece
//     oculto              1 when hidden
//     x, y                the outline's lower-left corner on the sheet
//     despx, despy        added to (x, y) to draw the plot files: minus the
//                         outline's lower-left corner in plot-file coordinates
//     ver_contorno        1 outline and label, 0 the plot files drawn
//     contorno_previo     the view to restore after a sheet-wide switch; 1 none
//     datos_tabla         elem_PUNTERO of datotabl_t, possibly empty
//
// Text form in the composition file (values each followed by a tab):
//     s|n  x  y           "s" when hidden
//     despx  despy        only from version 1 on (version 0: both 0)
//     1|0                 ver_contorno, the word alone on its line
//     the label (caj.h), the grid (interior.h), the table data as an array
//     with its count line (datotabl.h)
// Doubles follow the file's rule ("%lf", "%lg" below 0.999999), always in
// the "C" form.
//
// Departures, each a fault mended:
//   - a failed read left a half-read piece: the piece is read into a new
//     record and is left as it was on any read error (t->error names the
//     file and line);
//   - polidibu_ficheros_graficos asserted at least one cell: a grid without
//     cells gives an empty list.
//
// Departure: polidibu_anyade_clave_num asserted a grid with keys; on one
// without keys it adds nothing and answers FALSO.
//
// Not built: the drawing operations (outline, label, fill, erase,
// interior); they come with the printer channel of the composition.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "datotabl.h"
#include "interior.h"
#include "plat_base.h"
#include "velkidx.h"

struct polidibu_t {
    contorno_t *contorno;
    interior_t *interior;
    uint16_t oculto;
    double x, y;
    double despx, despy;
    uint16_t ver_contorno;
    uint16_t contorno_previo;
    array_t *datos_tabla;
};

polidibu_t *polidibu_crea(void);
void polidibu_destruye(polidibu_t **p);
void polidibu_copia(polidibu_t *destino, const polidibu_t *origen);
polidibu_t *polidibu_duplica(const polidibu_t *origen);
void polidibu_destruye_elemento(void *p);
void *polidibu_duplica_elemento(void *p);

// --- views ---
void polidibu_copia_vista(polidibu_t *destino, const polidibu_t *origen);
// contorno_previo = ver_contorno when recordar, else 1; then the view turns.
void polidibu_conmuta_vista(polidibu_t *p, uint16_t recordar);

// --- keys and files ---
// A new elem_CADENA array: the plot files of the cells that have one, in
// cell order.
array_t *polidibu_ficheros_graficos(const polidibu_t *p);
// 0 when both keys are equal (each without a leading drive) and both grids
// have the same rows and columns; 1 otherwise.
uint16_t polidibu_distintos(const polidibu_t *a, const polidibu_t *b);

// The numeric key of a single-cell grid; the grid must hold exactly one.
uint16_t polidibu_obtener_clave_num(const polidibu_t *p);
// Appends a numeric key; FALSO, nothing added, when the grid has none yet.
BOOL polidibu_anyade_clave_num(polidibu_t *p, uint16_t clave);
// Replaces the table data by the one record read (no count line); on a
// read error (t->error names it) the table data is left as it was.
BOOL polidibu_lee_datos_tabla(polidibu_t *p, ctxt_t *t);

// --- the outline ---
// The outline and its name stored in the contour file under the piece's key
// (without its drive); with trasladar moved to the piece's place.  *poli and
// *nombre (nombre may be NULL) must be NULL; the caller owns what comes
// back.  FALSO, nothing made, when the key is not in the file.
BOOL polidibu_obtener_poligono(const polidibu_t *p, uint16_t trasladar, idx_fichero_t *contornos,
                               array_t **poli, char **nombre);

// --- text form ---
void polidibu_graba(const polidibu_t *p, FILE *fichero);
BOOL polidibu_lee(polidibu_t *p, ctxt_t *t, uint16_t version);
