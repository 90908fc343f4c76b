// caj.h - contour labels of drawing polygons and title blocks of sheets.
//
// contorno_t is the name text of a drawing polygon, placed at a point of the
// polygon's own coordinates with a height and a length; caj_t is the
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
// Not built yet: contorno_ajusta and contorno_dibuja (they need the plot
// font's text length and the dialog engine's graphic attributes), caj_rellena
// and caj_dibuja_grafico (the interior grid of a drawing): issue 202's next
// steps.
#pragma once

#include <cstdint>
#include <cstdio>

#include "array.h"
#include "comptxt.h"
#include "plat_base.h"

#define CAJ_VACIO "<VACIO>"

struct contorno_t {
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
contorno_t *contorno_crea(void);
void contorno_destruye(contorno_t **c);
void contorno_pon_nombre(contorno_t *c, const char *nombre);   // a copy, or none
void contorno_copia(contorno_t *destino, const contorno_t *origen);
void contorno_graba(const contorno_t *c, FILE *fichero);
BOOL contorno_lee(contorno_t *c, ctxt_t *t);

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
void caj_graba(const caj_t *c, FILE *fichero);
BOOL caj_lee(caj_t *c, ctxt_t *t);
