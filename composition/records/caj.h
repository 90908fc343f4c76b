// caj.h - contour labels of drawing polygons and title blocks of sheets.
//
// contorno_rotulo_t is the name text of a drawing polygon, placed at a
// point of the polygon's own coordinates with a height and a length (the
// record "contorno" under a longer name: contorno_t is the job's and the
// geometry's contour record, and a program that holds the composition and
// the job had two definitions of one name); caj_t is the
// rectangle a family reserves at the lower right of its sheets, with the
// plot file drawn inside it, if any.  Both are kept as text inside the
// composition list and the composition file.
//
// Records: contorno_crea / contorno_destruye and caj_crea / caj_destruye;
// each owns its string.
//
// Text forms (values each followed by a tab):
//     contour label   x  y            title block   ancho  alto  name
//                     altura  longitud              (name "<VACIO>" for none;
//                     text ("" none)                 ancho as TRABEX writes it,
//                                                    its value × 100)
//
// Departures, each a fault mended: the label text (79 characters) and the
// title block's file name (512) were cut silently when longer, so that a
// title block named another file: both are read whole, and a line past 4096
// characters is a read error naming the line.  A failed read leaves the
// record as it was.
//
// A label is fitted into its outline at the largest height that the zone
// search (poliarray) finds a place for, trying the height that makes it as
// wide as the outline's extent first and lower ones after (a += 0.25, 101
// tries at most), and is put at the lowest, then leftmost, vertex of the
// places.  Its length comes from the plot font (style 0).
//
// Departure: the label's text is described as drawn with character width
// 0; a plot file cannot store that width and reports it, so the width is
// the text's height.
//
// caj_rellena fills the rectangle in colour 0, the colour the composition
// erases with (as a drawing's fill does): the description names no colour.
//
// Departure, a fault mended: the title block's plot file was inserted with
// the in-units flag set, so its coordinates, metres on paper as the plans
// fit a title block (w x h metres), were taken as the sheet's centimetres
// and the title block came out 100 times too small; they are x 100.
//
// Not built: the printer's window test of caj_dibuja_grafico (the printer
// channel, vplhdc.h, lies in the library above this one): the channel's own
// box tests leave out what lies outside the tile.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"
#include "vplan.h"
#include "vplan_plano.h"

#define CAJ_VACIO "<VACIO>"

struct contorno_rotulo_t {
    int16_t bandera;    // 1 when created and after every reading
    char *nombre;       // owned, or NULL
    double x, y;        // lower-left corner of the label, in the polygon's coordinates
    double altura;      // 0: the text does not fit, nothing drawn
    double longitud;    // text length at that height
};

struct caj_t {
    double ancho, alto;           // centimetres
    char *NombreFicheroGrafico;   // owned, or NULL
};

// --- contour labels ---
contorno_rotulo_t *contorno_crea(void);
void contorno_destruye(contorno_rotulo_t **c);
void contorno_pon_nombre(contorno_rotulo_t *c, const char *nombre);   // a copy, or none
void contorno_copia(contorno_rotulo_t *destino, const contorno_rotulo_t *origen);
// Fits the label's text into the outline polygon: x, y, altura and
// longitud; altura and longitud 0 when it never fits (or has no text).
void contorno_ajusta(contorno_rotulo_t *c, const array_t *poli);
// Draws the text at (x2 + x1 + x, y2 + y1 + y), nothing when altura is not
// positive.  modo (screen only) 0 normal in colour 0, 1 exclusive or in
// colour 4, 2 normal in colour 4.
void contorno_dibuja(const contorno_rotulo_t *c, vplan_salida_t *salida, int16_t modo, double x1, double y1, double x2,
                     double y2);
void contorno_graba(const contorno_rotulo_t *c, FILE *fichero);
BOOL contorno_lee(contorno_rotulo_t *c, ctxt_t *t);

// --- title blocks ---
caj_t *caj_crea(double ancho, double alto, const char *nombre);   // the name copied
void caj_destruye(caj_t **c);
// Its sizes (each out may be NULL) and a new copy of its file name (*nombre
// must be NULL on entry; stays NULL without a file).
void caj_datos(const caj_t *c, double *ancho, double *alto, char **nombre);
void caj_copia(caj_t *destino, const caj_t *origen);
BOOL caj_iguales(const caj_t *caj_nuevo, const caj_t *caj_antiguo);   // sizes exactly equal
// Appends (x, y), (x + ancho, y), (x + ancho, y + alto), (x, y + alto) to the
// empty polygon.
void caj_rectangulo(const caj_t *c, double x, double y, array_t *poli);
// With a file, its rectangle from (x, y) filled in colour 0; nothing without.
void caj_rellena(const caj_t *c, vplan_salida_t *salida, double x, double y);
// Draws the title block's plot file in its rectangle from (dx + x, dy + y),
// as a one-cell interior with the keys, the selection and the screen mode
// given and the text variables; on the screen only when the rectangle
// meets the visible window.  Nothing without a file.  FALSO when the file
// is not there (nothing drawn, nothing reported).
BOOL caj_dibuja_grafico(const caj_t *c, vplan_salida_t *salida, double x, double y, array_t *claves,
                        BOOL seleccionado, int16_t modo, double dx, double dy, const texto_var_t *textos);
void caj_graba(const caj_t *c, FILE *fichero);
BOOL caj_lee(caj_t *c, ctxt_t *t);
