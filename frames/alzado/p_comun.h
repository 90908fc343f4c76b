// p_comun.h - common drawing functions of the frame elevation: colours by
// state, conversion between model metres and drawing units, searches of the
// node axes along the elevation, polygons of texts and rectangles, the turn
// code of three points, the side of a segment, and the words of the
// elevation (palabra_t), texts that keep an occupancy polygon in a zone.
//
// Units: every coordinate here is a drawing unit; a model length in metres
// becomes one by division by the options' scale divisor (com_DivEscala).
// Node axes: the elevation's node points, an elem_PUNTO2D array in
// increasing x.  Polygons made here belong to the caller; a word's polygon
// belongs to the zone that holds it, and the word removes it when it goes.
//
// Records: palabra_t, made by pal_Crear and freed by pal_Destruir; it owns
// its text.  `indice` is the slot of its polygon in the zone, or
// PAL_SIN_INDICE when the word was made without a zone.
//
// Departures:
//   - the turn code was to compare the dot and cross products exactly with 0
//     and fail on a repeated point; here both are compared with the common
//     tolerance scaled by the two segment lengths, and a zero-length segment
//     counts as straight (2), so nearly collinear points do not flip a
//     dimension to the other side and a repeated vertex does not stop.
#pragma once

#include <cstdint>

#include "array.h"
#include "dcpcapa.h"
#include "plat_base.h"
#include "polig2d.h"
#include "velklim.h"
#include "vplan.h"
#include "zona2d.h"

#define PAL_SIN_INDICE UINT32_MAX   // a word made without a zone
#define COM_SIN_COLOR 255           // no state flag set

// Sides of an axis found by com_EjeMasProximo.
#define p_IZQDA 0
#define p_DCHA 2

typedef struct palabra_t {
    char *texto;        // owned
    double x, y;        // insertion point
    uint32_t indice;    // slot of the polygon in the zone, or PAL_SIN_INDICE
    double alto;        // height of the box
    double longitud;    // length of the box
    BYTE justi;         // justification 1..15
    int16_t enmarcada;  // drawn inside a frame; the box is the frame's
} palabra_t;

/* --- colours by state --- */
// The colour of the first flag set (erase 0, flag A 12, flag B 9); FALSO and
// 255 when none is set.
BOOL com_ColorEstado(BOOL borrar, BOOL estadoA, BOOL estadoB, BYTE *color);
// Sets the channel's colour by state, only while editing.
void com_PonColorEstado(BOOL editando, BOOL borrar, BOOL estadoA, BOOL estadoB, vplan_salida_t *salida);
BYTE com_ColorBorrado(void);
BYTE com_ColorEstadoA(void);
BYTE com_ColorEstadoB(void);

/* --- scale and interpolation --- */
double com_DivEscala(double longitud, int32_t div_escala);
double com_MulEscala(double longitud, int32_t div_escala);
// a + (b - a) * d / distancia_total; a when a and b are equal.
double com_Interpola(double a, double b, double distancia_total, double d);

/* --- node axes (indice may be NULL) --- */
BOOL com_EjeIzquierda(const array_t *vertices, double x, uint32_t *indice);   // last at or left of x
BOOL com_EjeDerecha(const array_t *vertices, double x, uint32_t *indice);     // first at or right of x
BOOL com_EjeEnX(const array_t *vertices, double x, uint32_t *indice);         // first at x
// The nearer of the axis left of x1 and the axis right of x2 (the right one
// on equal distances); FALSO when there is neither.
BOOL com_EjeMasProximo(const array_t *vertices, double x1, double x2, uint32_t *indice, double *distancia,
                       int16_t *lado_eje);
// Some node's y within the rectangle's height (direccion 0) or its x within
// the rectangle's width (1), ends included.
BOOL com_HayEjeEnRango(const struct limites_t *rec, const array_t *vertices, int16_t direccion);

/* --- polygons (new, the caller's) --- */
// Corners: start+top, start+bottom, end+bottom, end+top.
Plg2D *com_PoligonoRectangulo(double xc, double yc, double largo, double alto, double coseno, double seno);
Plg2D *com_PoligonoTexto(double x, double y, BYTE justi, double alto, double largo, double coseno,
                         double seno);
// The axis-parallel box of two points: left-top, left-bottom, right-bottom, right-top.
Plg2D *com_PoligonoLimites(double x1, double y1, double x2, double y2);

/* --- geometric tests --- */
// Turn code of A->B->C (u = B - A, v = C - B, d = u.v, g = v.x u.y - u.x v.y):
//            g > 0   g < 0   g = 0
//   d > 0      1       3       2
//   d < 0      7       5       6
//   d = 0      8       4       2
int16_t com_TipoGiro(double ax, double ay, double bx, double by, double cx, double cy);
// Side of segment P-Q against line A-B: 0 crossing or touching, 2 above
// (left of A->B), 1 below; a segment across the line by its ends goes by
// A's y against P's y.
int16_t com_LadoSegmento(double ax, double ay, double bx, double by, double px, double py, double qx,
                         double qy);

/* --- words --- */
palabra_t *pal_Crear(const char *texto, double x, double y, BYTE justi, double alto, double ancho,
                     BOOL enmarcada, Zona2D *zona);
// New text, new box; CIERTO when the new box is longer or higher.
BOOL pal_CambiaTexto(palabra_t *palabra, const char *texto, double alto, double ancho, Zona2D *zona);
void pal_Destruir(palabra_t *palabra, Zona2D *zona);
void pal_Desplaza(palabra_t *palabra, Zona2D *zona, double dx, double dy);
// Draws the word on its layer (capa may be NULL) in the colour of its state,
// unless a clip rectangle and a zone are given and the word lies outside.
void pal_Dibujar(const palabra_t *palabra, double alto, double ancho, BOOL editando, BOOL borrar, BOOL estadoA,
                 BOOL estadoB, Zona2D *zona, opcCapa_t *capa, const struct limites_t *clip,
                 vplan_salida_t *salida);
