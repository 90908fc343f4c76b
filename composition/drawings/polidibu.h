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
//   - a piece's plot file was inserted in its own units on the sheet, which
//     is in centimetres, while the plans draw in metres on paper (and enter
//     their outlines in centimetres): every drawing came out 100 times too
//     small inside its place; its coordinates are multiplied by 100;
//   - a failed read left a half-read piece: the piece is read into a new
//     record and is left as it was on any read error (t->error names the
//     file and line);
//   - polidibu_ficheros_graficos asserted at least one cell: a grid without
//     cells gives an empty list.
//
// Departure: polidibu_anyade_clave_num asserted a grid with keys; on one
// without keys it adds nothing and answers FALSO.
//
// Drawing on an output channel: (dx, dy), the sheet's place in the
// channel's coordinates, is added to every point; the outline comes from
// the contour file at the piece's place.  On a screen the outline and label
// save the graphic attributes and put them back; elsewhere the channel's
// own pen and layer draw them.  Every drawing answers FALSO, with nothing
// drawn, when the outline is not in the contour file (the description
// takes it as always there).  A visible piece in detail view is drawn by
// its interior, never by polidibu_dibuja, which leaves it alone.
//
// The interior of a piece is drawn only when its outline's box meets what
// the channel shows: on a screen the e0 scale's world window, on a printer
// the current tile's window (vplhdc_ventana_actual, taken in the channel's
// coordinates: the tile's window is offset-free, so the channel's offset is
// added to it first); other channels draw it always.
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
    contorno_rotulo_t *contorno;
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

// --- drawing ---
// The closed outline, thickness 0, copy mode, in the label's colour when
// con_color, else in colour 0.
BOOL polidibu_dibuja_linea(const polidibu_t *p, vplan_salida_t *salida, uint16_t con_color, double dx, double dy,
                           idx_fichero_t *contornos);
// The outline in colour, then the label in exclusive or.
BOOL polidibu_dibuja_contorno(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy,
                              idx_fichero_t *contornos);
// A visible piece in contour view drawn by polidibu_dibuja_contorno; 1,
// or 0 when its outline is not in the contour file.
uint16_t polidibu_dibuja(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos);
// The label alone, only in contour view: exclusive or in colour 4 with
// xor_, else copy in colour 0.
void polidibu_dibuja_rotulo(const polidibu_t *p, vplan_salida_t *salida, BOOL xor_, double dx, double dy);
// The outline filled in colour 0.
BOOL polidibu_rellena(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos);
// Nothing for a hidden piece.  In contour view: filled first with
// rellenar, the outline in colour 0, and without rellenar the label in
// colour 4.  In detail view the outline is filled.
BOOL polidibu_borra(const polidibu_t *p, vplan_salida_t *salida, BOOL rellenar, double dx, double dy,
                    idx_fichero_t *contornos);
// With borrar, polidibu_borra with rellenar.  Otherwise the plot files of
// the grid (interior_dibuja, copy mode, claves the layers drawn besides 0)
// at the piece's place plus its displacement, on a screen or a printer only
// when the outline's box meets the visible window or the current tile.  *faltan (may be NULL): the cells
// whose plot file was not there.
BOOL polidibu_dibuja_interior(const polidibu_t *p, vplan_salida_t *salida, array_t *claves, BOOL borrar,
                              int16_t familia_base, int16_t num_familia, int32_t filas_tabla, double dx, double dy,
                              idx_fichero_t *contornos, const texto_var_t *textos, uint32_t *faltan);

// --- text form ---
void polidibu_graba(const polidibu_t *p, FILE *fichero);
BOOL polidibu_lee(polidibu_t *p, ctxt_t *t, uint16_t version);
