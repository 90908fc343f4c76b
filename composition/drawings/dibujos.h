// dibujos.h - a drawing of the composition: the pieces (polidibu.h) of one
// entry of a family of the drawings' list, which travel together from sheet
// to sheet, and its saved form in the composition file.
//
// Record (dibujos_t), owning its pieces (elem_PUNTERO arrays use
// dibujos_destruye_elemento and dibujos_duplica_elemento):
//     familia, indice     the family and the place in it; 65535 not set
//     plano               the sheet it is placed on; 65535 unplaced
//     ocultados           how many of its pieces are hidden
//     poligonos           elem_PUNTERO of polidibu_t; NULL in an empty record
//     alinear_con_anterior  laid beside the family's previous drawing
//     dibujo_alineado     the side-by-side group it heads, not owned; NULL
//
// Text form in the composition file (values each followed by a tab):
//     n                   number of pieces, 1 .. 65535
//     familia             one number a line, each 0 .. 65535
//     indice
//     plano
//     ocultados
//     the n pieces (polidibu.h)
// The flag and the group are not saved: a drawing read back has neither.
//
// Departures, each a fault mended:
//   - the piece count was read as an unsigned long and allocated as read:
//     a count of 0, above 65535 or beyond the lines left is a read error
//     naming the file and line, before anything is allocated;
//   - familia, indice, plano and ocultados were read as 16-bit numbers into
//     32-bit fields written whole: dibujos_graba refuses (FALSO, nothing
//     written) a drawing without pieces or with one of them above 65535,
//     which could not be read back;
//   - ocultados is derived: the reader counts the hidden pieces, and when
//     the stored count disagrees it says so once in *aviso (file and line);
//   - a failed read left a half-read drawing: the drawing is left as it was;
//   - dibujos_mantiene_poligonos asserted its count: one out of range is
//     refused; and it, like dibujos_crea_de_poligonos, sets ocultados from
//     the pieces kept (a dropped hidden piece left the count too high);
//   - dibujos_obtener_poligonos asserted an empty output list: a list that
//     is not empty is refused.
//
// Reading a simple-drawing entry of the drawings' list (DIBUJOS.LST, the
// plans environment's file; values parted by blanks, tabs or commas), the
// kind line already read: the piece count, the entry's name, the flag "1"
// (lay beside the previous drawing of the family) or "0", then per piece
// its count, one table-data record, the outline (point count, points,
// name), the plot file and the numeric key.  Each outline is cleaned and
// moved to start at (0, 0), the move kept as the piece's displacement, and
// the piece's label (the outline's name) is fitted inside it; the outline
// is stored in the contour file under the plot file without its drive "X:"
// unless that key is there already (the first entry of a key decides).
// With the flag 0 the pieces go by decreasing outline area.
// Departures, each a fault mended:
//   - the piece and point counts were asserted above 0 and names cut at
//     their buffers: a count of 0 or beyond the lines left, a name above
//     79 (entry), 255 (outline) or 256 (plot file) characters, an outline of
//     fewer than 3 points once cleaned (two points, all in line) or of no
//     width or height, and a plot file whose key would not fit the contour
//     file are read errors naming the file, the line and the entry; nothing
//     is allocated from a count before it is checked;
//   - the contour file is written only once the whole entry has been read,
//     so a refused entry leaves it as it was;
//   - the area sort is stable (equal areas keep list order, which an
//     exchange sort does not always do) and goes by the area's magnitude,
//     whatever way the outline runs.
//
// Operations on a placed drawing (own index: the place of a piece in
// poligonos): hiding and showing keep ocultados equal to the number of
// hidden pieces; an index beyond the pieces fails the array access.
//
// Drawing on channels (polidibu.h): dibujos_dibuja and dibujos_borra go
// over every piece; the exclusive-or drags over the visible ones only, so
// that drawing one twice leaves the picture as it was.
//
// A drawing that heads a side-by-side group (dibualin.h) with drawings in
// it forwards to the group, by group index: the piece count, the table
// rows and data, the keys, the outline lists (laid side by side), the
// sheet and points, hiding and showing, and the view.  Every other
// operation works on its own pieces.  The group is the head's to free
// (dibujos_suelta_alineado with destruir): a copy of the head shares it.
//
// Not built: the report of a later entry whose outline differs under a
// key already stored.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"
#include "polidibu.h"
#include "velkidx.h"

#define DIBUJOS_SIN_NUMERO 0xFFFFu

struct dibualin_t;   // a group of drawings laid side by side

struct dibujos_t {
    uint32_t familia;
    uint32_t indice;
    uint32_t plano;
    uint32_t ocultados;
    array_t *poligonos;
    int16_t alinear_con_anterior;
    dibualin_t *dibujo_alineado;
};

dibujos_t *dibujos_crea(void);
void dibujos_inicializa(dibujos_t *d);
dibujos_t *dibujos_crea_en_familia(uint32_t familia, uint32_t indice);
// A NULL drawing is left alone.
void dibujos_destruye(dibujos_t **d);
// Frees the pieces and sets the record as created (the group is not freed).
void dibujos_vacia(dibujos_t *d);
void dibujos_copia(dibujos_t *destino, const dibujos_t *origen);
dibujos_t *dibujos_duplica(const dibujos_t *origen);
void dibujos_destruye_elemento(void *d);
void *dibujos_duplica_elemento(void *d);
uint32_t dibujos_devuelve_num_poligs(const dibujos_t *d);

// FALSO, nothing written, without pieces or with a number above 65535.
BOOL dibujos_graba(const dibujos_t *d, FILE *fichero);
// On a read error the drawing is left as it was (t->error names it).
BOOL dibujos_lee(dibujos_t *d, ctxt_t *t, uint16_t version, std::string *aviso = nullptr);
// A simple-drawing entry of the drawings' list into an empty drawing; the
// contour file open for writing.  On a read error (t->error names it) the
// drawing and the contour file are left as they were.
BOOL dibujos_lee_lista(dibujos_t *d, idx_fichero_t *contornos, ctxt_t *t);

// A new drawing of copies of the pieces (none for an empty or NULL array);
// ocultados counts the hidden ones.
dibujos_t *dibujos_crea_de_poligonos(const array_t *poligonos);
// Keeps the first n pieces and destroys the rest; ocultados is counted
// again.  FALSO, nothing changed, unless 0 < n < the number of pieces.
BOOL dibujos_mantiene_poligonos(dibujos_t *d, uint32_t n);
// 1 when b stands for the same list entry as a: same family and index,
// the same flag, a has pieces and b at least as many, and each piece of a
// has the key (without drive) and grid size of b's piece in its place.
uint16_t dibujos_iguales(const dibujos_t *a, const dibujos_t *b);

// --- operations on a placed drawing ---
polidibu_t *dibujos_poligono(const dibujos_t *d, uint32_t i);
// 1 as soon as a piece brings table rows (in piece order), else 0; the
// drawing must have pieces.
uint16_t dibujos_aporta_filas_a_la_tabla(const dibujos_t *d);
uint16_t dibujos_poligono_aporta_filas(const dibujos_t *d, uint32_t i);
array_t *dibujos_datos_tabla(const dibujos_t *d, uint32_t i);
const char *dibujos_obtener_clave(const dibujos_t *d, uint32_t i);
// plano, and piece i at point i of puntos (elem_PUNTO2D, one per piece).
void dibujos_asigna_plano(dibujos_t *d, uint32_t plano, const array_t *puntos);
void dibujos_obtener_posicion(const dibujos_t *d, uint32_t i, double *x, double *y);   // either may be NULL
void dibujos_pon_posicion(dibujos_t *d, uint32_t i, double x, double y);
void dibujos_pon_color(dibujos_t *d, int16_t color);
void dibujos_pon_color_poligono(dibujos_t *d, uint32_t i, int16_t color);
void dibujos_pon_vista_poligono(dibujos_t *d, uint32_t i, const polidibu_t *origen);
// A hidden piece stays hidden and a visible one visible: ocultados moves
// only when the flag does.
void dibujos_oculta(dibujos_t *d, uint32_t i);
void dibujos_muestra(dibujos_t *d, uint32_t i);
void dibujos_oculta_todos(dibujos_t *d);
void dibujos_muestra_todos(dibujos_t *d);
uint16_t dibujos_esta_oculto(const dibujos_t *d, uint32_t i);
uint16_t dibujos_esta_visible(const dibujos_t *d, uint32_t i);
// The outlines from the contour file: a new polygon for each piece appended
// to poliarray (elem_PUNTERO, owned by it) and, with nombres (elem_CADENA),
// its name.  FALSO, nothing appended, when a piece's outline is not in the
// file; _poligonos also refuses a poliarray that is not empty.
BOOL dibujos_obtener_poligono(const dibujos_t *d, uint32_t i, uint16_t trasladar, idx_fichero_t *contornos,
                              array_t **poli, char **nombre);
// The visible pieces, each at its place on the sheet.
BOOL dibujos_obtener_poligonos_visibles(const dibujos_t *d, array_t *poliarray, array_t *nombres,
                                        idx_fichero_t *contornos);
// Every piece, hidden ones too; at its place when trasladar, else from (0, 0).
BOOL dibujos_obtener_poligonos(const dibujos_t *d, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                               idx_fichero_t *contornos);
// --- drawing (dx, dy: the sheet's place in the channel) ---
// polidibu_dibuja on each piece in order: 0 as soon as one gives 0, else 1.
uint16_t dibujos_dibuja(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos);
void dibujos_borra(const dibujos_t *d, vplan_salida_t *salida, BOOL rellenar, double dx, double dy,
                   idx_fichero_t *contornos);
// The visible pieces' outlines in exclusive or, each in its label's colour.
void dibujos_dibuja_xor(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos);
void dibujos_dibuja_poligono_xor(const dibujos_t *d, vplan_salida_t *salida, uint32_t i, double dx, double dy,
                                 idx_fichero_t *contornos);
// The visible pieces' labels in exclusive or, colour 4.
void dibujos_dibuja_rotulos_xor(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy);
void dibujos_dibuja_rotulo_xor(const dibujos_t *d, vplan_salida_t *salida, uint32_t i, double dx, double dy);

// --- side-by-side groups ---
// Makes the group when there is none, then dibualin_anyade with the
// drawing's own piece count: (head, head, 0) starts it, (head, next, 1)
// adds.
BOOL dibujos_alinea(dibujos_t *d, dibujos_t *otro, uint16_t anyadir);
BOOL dibujos_quita_ultimo_alineado(dibujos_t *d);
uint32_t dibujos_obtener_num_dibujos_alineados(const dibujos_t *d);
// The head lets the group go, freeing it with destruir.
void dibujos_suelta_alineado(dibujos_t *d, BOOL destruir);
// Frees the drawings 1 .. of the group (the head stays).
void dibujos_destruye_alineados(dibujos_t *d);
// A head's insertion points, read and set (hidden pieces skipped); FALSO
// for a drawing that heads no group.
BOOL dibujos_obtener_puntos_insercion(const dibujos_t *d, array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                      double dx, double dy);
BOOL dibujos_fijar_puntos_insercion(dibujos_t *d, const array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                    double dx, double dy);

// ocultados - 1, returned; ocultados must be above 0.
uint32_t dibujos_descuenta_oculto(dibujos_t *d);
