// velklist.h - the listing writer and the listing file.
//
// Every text listing of the suite is written once, without knowing the page
// it will be printed on: the producer writes plain lines and escape-marked
// sections (page header and footer, blocks kept together, justified lines,
// boxes, item lists, tables) into a listing file; the page formatter
// (formlist) reads the file back and lays it out for a screen, a printer or
// a text file.
//
// Records: vlist_abre_listado makes a listado_t that the producer owns and
// frees with vlist_cierra_listado; the listing file stays on disk for the
// printing side.  While a table is open its records are kept in the
// listing's own memory (lineas_de_tabla) and copied into the file after the
// table's counts when it ends, so two listings may have tables open at once.
// Those records are bytes in a few large blocks (each line with its CR LF,
// as it will stand in the file), not one heap string a line: a table of
// hundreds of thousands of rows costs about its own size in memory and is
// copied out in a handful of writes.
//
// Where this module departs on purpose from the suite's description:
//   - an open table's records: described as kept in the temporary file
//     \tablist.tmp (one for every listing); here in the listing's own
//     memory, since two listings with tables open at once would share that
//     file and mix their records, and a stopped program would leave it.
//
// The listing file, one line each, CR LF line ends, OEM bytes:
//
//     NO COMPRIMIDO | COMPRIMIDO | COMPRIMIDO SEGUN ANCHO   compression line
//     plain line                                            any line not starting with ESC
//     ESC 'C' k  ... body ...  ESC 'F' k                    section of kind letter k
//
// An escape line is exactly three bytes: 27, 'C' (start) or 'F' (end), the
// kind letter.  Kinds (VELKLIST_*; the numbers are also the states of a
// listing): C page header, P page footer, T table, J justified lines, 2 left
// and right texts, L two texts centred, S page break (no end line), _
// underlined J, B block, M unbroken lines, R box, I item list, U table title.
// A justif line is the letter I, C, D (or P) and a tab; a flag line CIERTO or
// FALSO; a count line a number and a tab.  Section bodies:
//
//     C   flag (first page only), then plain, J and 2 sections
//     P   plain, J and 2 sections (maybe none)
//     J   pairs: justif line, text
//     2   "I\t", left text, "D\t", right text (both non-empty)
//     L   first text, second text
//     _   one J section
//     B   count (lines to keep together, 0 the whole block), any content
//     R   flag (whole page width), the lines of the box
//     I   one line per item
//     T   justif line, six counts (header rows, body rows, footer rows,
//         header columns, body columns, footer columns), table records
//
// Table records, a letter line and one field a line: A title, justif, row,
// first, last (titled grouping); P the same, splittable; S first, last
// (untitled); G text, justif, row, line, grouping index; T justif, row,
// column, line, text; N justif, row, column, line, number; H row, first,
// last; HC row; V column, first, last; VC column; R (frame); F start (rules
// between all rows); C start (between all columns); and a title section
// ESC C U, lines, ESC F U.  Rows and columns count the whole table from 0;
// rules lie on cell boundaries.
//
// Rules that hold: every line written is shorter than VELKLIST_TAM_BUFFER;
// texts of one-line fields (cells, titles, J, 2 and L texts, box and item
// lines) have their line breaks turned into blanks, table texts their tabs
// into four blanks and stay under 1024 characters; a line of content never
// begins with ESC (a leading ESC becomes a blank), so content can never be
// taken for an escape line.  Plain lines holding line breaks are written as
// several plain lines.  A failed check (wrong state, missing argument, a
// text that does not fit) is reported and the call goes on bounded.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include "array.h"
#include "plat_base.h"

#define VELKLIST_TAM_BUFFER 2048          // a written line is shorter than this
#define VELKLIST_TAM_TEXTO 1024           // a table text is shorter than this
#define VELKLIST_TAM_TITULO 1536          // a table title line is shorter than this
#define VELKLIST_ESCAPE 27

// Compression of the listing (its first line).
#define VELKLIST_NO_COMPRIMIDO 0
#define VELKLIST_COMPRIMIDO 1
#define VELKLIST_COMPRIMIDO_SEGUN_ANCHO 2

// Justification codes.
#define VELKLIST_IZQUIERDA 0
#define VELKLIST_CENTRO 1
#define VELKLIST_DERECHA 2
#define VELKLIST_PUNTO 3                  // numbers aligned on their decimal point

// Section kinds; also the states of a listing (NINGUNO, BLOQUE, TABLA,
// page header, page footer).
enum {
    VELKLIST_CABECERA = 1,   // 'C'
    VELKLIST_PIE = 2,        // 'P'
    VELKLIST_TABLA = 3,      // 'T'
    VELKLIST_JUSTIF = 4,     // 'J'
    VELKLIST_IZDA_DCHA = 5,  // '2'
    VELKLIST_DOS_TEXTOS = 6, // 'L'
    VELKLIST_SALTO = 7,      // 'S'
    VELKLIST_SUBRAYADO = 8,  // '_'
    VELKLIST_BLOQUE = 9,     // 'B'
    VELKLIST_NO_PARTIR = 10, // 'M'
    VELKLIST_RECUADRO = 11,  // 'R'
    VELKLIST_PUNTOS = 12,    // 'I'
    VELKLIST_TITULO = 13,    // 'U'
    VELKLIST_NINGUNO = 14
};

typedef struct listado_t {
    FILE *file;                 // the listing file, open for writing
    int32_t estado;             // VELKLIST_NINGUNO, _BLOQUE, _TABLA, _CABECERA or _PIE
    int16_t total_filas;        // of the table being closed
    int16_t total_columnas;
    uint16_t filas_cabecera, filas_tabla, filas_pie;
    uint16_t cols_cabecera, columnas_tabla, cols_pie;
    int16_t tabla_en_bloque;    // the open table was started inside a block
    struct vlist_registros_t *lineas_de_tabla;   // records of the open table, else NULL
    uint16_t max_fila, max_columna;
    int32_t justif;             // of the open table
    int16_t num_agrupaciones;   // groupings written so far: the next one's index
} listado_t;

// --- the listing ---
listado_t *vlist_abre_listado(const char *nombre, int16_t compresion);
void vlist_cierra_listado(listado_t *listado);

// Escape line of a section kind into buf (4 bytes): ESC, 'C' or 'F', letter.
// FALSO (and an internal error) for a kind that is no section.
BOOL vlist_escape(int32_t tipo, BOOL inicio, char buf[4]);
// Letter of a justification code; '?' for none.
char vlist_letra_justif(int32_t justif);

// --- page header, footer, page break, blocks ---
// Title centred; then the job text (label, or text 640, ":" and name) on the
// left and the date text (text 641, ":", today) on the right; a second job
// name under the first.  The date is left out under VELKTEST.
void vlist_cabecera(listado_t *listado, const char *titulo, const char *etiqueta_obra,
                    const char *obra, const char *obra2, BOOL solo_primera);
void vlist_inicia_cabecera(listado_t *listado);
void vlist_termina_cabecera(listado_t *listado);
void vlist_inicia_pie(listado_t *listado);
void vlist_termina_pie(listado_t *listado);
void vlist_pie_vacio(listado_t *listado);   // page numbers under a rule
void vlist_salto_pagina(listado_t *listado);
void vlist_inicia_bloque(listado_t *listado);                        // the whole block kept
void vlist_inicia_bloque_filas(listado_t *listado, uint16_t filas);   // at least filas lines kept
void vlist_termina_bloque(listado_t *listado);

// --- text ---
void vlist_escribe_linea(listado_t *listado, const char *texto);
void vlist_printf(listado_t *listado, const char *formato, ...) __attribute__((format(printf, 2, 3)));
void vlist_vprintf(listado_t *listado, const char *formato, va_list args);
void vlist_linea_justificada(listado_t *listado, int32_t justif, const char *texto);
void vlist_linea_subrayada(listado_t *listado, int32_t justif, const char *texto);
// A 2 section; with only one text given it is written alone: the left one
// as a plain line, the right one right-justified.
void vlist_textos_izda_dcha(listado_t *listado, const char *izda, const char *dcha);
void vlist_dos_textos(listado_t *listado, const char *texto, const char *texto2);
void vlist_recuadro(listado_t *listado, const char *const *textos, uint16_t num, BOOL ancho_completo);
void vlist_puntos(listado_t *listado, const array_t *cadenas);   // elem_CADENA, one item each

// --- tables ---
void vlist_inicia_tabla(listado_t *listado, int32_t justif, uint16_t filas_cabecera, uint16_t filas_pie,
                        uint16_t cols_cabecera, uint16_t cols_pie);
// Groupings return their index (the order of the A, P and S records).
int16_t vlist_agrupacion_columnas(listado_t *listado, const char *titulo, int32_t justif, uint16_t fila,
                                  uint16_t col_inicial, uint16_t col_final, int16_t *indice);
void vlist_agrupacion_partible(listado_t *listado, const char *titulo, int32_t justif, uint16_t fila,
                               uint16_t col_inicial, uint16_t col_final);
int16_t vlist_agrupacion_sin_titulo(listado_t *listado, uint16_t col_inicial, uint16_t col_final,
                                    int16_t *indice);
void vlist_celda_agrupacion(listado_t *listado, int16_t indice, int32_t justif, uint16_t fila,
                            uint16_t linea, const char *texto);
void vlist_celda_texto(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                       uint16_t linea, const char *texto);   // an empty text writes nothing
void vlist_celda_numero(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                        uint16_t linea, double valor, int16_t decimales);
void vlist_celda_printf(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                        uint16_t linea, const char *formato, ...) __attribute__((format(printf, 6, 7)));
// The strings joined by the separator into cell lines shorter than ancho;
// the number of lines written (also into *num_lineas when given).
uint16_t vlist_celda_referencias(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                                 uint16_t linea, const array_t *cadenas, const char *separador,
                                 uint16_t ancho, uint16_t *num_lineas);
// A long text word-wrapped at ancho into cell lines from linea on; the
// number of lines written.
uint16_t vlist_celda_texto_partido(listado_t *listado, int32_t justif, uint16_t fila, uint16_t columna,
                                   uint16_t linea, const char *texto, uint16_t ancho);
void vlist_linea_horizontal(listado_t *listado, uint16_t fila, uint16_t col_inicial, uint16_t col_final);
void vlist_linea_horizontal_completa(listado_t *listado, uint16_t fila);
void vlist_linea_vertical(listado_t *listado, uint16_t columna, uint16_t fila_inicial, uint16_t fila_final);
void vlist_linea_vertical_completa(listado_t *listado, uint16_t columna);
void vlist_recuadro_tabla(listado_t *listado);
void vlist_marca_filas(listado_t *listado, uint16_t inicio);
void vlist_marca_columnas(listado_t *listado, uint16_t inicio);
void vlist_marca_fila_y_columna(listado_t *listado, uint16_t inicio);
void vlist_tabla_linea_printf(listado_t *listado, const char *formato, ...) __attribute__((format(printf, 2, 3)));
void vlist_termina_tabla(listado_t *listado);
