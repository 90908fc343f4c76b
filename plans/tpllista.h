// tpllista.h - the composition list DIBUJOS.LST: how a plans run describes
// its drawings, device by device, to the sheet composition.
//
// A run draws every plan, table and detail into plot files and writes, into
// "/usr/VELK/TEMPORAL/DIBUJOS.LST", what the composition needs to lay them
// out on sheets.  Lengths are centimetres (metres x 100); contour points of
// plot files (integers of 0.0001 m) are written divided by 100.  Line by line:
//
//   <folder>/<name> | <name>         run name, 1 to 125 characters
//   <sections>
//   per device section (tpl_graba_famiarray):
//     <device name>                  at most 98 characters
//     <device index>
//     <m families>
//     m-1 lines of grouping flags    line i: flags for j = i+1 .. m-1, "1,0\n"
//     per family (tpl_graba_familia):
//       <k>, <width>, <height>, <title-block drawing | <VACIO>>
//       <t tables>, then t table entries (tpl_graba_tablas)
//       k drawing entries: kind 1 "1\n" <parts> <name> <order flag> and per
//       part: occurrences, table data (tpl_graba_datos_dibujo), contour
//       (tpl_graba_contorno / tpl_graba_rectangulo), part name, plot file,
//       numeric key; or kind 2, a grid of cells (tpl_graba_rejilla and
//       tpl_graba_dibujo with continuacion set for each cell header)
//
// Limits of the composition's reader: drawing and cell names 78 characters,
// device names 98, run names 125 (line 149), grid names and table paths 149,
// part names 254, plot files 255.  A writer given a longer text writes
// nothing, reports it and answers FALSO; the caller leaves that drawing out.
//
// Module state: s_numTablas, the tables written so far in the current device
// section (reset by tpl_graba_famiarray).
//
// Departures:
// - the writers do not check their writes and keep names within the limits
//   by convention only; here every writer answers FALSO on a failed write
//   (the stream's error flag) or a text over its limit, and the list is
//   closed with tpl_cierra_lista_dibujos, which answers for the whole file:
//   a run never launches a composition on a list that failed.
// - the list is opened through the tracked open that ends the program on a
//   failure; here NULL is answered (with a report) and the run goes on.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "tplcaj.h"
#include "vplan_contorno.h"

#define TPL_LISTA_DIBUJOS "/usr/VELK/TEMPORAL/DIBUJOS.LST"

#define TPL_MAX_NOMBRE_DIBUJO 78
#define TPL_MAX_NOMBRE_PERIFERICO 98
#define TPL_MAX_NOMBRE_LISTA 125
#define TPL_MAX_RUTA_TABLA 149
#define TPL_MAX_NOMBRE_PARTE 254
#define TPL_MAX_RUTA_PLANO 255

// One quantity table of a device: its pieces and their heights (metres).
typedef struct tabla_medicion_t {
    double ancho;
    double altoCabecera, altoFila, altoSeparador;
    uint16_t numPies;
    double *altoPie;   // numPies heights, owned
    double altoCierre;
    char *cabecera, *separador, *cierre;   // plot files, owned
    char **pie;                            // numPies plot files, owned
} tabla_medicion_t;

typedef struct lista_tablas_t {
    int32_t numero;
    tabla_medicion_t *tabla;   // owned (mem_malloc), NULL when numero is 0
} lista_tablas_t;

/* ---------------------------------------------------------------- the list and its sections */

// Creates the list, writes the run name (without the folder when carpeta is
// NULL) and the number of sections; NULL, reported, when it cannot be made
// or the name is over its limit.
FILE *tpl_abre_lista_dibujos(const char *carpeta, const char *nombre, int32_t numSecciones);
// The same on any path (the scale-change file has no header: cabecera FALSO).
FILE *tpl_abre_lista_en(const char *ruta, const char *carpeta, const char *nombre, int32_t numSecciones,
                        BOOL cabecera);
// Closes the list; FALSO when any write or the close failed.
BOOL tpl_cierra_lista_dibujos(FILE *fichero);

// A device section's head: name, index, m, the grouping matrix from the m
// family keys (NULL: no two families grouped).  Resets s_numTablas.
BOOL tpl_graba_famiarray(FILE *fichero, int32_t m, const int32_t *claves, int32_t periferico,
                         const char *nombrePeriferico);
// A family's header: k, its title block, the tables of lista (freed after)
// or "0"; *tablasAnteriores gets the tables of the section before these.
BOOL tpl_graba_familia(FILE *fichero, int32_t k, const cajetin_plano_t *cajetin, lista_tablas_t *lista,
                       int32_t *tablasAnteriores);
// The title-block part of a family header (NULL: none).
BOOL tpl_graba_cajetin(FILE *fichero, const cajetin_plano_t *cajetin);
// The number of tables and each entry; the previous s_numTablas in *anteriores.
BOOL tpl_graba_tablas(FILE *fichero, const lista_tablas_t *lista, int32_t *anteriores);
void tpl_libera_tablas(lista_tablas_t *lista);

/* ---------------------------------------------------------------- drawings */

// A kind-1 drawing entry (continuacion 0), or a grid cell's header.
BOOL tpl_graba_dibujo(FILE *fichero, int16_t continuacion, int32_t n, const char *nombre, BOOL ordenFijo);
// A part's table data: filas < 1 writes "0"; else nombre (the block of rows) is required.
BOOL tpl_graba_datos_dibujo(FILE *fichero, int32_t filas, int32_t indiceTabla, double altura, uint16_t numPies,
                            const uint16_t *pies, const char *nombre);
// A part's contour: the bounding rectangle or the polygon of a plot file.
BOOL tpl_graba_contorno(FILE *fichero, const vplan_contorno_t *contorno, BOOL esRectangulo);
BOOL tpl_graba_rectangulo(FILE *fichero, double ancho, double alto);
// A text line within its limit (part names, plot files, grid names).
BOOL tpl_graba_linea(FILE *fichero, const char *texto, int32_t limite);
// The head of a kind-2 grid: "2", its name, r and c, the r + 2 row and
// c + 2 column sizes (metres, written in centimetres).
BOOL tpl_graba_rejilla(FILE *fichero, const char *nombre, int32_t r, int32_t c, const double *filas,
                       const double *columnas);

// The number of tables written so far in the current section.
int32_t tpl_num_tablas(void);
