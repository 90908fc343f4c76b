// velkcont.h - how closed contours stand to each other.
//
// Two questions are answered here: where a point lies against a polygon
// (inside, outside or on its boundary), and how two contours relate (apart,
// crossing, or one inside the other).  The point test reads the polygon
// through an accessor, so any vertex storage of the suite (polygons, point
// arrays, polylines) uses it without copying.  The contour relation works on
// the module's own record, lc_contorno_t.
//
// Records: lc_contorno_t and its point array belong to the caller, who
// allocates the array with mem_malloc and frees it with mem_free;
// lc_inserta_cortes grows it with mem_realloc (so `punto` may move).
//
// Rules:
//   - counter-clockwise contours enclose material ('P'), clockwise ones are
//     holes ('H'); the point test answers the same for either orientation;
//   - contours are closed implicitly: the last vertex joins the first;
//   - before two contours are related, lc_calcula_limites fills the limits
//     and the kind of each, and lc_inserta_cortes puts every crossing on a
//     vertex shared by both, with exactly equal coordinates;
//   - only x and y of a contour point are read; the rest belongs to the
//     caller (points inserted here copy the tag of the vertex before them and
//     get their caller data and both 32-bit fields cleared).
#pragma once

#include <cstdint>
#include "plat_base.h"

#ifndef PUNTO_EXTERIOR
#define PUNTO_EXTERIOR 1   // lc_posicion_punto: the point lies outside
#endif
#define LC_PUNTO_DENTRO 0    // lc_posicion_punto: inside (or on the boundary, when asked)
#define LC_PUNTO_FRONTERA 2  // lc_posicion_punto: on the boundary

// A vertex of a contour.
typedef struct lc_punto_t {
    double x, y;
    char etiqueta;       // caller's tag, copied onto the points inserted after it
    char datos[9];       // caller's data
    int32_t aux1, aux2;  // caller's fields, cleared on inserted points
} lc_punto_t;

typedef struct lc_contorno_t {
    int32_t numPuntos;             // vertices in punto
    double xmin, xmax, ymin, ymax; // limits (lc_calcula_limites)
    lc_punto_t *punto;             // the vertices in order
    char hueco_o_pilar;            // 'H' clockwise (hole), 'P' counter-clockwise
} lc_contorno_t;

// Gives vertex iPto of the caller's polygon.
typedef void (*lc_get_punto_t)(const void *poligono, uint32_t iPto, double *x, double *y);

// --- point against a polygon ---
// LC_PUNTO_DENTRO, PUNTO_EXTERIOR or LC_PUNTO_FRONTERA; with frontera_dentro
// a point on the boundary counts as inside.  At least 3 vertices.
int lc_posicion_punto(double x, double y, const void *poligono, int32_t numPuntos,
                      BOOL frontera_dentro, lc_get_punto_t GetPunto);
// One step of lc_posicion_punto's crossing count, for point tests that walk
// the sides themselves: cuts the side P-Q with the vertical line through
// (x, y), drawn from ymin - 1 to ymax + 1 (the polygon's height), and adds to
// *numcortes_abajo the half crossings of a cut below the point.  CIERTO when
// the point lies on the side (the count is then left as it was).  A side
// within 1e-6 of plumb lies along the line wherever its x range holds x.
BOOL lc_cruce_vertical_lado(double x, double y, double ymin, double ymax, double Px, double Py,
                            double Qx, double Qy, int *numcortes_abajo);
// The end of such a count: LC_PUNTO_DENTRO or PUNTO_EXTERIOR from the half
// crossings summed over every side; area2 is twice the polygon's signed
// area, whose sign a point inside gives the count (a count of neither 0 nor
// that +-2 is reported: the outline crosses itself).
int lc_situacion_por_cortes(int numcortes_abajo, double area2);
// The accessor of lc_posicion_punto for an lc_contorno_t.
void lc_punto_contorno(const void *contorno, uint32_t iPto, double *x, double *y);

// --- regions ---
// The region of a contour is its inside for a support ('P', any tag but
// 'H') and its outside for a hole ('H').  Both tests read the polygon
// through the accessor, as lc_posicion_punto does.  An outline that crosses
// itself (its crossing count fits neither side) is reported once, naming its
// first point, and answers LC_REGION_CRUZADA so that the caller refuses the
// contour rather than take the point as outside.
#define LC_REGION_CRUZADA (-1)
// 1 in the region, the outline included (the outline of a hole counts as
// the hole's, so a point on it is not in the hole's region); else 0.
int lc_punto_en_region(double x, double y, const void *poligono, int32_t numPuntos, char hueco_o_pilar,
                       lc_get_punto_t GetPunto);
// 1 in the region and not on the outline; else 0.
int lc_punto_en_region_estricto(double x, double y, const void *poligono, int32_t numPuntos,
                                char hueco_o_pilar, lc_get_punto_t GetPunto);

// --- contours ---
// Fills the limits and hueco_o_pilar ('H' also for a contour of zero area).
void lc_calcula_limites(lc_contorno_t *contorno);
// Inserts into each contour, as vertices, the points where the other cuts it.
void lc_inserta_cortes(lc_contorno_t *cont1, lc_contorno_t *cont2);
// Inserts into the contour, as vertices, the points where two of its own
// sides cut each other (an X gives one point on each side, an overlap up to
// two), each new point tagged as its side's start; any number of vertices.
// Answers the points inserted.
int32_t lc_inserta_cortes_propios(lc_contorno_t *contorno);

// --- relations ---
// 0 apart; 1 the contours cross (a contour that runs along a shared side
// and leaves it into the other's interior crosses it too, so a contour
// touching the inside of another crosses it seen from the outer one); 2 or 3
// one inside the other.  With
// solo_geometria: 2 when cont1 lies inside cont2, 3 when cont2 lies inside
// cont1.  Without it the kinds count: different kinds give 0; two holes give
// the same codes as solo_geometria, two solids the codes swapped.
int lc_relaciona_contornos(const lc_contorno_t *cont1, const lc_contorno_t *cont2,
                           BOOL solo_geometria);
// 1 when b lies inside a (relation 3, geometry only) and c crosses a or
// holds it (relation 1 or 2); else 0.
int lc_contiene_y_corta(const lc_contorno_t *a, const lc_contorno_t *b, const lc_contorno_t *c);
// 1 when a lies inside b (boundary included) or is the same contour, else 0.
int lc_contorno_dentro(const lc_contorno_t *a, const lc_contorno_t *b);
// Classifies a vertex V shared by two contours from the neighbours of V on
// each; every flag is 'S' or 'N'.  f1 != f2 when contour 2 passes at V from
// one side of contour 1 to the other (the crossing test); f3 and f4 are the
// companion flags of the same classification.
void lc_clasifica_vertice_comun(const lc_punto_t *V, const lc_punto_t *prev1,
                                const lc_punto_t *next1, const lc_punto_t *prev2,
                                const lc_punto_t *next2, char *f1, char *f2, char *f3, char *f4);
// Pseudo-angle in [0, 8) of the direction p -> q.
double lc_lpdist_puntos(const lc_punto_t *p, const lc_punto_t *q);
