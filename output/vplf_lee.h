// vplf_lee.h - plot-file readers and the tools that work on whole files.
//
// One reader a record kind (the record's code already read), used by the
// replay and the copy of plot files on channels (vplan_plano.h), and the
// tools: the outline of a block or of a whole file, the move of a block in
// place, the copy of a file at another scale, the title of a file and the
// text variables it uses.  The format is drawn in vplf.h.
//
// Readers: each takes the open file and optional outputs (NULL skips a
// value) and returns the number of payload bytes it read, exactly (3 or 7 a
// coordinate, 1 or 3 a size, 2 a direction, the length + 1 a string), or -1
// when the file ended inside the record or the record cannot be a record of
// the format (a string of more than 512 bytes, a size 0, a justification
// outside 1..15, a fill byte other than 0 and 1).  A reader never reads
// past the end of the file and never stores more than 512 bytes of a string.
// Strings handed out are new heap strings (cad_libera) or NULL.
//
// Rules: text-variable names ("@name") are compared without regard to case.
// The move in place checks the whole block first and writes nothing when a
// check fails (a bad code, a coordinate that would change its form).  The
// scaled copy writes through a temporary file and keeps the block table and
// the highest layer of its source.
//
// Where this module departs on purpose from the suite's description:
//   - the scaled copy's trailer: described as FF with no blocks (count 0,
//     highest layer 0); here the source's block table and highest layer,
//     since the copy keeps the blocks' codes and would lose their outlines;
//   - the scaled copy's file: described as the destination opened "wb"; here
//     a temporary file renamed over it once whole, so a damaged source never
//     leaves half a copy;
//   - text-variable names: described as compared by string equality in the
//     scan of a file; here without regard to case, as the replay finds them,
//     so a name the replay fills is never also reported as unknown;
//   - an outline of a file that draws nothing was an assertion on the file's
//     data: here no point answers FALSO;
//   - a polygon outline of fewer than three vertices (a drawing of one
//     point or of points on one straight line): described as failing an
//     assertion, which ends the program when a plan holds such a detail;
//     here the outline becomes the rectangle of its limits, one unit wider
//     where it has no width, so the drawing is placed like any other.
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"
#include "velkmath_envolvente.h"
#include "vplf.h"

struct texto_var_t;
struct totales_t;

// --- record readers ---
// 1 with the code, or -1 with *fin set when no byte is left.
int vplf_lee_codigo(FILE *file, BYTE *codigo, BOOL *fin);
// codigo 00 or 0A (0A: leading 255, the layer, 254 for the other four).
int vplf_lee_atributos(FILE *file, BYTE codigo, BYTE *inicial, BYTE *capa, BYTE *pluma, BYTE *color,
                       BYTE *tipo_linea, BYTE *extra);
int vplf_lee_capa(FILE *file, BYTE *capa, char **nombre, BYTE *pluma, BYTE *color, BYTE *tipo_linea, BYTE *extra);
int vplf_lee_linea(FILE *file, double *x1, double *y1, double *x2, double *y2);
int vplf_lee_circulo(FILE *file, double *xc, double *yc, double *r);
int vplf_lee_arco(FILE *file, double *xc, double *yc, double *x1, double *y1, double *x2, double *y2);
int vplf_lee_solido(FILE *file, double *x1, double *y1, double *x2, double *y2, double *x3, double *y3,
                    double *x4, double *y4, BOOL *relleno);
int vplf_lee_vertice(FILE *file, double *x, double *y);
// pos: the file position just after the text's zero byte.
int vplf_lee_texto(FILE *file, char **texto, double *x, double *y, BYTE *justificacion, double *alto,
                   double *ancho, double *coseno, double *seno, double *longitud, int32_t *pos);
int vplf_lee_texto_con_clave(FILE *file, char **texto, double *x, double *y, BYTE *justificacion,
                             double *alto, double *ancho, double *coseno, double *seno, double *longitud,
                             int32_t *pos, char **clave, double *dx, double *dy, int32_t *pos_clave);
int vplf_lee_cadena(FILE *file, char **texto);
int vplf_lee_total(FILE *file, BYTE *indice, double *valor);
int vplf_lee_cad(FILE *file, char **copia);   // a zero-terminated string

// CIERTO when the bytes after an end code just read are a whole trailer
// (8 bytes a block, the count, the highest layer); the position is kept.
BOOL vplf_cola_completa(FILE *file);

// --- tools ---
#define VPLF_TODO_EL_FICHERO 0xFFFF   // block number of the whole file

// Outline of a block (of a state open for writing, closed and wholly
// written) or of the whole file: the points of every drawing record,
// transformed, enter pol (mode 0 its convex hull, else its extents only).
// pol must have been started with mt_envolvente_inicializa: its old
// vertices are freed and it starts empty.
// FALSO when the file cannot be read, holds an unknown code, or gave no
// point.  The file position is kept.
BOOL vplf_contorno(vplf_t *salida, uint16_t bloque, int16_t familia, int32_t valor,
                   const struct texto_var_t *textoVar, const struct totales_t *totales, envolvente_t *pol,
                   int16_t modo, int32_t incremento, BYTE *capa_mas_alta, double dx, double dy,
                   double coseno, double seno, double divEscala);
// Moves every position of a closed block by (dx, dy) in place; FALSO (and
// nothing written) when the block cannot be moved so.
BOOL vplf_desplaza_bloque(vplf_t *salida, uint16_t bloque, double dx, double dy);
// A new plot file whose lengths are the source's divided by f (finite, > 0).
BOOL vplf_copia_escalada(const char *origen, const char *destino, double f);
// The title (first record a string) or NULL; *fin set when it cannot be read.
char *vplf_lee_titulo(const char *ruta, BOOL *fin);
// Rewrites the title in place, cut or padded with blanks to its old length.
BOOL vplf_cambia_titulo(const char *ruta, const char *titulo);
// Rewrites the coordinate pair at byte posicion of a plot file with (x, y):
// posicion must be where a text's position (X Y of a 04 or 0E record) or a
// keyed text's displacement (DX DY of a 0E record) starts, as a walk over
// the records finds them.  The pair keeps the coordinate encoding, whose
// length may change (3 or 7 bytes a value), so the whole file is written
// again into a temporary file of its folder, the block offsets of the
// trailer moved with the bytes, and renamed over it.
// VPLF_PARCHE_HECHO when the file now holds the new pair, VPLF_PARCHE_IGUAL
// when it held it already (nothing written), VPLF_PARCHE_RECHAZADO (said
// with the file's name and the offset, the file as it was) when the file
// cannot be read, is damaged, has no whole trailer, or posicion is not such
// a pair.  *cambio (may be NULL): how many bytes every later offset of the
// file moved (0 unless VPLF_PARCHE_HECHO).
enum { VPLF_PARCHE_RECHAZADO = -1, VPLF_PARCHE_IGUAL = 0, VPLF_PARCHE_HECHO = 1 };
int vplfile_parchea(const char *ruta, int32_t posicion, double x, double y, int32_t *cambio = nullptr);
// The same for the plot file nombre, with the pair first.
int vplan_parchea_fpl(double x, double y, int32_t posicion, const char *nombre);

// Adds to nuevos (grown with mem_realloc) the variable names of the file's
// texts that are neither known nor there yet.
BOOL vplf_busca_textos_variables(const char *ruta, int16_t num_conocidos, const char *const *conocidos,
                                 int16_t *num_nuevos, char ***nuevos);
