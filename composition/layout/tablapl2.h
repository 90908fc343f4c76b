// tablapl2.h - the table of a sheet: its columns (minitabl.h) hung from the
// top of the sheet's usable area and added from its right edge leftwards,
// the first above the title block; the table packed again whenever a
// drawing brings rows, thinned or packed again when one leaves; its
// outline (drawings keep off it), its drawing, its row numbers and its
// stored form.
//
// The column list is an elem_PUNTERO array of subtabla_t (owned), the first
// the rightmost, or NULL for a sheet without table rows.  The zone is the
// usable polygon of the sheet's size (formarray_poligono_util),
// counter-clockwise from its lower-left corner: six points with a title
// block (P1 the lower edge at the block's left side, P2 and P3 the block's
// top corners, P4 the upper right), four without.
//
//           P5 +--------------------------+ P4   columns from P4 leftwards;
//              |                  |col|col|      while right of P1.x they
//              |                  +---+---+ P3   stand on the block's top,
//              |                  P2|block|      further left they reach
//           P0 +--------------------+-----+      down to P0.y
//                                   P1
//
// Text form: the number of columns on a line, then each column.
//
// Departures, each a fault mended:
//   - a table-data record naming a table past the composition's (the list
//     is another program's file) was an assertion: the record is skipped
//     with one warning naming the drawing, in *aviso;
//   - removing a drawing whose remaining rows no longer pack was an
//     internal error that left the sheet with neither table: the old
//     columns are kept with the drawing's rows taken out in place, and the
//     removal succeeds;
//   - a zone of another number of points than 4 or 6 (a damaged size) was
//     an assertion: no column finds a place there.
//
// Not built: the printer's page test of the columns (the composition's
// printer channel is not built).
#pragma once

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "caj.h"
#include "comptxt.h"
#include "dibujos.h"
#include "formato.h"
#include "minitabl.h"
#include "plat_base.h"
#include "tablaray.h"
#include "vplan.h"

#define TABLAS_SIN_FILA INT_MAX

// The zone of size formato (below 0: false size -1 - formato) for the title
// block into the empty poli; FALSO when there is no such size.
BOOL tablas_zona(int32_t formato, const caj_t *cajetin, const formarray_t *formatos, const formarray_t *falsos,
                 array_t *poli);
// Adds the rows of every table-data record of the drawing (indice_dibujo on
// the sheet) and packs the table again.  CIERTO when one was added and none
// failed; FALSO at the first that does not fit (the list as before it).
BOOL tablas_mete_dibujo(array_t **subtablas, uint32_t indice_dibujo, const dibujos_t *dibujo, int32_t formato,
                        const caj_t *cajetin, const tablarray_t *tablas, const formarray_t *formatos,
                        const formarray_t *falsos, std::string *aviso = nullptr);
// Copies of every row into recopila[table] (n arrays, each elem_PUNTERO of
// dibufil2_t made on first use, or left NULL): columns, mini tables and
// rows in list order.  A row of a table past n is left out.
void tablas_recopila(const array_t *subtablas, array_t **recopila, uint32_t n);
void tablas_libera_recopila(array_t **recopila, uint32_t n);
// Packs the gathered rows into a new list (*subtablas NULL on entry); FALSO
// when they do not all fit (the partial list is the caller's to free).
BOOL tablas_coloca(array_t **subtablas, array_t **recopila, uint32_t n, const array_t *zona, const tablarray_t *tablas);
// 2 a place (outs set), 1 the width fits but not the height, 0 not the width.
int tablas_posicion_columna(const array_t *subtablas, double *inicio_x, double *inicio_y, double *altura_disponible,
                            uint32_t tabla, const array_t *zona, double altura_minima, const tablarray_t *tablas);
BOOL tablas_nueva_columna(array_t **subtablas, double *inicio_x, double *inicio_y, double *altura_disponible,
                          uint32_t tabla, const array_t *zona, double altura_minima, const tablarray_t *tablas);
// The lowest block (tabla2_altura) among the rows (elem_PUNTERO of
// dibufil2_t), from 50000.
double tablas_altura_minima(const array_t *filas, uint32_t tabla, BOOL con_pie, const tablarray_t *tablas);
// The drawing's rows out of every column; empty columns leave; *vacia (may
// be NULL) set and the list NULL when none is left.
void tablas_quita_filas_dibujo(array_t **subtablas, uint32_t indice_dibujo, const tablarray_t *tablas, BOOL *vacia);
// The drawing's rows out and the rest packed again; CIERTO when no table is left.
BOOL tablas_quita_dibujo(array_t **subtablas, uint32_t indice_dibujo, int32_t formato, const caj_t *cajetin,
                         const tablarray_t *tablas, const formarray_t *formatos, const formarray_t *falsos);
// A new outline into *contorno (NULL on entry); empty without columns.
void tablas_contorno(const array_t *subtablas, array_t **contorno);
// The rows before that block in the drawing order; TABLAS_SIN_FILA when
// it is not there.
int32_t tablas_numero_fila(const array_t *subtablas, uint32_t indice_dibujo, uint32_t poligono, uint32_t indice_dato,
                           uint32_t tabla);
// Draws the columns from the last to the first; the missing plot files.
uint32_t tablas_dibuja(const array_t *subtablas, vplan_salida_t *salida, BOOL seleccionado, int16_t familia_base,
                       int16_t num_familia, int32_t *numero, double dx, double dy, const texto_var_t *textos,
                       const tablarray_t *tablas);
void tablas_rellena_contorno(const array_t *subtablas, vplan_salida_t *salida, double dx, double dy);
void tablas_dibuja_contorno(const array_t *subtablas, vplan_salida_t *salida, BOOL resaltado, double dx, double dy);
void tablas_graba(const array_t *subtablas, FILE *fichero);
// Replaces *subtablas by n columns read (NULL for 0); FALSO (t->error)
// with the list as it was.
BOOL tablas_lee(array_t **subtablas, uint32_t n, ctxt_t *t, const tablarray_t *tablas);
void tablas_libera(array_t **subtablas);
