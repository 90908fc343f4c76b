// polig2d.h - closed plane polygons (Plg2D_).
//
// A Plg2D is a closed polygon on a sheet: the drawing code of frames,
// sections and dimension lines builds it vertex by vertex, as a circle or
// with arc points, moves, scales and turns it, asks where points and
// segments lie against it, and draws its edges or a 45-degree hatching of it
// through a segment callback of its own.  Zones (zona2d.h) and contours with
// holes (cont2d.h) are made of these polygons.
//
// Records: Plg2D_Crea, Plg2D_CreaCirculo and Plg2D_Copia give a polygon that
// belongs to the caller, who frees it with Plg2D_Libera (or hands it to a
// zone or a contour, which then own it).  The polygon owns its vertex array
// and its limits rectangle.
//
// Rules:
//   - closed implicitly: the last vertex joins the first, and no vertex
//     repeats the first one at the end;
//   - counter-clockwise polygons (signed area >= 0) enclose material
//     (Plg2D_PILAR), clockwise ones are holes (Plg2D_HUECO); zero area is
//     Plg2D_PILAR;
//   - the data pointer of every vertex is NULL;
//   - area and limits are cached: operations that change vertices clear the
//     flag of what they spoil and the readers recompute on demand; appending
//     and inserting keep the limits exact, moving moves them and keeps the
//     area;
//   - points are compared with the fixed tolerance 0.00005.
#pragma once

#include <cstdio>

#include <cstdint>
#include "array.h"
#include "plat_base.h"
#include "polin2d.h"
#include "velkcont.h"   // LC_PUNTO_DENTRO, PUNTO_EXTERIOR, LC_PUNTO_FRONTERA
#include "velklim.h"

#define Plg2D_HUECO 0   // clockwise: a hole
#define Plg2D_PILAR 1   // counter-clockwise (or zero area): material

typedef struct Plg2D_t {
    array_t *puntos;            // elem_PUNTO2DX vertices, data pointers NULL
    BOOL limites_validos;       // limites matches the vertices
    BOOL area_valida;           // area and tipo match the vertices
    double area;                // signed, positive counter-clockwise
    int32_t tipo;               // Plg2D_PILAR or Plg2D_HUECO
    struct limites_t *limites;  // smallest axis-parallel rectangle of the vertices
} Plg2D;

// Segment callback of the drawing operations: the caller's context and the
// two ends (x1, y1)-(x2, y2).
typedef polin2d_accion_tramo_t Plg2D_dibuja_linea_t;

// --- life cycle ---
Plg2D *Plg2D_Crea(void);
// num_puntos >= 3 vertices on the circle, the first at angle 0; clockwise
// when horario is set.
Plg2D *Plg2D_CreaCirculo(double xc, double yc, double radio, BOOL horario, int num_puntos);
Plg2D *Plg2D_Copia(const Plg2D *plg);
void Plg2D_Libera(Plg2D *plg);
void *Plg2D_CopiaDato(void *plg);   // Plg2D_Copia as a pointer-array callback
void Plg2D_LiberaDato(void *plg);   // Plg2D_Libera as a pointer-array callback

// --- vertices ---
uint32_t Plg2D_GetNumPuntos(const Plg2D *plg);
void Plg2D_AnyadePunto(Plg2D *plg, double x, double y);
void Plg2D_InsertaPunto(Plg2D *plg, uint32_t i, double x, double y);   // before vertex i
// Appends the arc about (xc, yc) from (x1, y1) to (x2, y2): start, the
// points between, end; numPtosCirculo points a whole circle (>= 3).
void Plg2D_AnyadeArco(Plg2D *plg, double xc, double yc, double x1, double y1, double x2,
                      double y2, BOOL horario, int numPtosCirculo);
void Plg2D_GetPunto(const Plg2D *plg, uint32_t i, double *x, double *y);
void Plg2D_GetPuntoDatos(const Plg2D *plg, uint32_t i, double *x, double *y, void **datos);
// The vertex array itself, for the caller to change: both caches are
// cleared first.
array_t *Plg2D_GetPuntos(Plg2D *plg);
void Plg2D_Vacia(Plg2D *plg);   // no vertices, empty exact limits
void *Plg2D_GetDatosPunto(const Plg2D *plg, uint32_t i);   // the data pointer of vertex i
// 1 when a vertex carries a data pointer (the search stops at the first), else 0.
int Plg2D_TieneDatosAdicionalesEnAlgunPunto(const Plg2D *plg);

// --- binary form: the vertex array of arr_GrabarPunto2DX with no data,
// u32 count then x, y doubles, at least 3 vertices (the layout of a
// polygon of the element files' section contours, buf2d.h) ---
// A polygon with vertex data or fewer than 3 vertices is refused (nothing written).
void Plg2D_Graba(const Plg2D *plg, FILE *fichero);
// A new polygon; fewer than 3 vertices, or more than the file holds, stop
// the read naming the file.
Plg2D *Plg2D_Lee(FILE *fichero);

// --- cached values ---
double Plg2D_GetArea(Plg2D *plg);         // signed; at least three vertices
int32_t Plg2D_EsHuecoOPilar(Plg2D *plg);  // Plg2D_PILAR or Plg2D_HUECO
const struct limites_t *Plg2D_GetLimites(Plg2D *plg);
// Plain mean of the vertex coordinates (not the centroid of the area).
void Plg2D_Centro(const Plg2D *plg, double *xc, double *yc);

// --- transformations (the vertex order is kept) ---
void Plg2D_Escala(Plg2D *plg, double factor);   // about the origin
void Plg2D_Traslada(Plg2D *plg, double dx, double dy);
// Counter-clockwise about (xc, yc); nothing for |angulo| <= 0.00001.
void Plg2D_Gira(Plg2D *plg, double xc, double yc, double angulo);

// --- queries ---
// LC_PUNTO_DENTRO (0), PUNTO_EXTERIOR (1) or LC_PUNTO_FRONTERA (2), the
// limits rectangle tried first.
int Plg2D_SituacionPunto(Plg2D *plg, double x, double y);
// CIERTO inside, FALSO outside, en_borde on the boundary.
BOOL Plg2D_PuntoInterior(const Plg2D *plg, double x, double y, BOOL en_borde);
BOOL Plg2D_EsVertice(const Plg2D *plg, double x, double y);   // some vertex within 0.00005
// -1, 0 or 1: x first, then y, both tolerant.
int Plg2D_ComparaPuntos(double x1, double y1, double x2, double y2);
// CIERTO when the segment crosses or touches the boundary.
BOOL Plg2D_SegmentoCorta(Plg2D *plg, double x1, double y1, double x2, double y2);
// Number of distinct points where the segment meets the boundary; with a
// cortes array (elem_PUNTO2D or elem_PUNTO2DX) they are appended to it,
// sorted by Plg2D_ComparaPuntos.
uint32_t Plg2D_CortesSegmento(Plg2D *plg, double x1, double y1, double x2, double y2,
                              array_t *cortes);
// CIERTO when the two polygons overlap or touch.
BOOL Plg2D_SeCortan(Plg2D *a, Plg2D *b);

// --- drawing through the caller's segment callback ---
// Every edge in vertex order, the closing edge last; more than two vertices.
void Plg2D_Dibuja(void *contexto, const Plg2D *plg, Plg2D_dibuja_linea_t fdiblin);
// 45-degree hatch lines separacion apart, only the pieces inside the polygon.
void Plg2D_Rayado(void *contexto, Plg2D *plg, double separacion, Plg2D_dibuja_linea_t fdiblin);
