// lpcont.h - the punching contours: the records every stage of the punching
// surfaces works on, and the small operations the stages edit them with.
//
// A slab's supports and the holes round them are closed polygons in plan
// (metres).  Each point tags the side that starts at it and ends at the
// next one (the last point's side ends at point 0): 'P' a side that counts
// as punching perimeter (it runs round a support), 'H' one that does not
// (along a hole, or closing a cut).
//
//   lp_contornos_t  ContCerr
//   +--------------+
//   | numContornos |      contorno[0]            contorno[1]
//   | contorno  ---+--->  +-----------------+    +-----------+
//   | canto (d, m) |      | numPuntos       |    | ...       |
//   +--------------+      | xmin xmax ymin  |
//                         | ymax            |    punto[0]  punto[1] ...
//                         | punto ----------+--> +-------+ +-------+
//                         | hueco_o_pilar   |    | x y   | | x y   |
//                         | abierto_o_cerr. |    | tipol.| | ...   |
//                         | paso_ampliado   |    | ampl. |
//                         | factor_ampliado |    | numCo.|
//                         | con_lados_P     |    | corte-+--> cut records
//                         +-----------------+    +-------+
//
// Both arrays grow and shrink one record at a time through mem_realloc:
// `contorno` holds exactly numContornos records (NULL when 0) and every
// `punto` exactly numPuntos (NULL when 0), so a pointer into either is
// stale after any insertion or deletion.  A point owns its cut array
// (numCortes records, NULL when 0).  The set owns everything it holds;
// lp_libera_contornos frees it whole.
//
// Rules between the stages: every contour of the working set is closed
// ('C'), has at least 3 points and up-to-date limits; 'A' (open) contours
// live only in the perimeter copy.  lp_calcula_limites sets the limits and
// hueco_o_pilar from the turning sense: with S the sum over the sides of
// (x[i+1] - x[i]) (y[i] + y[i+1]), S >= 0 (clockwise) is a hole 'H' and
// S < 0 a support 'P'.  Points compare exactly unless a tolerance is given.
//
// The point filter's thresholds, in metres (squared lengths and cross
// products against the same figures): a side of squared length <= 1e-6 or
// a cross product below 1e-6 counts as aligned, and a spike whose ends come
// within 0.001 (sum of the coordinate differences) loses its tip.
//
// Departures, each a fault mended:
//   - an index out of range, a side tag other than 'P' and 'H' and an
//     inconsistent record were asserted and read on: each is reported and
//     the operation does nothing (a predicate answers 0), never reading out
//     of an array;
//   - the filter could leave a contour of 2 points when a removal brought
//     it under 3: such a contour is removed from the set and the listing
//     says so;
//   - lp_borra_contorno left the removed points' cut arrays allocated: a
//     point owns its cuts, so they go with it;
//   - the printer listing ("LPT1") and "/CAD/LPUN%04d.TXT" are files of
//     the job's debug folder \cad\debug\<job>\ (LPUN0000.TXT for the
//     printer's, kept open and appended to).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "velkcont.h"

struct segmento_t;

typedef struct lp_corte_t lp_corte_t;   // a cut record of the checks

typedef struct lp_punto_t {
    double x, y;
    char tipolado;        // 'P' or 'H': the side from this point to the next
    double ampliar;       // widening distance of the side
    int32_t numCortes;
    lp_corte_t *corte;    // numCortes records, NULL when none
} lp_punto_t;

typedef struct lp_contorno_t {
    int32_t numPuntos;
    double xmin, xmax, ymin, ymax;
    lp_punto_t *punto;
    char hueco_o_pilar;      // 'H' hole, 'P' support, '?' before the first limits
    char abierto_o_cerrado;  // 'C' closed, 'A' open (perimeter copy only)
    double paso_ampliado, factor_ampliado;
    int32_t con_lados_P;
} lp_contorno_t;

typedef struct lp_contornos_t {
    int32_t numContornos;
    lp_contorno_t *contorno;
    double canto;            // band distance d of the surface being built, m
} lp_contornos_t;

/* ------------------------------------------------------------ sets */
// A new empty set (numContornos 0, canto given).
lp_contornos_t *lp_crea_contornos(double canto);
// Appends an empty closed contour with no points; answers its index.
int lp_nuevo_contorno(lp_contornos_t *set);
// Removes contour i, its points and their cut arrays; later ones move down.
void lp_borra_contorno(int i, lp_contornos_t *set);
void lp_libera_contornos(lp_contornos_t *set);   // NULL accepted
// A deep copy (cut arrays are not copied: a copy starts without cuts).
lp_contornos_t *lp_copia_conjunto(const lp_contornos_t *set);
// Limits and kind of a contour (see the head), and of every contour of a set.
void lp_calcula_limites(lp_contorno_t *contorno);
void lp_calcula_limites_conjunto(lp_contornos_t *set);
// The accessor of the geometry's point tests for an lp_contorno_t.
void lp_punto_de(const void *contorno, uint32_t i, double *x, double *y);
// A copy of the contour as the geometry's record (x, y and the side tag),
// its limits and kind computed; free with lp_libera_lc.
// Each point's aux1 is its index + 1, so that lp_de_lc can tell the
// points the geometry inserted (aux1 0) from the contour's own.
void lp_a_lc(const lp_contorno_t *contorno, lc_contorno_t *lc);
// Takes back into the contour the points of its lp_a_lc copy after the
// geometry inserted points into it: its own points keep their records (and
// cuts), an inserted one takes x, y, the side kind from the tag and the
// widening distance of the point before it.  Answers the points inserted.
int lp_de_lc(lp_contorno_t *contorno, const lc_contorno_t *lc);
void lp_libera_lc(lc_contorno_t *lc);

/* ------------------------------------------------------------ navigation */
int lp_anterior(int i, const lp_contorno_t *contorno);
int lp_siguiente(int i, const lp_contorno_t *contorno);
// 1 when nudo lies strictly between nudoorg and nudoext going forward (the
// stretch wraps through 0 when nudoorg > nudoext).
int lp_esta_entre(int nudo, int nudoorg, int nudoext);
// The side kind changes at point i.
int lp_cambia_tipo(const lp_contorno_t *contorno, int i);
// Side i or the side ending at i is a support side.
int lp_toca_lado_P(const lp_contorno_t *contorno, int i);
// Both side i and the side ending at i are support sides.
int lp_entre_lados_P(const lp_contorno_t *contorno, int i);
// Another point of the contour has exactly the coordinates of point i.
int lp_punto_repetido(int i, const lp_contorno_t *contorno);
// The segment cuts a side of the contour other than the two that meet at
// point punto (cuts at a segment's own ends do not count).
int lp_segmento_corta_contorno(const lp_contorno_t *contorno, const struct segmento_t *segmento, int punto);
// The same leaving out side punto alone.
int lp_segmento_corta_contorno_salvo_lado(const lp_contorno_t *contorno, const struct segmento_t *segmento,
                                          int punto);
// 1 when some side is 'P' (every other one must be 'H').
short lp_tiene_lados_P(const lp_contorno_t *contorno);
// 1 when no contour of the set has a 'P' side.
short lp_sin_lados_P(const lp_contornos_t *set);

/* ------------------------------------------------------------ editing */
void lp_borra_punto(int pun, lp_contorno_t *contorno);
// Removes point pun and, while the points on either side of the gap
// coincide, the one before it: a zero-width spike unwound to its root.
// Answers the points removed.
int lp_borra_punto_y_pico(int pun, lp_contorno_t *contorno);
// Removes the points strictly between nudo1 and nudo2 going forward.
void lp_borra_entre(lp_contorno_t *contorno, int nudo1, int nudo2);
// Removes the points from punto_comenzar to fin, both included, forward.
void lp_borra_tramo(lp_contorno_t *contorno, int punto_comenzar, int fin);
// Inserts a copy of the point at index pun (0 .. numPuntos).
void lp_inserta_punto(int pun, const lp_punto_t *punto, lp_contorno_t *contorno);
// Inserts every point of src, from desde forward, at pos, pos + 1, ...
void lp_inserta_contorno(lp_contorno_t *dest, const lp_contorno_t *src, int pos, int desde);
// Inserts the points of src from desde to hasta (forward, wrapping) at pos.
void lp_inserta_tramo(lp_contorno_t *dest, const lp_contorno_t *src, int pos, int desde, int hasta);
// Copies the point into slot *n (already allocated) and counts it.
void lp_pon_punto(int *n, const lp_punto_t *punto, lp_contorno_t *contorno);
void lp_anyade_punto(const lp_punto_t *punto, lp_contorno_t *contorno);

/* ------------------------------------------------------------ point filter */
// Drops aligned points, ends of null sides and spike tips between sides of
// one kind; 1 when the contour is degenerate (it would lose a point with
// 3), else 0.  *cambiado (optional) set when a point went or it degenerated.
int filtra_un_contorno(lp_contorno_t *contorno, short *cambiado);
// filtra_un_contorno on every contour; a degenerate one is removed (and
// said on the report when one is open).  1 when anything changed.
short lp_filtra_puntos(lp_contornos_t *set);

/* ------------------------------------------------------------ listings and drawings */
// The job's debug folder \cad\debug\<job's base name>, made when missing.
void lp_carpeta_depuracion(const char *obra, char *destino, size_t tam);
// The punching report of the run (INFOPUNZ), NULL when none is open.
extern FILE *s_InfoPunz;
void lp_lista_contorno(const lp_contorno_t *contorno, int i, FILE *file);
void lp_lista_contornos(const lp_contornos_t *set, FILE *file, const char *titulo);
// With n not 0 the set alone to LPUN<n>.TXT of the job's debug folder; with
// 0 appended to the listing kept open there (LPUN0000.TXT).
void lp_lista_contornos_fichero(const char *obra, const lp_contornos_t *set, int n);
// Closes the kept listing (at the end of the run).
void lp_cierra_listado(void);
// A drawing of the whole set (LPUN<n>.DXF) or of one contour (LPUC<n>.DXF)
// in the job's debug folder; a slab drawing open meanwhile is set aside and
// taken back afterwards.
void lp_dxf_contornos(const char *obra, const lp_contornos_t *set, int n, int grupo);
void lp_dxf_contorno(const char *obra, const lp_contorno_t *contorno, int n, int grupo);
// The layers HUEggcc (colour 1) and APOggcc (colour 13) of every group and
// contour, in the drawing that is open.
void lp_dxf_capas(int ngrupos, int ncontornos);
// Every contour of the set into the drawing that is open, group g.
void lp_dxf_dibuja_contornos(const lp_contornos_t *set, int g);
// Each side a line and each point a circle of radius 0.01 on the layer of
// its kind; an open contour has no closing side.
void lp_dxf_dibuja_contorno(const lp_contorno_t *contorno, int c, int g);
