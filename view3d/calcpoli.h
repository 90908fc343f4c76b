// calcpoli.h - operations between projected polygons with holes: the
// boolean of two even-odd regions, and CalcPoli, the hiding of one pair of
// projected surfaces (which is in front at their common part, and the
// visible part of the one behind).
//
// A region is a set of closed rings read by the even-odd rule, so the
// orientation of the input rings does not matter.  Results are polygons
// with holes: a contour counter-clockwise (area above AREA_MINIMA) followed
// by its holes, clockwise (area below -AREA_MINIMA), each a new elem_PUNTO2D
// array owned by the caller.  Pieces of area at most AREA_MINIMA are dropped.
//
// The boolean cuts the plane into vertical slabs at every vertex and every
// crossing of the two outlines; inside a slab no two edges cross, so each
// slab is a stack of trapezoids whose membership is read off the edge
// order.  The boundary of the result is linked while the slabs are swept:
// at each slab line the edges that end there are joined to those that
// start there and to the vertical steps between neighbouring slabs, and an
// edge that runs on along the same input edge stays one piece, so a ring
// has only its corners.  Its work is bounded by the slab count times the
// edge count: there is no fixed table and no walk that can fail to close.
//
// Departures:
//   - the visible pieces come from this slab boolean, where they were traced
//     by a walk over point type letters and a cut table (the characteristic
//     polygons and the cut table are therefore not kept: no 349-point, 349-cut
//     or 31-hole limit, and no walk that can lose its way or hang);
//   - which surface is in front is decided at one point inside the common part
//     of the two (the interior of the widest trapezoid of their intersection),
//     where it was decided at the first characteristic point of the outlines;
//     an interior point is never ambiguous on a shared edge;
//   - view kind 4 projects (-y, z) and is seen from -x: the point with the
//     smaller x is in front (kind 3: the greater x);
//   - the results are growable pointer arrays of polygons with holes, where
//     they were 32 fixed slots;
//   - two convex contours without holes are met by clipping one by the
//     other: the common part, its inner point (its centroid) and a wholly
//     hidden surface come without the sweep, which only the visible part of
//     a partly hidden one still needs;
//   - the relation of the two contours comes from the areas that one sweep
//     of them gives (their common part, each less the other), where it came
//     from the cut tables; for bare contours that sweep also gives calcula
//     its visible part;
//   - when the depth difference of the two planes keeps its sign over the
//     box both contours share, the surface in front is known before the
//     sweep and only the difference of the one behind is built (the same
//     one the decision at the inner point picks).
#pragma once

#include <cstdint>
#include <vector>

#include "array.h"
#include "plano3d.h"
#include "plat_base.h"

#define CPL_RESTA 'd'      // a minus b
#define CPL_INTERSECA 'i'  // a and b
#define CPL_UNE 'u'        // a or b

struct cpl_punto_t {
    double x, y;
};
typedef std::vector<cpl_punto_t> cpl_anillo_t;
// A polygon with holes: [0] the contour, then its holes.
typedef std::vector<cpl_anillo_t> cpl_region_t;

// The boolean of two regions (each any set of rings, even-odd).  When
// punto_interior is given and the result is not empty, it receives a point
// well inside the result (the centre of its widest trapezoid).
std::vector<cpl_region_t> cpl_opera(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                                    char operacion, cpl_punto_t *punto_interior = nullptr);
// a and b, and a minus b, from one sweep (as cpl_opera gives each).
void cpl_parte_y_resto(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                       std::vector<cpl_region_t> *dentro, std::vector<cpl_region_t> *fuera);
// The common part of two regions as cpl_opera's CPL_INTERSECA gives it;
// a pair that shares no area (no trapezoid of any area, or the clip test of
// cpl_tienen_parte_comun) is settled without assembling a boundary.
std::vector<cpl_region_t> cpl_parte_comun(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b);
// Whether the two regions share an area (a ring of their intersection
// larger than AREA_MINIMA), with a point well inside it as cpl_opera gives.
BOOL cpl_tienen_parte_comun(const std::vector<cpl_anillo_t> &a, const std::vector<cpl_anillo_t> &b,
                            cpl_punto_t *punto_interior = nullptr);
double cpl_area(const cpl_anillo_t &anillo);   // signed
// Whether a ring is convex and goes round once counter-clockwise (every turn
// to the left or straight, within rounding): the faces of most volumes.
BOOL cpl_es_convexo(const cpl_anillo_t &anillo);
// The intersection of two convex counter-clockwise rings, clipped edge by
// edge and cleaned as the boolean cleans its rings: the same piece as
// cpl_opera's CPL_INTERSECA gives, without the sweep.  Empty when its area
// is at most AREA_MINIMA.
cpl_anillo_t cpl_interseca_convexos(const cpl_anillo_t &a, const cpl_anillo_t &b);
// A ring clipped by a convex counter-clockwise ring, side by side and not
// cleaned.  Where the ring is not convex the result may run back along the
// convex ring's sides (pieces of no width), but every point the two have
// in common lies inside it or on it.
cpl_anillo_t cpl_recorta_por_convexo(const cpl_anillo_t &anillo, const cpl_anillo_t &convexo);
// Pointer array of elem_PUNTO2D arrays <-> rings (non-finite points refused:
// FALSO, anillos emptied).
BOOL cpl_lee_poligonos(const array_t *poligonos2D, std::vector<cpl_anillo_t> *anillos);
array_t *cpl_crea_poligonos(const cpl_region_t &region);   // new pointer array of 2D arrays

// Which of two points is nearer the viewer in the view kind (0 to 5): 1 the
// first, 0 the second; *encontrado tells whether the depths differ by more
// than 0.00035 (1 when they do not).
int cpl_compara_profundidad(double x1, double y1, double z1, double x2, double y2, double z2, int16_t tipo_vista,
                            BOOL *encontrado);

// Whether a polygon with holes is a sound side for CalcPoli::prepara_anillos:
// a contour of three points or more, of area above AREA_MINIMA, and every
// point finite.
BOOL cpl_anillos_aptos(const std::vector<cpl_anillo_t> &poli_con_agujeros);

class CalcPoli {
public:
    CalcPoli();
    ~CalcPoli();
    CalcPoli(const CalcPoli &) = delete;
    CalcPoli &operator=(const CalcPoli &) = delete;

    // The two polygons with holes (pointer arrays of 2D polygons, contour
    // first; not owned) and their planes.  Answers the relation of the two
    // contours (0 apart or degenerate, 1 the first inside the second, 2 the
    // second inside the first, 3 the same outline, 4 crossing); 0 also for
    // bad input (null, non-finite, fewer than three points).  With
    // con_relacion FALSO the relation is not worked out: a sound pair
    // answers 4, and calcula alone finds whether they share a part (what
    // the hiding needs; the relation test costs as much as the operation).
    int prepara(const array_t *poli_con_agujeros1, const array_t *poli_con_agujeros2, const plano3d_t *plano1,
                const plano3d_t *plano2, BOOL con_relacion = CIERTO);
    // The same over rings already read (a surface keeps its own): nothing is
    // copied, the rings must stay as they are until calcula, and the
    // relation is not worked out (a sound pair answers 4).  convexa1 and
    // convexa2 tell whether each is one convex ring (cpl_es_convexo), when
    // the caller keeps that; -1 when not known.  apto1 and apto2 likewise
    // tell whether each side is sound as this asks (cpl_anillos_aptos).
    int prepara_anillos(const std::vector<cpl_anillo_t> &poli_con_agujeros1,
                        const std::vector<cpl_anillo_t> &poli_con_agujeros2, const plano3d_t *plano1,
                        const plano3d_t *plano2, int convexa1 = -1, int convexa2 = -1, int apto1 = -1,
                        int apto2 = -1);
    // After a prepara that answered 1 to 4: the one behind loses what the
    // one in front covers.  result_i and result_j (empty pointer arrays)
    // receive, for a changed side, its visible polygons with holes (each a
    // pointer array of 2D polygons; none when it is wholly hidden), and that
    // side's flag is set to 1.  An unchanged side's result stays empty.
    void calcula(array_t *result_i, array_t *result_j, int *poli1_afectado, int *poli2_afectado,
                 int16_t tipo_vista);
    // The same with the visible polygons with holes as rings.
    void calcula_regiones(std::vector<cpl_region_t> *result_i, std::vector<cpl_region_t> *result_j,
                          int *poli1_afectado, int *poli2_afectado, int16_t tipo_vista);
    int relacion() const { return relacion_; }
    // 1 when the first is in front at the common part (after calcula).
    int primero_delante() const { return delante_; }

private:
    std::vector<cpl_anillo_t> p1, p2;
    const std::vector<cpl_anillo_t> *q1, *q2;   // p1 and p2, or the caller's rings
    plano3d_t pl1, pl2;
    int relacion_;
    int delante_;
    uint64_t serie_;   // the kept sweep of prepara's relation, 0 none
    int convexa1_, convexa2_;
};

// Frees a result of CalcPoli::calcula (its polygons with holes) and leaves it empty.
void cpl_vacia_resultado(array_t *resultado);
