// dibtbar.h - the bar table of a column detail: a framed table with one row
// an entry of the detail's bar list: steel grade (only when the job's
// column bars and ties are of different grades; a ditto mark under a row
// of the same grade), position, diameter, pieces, piece length (cm), total
// length (cm) and, when the drawing stands for several equal columns, the
// total for all of them.  Drawn with its bottom-left corner at the
// channel's origin, on the labels' layer slot (5).
//
// Departures:
//   - the column table was module state rebuilt on every call: here it is
//     the caller's value (dibtbar_columnas_t);
//   - pieces are written from their 32-bit count (a 16-bit "%hu" wrapped past
//     65,535).
#pragma once

#include <cstddef>
#include <cstdint>

#include "dibsecc.h"

#define DIBTBAR_COLUMNAS 7

typedef struct {
    const char *cabecera[2];       // catalog references of its two heading lines, NULL: none
    BOOL visible;
    double izquierda, derecha, alineacion;
} dibtbar_columna_t;

typedef struct {
    dibtbar_columna_t col[DIBTBAR_COLUMNAS];
    double ancho, alto_cabecera;
} dibtbar_columnas_t;

// The text of cell (fila, columna) into texto (tam bytes); CIERTO when it is
// a bracketed field (the position).
BOOL dibcpu_celda_tabla_barras(int fila, int columna, BOOL sin_corchetes, int n_eq, const lista_barras_t *lista,
                               const obra_t *obra, char *texto, size_t tam);
// The columns of the table and its width and heading height.
void dibcpu_columnas_tabla_barras(int n_eq, const opcDib_t *opc, const obra_t *obra, const lista_barras_t *lista,
                                  dibtbar_columnas_t *columnas);
// Draws the table; its height (0 for an empty list).
double dibcpu_tabla_barras(vplan_salida_t *salida, int n_eq, const opcDib_t *opc, const obra_t *obra,
                           const lista_barras_t *lista);
