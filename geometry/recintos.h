// recintos.h - regions: closed plane polygons kept as lists of points.
//
// A region is a lista_t whose elements are punto_t pointers in contour
// order.  The contour closes by itself: the last point joins the first, and
// the first point is never repeated at the end.  Edge i runs from the point
// before node i to the point of node i (the point before the first node is
// the last one); the functions that walk edges in another order say so.
// A valid region has at least 3 points; every function that takes a region
// checks it with r_chequea unless its line below says otherwise, and a
// function given a shorter region reports it and still answers safely
// (r_punto_dentro answers 0).
//
// Ownership: a region owns its points; r_libera frees the points and the
// list.  Functions that return a list say whether its points are new (the
// list owns them: free it with r_libera) or shared with the input (free
// only the list, with l_destruir).  Functions that return a point return a
// new one, freed with p_libera.
//
// Orientation: r_area is positive for points running clockwise and
// negative for counter-clockwise.  Distances are returned squared; callers
// take the square root.  Points are compared with the tolerance p_EPS;
// the point-inside test compares exactly except where it says otherwise.
//
// Module state: one flag, off at start, that makes r_punto_dentro report a
// point within p_EPS of an edge as lying on the contour.  Callers switch it
// on around the one call that needs it and off again.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

#define P_SEGMENTO 0   // r_distancia_normal: distance to the segment
#define P_RECTA 1      // r_distancia_normal: distance to the infinite line

// --- the region, its copy and release ---
void r_chequea(const lista_t *rec);          // reports a NULL region or one of fewer than 3 points
void r_libera(lista_t *rec);                 // frees the points and the list; no check of the size
lista_t *r_copia(const lista_t *rec);        // new region with new points

// --- limits ---
double r_xmin(const lista_t *rec);
double r_xmax(const lista_t *rec);
double r_ymin(const lista_t *rec);
double r_ymax(const lista_t *rec);
punto_t *r_minimo(const lista_t *rec);       // new point (xmin, ymin)
punto_t *r_maximo(const lista_t *rec);       // new point (xmax, ymax)
// The four limits, of the coordinates rounded to 5 decimals (halves up).
void r_limites(double *xmin, double *xmax, double *ymin, double *ymax, const lista_t *rec);
// The rectangle enclosing the region with its sides along the unit direction
// (c, s): the corners (Xmin, Ymin), (Xmax, Ymin), (Xmax, Ymax), (Xmin, Ymax)
// of the turned axes into the caller's four points esquinasRectangulo[0..3],
// and/or the side lengths along and across (c, s).  No check of the size.
void r_rectangulo_girado(const lista_t *rec, double c, double s, punto_t **esquinasRectangulo,
                         double *ladoX, double *ladoY);

// --- points inside ---
// 0 outside, 1 inside, 2 on the contour (vertices and vertical edges exactly,
// other edges when the point lies on them or less than 1e-5 above them).
int r_punto_dentro(const punto_t *p, const lista_t *rec);
void r_contorno_tolerante(BOOL activo);      // the module flag, see above
// recs[0] is the outer region, recs[1..numRecs-1] its holes: the answer of
// r_punto_dentro on recs[0] unless p lies in a hole (or, when
// admite_borde_hueco is FALSO, on a hole's contour), then 0.
int r_punto_dentro_con_huecos(const punto_t *p, int numRecs, lista_t *const *recs,
                              BOOL admite_borde_hueco);
// Writes into p_interior a point inside recs[0] and outside its holes.
void r_punto_interior(int numRecs, lista_t *const *recs, punto_t *p_interior);

// --- distances and nearest elements ---
// Squared distance from p to the segment (P_SEGMENTO) or line (P_RECTA)
// s1-s2; -1 when s1 and s2 are the same point or, for the segment, when the
// perpendicular from p falls outside it.
double r_distancia_normal(const punto_t *p, const punto_t *s1, const punto_t *s2, int16_t modo);
double r_distancia_punto_segmento(const punto_t *p, const punto_t *q, const punto_t *r);
// Squared distance to the nearest edge; *nodo (when given) gets the node where
// it starts.  Edges are tried from the closing one backwards; the first of
// equal distances wins.
double r_lado_mas_proximo(const punto_t *p, const lista_t *rec, nodo_lista_t **nodo);
// Squared distance to the nearest point of any non-empty list of points, its
// node into *nodo; the first of equal distances wins.  No region check.
double r_punto_mas_proximo(const punto_t *p, const lista_t *lpuntos, nodo_lista_t **nodo);
// The point of a non-empty list nearest to p (squared distance, the first
// of equal ones) and its node into *nodo (may be NULL); NULL for an empty
// list.  The point stays the list's.
punto_t *r_punto_mas_cercano(const punto_t *p, const lista_t *lista, nodo_lista_t **nodo);
double r_vertice_mas_proximo(const punto_t *p, const lista_t *rec, nodo_lista_t **nodo);
BOOL r_vertice(const punto_t *p, const lista_t *rec);   // p is a vertex; no region check

// --- vertex navigation (wrapping around) ---
nodo_lista_t *r_siguiente(const nodo_lista_t *nodo, const lista_t *rec);
nodo_lista_t *r_anterior(const nodo_lista_t *nodo, const lista_t *rec);

// --- area, centroid and orientation ---
// Signed area; with centro given, the centroid goes there, and a region of
// area within 0.00005 of zero gives area 0 and its last point as centroid.
double r_area(const lista_t *rec, punto_t *centro);
int r_sentido_horario(const lista_t *rec);   // the area is positive

// --- cuts with the edges (new lists of new points, in edge order) ---
lista_t *r_cortes_segmento(const punto_t *p, const punto_t *q, const lista_t *rec);
lista_t *r_cortes_recta(const punto_t *p, const punto_t *q, const lista_t *rec);

// --- clean-up ---
// Removes and frees every point equal to the one before it, the first
// point counting as following the last.  Any list of points.
void r_quita_repetidos(lista_t *lista);
// Removes repeated vertices and vertices on the line of their neighbours;
// frees them when liberar is set (else the caller still holds them).
void r_simplifica(lista_t *rec, BOOL liberar);

// --- edge lists and orderings ---
// New list of new points p0, p1, p1, p2, ..., pn-1, pn-1, p0: one pair an edge.
lista_t *r_lista_lados(const lista_t *rec);
// New lists sharing the points of lista (any list of points): along s1-s2 by
// increasing projection (ties go before the points already placed), or by
// increasing distance from o (ties keep the input order).
lista_t *r_ordena_en_segmento(const lista_t *lista, const punto_t *s1, const punto_t *s2);
lista_t *r_ordena_por_distancia(const punto_t *o, const lista_t *lista);

// --- text ---
// "(x, y), (x, y), ..." with two decimals into texto of ncars bytes (more
// than 20), ending in ", ..." when the points do not fit.  No region check.
void r_texto(const lista_t *rec, char *texto, uint16_t ncars);

// --- relations between a region and a segment or another region ---
// Edges that only touch (an end within p_EPS of the other edge) count as
// cutting throughout.
BOOL r_punto_fuera(const punto_t *p, const lista_t *rec);
BOOL r_corta_segmento(const punto_t *p, const punto_t *q, const lista_t *rec);
BOOL r_cortan_contornos(const lista_t *rec1, const lista_t *rec2);
// rec lies inside exterior: without any contact when admite_contacto is
// FALSO, touching allowed when it is set.
BOOL r_contiene_rec(const lista_t *exterior, const lista_t *rec, BOOL admite_contacto);
// The contours cut each other or one region holds the other without contact.
BOOL r_se_solapan(const lista_t *rec1, const lista_t *rec2);
// No two edges that share no vertex cut or touch; 0 below 3 points.  Only a
// NULL region is reported.
BOOL r_es_simple(const lista_t *rec);
// An edge of rec1 and an edge of rec2 (of rec1 itself when rec2 is NULL)
// are within 5 degrees of parallel and lie very close along a stretch of at
// least 0.2.  When puntos is given, its four points get the ends of the two
// edges found (start and end of rec1's, then of rec2's).  No region checks.
BOOL r_pegados(const lista_t *rec1, const lista_t *rec2, punto_t **puntos);
