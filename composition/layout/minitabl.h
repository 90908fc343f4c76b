// minitabl.h - the pieces of a sheet's table and the columns they hang in.
//
// A mini table (minitabla_t) is one piece of one table: the head pieces its
// rows need, the row blocks of one or more drawings parted by separators,
// then the foot pieces its rows need (con_pie) or the table's closing
// piece.  A column (subtabla_t) is a list of mini tables hung from its
// top-right corner, as wide as its widest table, with the height still
// free below it.  Measures in sheet units (cm).
//
//     inicio_x, inicio_y  +----------+   the column's right edge and top
//               head k    |   ....   |   each mini table right-aligned
//               rows      |   ....   |   altura = heads in use + rows
//               separator |   ....   |     + one separator a row after the
//               rows      |   ....   |     first + feet in use (con_pie)
//               foot/cierre          |     or the closing piece
//
// Records: minitabla_crea_vacia / minitabla_crea / minitabla_libera and
// subtabla_crea / subtabla_libera; each owns its rows (dibufil2_t) or mini
// tables.  The tables themselves are the composition's (tablaray.h), named
// by indice_de_tabla.
//
// Text forms (values each followed by a tab):
//     mini table:  indice_de_tabla / n (>= 1) / n times: indice_de_dibujo
//                  indice_poligono indice_dato, then the table data /
//                  con_pie "1"|"0" / altura / cabeceras_en_uso and
//                  pies_en_uso (a count line, one value a line)
//     column:      n (0: nothing follows) / the n mini tables / anchura /
//                  altura_disponible / inicio_x inicio_y
//
// Departures, each a fault mended:
//   - a row count of 0 on reading, a count beyond the file, a table index
//     past the composition's tables, piece counts of another length than
//     the table's pieces, and a negative free height were assertions (a
//     stop on a damaged file): read errors naming the file and the line,
//     with the record as it was;
//   - a row that would overdraw a column's free height, a row height that
//     is not positive, or a mini table whose height disagrees with the one
//     foreseen were assertions: the operation is refused (FALSO, -1 or
//     NULL) with the record unchanged;
//   - a row of a drawing not numbered (65535) is never renumbered;
//   - counting out a piece whose count is 0 was an assertion: that piece
//     is left alone;
//   - the blocks' plot files were inserted with the in-units flag set, so
//     their coordinates, metres on paper as the plans draw them, were taken
//     as the sheet's centimetres and a table came out 100 times too small;
//     they are x 100.
//
// Not built: the printer's page test of subtabla_dibuja (the printer
// channel, vplhdc.h, lies in the library above this one): the channel's own
// box tests leave out what lies outside the tile.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "datotabl.h"
#include "dibufil2.h"
#include "plat_base.h"
#include "tablaray.h"
#include "vplan.h"
#include "vplan_plano.h"

#define MINITABLA_SIN_TABLA 0xFFFFu

struct minitabla_t {
    uint32_t indice_de_tabla;
    array_t *filas;              // elem_PUNTERO of dibufil2_t, owned
    uint16_t con_pie;
    double altura;
    array_t *cabeceras_en_uso;   // elem_U_LONG, one a head piece of the table
    array_t *pies_en_uso;        // elem_U_LONG, one a foot piece
};

struct subtabla_t {
    array_t *minitablas;         // elem_PUNTERO of minitabla_t, the newest first; NULL none
    double anchura;
    double altura_disponible;
    double inicio_x, inicio_y;
};

// --- mini tables ---
minitabla_t *minitabla_crea_vacia(void);
// A mini table of the one row fila (which it then owns), its pieces counted
// in; NULL (fila still the caller's) when the table is not there or its
// height is not altura_prevista within 0.0001.
minitabla_t *minitabla_crea(dibufil2_t *fila, uint32_t indice_de_tabla, uint16_t con_pie, double altura_prevista,
                            const tablarray_t *tablas);
// Counts the pieces of indices (elem_U_LONG) in or out of the head (foot)
// counts; *altura (may be NULL): the height of the pieces that appeared or
// went.  A piece past the table's, or one counted out at 0, is left alone.
void minitabla_cuenta_piezas(minitabla_t *m, BOOL es_cabecera, const array_t *indices, BOOL anyadir,
                             const tablarray_t *tablas, double *altura);
// The height a row of datos needs in the mini table, with a separator
// (after another row) or alone; -1 when its row height is not positive.
double minitabla_altura_fila(const minitabla_t *m, const datotabl_t *datos, BOOL con_separador,
                             const tablarray_t *tablas);
void minitabla_anyade_fila(minitabla_t *m, uint32_t indice_de_dibujo, uint32_t poligono, uint32_t indice_de_datos,
                           const datotabl_t *datos, double altura, const tablarray_t *tablas);
// Takes the drawing's rows out and renumbers the later drawings' rows; the
// height freed (0 when its only row went and the mini table is empty).
double minitabla_quita_dibujo(minitabla_t *m, uint32_t indice_de_dibujo, const tablarray_t *tablas);
void minitabla_copia(minitabla_t *destino, const minitabla_t *origen);
void minitabla_libera(minitabla_t **m);
// Draws it with (x, y) its column's top-right corner; *numero goes on by
// each block's rows.  The cells whose plot file was not there, counted.
uint32_t minitabla_dibuja(const minitabla_t *m, vplan_salida_t *salida, double x, double y, BOOL seleccionado,
                          totales_t *totales, int16_t familia_base, int16_t num_familia, int32_t *numero, double dx,
                          double dy, const texto_var_t *textos, const tablarray_t *tablas);
void minitabla_graba(const minitabla_t *m, FILE *fichero);
// Into an empty record (minitabla_crea_vacia); FALSO (t->error) with it as it was.
BOOL minitabla_lee(minitabla_t *m, ctxt_t *t, const tablarray_t *tablas);

// --- columns ---
subtabla_t *subtabla_crea(void);
void subtabla_libera(subtabla_t **s);
void subtabla_copia(subtabla_t *destino, const subtabla_t *origen);
// FALSO, nothing set, with a negative free height.
BOOL subtabla_pon(subtabla_t *s, double inicio_x, double inicio_y, double anchura, double altura_disponible);
// A copy of m at the front; FALSO, nothing changed, when it does not fit
// the free height or its table is not there.
BOOL subtabla_anyade_minitabla(subtabla_t *s, const minitabla_t *m, const tablarray_t *tablas);
// A row in the mini table at d; FALSO, nothing changed, when it does not fit.
BOOL subtabla_anyade_fila(subtabla_t *s, uint32_t d, uint32_t indice_de_dibujo, uint32_t poligono,
                          uint32_t indice_de_datos, const datotabl_t *datos, double altura, const tablarray_t *tablas);
uint32_t subtabla_num_minitablas(const subtabla_t *s);
minitabla_t *subtabla_minitabla(const subtabla_t *s, uint32_t d);
uint32_t subtabla_indice_tabla(const subtabla_t *s, uint32_t d);
double subtabla_borde_izquierdo(const subtabla_t *s);
double subtabla_altura_ocupada(const subtabla_t *s);
// The drawing's rows out of every mini table; those left empty leave the
// column (minitablas NULL when none is left); the free height grows by
// what the pieces no longer take.
void subtabla_quita_dibujo(subtabla_t *s, uint32_t indice_de_dibujo, const tablarray_t *tablas);
// Draws the mini tables from the top; the numbering and the totals start
// again at each change of table (*anterior_indice).  On a screen nothing
// when the column misses the visible window.  The missing plot files.
uint32_t subtabla_dibuja(const subtabla_t *s, vplan_salida_t *salida, uint32_t *anterior_indice, BOOL seleccionado,
                         totales_t *totales, int16_t familia_base, int16_t num_familia, int32_t *numero, double dx,
                         double dy, const texto_var_t *textos, const tablarray_t *tablas);
void subtabla_graba(const subtabla_t *s, FILE *fichero);
BOOL subtabla_lee(subtabla_t *s, ctxt_t *t, const tablarray_t *tablas);
