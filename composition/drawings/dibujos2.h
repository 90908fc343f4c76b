// dibujos2.h - a large drawing of the drawings' list: a grid of cells, each
// a small drawing, framed by a border row and column on each side (the
// plans write their column schedule this way, one row of cells a floor).
//
// Entry in DIBUJOS.LST, after the kind line 2 and the entry's name line
// (both read by the family reader):
//     filas  columnas            the inner rows and columns
//     filas + 2 heights          one line, border rows included
//     columnas + 2 widths        one line, border columns included
//     (filas + 2) x (columnas + 2) cells, row by row:
//         n                      pieces of the cell
//         name                   not kept
//         n = 0: 1|0             occupied
//         else, per piece k:     count; one table-data record;
//                                k = 0: 1|0 occupied, label text;
//                                k > 0: outline (count, points, name);
//                                plot file; numeric key (below 256)
// Piece 0 is the cell's own drawing (its plot file, count and key); the
// further pieces are extra pieces with outlines of their own, registered in
// the contour file under their plot file less the drive.  An extra piece
// whose plot file came already keeps the first outline, and its label copies
// the first label's text, place and width with height 0 (not drawn).
//
// Records:
//   dibucomp_t   poligonos (elem_PUNTERO of polidibu_t, NULL when empty),
//                ocupada
//   dibujos2_t   num_filas, num_columnas, alturas, anchuras (elem_DOUBLE),
//                dibu_comp (elem_PUNTERO of dibucomp_t: cell of row f and
//                column c at c + f x (num_columnas + 2)), the fit cache
//
// A block of the grid (inner rows fila_inic + 1 .. fila_final, inner columns
// columna_inic + 1 .. columna_final, with the border rows and columns, less
// the rows and columns none of whose listed cells is occupied) is one piece
// whose outline is the block's rectangle and whose grid shows the cells'
// plot files, followed by each distinct extra piece of its cells once, its
// count the sum over cells of cell count x piece count.
//
// Departures, each a fault mended:
//   - every count of the entry was trusted: the cells ((filas + 2) x
//     (columnas + 2), up to 4 x 10^9) are checked against the lines the file
//     still holds before anything is allocated; a word other than 1 or 0, a
//     numeric key of 256 or more, an unoccupied cell that brings table rows,
//     a name line past its length and an outline of fewer than 3 points or
//     without width or height are read errors naming the file, the entry and
//     the line (were assertions);
//   - the block's cell counter was 16-bit signed and wrapped past 32 767
//     cells: the counters are 32-bit, and a block whose rows, columns or
//     cells reach 65535 is refused (the grid keeps 16-bit counts);
//   - a count of the block above 65535 saturates at 65535 instead of
//     wrapping;
//   - a shared extra piece took the layer key of every further cell into
//     its one-cell grid, which then no longer matched its cell count: the
//     piece lost its key, and with it its outline in the contour file.  It
//     keeps the key of the first cell that brings it;
//   - the fit cache held the last test alone and compared the block's
//     rectangle only, so a block of the same rectangle with other extra
//     pieces took the other's result (a drawing could come out larger than
//     its sheet), and the walk's later row bands tested again the sizes of
//     the band before: the cache keeps every test of the cut, keyed by the
//     sheet size, the title block and every outline of the block (their
//     points from each one's lower left corner); ancho_cache, alto_cache
//     and cabe_cache still hold the last test;
//   - a read error in a cell names the cell (row and column, borders
//     counted) besides the file and line; the family reader adds the entry;
//   - the cut's invariants were assertions: a walk that breaks one, or runs
//     past (filas + 1) x (columnas + 1) x (filas + columnas + 2) block tests
//     (a shrink-and-grow cycle had no end), fails that size like a cell that
//     does not fit.
//
// A grid that does not fit its sheet format (the family's title block cut
// out of the format's usable area, every outline of the block placed in
// turn) is cut by row and column cuts into blocks that each fit, each block
// repeating the border rows and columns; a block without content gives no
// drawing.  When not even one cell fits, the next size towards the first
// of the array (the larger) is tried;
// when none holds a cell, the whole grid is one drawing.  A block is tested
// once (the grid's fit cache).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "array.h"
#include "comptxt.h"
#include "caj.h"
#include "dibujos.h"
#include "formato.h"
#include "plat_base.h"
#include "polidibu.h"
#include "velkidx.h"

struct dibucomp_t {
    array_t *poligonos;
    uint16_t ocupada;
};

struct dibujos2_t {
    uint32_t num_filas, num_columnas;
    array_t *anchuras, *alturas;
    array_t *dibu_comp;
    double ancho_cache, alto_cache;
    uint16_t cabe_cache;
    // fit tests of blocks asked for by the cut, and those computed (the
    // others came from the cache); never reset by the record
    uint64_t encajes_pedidos, encajes_hechos;
    // every block tested, by its size, title block and outlines (NULL until
    // the first): the result of each
    std::map<std::vector<double>, uint16_t> *encajes;
};

// The labels of the extra pieces read so far in an entry, by plot file.
struct dibujos2_rotulos_t {
    std::vector<std::string> claves;
    std::vector<contorno_rotulo_t> rotulos;   // text not kept: the piece's label owns it
    std::vector<std::string> textos;
};

// The distinct extra pieces of a block so far: their copies, plot files and
// summed counts (64-bit: saturated to the grid's 16 bits when stored).
struct dibujos2_asociados_t {
    std::vector<polidibu_t *> piezas;
    std::vector<std::string> claves;
    std::vector<uint64_t> veces;
};

dibucomp_t *dibucomp_crea(void);
void dibucomp_destruye(dibucomp_t **c);
void dibucomp_destruye_elemento(void *c);
// Piece 0's plot file (the cell's, not a copy), key and count; NULL, 0, 0
// for an empty cell.
void dibucomp_obtener_datos(const dibucomp_t *c, const char **nombre, uint16_t *clave_num, uint16_t *veces);

dibujos2_t *dibujos2_crea(void);
void dibujos2_destruye(dibujos2_t **d);

// Reads the entry after its name line.  FALSO, with t->error naming the
// file and line and the record left empty, on a read error; *vacio is set
// when it has no inner row or column (the family drops it).
BOOL dibujos2_lee_lista(dibujos2_t *d, idx_fichero_t *contornos, ctxt_t *t, BOOL *vacio);
// One cell of the entry; an extra piece whose plot file is new stores its
// outline in the contour file.  FALSO, with t->error, on a read error.
BOOL dibucomp_lee_lista(dibucomp_t *c, dibujos2_rotulos_t *vistos, idx_fichero_t *contornos, ctxt_t *t);

uint16_t dibujos2_celda_ocupada(const dibujos2_t *d, uint32_t fila, uint32_t columna);
// 1 when no cell of the row (column) is occupied in the listed columns (rows).
uint16_t dibujos2_fila_vacia(const dibujos2_t *d, uint32_t fila, const array_t *columnas);
uint16_t dibujos2_columna_vacia(const dibujos2_t *d, uint32_t columna, const array_t *filas);
// The elem_U_LONG list 0, inicio + 1, .., fin, num + 1.
void dibujos2_indices(uint32_t inicio, uint32_t fin, array_t *lista, uint32_t num);
// Drops the empty rows, then the empty columns; 1 when an inner row and an
// inner column remain.
uint16_t dibujos2_quita_vacias(const dibujos2_t *d, array_t *filas, array_t *columnas);

// The heights of the listed rows and the widths of the listed columns.
void dibujos2_medidas(const dibujos2_t *d, const array_t *filas, const array_t *columnas, array_t *alturas,
                      array_t *anchuras);
// Adds the extra pieces of a cell to a block: a plot file already there adds
// the cell's count x the piece's count to it; a new one brings its outline
// from the contour file into todos_los_poligonos.  FALSO when a piece has no
// plot file or its outline is not there.
BOOL dibucomp_reune_asociados(const dibucomp_t *c, array_t *todos_los_poligonos, dibujos2_asociados_t *asociados,
                              idx_fichero_t *contornos);
// Cell celda (row-by-row index) into the block's name, count and key lists
// and its extra pieces into the block; FALSO when *contador has reached total.
BOOL dibujos2_reune_celda(const dibujos2_t *d, uint32_t celda, array_t *poliarray, dibujos2_asociados_t *buffer,
                          array_t *nombres, array_t *veces, array_t *claves, uint32_t *contador, uint32_t total,
                          idx_fichero_t *contornos);
// The cells base + c of the listed columns c.
BOOL dibujos2_reune_fila(const dibujos2_t *d, uint32_t base, array_t *poliarray, dibujos2_asociados_t *buffer,
                         array_t *nombres, array_t *veces, array_t *claves, uint32_t *contador, uint32_t total,
                         const array_t *columnas, idx_fichero_t *contornos);

// Builds a block: poliarray (empty on entry) gets the rectangle then the
// outlines of the extra pieces, *piezas (NULL on entry) the pieces; both
// stay empty for a block without content.  FALSO, with nothing made, when
// the bounds are wrong, the block is too large for a grid, or an extra
// piece's outline is not in the contour file.
BOOL dibujos2_poligonos_parte(const dibujos2_t *d, uint32_t fila_inic, uint32_t fila_final, uint32_t columna_inic,
                              uint32_t columna_final, array_t *poliarray, array_t **piezas,
                              idx_fichero_t *contornos);

// Finishes a block's first piece: the rectangle brought to the origin into
// its displacement, its key the first plot file of its grid, the rectangle
// stored under it when the contour file has none, its label nombre.
BOOL dibujos2_termina_parte(array_t *piezas, array_t *poliarray, const char *nombre, idx_fichero_t *contornos);

// 1 when the outlines, placed in order, all fit the usable area of size
// formato_deseado of formatos less the title block.
uint16_t dibujos2_cabe_en_formato(const array_t *poliarray, const caj_t *cajetin, int32_t formato_deseado,
                                  const formarray_t *formatos);
// The row and column cuts (empty on entry): both start at 0 and end at the
// inner rows and columns; 1, or 0 (both emptied) when a cell does not fit.
uint16_t dibujos2_calcula_cortes(dibujos2_t *d, std::vector<uint32_t> *tope_fila, std::vector<uint32_t> *tope_columna,
                                 const caj_t *cajetin, int32_t formato_deseado, idx_fichero_t *contornos,
                                 const formarray_t *formatos);
// One drawing of the whole grid from its pieces (freed, *piezas NULL);
// answers 1, or 0 when the block cannot be finished.
uint32_t dibujos2_parte_unica(array_t **nuevos, array_t **piezas, array_t *poliarray, const char *nombre,
                              idx_fichero_t *contornos);
// The drawings made of the large drawing for size formato_deseado_actual of
// formatos (NULL, or a size below 0: one drawing of the whole grid), in
// *nuevos (elem_PUNTERO of dibujos_t, NULL on entry and when none); answers
// their number, 0 on failure.
uint32_t dibujos2_parte(dibujos2_t *d, array_t **nuevos, const caj_t *cajetin, int32_t formato_deseado_actual,
                        const char *nombre, idx_fichero_t *contornos, const formarray_t *formatos);
