// medfilas.h - a drawing's block of rows in a bar quantity table: the
// table's columns (nine fixed ones, then one a steel grade), and the block's
// own plot file with the drawing's references, one row a bar entry, the
// grade totals with the waste label, and hidden value records (the weight of
// every grade per absolute diameter and its total) that the composition sums
// into the table's foot.
//
// Columns: 0 references, 1 position, 2 diameter, 3 bars, 4 first leg,
// 5 straight length, 6 second leg, 7 length of one bar, 8 total length (cm),
// 9 + i the weight of grade i (kg).  A column's right line is at x2 + sepX / 2;
// numbers end at xTexto.  A hidden column collapses onto the previous one's
// line.  Value k = numAcerosDif x d + i holds grade i's weight in absolute
// diameter d, d = numDiamsAbs its total; one byte each, so numAcerosDif x
// (numDiamsAbs + 1) may not pass 256.
//
// Texts: the table's group of fourteen ENTORNO texts (624, 282, 283, 284,
// 285, 288, 293, 286, 630, 669, 301, 302, 299, 1014), pushed and popped by
// each call that draws.
//
// Departures on purpose:
// - An entry whose steel, diameter or grade lies outside DatMater was only
//   asserted and its weight went into another grade's column: it is left out
//   of the rows, the values and the totals, said once a block naming the
//   drawing (medv_comprueba_entradas); the other rows are numbered on.
// - A drawing base name longer than 8 characters, or not starting with one of
//   V, N, P, C, M, E, A, was an assertion after which the block's name was
//   made from it: the block is not drawn (FALSO, said), nothing written.  So
//   is a block without references, or grades past the one-byte values.
// - The total length ("%lu" of L x numBarras) is computed in 64 bits.
// - The block of a drawing named with S (the STELMOX beam plans, "STLMX<nn>")
//   had no letter of its own and could not be drawn: S takes T ("TTLMX<nn>").
//
// - The foot's total row is labelled with text 7 ("Total"): the group's
//   text 9 is catalogue number 669, which the environment's catalogue holds
//   for another text.
//
// - contgrup_tabla_barras asserted "numTabla >= 0" and read before the
//   table array: a negative number is said and no block is drawn.  A bar
//   count above 65535 (a 16-bit row count) or without its array is said
//   and no block drawn.
#pragma once

#include <cstdint>
#include <cstdio>

#include "medv.h"
#include "plat_base.h"
#include "vplan.h"

#define MEDV_COLS_FIJAS 9

typedef struct columna_tabla_t {
    int32_t texto, texto2;   // the group's heading texts (-1: the grade's name / none)
    BOOL existe;
    double x1, x2, xTexto;
} columna_tabla_t;

typedef struct columnas_tabla_t {
    int32_t numCols;         // MEDV_COLS_FIJAS + DatMater.numAcerosDif
    columna_tabla_t *col;    // mem_ memory
    double ancho;
} columnas_tabla_t;

typedef struct filas_tabla_t {
    uint16_t numEntradas;
    entrada_barra_t *entrada;   // NULL exactly when numEntradas is 0
    int32_t numrefs;
    char **ref;                 // owned strings (cad_), the array mem_ memory
    double merma;               // waste, per cent
} filas_tabla_t;

// The plot-file path of a block's base name (VELK_MAX_PATH bytes).
typedef void (*medv_nombre_fpl_t)(const char *dirBase, const char *nombreObra, const char *nombreBase,
                                  struct obra_t *obra, char *ruta);

void medv_inic_textos(void);
void medv_fin_textos(void);

// The columns of a new table: the fixed ones shown (4 to 6 hidden without
// legs), the grades' hidden.
void medv_columnas_iniciales(columnas_tabla_t *tabla, BOOL sinPatillas);
void medv_libera_columnas(columnas_tabla_t *tabla);
// Shows the column of every grade steel indAcero uses in its series.
void medv_marca_aceros(columnas_tabla_t *tabla, uint16_t indAcero);
// Places fixed column col (digits wide numbers) at *x and advances it.
void medv_ancho_columna(columnas_tabla_t *tabla, int32_t col, int16_t digitos, const struct opcTabla_t *opciones,
                        double *x);
// Places every column, column 0 at least anchoNombres wide; sets ancho.
// Pushes and pops the text group.
void medv_coloca_columnas(columnas_tabla_t *tabla, double anchoNombres, const struct opcTabla_t *opciones);

// A plot file on ruta whose current layer is the table's.
vplan_salida_t *medv_crea_salida(const char *ruta, struct opcTabla_t *opciones);

// The text of a length: "%u", or text 10 (11 with a second leg) for a
// bar of variable length.
void medv_texto_longitud(char *buffer, size_t tam, uint32_t longitud, BOOL longitudVariable, uint16_t p2);

// Draws the block of filas for the table of columns tabla (index
// indiceTabla in the composition list) into its own plot file and writes
// its drawing data into fichero.  ruta (VELK_MAX_PATH, may be NULL) gets the
// block's path.  FALSO (said, nothing written) as the head says.
BOOL medv_dibuja_filas(FILE *fichero, const char *dirBase, const char *nombreObra, struct obra_t *obra,
                       const char *nombreBaseDibujo, const filas_tabla_t *filas, struct opcTabla_t *opciones,
                       BOOL numerosFijos, const columnas_tabla_t *tabla, int32_t indiceTabla,
                       medv_diametro_t funcDiametro, medv_nombre_fpl_t funcNombre, char *ruta);
void medv_libera_filas(filas_tabla_t *filas);
// The one-call block of a family plan: the drawing nombreBaseDibujo with one
// reference and the caller's bars (which stay the caller's) on the table
// tablas[numTabla], listed as table numTabla + baseTablas.  FALSO (said)
// for a negative numTabla, and as medv_dibuja_filas.
BOOL contgrup_tabla_barras(const char *dirBase, const char *nombreObra, struct obra_t *obra,
                           const char *nombreBaseDibujo, const char *referencia, FILE *fichero,
                           const columnas_tabla_t *tablas, int32_t numTabla, int32_t baseTablas,
                           int32_t numBarrasMedi, entrada_barra_t *barrasMedi2, double merma,
                           medv_diametro_t funcDiametro, medv_nombre_fpl_t funcNombre);

// The table's pieces, each its own plot file named from the device's
// ordinal n and the table's t (1-based): heading "CABDnntt", separator
// "SEPDnntt", closing "PIEDnntt", first foot line "F00Dnntt", one foot row
// a diameter "FddDnntt" with the field "[E<k>M%.2lf]" of every shown grade,
// the total row "FINDnntt"; their record (heights, paths) appended to
// lista as table lista->numero.  FALSO (said) when a name would not fit or
// a piece cannot be written; nothing appended then.
// Table numTabla of a run: its columns (appended to tablas, numTabla
// before it) from the application: the frames' name width of grupo (-1
// none) through pil_lee_porticos_reales, at least anchoNombrePlantas with
// conPlantas; the grades the job uses through medv_existen_aceros_obra (with
// slot 12 of fncPlantas when conPlantas), or medv_existen_aceros_sin_obra
// without a job; then its pieces (medv_crea_piezas).  A slot the table lacks
// is said and the table has no grade (or no names' width).
BOOL medv_crea_tabla(const char *dirBase, const char *nombreObra, struct obra_t *obra, int32_t numTabla,
                     int32_t ordinalPeriferico, int16_t grupo, int16_t numGrupos, BOOL conPilares, BOOL conPlantas,
                     double anchoNombrePlantas, struct opcTabla_t *opciones, columnas_tabla_t **tablas,
                     struct lista_tablas_t *lista, struct fncPlanos *fncPlanos);
void medv_libera_tablas(columnas_tabla_t *tablas, int32_t numTablas);

BOOL medv_crea_piezas(const columnas_tabla_t *tabla, int32_t numTabla, int32_t ordinalPeriferico,
                      struct opcTabla_t *opciones, const char *dirBase, const char *nombreObra, struct obra_t *obra,
                      medv_nombre_fpl_t funcNombre, struct lista_tablas_t *lista);
