// velkmath.cpp - the plane and space geometry toolkit.
//
// Segment measures and intersections, projections, angles and arcs, offsets,
// plane transformations, 3D axes and roundings.  Everything works on doubles
// passed by value with results through pointers; nothing allocates.  Where a
// formula would divide by a length or a determinant that a failed check let
// through as zero, the code takes a defined way round instead, so that a
// report answered with Ignore never leaves an infinity or a NaN behind.
#define MODULO_FUENTE "velkmath (BASICOS)"

#include "velkmath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "convers.h"
#include "defmath.h"
#include "plat_proceso.h"
#include "veassert.h"

namespace {

const double DOS_PI = 6.283185307179586;
// The octant pseudo-angle of mt_lpdist counts 8 units to the turn, so one unit stands for this
// much angle at the axes and the diagonals.
const double PI_CUARTOS = 0.7853981633974483;

// Sink for a required output the caller did not give (after its report).
double *o_local(double *p, double *local)
{
    return p != NULL ? p : local;
}

}  // namespace

// ---------------------------------------------------------------------------
// Segment parameters and distances
// ---------------------------------------------------------------------------

void mt_parametros_segmento(double x1, double y1, double x2, double y2, double *dbl_long,
                            double *coseno, double *seno, const char *modulo, int linea)
{
    // The length and the unit direction come from one square root. From (0, 0) to (3, 4) they are
    // l = 5, coseno = 0.6 and seno = 0.8.
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    // A report carries the caller's module and line, so it points at the place that passed the bad
    // segment and not at this routine.
    const char *fuente = modulo != NULL ? modulo : MODULO_FUENTE;
    double l, c, s;

    // Axis-parallel segments are taken apart so that their cosines are exactly 0, 1 or -1 and
    // their length carries no rounding from the square root. With both points equal, the report is
    // followed by l = 0 and direction (0, -1), which is still a unit vector that callers can
    // project on.
    if (dx == 0.) {
        if (dy == 0.)
            error_interno("dy != 0. (mt_parametros_segmento)", fuente, linea);
        l = std::fabs(dy);
        c = 0.;
        s = dy > 0. ? 1. : -1.;
    } else if (dy == 0.) {
        l = std::fabs(dx);
        c = dx > 0. ? 1. : -1.;
        s = 0.;
    } else {
        l = std::sqrt(dx * dx + dy * dy);
        if (l == 0.) {
            // Both differences so small that their squares vanish: report,
            // then go on with the length computed without the underflow.
            error_interno("dbl_long != 0. (mt_parametros_segmento)", fuente, linea);
            // With dx = dy = 1e-200 the squares underflow to 0, while hypot scales first and gives
            // about 1.414e-200. The divisions below then yield 0.7071 for both cosines instead of
            // dividing by zero.
            l = std::hypot(dx, dy);
        }
        c = dx / l;
        s = dy / l;
    }
    // Each output may be left out on its own; callers that need only the direction pass NULL for
    // the length.
    if (dbl_long != NULL)
        *dbl_long = l;
    if (coseno != NULL)
        *coseno = c;
    if (seno != NULL)
        *seno = s;
}

// Unlike mt_parametros_segmento, this accepts coincident points without a report and gives 0 for
// them.
void mt_longitud_segmento(double x1, double y1, double x2, double y2, double *l)
{
    ASERTO_TEXTO(l != NULL, "l != NULL");
    if (l == NULL)
        return;
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (dx == 0.)
        *l = std::fabs(dy);
    else if (dy == 0.)
        *l = std::fabs(dx);
    else
        *l = std::sqrt(dx * dx + dy * dy);
}

// Without the root this is cheaper and serves for comparisons, provided the tolerance is squared
// too, as mt_resta_segmentos_colineales does with tol2.
double mt_distancia_cuadrado(double x1, double y1, double x2, double y2)
{
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return dx * dx + dy * dy;
}

double mt_distancia(double x1, double y1, double x2, double y2)
{
    return std::sqrt(mt_distancia_cuadrado(x1, y1, x2, y2));
}

// The point is projected on the segment's line and the foot is then held between the ends. For (0,
// 0)-(10, 0), the point (4, 3) gives foot (4, 0) and distance 3, while (12, 0) gives t = 12, foot
// (10, 0) and distance 2.
double mt_distancia_punto_segmento(double x, double y, double x1, double y1, double x2, double y2,
                                   double *x3, double *y3)
{
    double lx, ly;
    ASERTO(x3 != NULL && y3 != NULL);
    x3 = o_local(x3, &lx);
    y3 = o_local(y3, &ly);

    // A segment with equal ends is a valid input here and is measured as a point. The test must
    // come before mt_parametros_segmento, which would report it.
    if (x1 == x2 && y1 == y2) {
        *x3 = x1;
        *y3 = y1;
        return mt_distancia(x, y, x1, y1);
    }
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    const double t = (x - x1) * c + (y - y1) * s;
    // The end margin is an absolute length: a foot within a millimetre of an
    // end (in metres) counts as the end itself.
    if (t < 0.001) {
        *x3 = x1;
        *y3 = y1;
        return mt_distancia(x, y, x1, y1);
    }
    // The start was tested first, so on a segment shorter than two margins a foot that lies within
    // both counts as the start.
    if (t > l - 0.001) {
        *x3 = x2;
        *y3 = y2;
        return mt_distancia(x, y, x2, y2);
    }
    *x3 = x1 + t * c;
    *y3 = y1 + t * s;
    // With a unit direction, the cross product is the perpendicular distance itself, so no second
    // square root is needed.
    return std::fabs((y - y1) * c - (x - x1) * s);
}

// Same projection as mt_distancia_punto_segmento but on the unbounded line: the foot is not held
// to the ends and may lie beyond either of them.
double mt_distancia_punto_recta(double x, double y, double x1, double y1, double x2, double y2,
                                double *x3, double *y3)
{
    double lx, ly;
    ASERTO(x3 != NULL && y3 != NULL);
    x3 = o_local(x3, &lx);
    y3 = o_local(y3, &ly);

    double c, s;
    mt_parametros_segmento(x1, y1, x2, y2, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    const double t = (x - x1) * c + (y - y1) * s;
    *x3 = x1 + t * c;
    *y3 = y1 + t * s;
    return std::fabs((y - y1) * c - (x - x1) * s);
}

// The two results have different units: t is a fraction of the segment, 0 at the first point and 1
// at the second, while n is a signed length, positive to the left of the direction. For (0,
// 0)-(10, 0) and the point (5, 2), t = 0.5 and n = 2. Neither is clamped.
void mt_posicion_punto_recta(double x, double y, double x1, double y1, double x2, double y2,
                             double *t, double *n, double *x3, double *y3)
{
    // The foot is asked for as a pair or not at all, and a call without it must ask for t or n, or
    // it would compute nothing.
    if (x3 != NULL) {
        ASERTO(y3 != NULL);
    } else {
        ASERTO(y3 == NULL);
        ASERTO(t != NULL || n != NULL);
    }
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    const double p = (x - x1) * c + (y - y1) * s;
    if (t != NULL)
        *t = l != 0. ? p / l : 0.;   // a reported zero-length segment: t 0
    if (n != NULL)
        *n = (y - y1) * c - (x - x1) * s;
    if (x3 != NULL && y3 != NULL) {
        *x3 = x1 + p * c;
        *y3 = y1 + p * s;
    }
}

// Cuts the unbounded lines through the two pairs of points, written as y = a x + b. For (0, 0)-(2,
// 2) and (0, 4)-(4, 0), a1 = 1, b1 = 0, a2 = -1 and b2 = 4, so x = (0 - 4) / (-1 - 1) = 2 and y =
// 2.
void mt_corte_rectas(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                     double y4, double *x, double *y)
{
    double lx, ly;
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    x = o_local(x, &lx);
    y = o_local(y, &ly);

    // The limit is on the difference in x between the two points, not on the slope, so two points
    // closer than this in x make a vertical line however short the segment is.
    const BOOL vertical1 = std::fabs(x2 - x1) <= 0.000001;
    const BOOL vertical2 = std::fabs(x4 - x3) <= 0.000001;
    // Slopes are taken only of lines that have one; a line exactly vertical
    // (both asked for, against the rule) gets slope 0 rather than a division
    // by zero.
    const double a1 = x2 != x1 ? (y2 - y1) / (x2 - x1) : 0.;
    const double a2 = x4 != x3 ? (y4 - y3) / (x4 - x3) : 0.;
    const double b1 = y1 - a1 * x1;
    const double b2 = y3 - a2 * x3;

    if (!vertical1 && !vertical2) {
        // The report comes for slopes that are nearly equal, but the division is skipped only when
        // they are exactly equal. Nearly parallel lines therefore still give their real, distant
        // crossing.
        ASERTO(fabs(a2 - a1) > .000001);
        if (a2 == a1) {   // parallel after the report: any point of line 1
            *x = x1;
            *y = y1;
            return;
        }
        *x = (b1 - b2) / (a2 - a1);
        *y = a1 * *x + b1;
    } else if (std::fabs(x2 - x1) >= 0.000001) {
        *x = x4;
        *y = a1 * x4 + b1;
    } else {
        *x = x2;
        *y = a2 * x2 + b2;
    }
}

// ---------------------------------------------------------------------------
// 3D points and segments
// ---------------------------------------------------------------------------

void mt_proyeccion_punto_recta_3D(double x, double y, double z, double x1, double y1, double z1,
                                  double x2, double y2, double z2, double *xp, double *yp,
                                  double *zp)
{
    ASERTO_PUNTERO(xp);
    ASERTO_PUNTERO(yp);
    ASERTO_PUNTERO(zp);
    const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
    // Dividing by the squared length lets the plain differences serve as direction, with no root
    // taken. The fraction t is not clamped, and with equal end points it becomes 0, so the foot is
    // the first point.
    const double cuad_dist = dx * dx + dy * dy + dz * dz;
    ASERTO(cuad_dist > 0.);
    const double t = cuad_dist > 0. ? ((x - x1) * dx + (y - y1) * dy + (z - z1) * dz) / cuad_dist : 0.;
    if (xp != NULL)
        *xp = x1 + t * dx;
    if (yp != NULL)
        *yp = y1 + t * dy;
    if (zp != NULL)
        *zp = z1 + t * dz;
}

// Finds where a segment reaches a given coordinate on one axis (0 is x, 1 is y, 2 is z). The ends
// must come in rising order on that axis. From (0, 0, 0) to (10, 20, 4) with eje 2 and valor 1, r
// = 0.25 and the point is (2.5, 5, 1).
BOOL mt_punto_segmento_coordenada_3D(double x1, double y1, double z1, double x2, double y2,
                                     double z2, int16_t eje, double valor, double *xc, double *yc,
                                     double *zc)
{
    double c1, c2;
    switch (eje) {
    case 0:
        ASERTO(x1 <= x2);
        c1 = x1;
        c2 = x2;
        break;
    case 1:
        ASERTO(y1 <= y2);
        c1 = y1;
        c2 = y2;
        break;
    case 2:
        ASERTO(z1 <= z2);
        c1 = z1;
        c2 = z2;
        break;
    // Any other axis is refused here, which also keeps eje within the bounds of p when it is used
    // as an index further down.
    default:
        ERROR_INTERNO();
        return FALSO;
    }
    // Both ends count as inside, but a segment flat on the chosen axis is refused, since c2 - c1
    // is the divisor below. Written as a negation, the test also turns away a NaN. The outputs are
    // left untouched on FALSO.
    if (!(c1 <= valor && valor <= c2 && c1 < c2))
        return FALSO;
    ASERTO_PUNTERO(xc);
    ASERTO_PUNTERO(yc);
    ASERTO_PUNTERO(zc);
    const double r = (valor - c1) / (c2 - c1);
    double p[3] = {x1 + r * (x2 - x1), y1 + r * (y2 - y1), z1 + r * (z2 - z1)};
    p[eje] = valor;   // exactly the asked coordinate, free of rounding
    if (xc != NULL)
        *xc = p[0];
    if (yc != NULL)
        *yc = p[1];
    if (zc != NULL)
        *zc = p[2];
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Segment records
// ---------------------------------------------------------------------------

static void s_anyade_corte(segmento_t *seg, double x, double y)
{
    // The first cut goes to x3, y3 and the second to x4, y4, with numcortes telling how many of
    // them hold a value. With two already stored, a further cut is ignored.
    if (seg->numcortes == 0) {
        seg->x3 = x;
        seg->y3 = y;
        seg->numcortes = 1;
    } else if (seg->numcortes == 1) {
        seg->x4 = x;
        seg->y4 = y;
        seg->numcortes = 2;
    }
}

// Position of (x, y) along a segment of direction (c, s) from (x0, y0),
// taken from the larger direction component.
static double s_posicion_colineal(double x, double y, double x0, double y0, double c, double s)
{
    // For a unit direction the larger component is at least about 0.707, so the division neither
    // meets a zero nor magnifies rounding much.
    if (std::fabs(c) <= std::fabs(s))
        return (y - y0) / s;
    return (x - x0) / c;
}

static double s_ajusta_extremo(double v, double l)
{
    if (std::fabs(v) < 1e-6)
        return 0.;
    if (std::fabs(v - l) < 1e-6)
        return l;
    return v;
}

// Collinear (or parallel) segments: cuts where an end of one lies strictly
// inside the other.
static void s_corta_paralelos(segmento_t *seg1, segmento_t *seg2, double l1, double c1, double s1,
                              double l2, double c2, double s2)
{
    const double x1 = seg1->x1, y1 = seg1->y1, x2 = seg1->x2, y2 = seg1->y2;
    const double qx1 = seg2->x1, qy1 = seg2->y1, qx2 = seg2->x2, qy2 = seg2->y2;

    // This cross product uses the full vector of seg1, so it equals the perpendicular offset
    // multiplied by the length of seg1. The longer seg1 is, the smaller the offset that is still
    // taken as the same line.
    if (std::fabs((y2 - y1) * (qx1 - x1) - (x2 - x1) * (qy1 - y1)) >= 1e-12)
        return;   // parallel on another line

    // The alfas place the ends of seg2 along seg1 and the betas place the ends of seg1 along seg2,
    // all as lengths. For seg1 from 0 to 10 and seg2 from 4 to 6 on the x axis, alfa is 4 and 6,
    // and beta is -4 and 6 with l2 = 2.
    const double alfa1 = s_ajusta_extremo(s_posicion_colineal(qx1, qy1, x1, y1, c1, s1), l1);
    const double alfa2 = s_ajusta_extremo(s_posicion_colineal(qx2, qy2, x1, y1, c1, s1), l1);
    const double beta1 = s_ajusta_extremo(s_posicion_colineal(x1, y1, qx1, qy1, c2, s2), l2);
    const double beta2 = s_ajusta_extremo(s_posicion_colineal(x2, y2, qx1, qy1, c2, s2), l2);

    // The comparisons are strict, so a shared end never counts as inside. Equal segments therefore
    // receive no cut at all.
    const BOOL a1_dentro = alfa1 > 0. && alfa1 < l1;
    const BOOL a2_dentro = alfa2 > 0. && alfa2 < l1;
    const BOOL b1_dentro = beta1 > 0. && beta1 < l2;
    const BOOL b2_dentro = beta2 > 0. && beta2 < l2;

    if (a1_dentro && a2_dentro) {   // seg2 inside seg1
        ASERTO(alfa1 != alfa2);
        ASERTO((beta1 < 0. && beta2 > l2) || (beta2 < 0. && beta1 > l2));
        // The two cuts are stored by increasing distance from the start of the segment that
        // receives them, even when the other segment runs the opposite way.
        if (alfa2 <= alfa1) {
            s_anyade_corte(seg1, qx2, qy2);
            s_anyade_corte(seg1, qx1, qy1);
        } else {
            s_anyade_corte(seg1, qx1, qy1);
            s_anyade_corte(seg1, qx2, qy2);
        }
    } else if (b1_dentro && b2_dentro) {   // seg1 inside seg2
        ASERTO(beta1 != beta2);
        ASERTO((alfa1 < 0. && alfa2 > l1) || (alfa2 < 0. && alfa1 > l1));
        if (beta2 <= beta1) {
            s_anyade_corte(seg2, x2, y2);
            s_anyade_corte(seg2, x1, y1);
        } else {
            s_anyade_corte(seg2, x1, y1);
            s_anyade_corte(seg2, x2, y2);
        }
    } else if ((alfa1 <= 0. && alfa2 <= 0.) || (alfa1 >= l1 && alfa2 >= l1)) {
        // Apart, or touching at an end: nothing to record.
        ASERTO((beta1 <= 0. && beta2 <= 0.) || (beta1 >= l2 && beta2 >= l2));
    } else {   // partial overlap: one end of each inside the other
        // For seg1 from 0 to 10 and seg2 from 6 to 15, seg1 is cut at 6 and seg2 at 10. Segments
        // that share an end also arrive here: with seg2 from 0 to 4 only alfa2 lies inside, so
        // seg1 is cut at 4 and seg2 stays whole.
        if (a1_dentro) {
            ASERTO(alfa2 <= 0. || alfa2 >= l1);
            s_anyade_corte(seg1, qx1, qy1);
        } else if (a2_dentro) {
            ASERTO(alfa1 <= 0. || alfa1 >= l1);
            s_anyade_corte(seg1, qx2, qy2);
        }
        if (b1_dentro) {
            ASERTO(beta2 <= 0. || beta2 >= l2);
            s_anyade_corte(seg2, x1, y1);
        } else if (b2_dentro) {
            ASERTO(beta1 <= 0. || beta1 >= l2);
            s_anyade_corte(seg2, x2, y2);
        }
    }
}

// True within a tenth of the length on either side of the far end. It only selects how a crossing
// is measured and does not decide whether there is one.
static BOOL s_cerca(double v, double l)
{
    return v > 0.9 * l && v < 1.1 * l;
}

// Stricter than s_ajusta_extremo, because the gap must also be below a ten-thousandth of the
// length. On a segment 0.001 long the limit is 1e-7 instead of 1e-6, so real cuts on tiny segments
// are not drawn to the ends.
static double s_ajusta_cruce(double v, double l)
{
    if (std::fabs(v) < 1e-6 && std::fabs(v) < 0.0001 * l)
        return 0.;
    if (std::fabs(v - l) < 1e-6 && std::fabs(v - l) < 0.0001 * l)
        return l;
    return v;
}

// prec_redondea(v, 1e-8), the same sum in the same order, with its precision
// known here: the cut tables cut tens of thousands of edge pairs.
static inline double s_redondea_corte(double v)
{
    // Gives the nearest multiple of 1e-8: 1.234567894 scales to 123456789.4 and comes back as
    // 1.23456789. The added 1e-7 lifts halves that floating point left a hair too low.
    const double prec = 1e-8;
    return std::floor(v / prec + 0.5 + 1e-7) / (1.0 / prec);
}

// Each record supplies its ends in x1..y2 and receives only the cuts strictly inside itself. For
// seg1 (0, 0)-(10, 0) and seg2 (4, 0)-(4, 5), alfa = 4 and beta = 0, so seg1 gets a cut at (4, 0)
// and seg2 gets none.
void mt_corta_segmentos(segmento_t *seg1, segmento_t *seg2)
{
    ASERTO(seg1 != NULL && seg2 != NULL);
    if (seg1 == NULL || seg2 == NULL)
        return;
    // Cuts are appended according to these counts, so both must be cleared before any work. The
    // old coordinates in x3..y4 are not wiped and mean nothing while the count does not cover
    // them.
    seg1->numcortes = 0;
    seg2->numcortes = 0;

    const double x1 = seg1->x1, y1 = seg1->y1, x2 = seg1->x2, y2 = seg1->y2;
    const double qx1 = seg2->x1, qy1 = seg2->y1, qx2 = seg2->x2, qy2 = seg2->y2;
    double l1, c1, s1, l2, c2, s2;
    mt_parametros_segmento(x1, y1, x2, y2, &l1, &c1, &s1, MODULO_FUENTE, __LINE__);
    mt_parametros_segmento(qx1, qy1, qx2, qy2, &l2, &c2, &s2, MODULO_FUENTE, __LINE__);
    // Both directions are unit vectors, so this is the sine of the angle between the segments and
    // the parallel limit below does not depend on their lengths.
    const double det = s1 * c2 - c1 * s2;

    if (std::fabs(det) <= 1e-12) {
        s_corta_paralelos(seg1, seg2, l1, c1, s1, l2, c2, s2);
        return;
    }

    // Solves point 1 plus alfa times direction 1 equal to point 2 plus beta times direction 2.
    // Both unknowns are lengths measured from the start of their own segment.
    double alfa = ((qy1 - y1) * c2 - (qx1 - x1) * s2) / det;
    double beta = ((qy1 - y1) * c1 - (qx1 - x1) * s1) / det;

    // Near a far end the values are measured again from the nearer ends, so
    // that the crossing there is as precise as at the start.
    const BOOL alfa_cerca = s_cerca(alfa, l1);
    const BOOL beta_cerca = s_cerca(beta, l2);
    if (alfa_cerca || beta_cerca) {
        double alfa2, beta2;
        // Each branch solves the same system again with the nearer ends as origins, and takes the
        // result from l1 or l2 where the origin is a far end, so that alfa2 and beta2 are again
        // measured from the starts.
        if (beta_cerca && !alfa_cerca) {
            alfa2 = ((qx2 - x1) * s2 - (qy2 - y1) * c2) / (-det);
            beta2 = l2 - ((qy2 - y1) * c1 - (qx2 - x1) * s1) / (-det);
        } else if (alfa_cerca && !beta_cerca) {
            alfa2 = l1 - ((qy1 - y2) * c2 - (qx1 - x2) * s2) / (-det);
            beta2 = ((qx1 - x2) * s1 - (qy1 - y2) * c1) / (-det);
        } else {
            alfa2 = l1 - ((qx2 - x2) * s2 - (qy2 - y2) * c2) / det;
            beta2 = l2 - ((qx2 - x2) * s1 - (qy2 - y2) * c1) / det;
        }
        // Both ways of measuring must agree. The difference is multiplied by det because dividing
        // by a small det, with nearly parallel segments, magnifies ordinary rounding by the same
        // factor.
        ASERTO(fabs((alfa - alfa2) * det) < 1e-8);
        ASERTO(fabs((beta - beta2) * det) < 1e-8);
        alfa = alfa2;
        beta = beta2;
    }
    alfa = s_ajusta_cruce(alfa, l1);
    beta = s_ajusta_cruce(beta, l2);

    // One rounded point serves both segments, so a crossing inside both is stored with identical
    // coordinates in each record and can later be matched by plain equality.
    const double xc = s_redondea_corte(x1 + c1 * alfa);
    const double yc = s_redondea_corte(y1 + s1 * alfa);
    // If the rounded point falls exactly on an end, the position is moved to that end as well.
    // Otherwise a rounding difference could store a cut that has the coordinates of the segment's
    // own end.
    if (xc == x1 && yc == y1)
        alfa = 0.;
    if (xc == x2 && yc == y2)
        alfa = l1;
    if (xc == qx1 && yc == qy1)
        beta = 0.;
    if (xc == qx2 && yc == qy2)
        beta = l2;

    // A cut on the other segment's end carries that end's exact coordinates.
    if (alfa > 0. && alfa < l1) {
        // A beta outside the range from 0 to l2 matches none of these cases: the lines cross
        // beyond the end of seg2, so seg1 gets no cut although alfa lies inside it.
        if (beta == 0.)
            s_anyade_corte(seg1, qx1, qy1);
        else if (beta == l2)
            s_anyade_corte(seg1, qx2, qy2);
        else if (beta > 0. && beta < l2)
            s_anyade_corte(seg1, xc, yc);
    }
    // The same rule with the roles exchanged. Two segments that meet end to end have both
    // positions at an end, so neither record receives a cut.
    if (beta > 0. && beta < l2) {
        if (alfa == 0.)
            s_anyade_corte(seg2, x1, y1);
        else if (alfa == l1)
            s_anyade_corte(seg2, x2, y2);
        else if (alfa > 0. && alfa < l1)
            s_anyade_corte(seg2, xc, yc);
    }
}

// Ends are compared exactly, which works because mt_corta_segmentos copies end coordinates
// unchanged into the cuts it places there. Afterwards no remaining cut equals either end of the
// segment.
void mt_quita_cortes_extremos(segmento_t *seg)
{
    ASERTO(seg != NULL);
    if (seg == NULL)
        return;
    // The first cut goes while it is either end: dropping an end-equal first
    // cut may bring up a second one equal to the other end.
    while (seg->numcortes >= 1 && ((seg->x3 == seg->x1 && seg->y3 == seg->y1) ||
                                   (seg->x3 == seg->x2 && seg->y3 == seg->y2)))
        mt_quita_primer_corte(seg);
    // The first cut is already known to differ from both ends, so lowering the count is enough to
    // drop the second.
    if (seg->numcortes == 2 && seg->x4 == seg->x1 && seg->y4 == seg->y1)
        seg->numcortes = 1;
    if (seg->numcortes == 2 && seg->x4 == seg->x2 && seg->y4 == seg->y2)
        seg->numcortes = 1;
}

// Useful where cuts are taken by coordinates: a cut that is strictly inside by its position can
// still coincide with an end after rounding, and such cuts are removed here.
void mt_corta_segmentos_sin_extremos(segmento_t *seg1, segmento_t *seg2)
{
    mt_corta_segmentos(seg1, seg2);
    if (seg1 == NULL || seg2 == NULL)
        return;
    mt_quita_cortes_extremos(seg1);
    mt_quita_cortes_extremos(seg2);
}

// The second cut, if there is one, moves into the first place, so the remaining cut is found in
// x3, y3. Calling this with no cuts stored is reported and changes nothing.
void mt_quita_primer_corte(segmento_t *seg)
{
    ASERTO(seg != NULL);
    if (seg == NULL)
        return;
    if (seg->numcortes == 1) {
        seg->numcortes = 0;
    } else if (seg->numcortes == 2) {
        seg->x3 = seg->x4;
        seg->y3 = seg->y4;
        seg->numcortes = 1;
    } else {
        ASERTO_TEXTO(seg->numcortes == 2, "seg->numcortes == 2");
    }
}

void mt_quita_segundo_corte(segmento_t *seg)
{
    ASERTO(seg != NULL);
    if (seg == NULL)
        return;
    ASERTO(seg->numcortes == 2);
    if (seg->numcortes == 2)
        seg->numcortes = 1;
}

// One piece (xa, ya)-(xb, yb) into an output pair, turned back to a's
// direction when a was reversed for the computation.
static void s_pon_pieza(BOOL invertido, double xa, double ya, double xb, double yb, double *px1,
                        double *py1, double *px2, double *py2)
{
    // The ends are exchanged only in the local copies, so the caller's working points stay in the
    // direction used for the computation.
    if (invertido) {
        std::swap(xa, xb);
        std::swap(ya, yb);
    }
    *px1 = xa;
    *py1 = ya;
    *px2 = xb;
    *py2 = yb;
}

// Takes b away from a and returns how many pieces are left, from 0 to 2. The first goes to a1-a2
// and the second to b1-b2. For a from 0 to 10 and b from 3 to 5 on the x axis, the pieces are 0 to
// 3 and 5 to 10.
int mt_resta_segmentos_colineales(double tolerancia, double ax1, double ay1, double ax2,
                                  double ay2, double bx1, double by1, double bx2, double by2,
                                  double *a1x, double *a1y, double *a2x, double *a2y,
                                  double *b1x, double *b1y, double *b2x, double *b2y)
{
    double l[8];
    ASERTO_PUNTERO(a1x);
    ASERTO_PUNTERO(a1y);
    ASERTO_PUNTERO(a2x);
    ASERTO_PUNTERO(a2y);
    ASERTO_PUNTERO(b1x);
    ASERTO_PUNTERO(b1y);
    ASERTO_PUNTERO(b2x);
    ASERTO_PUNTERO(b2y);
    a1x = o_local(a1x, &l[0]);
    a1y = o_local(a1y, &l[1]);
    a2x = o_local(a2x, &l[2]);
    a2y = o_local(a2y, &l[3]);
    b1x = o_local(b1x, &l[4]);
    b1y = o_local(b1y, &l[5]);
    b2x = o_local(b2x, &l[6]);
    b2y = o_local(b2y, &l[7]);

    // Distances between points stay squared in this routine, so they are compared with the squared
    // tolerance, while perpendicular offsets are compared with the plain one.
    const double tol2 = tolerancia * tolerancia;
    const double largo_a2 = mt_distancia_cuadrado(ax1, ay1, ax2, ay2);

    // Opposite directions: work on a reversed, turn the pieces back.
    const BOOL invertido = (bx1 - bx2) * (ax1 - ax2) + (by1 - by2) * (ay1 - ay2) < 0.;
    // From here on xa1 is the end of a that comes first along b and xa2 the one that comes last.
    // The cases below rely on this order, with n1t smaller than n2t.
    double xa1 = ax1, ya1 = ay1, xa2 = ax2, ya2 = ay2;
    if (invertido) {
        std::swap(xa1, xa2);
        std::swap(ya1, ya2);
    }

    const double daux = mt_distancia(bx1, by1, bx2, by2);
    ASERTO(daux >= tolerancia);
    if (daux == 0.) {   // b is a point after its report: it covers nothing
        *a1x = ax1;
        *a1y = ay1;
        *a2x = ax2;
        *a2y = ay2;
        // An a that nothing covers is handed back whole, yet it counts as a piece only if it is
        // longer than the tolerance.
        return largo_a2 > tol2 ? 1 : 0;
    }
    // The positions n1t and n2t are fractions of b, so the tolerance must become one too. With a
    // tolerance of 0.01 and b 2 long, e = 0.005.
    const double e = tolerancia / daux;

    const double dA1 = mt_distancia_cuadrado(bx1, by1, xa1, ya1);
    const double dA2 = mt_distancia_cuadrado(bx2, by2, xa2, ya2);
    double n1t, h1, n2t, h2;
    mt_posicion_punto_recta(xa1, ya1, bx1, by1, bx2, by2, &n1t, &h1, NULL, NULL);
    mt_posicion_punto_recta(xa2, ya2, bx1, by1, bx2, by2, &n2t, &h2, NULL, NULL);

    // A sideways offset of the tolerance or more means another line. The other two tests let a
    // overlap b by less than the tolerance at either end and still count as apart, so no sliver is
    // cut off.
    if (std::fabs(h1) >= tolerancia || std::fabs(h2) >= tolerancia || (n1t < e && n2t < e) ||
        (n1t > 1. - e && n2t > 1. - e)) {
        *a1x = ax1;   // not on b's line, or wholly before or after b
        *a1y = ay1;
        *a2x = ax2;
        *a2y = ay2;
        return largo_a2 > tol2 ? 1 : 0;
    }
    ASERTO(n1t < n2t);

    // An end of a sticks out only if it lies beyond b by the tolerance along the line and is also
    // that far from b's matching end.
    const BOOL sale1 = dA1 >= tol2 && n1t <= -e;
    const BOOL sale2 = dA2 >= tol2 && n2t >= 1. + e;
    if (!sale1 && !sale2)
        return 0;   // a is covered by b

    // The far ends coincide within the tolerance and a starts earlier, so the single piece runs
    // from a's first end to b's start. A piece exactly as long as the tolerance is not counted.
    if (n1t < -e && dA1 >= tol2 && dA2 < tol2) {
        s_pon_pieza(invertido, xa1, ya1, bx1, by1, a1x, a1y, a2x, a2y);
        return dA1 > tol2 ? 1 : 0;
    }
    // The mirror case: the near ends coincide and what is left runs from b's end to a's last end.
    if (dA1 < tol2 && n2t > 1. + e && dA2 >= tol2) {
        s_pon_pieza(invertido, bx2, by2, xa2, ya2, a1x, a1y, a2x, a2y);
        return dA2 > tol2 ? 1 : 0;
    }
    // a runs past b at both ends, which is the case that can return two pieces.
    if (n1t < -e && dA1 >= tol2 && n2t > 1. + e && dA2 >= tol2) {
        s_pon_pieza(invertido, xa1, ya1, bx1, by1, a1x, a1y, a2x, a2y);
        // The pieces are ordered along b, while each keeps the direction of a. For a from 10 to 0
        // and b from 3 to 5, the first piece is 3 to 0 and the second is 10 to 5.
        s_pon_pieza(invertido, bx2, by2, xa2, ya2, b1x, b1y, b2x, b2y);
        const BOOL vale1 = dA1 > tol2;
        const BOOL vale2 = dA2 > tol2;
        if (vale1 && vale2)
            return 2;
        // Only the second piece is long enough, so it moves to the first pair. A caller that
        // receives 1 can therefore read a1-a2 without asking which side was left.
        if (vale2) {
            *a1x = *b1x;
            *a1y = *b1y;
            *a2x = *b2x;
            *a2y = *b2y;
            return 1;
        }
        return vale1 ? 1 : 0;
    }
    // An end of a lies strictly inside b while the other sticks out: what
    // remains of a is the piece that sticks out, on the side where it does.
    int piezas = 0;
    // For a from 0 to 4 and b from 3 to 5, n1t = -1.5 and n2t = 0.5. Only the near end sticks out
    // and the piece is 0 to 3.
    if (sale1 && dA1 > tol2) {
        s_pon_pieza(invertido, xa1, ya1, bx1, by1, a1x, a1y, a2x, a2y);
        piezas++;
    }
    if (sale2 && dA2 > tol2) {
        if (piezas == 0)
            s_pon_pieza(invertido, bx2, by2, xa2, ya2, a1x, a1y, a2x, a2y);
        else
            s_pon_pieza(invertido, bx2, by2, xa2, ya2, b1x, b1y, b2x, b2y);
        piezas++;
    }
    return piezas;
}

// ---------------------------------------------------------------------------
// Projections between space and a plane view
// ---------------------------------------------------------------------------

void mt_proyeccion_3D_a_2D(int16_t tipo, double x, double y, double z, double *u, double *v)
{
    ASERTO_PUNTERO(u);
    ASERTO_PUNTERO(v);
    double pu, pv;
    switch (tipo) {
    // An oblique view: y adds in full to the horizontal and by half to the vertical. The point (1,
    // 2, 3) falls on (3, 4).
    case 0:
        pu = x + y;
        pv = z + y * 0.5;
        break;
    case 1:
        pu = x;
        pv = y;
        break;
    case 2:
        pu = x;
        pv = z;
        break;
    case 3:
        pu = y;
        pv = z;
        break;
    case 4:
        pu = -y;
        pv = z;
        break;
    // x and y run down to opposite sides at the same slope while z goes straight up. The point (1,
    // 3, 2) falls on u = 1.732 and v = 0.
    case 5:
        pu = y * 0.8660254037844 - x * 0.8660254037844;
        pv = z - y * 0.5 - x * 0.5;
        break;
    // An unknown view is reported and leaves the outputs as the caller had them, so they must not
    // be read as a projection.
    default:
        ERROR_INTERNO();
        return;
    }
    if (u != NULL)
        *u = pu;
    if (v != NULL)
        *v = pv;
}

// A view point alone does not fix a space point in the slanted views 0 and 5, so w supplies the
// height z there and p and q come back as x and y.
void mt_proyeccion_2D_a_3D(int16_t tipo, double u, double v, double w, double *p, double *q)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    double pp, pq;
    switch (tipo) {
    // Undoes v = z + y / 2 and then u = x + y. With u = 3, v = 4 and w = 3, y = 2 and x = 1.
    case 0:
        pq = (v - w) / 0.5;
        pp = u - pq;
        break;
    case 1:
        pp = u;
        pq = v;
        break;
    case 2:
        pp = u;
        pq = w;
        break;
    case 3:
        pp = v;
        pq = w;
        break;
    case 4:
        pp = -v;
        pq = w;
        break;
    // Here d1 is half the sum of x and y, and d2 half their difference. With u = 1.732, v = 0 and
    // w = 2 they are 2 and 1, so x = 1 and y = 3.
    case 5: {
        const double d1 = w - v;
        const double d2 = u / 1.732050807569;
        pp = d1 - d2;
        pq = d1 + d2;
        break;
    }
    default:
        ERROR_INTERNO();
        return;
    }
    if (p != NULL)
        *p = pp;
    if (q != NULL)
        *q = pq;
}

// ---------------------------------------------------------------------------
// Angles and the octant pseudo-angle
// ---------------------------------------------------------------------------

double mt_lpdist(double x1, double y1, double x2, double y2)
{
    // Gives a direction a number from 0 up to 8 that grows counterclockwise, with no trigonometry.
    // It starts at the south-west diagonal: south is 1, east 3, north 5 and west 7. It keeps the
    // order of angles, but it is not proportional to them between those marks.
    const double u = x2 - x1;
    const double v = y2 - y1;
    ASERTO(u != 0. || v != 0.);
    int k;
    double t;
    // The larger difference is the divisor, so t stays between -1 and 1. Exact diagonals fall to
    // the vertical sectors: for (1, 1), k = 3 and t = -1, which gives 4.
    if (v > 0.) {
        if (u > v) {
            k = 2;
            t = v / u;
        } else if (u < -v) {
            k = 4;
            t = v / u;
        } else {
            k = 3;
            t = -u / v;
        }
    } else {
        if (u > -v) {
            k = 2;
            t = v / u;
        } else if (u < v) {
            k = 4;
            t = v / u;
        } else {
            k = 1;
            t = v != 0. ? -u / v : 0.;   // both zero only after the report
        }
    }
    double dist = (2 * k - 1) + t;
    // Just above the south-west diagonal 7 + t can round to exactly 8, which is the same direction
    // as 0.
    if (dist == 8.)
        dist = 0.;
    ASERTO(dist >= 0. && dist < 8.);
    return dist;
}

// Brings a difference of two pseudo-angles back into range. At most one turn is added, so the
// value must not be below -8 or above 8.
void mt_normaliza_lpdist(double *d)
{
    ASERTO(d != NULL);
    if (d == NULL)
        return;
    if (*d < 0.)
        *d += 8.;
    // This comes after the addition because a tiny negative value plus 8 rounds to 8 itself.
    if (*d == 8.)
        *d = 0.;
}

double mt_lpdist_a_angulo(double lpdist)
{
    double d = lpdist - 3.;   // east becomes 0
    mt_normaliza_lpdist(&d);
    // q counts the quarter turns to the nearest axis, and resto is the tangent of what is left
    // from that axis, so one arctangent restores the true angle. For north-east the pseudo-angle
    // is 4, d = 1, q = 1 and resto = -1, giving 90 - 45 = 45 degrees.
    const double q = std::floor(d / 2. + 0.5);
    const double resto = d - 2. * q;
    ASERTO(resto >= -1. && resto <= 1.);
    double angulo = 2. * q * PI_CUARTOS + std::atan(resto);
    if (angulo >= DOS_PI)   // a hair below a full turn may round up to it
        angulo = 0.;
    return angulo;
}

// The direction from the first point to the second in radians, 0 towards positive x and growing
// counterclockwise, below a full turn. The points must differ, or mt_lpdist reports them.
double mt_angulo(double x1, double y1, double x2, double y2)
{
    return mt_lpdist_a_angulo(mt_lpdist(x1, y1, x2, y2));
}

// Adds a single turn at most, for angles between minus one and plus one turn. The result includes
// 0 and excludes the full turn.
void mt_normaliza_angulo(double *d)
{
    ASERTO(d != NULL);
    if (d == NULL)
        return;
    if (*d < 0.)
        *d += DOS_PI;
    if (*d == DOS_PI)
        *d = 0.;
}

// The counterpart of mt_normaliza_angulo for sweeps: 0 becomes a whole turn, so the result is
// greater than 0 and may reach DOS_PI.
void mt_normaliza_angulo_positivo(double *d)
{
    ASERTO(d != NULL);
    if (d == NULL)
        return;
    if (*d <= 0.)
        *d += DOS_PI;
    // An input of exactly minus one turn arrives here as 0 after the addition.
    if (*d == 0.)
        *d = DOS_PI;
}

// Turning counterclockwise about (x0, y0) from the ray to point 1, tells which ray comes first: -1
// for point 2, 1 for point 3, 0 when they agree within the precision. With point 1 east, 2 north
// and 3 west, the sweeps are 90 and 180 degrees and the result is -1.
int mt_compara_angulos(double x0, double y0, double x1, double y1, double x2, double y2,
                       double x3, double y3)
{
    double a1 = std::atan2(y1 - y0, x1 - x0);
    double a2 = std::atan2(y2 - y0, x2 - x0);
    double a3 = std::atan2(y3 - y0, x3 - x0);
    if (a1 < 0.)
        a1 += DOS_PI;
    if (a2 < 0.)
        a2 += DOS_PI;
    if (a3 < 0.)
        a3 += DOS_PI;
    double d2 = a2 - a1;
    double d3 = a3 - a1;
    // A ray slightly clockwise of the first one counts as almost a whole turn, not as a small
    // negative angle.
    if (d2 < 0.)
        d2 += DOS_PI;
    if (d3 < 0.)
        d3 += DOS_PI;
    if (ES_MENOR_PREC(d2, d3, 2.236e-05))
        return -1;
    if (ES_MAYOR_PREC(d2, d3, 2.236e-05))
        return 1;
    return 0;
}

// The addition formulas work on cosines and sines directly, so no angle is ever formed. Passing
// -s2 subtracts the second angle instead.
void mt_suma_angulos(double c1, double s1, double c2, double s2, double *c_suma, double *s_suma)
{
    ASERTO(c_suma != NULL && s_suma != NULL);
    if (c_suma != NULL)
        *c_suma = c1 * c2 - s1 * s2;
    if (s_suma != NULL)
        *s_suma = c1 * s2 + s1 * c2;
}

// The mean of two unit vectors points halfway between them, inside the smaller angle, and only
// needs its length restored. For (1, 0) and (0, 1) the mean is (0.5, 0.5) and the result (0.7071,
// 0.7071).
void mt_bisectriz(double c1, double s1, double c2, double s2, double *coseno, double *seno)
{
    ASERTO_PUNTERO(coseno);
    ASERTO_PUNTERO(seno);
    const double mx = (c1 + c2) / 2.;
    const double my = (s1 + s2) / 2.;
    double c, s;
    // Exactly opposite directions cancel and leave nothing to normalise, so this choice also keeps
    // mt_parametros_segmento from reporting a null segment.
    if (mx == 0. && my == 0.) {   // opposite directions: a quarter turn left
        c = -s1;
        s = c1;
    } else {
        mt_parametros_segmento(0., 0., mx, my, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    }
    if (coseno != NULL)
        *coseno = c;
    if (seno != NULL)
        *seno = s;
}

BOOL mt_angulo_en_arco(double ang_ini, double ang_fin, double ang)
{
    if (std::fabs(ang_fin - ang_ini) >= DOS_PI)
        return CIERTO;   // the whole turn
    // The pointers refer to the by-value parameters, so folding the angles does not reach the
    // caller.
    double *angulos[3] = {&ang_ini, &ang_fin, &ang};
    for (double *a : angulos) {
        // Only angles above a full turn are folded; negative ones are compared as they come. A
        // multiple of the turn folds to DOS_PI and not to 0, so that an arc ending at the full
        // turn does not end at its beginning.
        if (*a > DOS_PI) {
            const double r = std::fmod(*a, DOS_PI);
            *a = std::fabs(r) < 1e-05 ? DOS_PI : r;
        }
    }
    // With a start of 350 degrees and an end of 10, the angles 355 and 5 are both inside, but 180
    // is not. Both ends belong to the range.
    if (ang_fin < ang_ini)   // the range passes through 0
        return (BOOL)(ang >= ang_ini || ang <= ang_fin);
    return (BOOL)(ang_ini <= ang && ang <= ang_fin);
}

// ---------------------------------------------------------------------------
// Arcs, circles, ellipses
// ---------------------------------------------------------------------------

int mt_centro_arco_3ptos(double x1, double y1, double x2, double y2, double x3, double y3,
                         double *xc, double *yc, int16_t *sentido_antihorario)
{
    // Point 3 lies on the arc between 1 and 2, since the chords taken are 1 to 3 and 3 to 2. The
    // centre is where their perpendicular bisectors meet. For (1, 0), (-1, 0) and the middle point
    // (0, 1), det = -1, r = 0.7071 and the centre is (0, 0), counterclockwise.
    double lx, ly;
    int16_t ls;
    ASERTO(xc != NULL);
    ASERTO(yc != NULL);
    ASERTO(sentido_antihorario != NULL);
    xc = o_local(xc, &lx);
    yc = o_local(yc, &ly);
    if (sentido_antihorario == NULL)
        sentido_antihorario = &ls;

    double l1, c1, s1, l2, c2, s2;
    mt_parametros_segmento(x1, y1, x3, y3, &l1, &c1, &s1, MODULO_FUENTE, __LINE__);
    mt_parametros_segmento(x3, y3, x2, y2, &l2, &c2, &s2, MODULO_FUENTE, __LINE__);
    // The sine of the turn at point 3, with its sign reversed: negative for a left turn. Near zero
    // the three points are in line and the centre would run off to infinity.
    const double det = c2 * s1 - s2 * c1;
    if (std::fabs(det) < 1e-05) {
        *xc = DBL_MAX;
        *yc = DBL_MAX;
        *sentido_antihorario = 0;
        return PARALELOS;
    }
    const double m1x = (x1 + x3) / 2., m1y = (y1 + y3) / 2.;
    const double m2x = (x3 + x2) / 2., m2y = (y3 + y2) / 2.;
    // r is the signed distance from the middle of the second chord to the centre, measured along
    // that chord's left normal.
    const double r = (m1x * c1 + m1y * s1 - m2x * c1 - m2y * s1) / det;
    *xc = m2x - s2 * r;
    *yc = m2y + c2 * r;
    *sentido_antihorario = det <= 0. ? 1 : 0;
    // Returns 1 when the centre is no farther from the second chord than the longer chord is long,
    // and 2 for a flatter arc.
    return std::fabs(r) <= 1.0 * std::max(l1, l2) ? 1 : 2;
}

// Returns the place along the arc, 0 at its origin and 1 at its end, and gives the distance
// through the pointer. For the counterclockwise quarter from (1, 0) to (0, 1) about (0, 0) and the
// point (2, 2), the result is 0.5, the distance 1.828 and the foot (0.7071, 0.7071).
double mt_distancia_punto_arco(double x, double y, double xo, double yo, double xf, double yf,
                               double xc, double yc, int16_t sentido_antihorario,
                               double *distancia, double *x3, double *y3)
{
    if (x3 != NULL)
        ASERTO_TEXTO(y3 != NULL, "y3");

    // The centre has no direction, so mt_lpdist must not be called for it. It is later sent to the
    // branch that measures to the ends, where nothing is divided by its zero distance.
    const BOOL en_centro = x == xc && y == yc;
    double lO = mt_lpdist(xc, yc, xo, yo);
    double lF = mt_lpdist(xc, yc, xf, yf);
    const double lP = en_centro ? 0. : mt_lpdist(xc, yc, x, y);

    BOOL dentro;
    double rango;
    // The arc is first taken as counterclockwise. If lF is below lO it passes the south-west
    // diagonal, where the pseudo-angle drops from 8 to 0, and its range is in two parts.
    if (lF > lO) {
        dentro = lO <= lP && lP <= lF;
        rango = lF - lO;
    } else {
        ASERTO_TEXTO(lF < lO, "lpDistFin < lpDistOrg");
        dentro = lP >= lO || lP <= lF;
        rango = 8. - (lO - lF);
    }
    // A clockwise arc between the same ends covers exactly what the counterclockwise one leaves.
    if (!sentido_antihorario) {
        rango = 8. - rango;
        dentro = !dentro;
    }
    if (en_centro)
        dentro = FALSO;
    ASERTO_TEXTO(rango != 0, "rango_lpdist_arco != 0");

    double t, d, nx, ny;
    if (dentro) {
        const double radio = mt_distancia(xc, yc, xf, yf);
        const double dpc = mt_distancia(xc, yc, x, y);
        nx = xc + radio * (x - xc) / dpc;
        ny = yc + radio * (y - yc) / dpc;
        d = std::fabs(radio - dpc);
        // A clockwise arc is measured backwards, as the counterclockwise arc from its end, and the
        // fraction is turned round afterwards.
        if (!sentido_antihorario)
            std::swap(lO, lF);
        if (rango == 0.) {
            t = 0.;   // an empty range after its report
        } else if (lF > lO) {
            t = (lP - lO) / rango;
        } else {
            ASERTO_TEXTO(lF < lO, "lpDistFin < lpDistOrg");
            // A point past the jump needs a whole turn added. With lO = 7, lF = 1 and lP = 0.5,
            // rango = 2 and t = (8 - 6.5) / 2 = 0.75. As t is measured in pseudo-angle, it is only
            // approximately proportional to arc length.
            t = lP < lO ? (8. - (lO - lP)) / rango : (lP - lO) / rango;
        }
        if (!sentido_antihorario)
            t = 1. - t;
    } else {
        const double d_org = mt_distancia(x, y, xo, yo);
        const double d_fin = mt_distancia(x, y, xf, yf);
        // With both ends at the same distance the origin is chosen.
        t = d_fin < d_org ? 1. : 0.;
        d = std::min(d_org, d_fin);
        nx = DBL_MAX;   // no point on the circle
        ny = DBL_MAX;
    }
    if (distancia != NULL)
        *distancia = d;
    if (x3 != NULL && y3 != NULL) {
        *x3 = nx;
        *y3 = ny;
    }
    return t;
}

// Returns the number of roots, with r1 the one that adds the square root and r2 the one that
// subtracts it. Both outputs receive a value even when the count is 0. For a = 1, b = -3 and c =
// 2, q = 2, so r1 = 2 and r2 = 1.
int mt_raices_ecuacion_2grado(double a, double b, double c, double *r1, double *r2)
{
    double l1, l2;
    ASERTO(r1 && r2);
    r1 = o_local(r1, &l1);
    r2 = o_local(r2, &l2);

    if (a == 0.) {   // the linear equation b t + c = 0
        if (b == 0.) {
            *r1 = 0.;
            *r2 = 0.;
            return 0;
        }
        *r1 = -c / b;
        *r2 = *r1;
        return 1;
    }
    const double discr = b * b - 4. * a * c;
    ASERTO(discr >= 0.);
    // A negative discriminant returns 0 with both outputs at -b / 2a, the place of the parabola's
    // vertex. The negated test also catches a NaN before it reaches the square root.
    if (!(discr >= 0.)) {
        *r1 = -b / (2. * a);
        *r2 = *r1;
        return 0;
    }
    // Free of cancellation: the root where -b and the square root add up is
    // taken from q, the other from the product of the roots c / a.
    const double raiz = std::sqrt(discr);
    const double q = -(b + (b >= 0. ? raiz : -raiz)) / 2.;
    if (q == 0.) {   // b = 0 and c = 0: a double root at 0
        *r1 = 0.;
        *r2 = 0.;
        return 2;
    }
    if (b >= 0.) {
        *r2 = q / a;   // -b - sqrt
        *r1 = c / q;
    } else {
        *r1 = q / a;   // -b + sqrt
        *r2 = c / q;
    }
    return 2;
}

// Each line is a point and a unit direction, and the arc leads from the first into the second. For
// a line through (0, 0) going east, one through (5, 0) going north and radio_izq 2, the centre is
// (3, 2) and the tangent points are (3, 0) and (5, 2).
void mt_arco_tangente_rectas(double x1, double y1, double c1, double s1, double x2, double y2,
                             double c2, double s2, double radio_izq, double radio_der, double *xc,
                             double *yc, double *xp1, double *yp1, double *xp2, double *yp2,
                             int16_t *sentido)
{
    if (xc != NULL)
        ASERTO(yc != NULL);
    else
        ASERTO(yc == NULL);
    if (xp1 != NULL)
        ASERTO(yp1 != NULL);
    else
        ASERTO(yp1 == NULL);
    if (xp2 != NULL)
        ASERTO(yp2 != NULL);
    else
        ASERTO(yp2 == NULL);

    const double det = c2 * s1 - s2 * c1;
    double e = 0., sep;
    int16_t sent;
    // The centre lies on the side the path turns to. Offsets are counted to the left, so a right
    // turn takes its radius with a minus sign.
    if (det < 0.) {   // left turn from line 1 into line 2
        sep = radio_izq;
        sent = 1;
    } else if (det > 0.) {
        sep = -radio_der;
        sent = 0;
    } else {
        ERROR_INTERNO();   // parallel lines: the results mean nothing
        sep = radio_izq;
        sent = 1;
    }
    if (det != 0.)
        e = ((x1 - x2) * s2 - (y1 - y2) * c2) / det;
    const double xx = x1 + e * c1;
    const double yx = y1 + e * s1;

    double cx, cy;
    mt_esquina_paralelas(xx, yx, 0., c1, s1, sep, 0., -c2, -s2, sep, &cx, &cy, NULL, NULL, NULL,
                         NULL, NULL, NULL);
    if (xc != NULL && yc != NULL) {
        *xc = cx;
        *yc = cy;
    }
    // Each tangent point is the foot of the perpendicular from the centre, found by stepping back
    // the same signed offset along the line's normal.
    if (xp1 != NULL && yp1 != NULL) {
        *xp1 = cx + s1 * sep;
        *yp1 = cy - c1 * sep;
    }
    if (xp2 != NULL && yp2 != NULL) {
        *xp2 = cx + s2 * sep;
        *yp2 = cy - c2 * sep;
    }
    if (sentido != NULL)
        *sentido = sent;
}

// Square root of num / den, 0 for a degenerate ellipse (den 0).
static double s_raiz_cociente(double num, double den)
{
    return den != 0. ? std::sqrt(num / den) : 0.;
}

static double s_signo(double v)
{
    return v > 0. ? 1. : (v < 0. ? -1. : 0.);
}

// The angle is the true direction of the point seen from the centre, not the parameter of the
// ellipse. With half-axes 2 and 1 and 45 degrees, x and y are both 0.894. That direction refers to
// the ellipse before any unequal factors stretch it.
void mt_punto_elipse(double angulo, double xc, double yc, double rx, double ry, double kx,
                     double ky, double giro, double *x, double *y)
{
    double lx, ly;
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    x = o_local(x, &lx);
    y = o_local(y, &ly);

    // A turn either way counts; only a turn too small to see is none.
    const BOOL girada = std::fabs(giro) >= 1e-6;
    const BOOL factores_distintos = std::fabs(kx - ky) >= 0.0001;
    double c, s, a, b;
    if (girada) {
        c = std::cos(angulo - giro);
        s = std::sin(angulo - giro);
        // Equal factors can go straight into the half-axes. Unequal ones act along the global
        // axes, so on a turned ellipse they have to wait until the point has been turned.
        a = factores_distintos ? rx : rx * kx;
        b = factores_distintos ? ry : ry * ky;
    } else {
        c = std::cos(angulo);
        s = std::sin(angulo);
        a = rx * kx;
        b = ry * ky;
    }

    if (std::fabs(c) < 1e-6) {
        *x = xc;
        *y = s >= 0. ? yc + b : yc - b;
    }
    // A sine this small would put nearly zero under b * b / t2, so directions along the main axis
    // take the end of that half-axis instead.
    if (std::fabs(s) >= 1e-6) {
        if (c != 0.) {   // c exactly 0 is the vertical point set just above
            const double t2 = (s / c) * (s / c);
            const double a2b2 = a * a * b * b;
            *x = xc + s_signo(c) * s_raiz_cociente(a2b2, a * a * t2 + b * b);
            *y = yc + s_signo(s) * s_raiz_cociente(a2b2, b * b / t2 + a * a);
        }
    } else {
        *y = yc;
        *x = c >= 0. ? xc + a : xc - a;
    }

    // The point was found in the ellipse's own axes, with giro taken off the angle. It is turned
    // back first and only then stretched, since the factors belong to the global axes.
    if (std::fabs(giro) > 1e-6) {
        mt_gira_punto_centro(x, y, xc, yc, std::cos(giro), std::sin(giro));
        if (std::fabs(kx - ky) > 0.0001) {
            *x = xc + kx * (*x - xc);
            *y = yc + ky * (*y - yc);
        }
    }
}

// ---------------------------------------------------------------------------
// Offsets
// ---------------------------------------------------------------------------

void mt_esquina_paralelas(double x0, double y0, double l1, double c1, double s1, double sep1,
                          double l2, double c2, double s2, double sep2, double *xce1,
                          double *yce1, double *xce2, double *yce2, double *x1e, double *y1e,
                          double *x2e, double *y2e)
{
    // Two rays leave (x0, y0); the first is moved sep1 to its left and the second sep2 to its
    // right, and the corner is where they meet. With rays east and north, sep1 = 1 and sep2 = 2,
    // the corner is (2, 1).
    double lx, ly;
    ASERTO(xce1 && yce1);
    xce1 = o_local(xce1, &lx);
    yce1 = o_local(yce1, &ly);

    // The lengths serve only for these optional offset ends, so they may be 0 when the ends are
    // not asked for.
    if (x1e != NULL) {
        ASERTO(y1e);
        ASERTO(l1 != 0.);
        if (y1e != NULL) {
            *x1e = x0 + l1 * c1 - sep1 * s1;
            *y1e = y0 + l1 * s1 + sep1 * c1;
        }
    } else {
        ASERTO(y1e == NULL);
    }
    if (x2e != NULL) {
        ASERTO(y2e);
        ASERTO(l2 != 0.);
        if (y2e != NULL) {
            *x2e = x0 + l2 * c2 + sep2 * s2;
            *y2e = y0 + l2 * s2 - sep2 * c2;
        }
    } else {
        ASERTO(y2e == NULL);
    }

    const double det = s1 * c2 - c1 * s2;
    if (std::fabs(det) >= 1e-12) {
        // The position of the corner along the second ray, measured from the foot of its offset.
        // It is negative when the corner falls behind the starting point.
        const double t = -((c1 * c2 + s1 * s2) * sep2 + sep1) / det;
        *xce1 = x0 + t * c2 + sep2 * s2;
        *yce1 = y0 + t * s2 - sep2 * c2;
        // Rays that cross have a single corner, so a caller that asked for two gets the same point
        // in both.
        if (xce2 != NULL) {
            ASERTO(yce2);
            if (yce2 != NULL) {
                *xce2 = *xce1;
                *yce2 = *yce1;
            }
        } else {
            ASERTO(yce2 == NULL);
        }
        return;
    }
    // Parallel rays.
    if (xce2 == NULL) {
        // With room for only one corner, the larger offset decides. This needs both offsets on the
        // same side, hence the check of their signs.
        ASERTO(sep1 * sep2 >= 0.);
        const double sep = std::fabs(sep1) <= std::fabs(sep2) ? sep2 : sep1;
        *xce1 = x0 - sep * s1;
        *yce1 = y0 + sep * c1;
    } else {
        // With two corners each ray keeps its own offset, and the results mark the step between
        // them.
        ASERTO(yce2);
        *xce1 = x0 - sep1 * s1;
        *yce1 = y0 + sep1 * c1;
        if (yce2 != NULL) {
            *xce2 = x0 + sep2 * s2;
            *yce2 = y0 - sep2 * c2;
        }
    }
}

// The same corner for rays given by their far ends, which must differ from (x0, y0) or
// mt_parametros_segmento reports them.
void mt_esquina_segmentos(double x0, double y0, double x1, double y1, double sep1, double x2,
                          double y2, double sep2, double *xce1, double *yce1, double *xce2,
                          double *yce2, double *x1e, double *y1e, double *x2e, double *y2e)
{
    double l1, c1, s1, l2, c2, s2;
    mt_parametros_segmento(x0, y0, x1, y1, &l1, &c1, &s1, MODULO_FUENTE, __LINE__);
    mt_parametros_segmento(x0, y0, x2, y2, &l2, &c2, &s2, MODULO_FUENTE, __LINE__);
    mt_esquina_paralelas(x0, y0, l1, c1, s1, sep1, l2, c2, s2, sep2, xce1, yce1, xce2, yce2, x1e,
                         y1e, x2e, y2e);
}

// The corners go round from the right of the second point to the right of the first, then the left
// of the first and the left of the second. For (0, 0)-(10, 0) with sep_der 1 and sep_izq 2 they
// are (10, -1), (0, -1), (0, 2) and (10, 2).
void mt_rectangulo_segmento(double x1, double y1, double x2, double y2, double sep_der,
                            double sep_izq, double *x1e, double *y1e, double *x2e, double *y2e,
                            double *x3e, double *y3e, double *x4e, double *y4e)
{
    ASERTO(x1e && y1e && x2e && y2e && x3e && y3e && x4e && y4e);
    if (!(x1e && y1e && x2e && y2e && x3e && y3e && x4e && y4e))
        return;
    double c, s;
    mt_parametros_segmento(x1, y1, x2, y2, NULL, &c, &s, MODULO_FUENTE, __LINE__);
    *x1e = x2 + sep_der * s;
    *y1e = y2 - sep_der * c;
    *x2e = x1 + sep_der * s;
    *y2e = y1 - sep_der * c;
    *x3e = x1 - sep_izq * s;
    *y3e = y1 + sep_izq * c;
    *x4e = x2 - sep_izq * s;
    *y4e = y2 + sep_izq * c;
}

// ---------------------------------------------------------------------------
// Plane transformations
// ---------------------------------------------------------------------------

void mt_gira_traslada(double *x, double *y, double dx, double dy, double c, double s)
{
    ASERTO(x != NULL && y != NULL);
    if (x == NULL || y == NULL)
        return;
    // Both old coordinates are kept because *x is overwritten before *y is computed. The turn is
    // about the origin and the shift comes after it.
    const double xv = *x, yv = *y;
    *x = xv * c - yv * s + dx;
    *y = yv * c + xv * s + dy;
}

// The inverse of mt_local_a_global for the same origin and direction: the origin is taken off
// first and the turn is then undone. It holds only while c and s are the cosine and sine of one
// angle.
void mt_global_a_local(double *x, double *y, double x0, double y0, double c, double s)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL)
        return;
    const double dx = *x - x0, dy = *y - y0;
    *x = dy * s + dx * c;
    *y = dy * c - dx * s;
}

void mt_local_a_global(double x0, double y0, double c, double s, double u, double v, double *x,
                       double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x != NULL)
        *x = x0 + u * c - v * s;
    if (y != NULL)
        *y = y0 + u * s + v * c;
}

// The scale divides only the turned vector, not the shift. A point (10, 0) with no turn, shift (5,
// 0) and divEscala 2 goes to 15 and then to (15 - 5) / 2 + 5 = 10.
void mt_gira_traslada_escala(double *x, double *y, double dx, double dy, double c, double s,
                             double divEscala)
{
    ASERTO_TEXTO(x != NULL, "x");
    ASERTO_TEXTO(y != NULL, "y");
    ASERTO(divEscala != 0.0);
    if (x == NULL || y == NULL)
        return;
    mt_gira_traslada(x, y, dx, dy, c, s);
    if (divEscala == 0.0)
        return;   // no scale after the report
    *x = (*x - dx) / divEscala + dx;
    *y = (*y - dy) / divEscala + dy;
}

void mt_gira_punto_centro(double *x, double *y, double xc, double yc, double c, double s)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL)
        return;
    // A point on the centre or a null turn is left bit for bit as it was, since subtracting and
    // adding the centre again could alter the last digits.
    if ((*x == xc && *y == yc) || (c == 1.0 && s == 0.0))
        return;
    const double dx = *x - xc, dy = *y - yc;
    *x = xc + c * dx - s * dy;
    *y = yc + s * dx + c * dy;
}

// ---------------------------------------------------------------------------
// 3D vectors
// ---------------------------------------------------------------------------

void mt_producto_vectorial_3D(double a1, double a2, double a3, double b1, double b2, double b3,
                              double *c1, double *c2, double *c3)
{
    ASERTO(c1 != NULL && c2 != NULL && c3 != NULL);
    if (c1 == NULL || c2 == NULL || c3 == NULL)
        return;
    *c1 = a2 * b3 - a3 * b2;
    *c2 = a3 * b1 - a1 * b3;
    *c3 = a1 * b2 - a2 * b1;
}

// The result is not a unit vector: its length is twice the area of the triangle, and it is null
// for points in line. It points to the side from which the three points run counterclockwise; (0,
// 0, 0), (1, 0, 0), (0, 1, 0) give (0, 0, 1).
void mt_normal_3ptos_3D(double x1, double y1, double z1, double x2, double y2, double z2,
                        double x3, double y3, double z3, double *c1, double *c2, double *c3)
{
    ASERTO(c1 != NULL && c2 != NULL && c3 != NULL);
    if (c1 == NULL || c2 == NULL || c3 == NULL)
        return;
    mt_producto_vectorial_3D(x2 - x1, y2 - y1, z2 - z1, x3 - x2, y3 - y2, z3 - z2, c1, c2, c3);
}

double mt_producto_escalar_3D(double a1, double a2, double a3, double b1, double b2, double b3)
{
    return a1 * b1 + a2 * b2 + a3 * b3;
}

double mt_modulo_vector_3D(double u, double v, double w)
{
    return std::sqrt(u * u + v * v + w * w);
}

double mt_distancia_3D(double x1, double y1, double z1, double x2, double y2, double z2)
{
    return mt_modulo_vector_3D(x2 - x1, y2 - y1, z2 - z1);
}

// Gives the foot as a fraction t of a-b, not clamped, and the distance to it. Unlike
// mt_proyeccion_punto_recta_3D, it accepts equal a and b without a report and measures to a.
void mt_proyecta_pto_recta_3D(const double *a, const double *b, const double *p, double *t, double *d, double *xr,
                              double *yr, double *zr)
{
    const double ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
    const double l2 = ux * ux + uy * uy + uz * uz;
    const double s = l2 > 0 ? ((p[0] - a[0]) * ux + (p[1] - a[1]) * uy + (p[2] - a[2]) * uz) / l2 : 0;
    const double x = a[0] + s * ux, y = a[1] + s * uy, z = a[2] + s * uz;
    if (t != NULL) *t = s;
    if (d != NULL) *d = mt_distancia_3D(p[0], p[1], p[2], x, y, z);
    if (xr != NULL) *xr = x;
    if (yr != NULL) *yr = y;
    if (zr != NULL) *zr = z;
}

void mt_normaliza_vector_3D(double *x, double *y, double *z)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(z);
    if (x == NULL || y == NULL || z == NULL)
        return;
    const double modulo = mt_modulo_vector_3D(*x, *y, *z);
    // Lengths this small are reported but still divided; only an exact zero is left as it was.
    // mt_vector_unitario_3D reports the exact zero alone.
    ASERTO(modulo > .0000000000000001);
    if (modulo == 0.)
        return;   // a null vector stays null
    *x /= modulo;
    *y /= modulo;
    *z /= modulo;
}

void mt_vector_unitario_3D(double *x, double *y, double *z)
{
    ASERTO((x!=NULL) && (y!=NULL) && (z!=NULL));
    if (x == NULL || y == NULL || z == NULL)
        return;
    const double modulo = mt_modulo_vector_3D(*x, *y, *z);
    ASERTO(modulo != 0.);
    if (modulo == 0.)
        return;
    *x /= modulo;
    *y /= modulo;
    *z /= modulo;
}

// ---------------------------------------------------------------------------
// Local axes
// ---------------------------------------------------------------------------

// The three axes computed into one block, handed out through the caller's
// pointers (each checked, a missing one skipped).
typedef struct ejes_t {
    // The first index is the axis, the second its x, y or z component.
    double e[3][3];
} ejes_t;

static void s_entrega_ejes(const ejes_t *ejes, double *x1, double *y1, double *z1, double *x2,
                           double *y2, double *z2, double *x3, double *y3, double *z3)
{
    double *salida[3][3] = {{x1, y1, z1}, {x2, y2, z2}, {x3, y3, z3}};
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            if (salida[i][j] != NULL)
                *salida[i][j] = ejes->e[i][j];
}

// Only reports missing outputs. Skipping them is left to s_entrega_ejes, so the axes that do have
// a place are still delivered.
static void s_comprueba_ejes(double *x1, double *y1, double *z1, double *x2, double *y2,
                             double *z2, double *x3, double *y3, double *z3)
{
    ASERTO_PUNTERO(x1);
    ASERTO_PUNTERO(y1);
    ASERTO_PUNTERO(z1);
    ASERTO_PUNTERO(x2);
    ASERTO_PUNTERO(y2);
    ASERTO_PUNTERO(z2);
    ASERTO_PUNTERO(x3);
    ASERTO_PUNTERO(y3);
    ASERTO_PUNTERO(z3);
}

// Axis 2 is kept horizontal. With flag 0, axis 1 is the vector itself and axis 3 completes the
// right-handed set: (0.6, 0, 0.8) gives axis 2 (0, 1, 0) and axis 3 (-0.8, 0, 0.6). Any other flag
// fixes axis 3 as vertical, and axis 1 becomes the horizontal direction of the vector.
static void s_ejes_vector(double ux, double uy, double uz, int16_t flag, ejes_t *ejes)
{
    double modulo = mt_modulo_vector_3D(ux, uy, uz);
    ASERTO(SON_IGUALES(modulo, 1.));

    double *e1 = ejes->e[0], *e2 = ejes->e[1], *e3 = ejes->e[2];
    e2[0] = -uy;   // (0, 0, 1) x u
    e2[1] = ux;
    e2[2] = 0.;
    // A vertical vector has no horizontal direction and its cross product vanishes, so global x is
    // taken as axis 2. For a bar pointing up with flag 0, axis 3 is then global y.
    if (ES_CERO(e2[0]) && ES_CERO(e2[1]) && ES_CERO(e2[2])) {   // a vertical bar
        e2[0] = 1.;
        e2[1] = 0.;
        e2[2] = 0.;
    } else {
        mt_normaliza_vector_3D(&e2[0], &e2[1], &e2[2]);
    }
    if (flag == 0) {
        e1[0] = ux;
        e1[1] = uy;
        e1[2] = uz;
        mt_producto_vectorial_3D(e1[0], e1[1], e1[2], e2[0], e2[1], e2[2], &e3[0], &e3[1], &e3[2]);
        modulo = mt_modulo_vector_3D(e3[0], e3[1], e3[2]);
    } else {
        e3[0] = 0.;
        e3[1] = 0.;
        e3[2] = 1.;
        mt_producto_vectorial_3D(e2[0], e2[1], e2[2], e3[0], e3[1], e3[2], &e1[0], &e1[1], &e1[2]);
        modulo = mt_modulo_vector_3D(e1[0], e1[1], e1[2]);
    }
    ASERTO(SON_IGUALES(modulo, 1.));
}

void mt_ejes_locales_vector_3D(double ux, double uy, double uz, double *x1, double *y1,
                               double *z1, double *x2, double *y2, double *z2, double *x3,
                               double *y3, double *z3, int16_t flag)
{
    s_comprueba_ejes(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    ejes_t ejes;
    s_ejes_vector(ux, uy, uz, flag, &ejes);
    s_entrega_ejes(&ejes, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}

// Turns the pair within its own plane, the first axis towards the second. The sine comes before
// the cosine in the arguments, unlike in the plane transformations.
void mt_gira_ejes_3D(double s, double c, double *x1, double *y1, double *z1, double *x2,
                     double *y2, double *z2)
{
    ASERTO_PUNTERO(x1);
    ASERTO_PUNTERO(y1);
    ASERTO_PUNTERO(z1);
    ASERTO_PUNTERO(x2);
    ASERTO_PUNTERO(y2);
    ASERTO_PUNTERO(z2);
    if (!(x1 && y1 && z1 && x2 && y2 && z2))
        return;
    const double daux = s * s + c * c;
    ASERTO(SON_IGUALES(daux, 1.));
    // Quarter turns are made exact so that axis-parallel axes stay exact.
    if (std::fabs(s) <= 0.00005) {
        // The cosine is also reset to 1 or -1 so that the pair stays a unit one. A turn below
        // 0.00005 radians is therefore dropped altogether.
        s = 0.;
        c = c >= 0. ? 1. : -1.;
    } else if (std::fabs(c) <= 0.00005) {
        c = 0.;
        s = s >= 0. ? 1. : -1.;
    }
    // Both axes are needed complete for either result, so they are copied before the first is
    // overwritten.
    const double a[3] = {*x1, *y1, *z1};
    const double b[3] = {*x2, *y2, *z2};
    *x1 = a[0] * c + b[0] * s;
    *y1 = a[1] * c + b[1] * s;
    *z1 = a[2] * c + b[2] * s;
    *x2 = b[0] * c - a[0] * s;
    *y2 = b[1] * c - a[1] * s;
    *z2 = b[2] * c - a[2] * s;
}

void mt_ejes_locales_barra_3D(double px1, double py1, double pz1, double px2, double py2,
                              double pz2, double angulo, double *x1, double *y1, double *z1,
                              double *x2, double *y2, double *z2, double *x3, double *y3,
                              double *z3)
{
    s_comprueba_ejes(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    const double modulo = mt_distancia_3D(px1, py1, pz1, px2, py2, pz2);
    ASERTO(ES_MAYOR_CERO(modulo));
    double ux = 1., uy = 0., uz = 0.;   // a zero-length bar is taken along x
    if (modulo > 0.) {
        ux = (px2 - px1) / modulo;
        uy = (py2 - py1) / modulo;
        uz = (pz2 - pz1) / modulo;
    }
    ejes_t ejes;
    s_ejes_vector(ux, uy, uz, 0, &ejes);
    double *e2 = ejes.e[1], *e3 = ejes.e[2];
    // Turning axes 2 and 3 about the bar leaves axis 1 alone. With a quarter turn, axis 2 takes
    // the place of axis 3, and axis 3 becomes the old axis 2 reversed.
    mt_gira_ejes_3D(std::sin(angulo), std::cos(angulo), &e2[0], &e2[1], &e2[2], &e3[0], &e3[1],
                    &e3[2]);
    s_entrega_ejes(&ejes, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}

void mt_ejes_locales_3ptos_3D(double px1, double py1, double pz1, double px2, double py2,
                              double pz2, double px3, double py3, double pz3, double *x1,
                              double *y1, double *z1, double *x2, double *y2, double *z2,
                              double *x3, double *y3, double *z3)
{
    s_comprueba_ejes(x1, y1, z1, x2, y2, z2, x3, y3, z3);
    ejes_t ejes;
    double *e1 = ejes.e[0], *e2 = ejes.e[1], *e3 = ejes.e[2];
    e1[0] = px2 - px1;
    e1[1] = py2 - py1;
    e1[2] = pz2 - pz1;
    mt_vector_unitario_3D(&e1[0], &e1[1], &e1[2]);
    // The three points must not be in line: the normal would be null, and axis 2, which is built
    // from it, would be null too.
    mt_normal_3ptos_3D(px1, py1, pz1, px2, py2, pz2, px3, py3, pz3, &e3[0], &e3[1], &e3[2]);
    mt_vector_unitario_3D(&e3[0], &e3[1], &e3[2]);
    // Taken in this order, axis 3 by axis 1, the product gives a right-handed set with axis 2 in
    // the plane of the points, on the side of the third one.
    mt_producto_vectorial_3D(e3[0], e3[1], e3[2], e1[0], e1[1], e1[2], &e2[0], &e2[1], &e2[2]);
    mt_vector_unitario_3D(&e2[0], &e2[1], &e2[2]);
    s_entrega_ejes(&ejes, x1, y1, z1, x2, y2, z2, x3, y3, z3);
}

// Completes v with two perpendicular axes: w, returned as axis 3, and w x v, returned as axis 2.
// The limits apply to the components as given, so v is expected to be about unit length.
void mt_ejes_principales_3D(double vx, double vy, double vz, double *x2, double *y2, double *z2,
                            double *x3, double *y3, double *z3)
{
    ASERTO((x2!=NULL) && (y2!=NULL) && (z2!=NULL));
    ASERTO((x3!=NULL) && (y3!=NULL) && (z3!=NULL));
    double w[3];
    if (std::fabs(vx) <= 0.00005 && std::fabs(vy) <= 0.00005) {   // vertical
        // The choice for a vertical v differs from s_ejes_vector: here v pointing up gives axis 2
        // (0, 1, 0), while there it is (1, 0, 0).
        w[0] = -1.;
        w[1] = 0.;
        w[2] = 0.;
    } else if (std::fabs(vz) > 0.00005) {   // inclined: up in v's vertical plane
        // The third component is chosen so that w is perpendicular to v, and in both branches it
        // comes out positive. For v = (0.6, 0, 0.8), w = (-0.6, 0, 0.45), which normalises to
        // (-0.8, 0, 0.6).
        const double h = vx * vx + vy * vy;
        if (vz >= 0.) {
            w[0] = -vx;
            w[1] = -vy;
            w[2] = h / vz;
        } else {
            w[0] = vx;
            w[1] = vy;
            w[2] = -h / vz;
        }
    } else {   // horizontal
        w[0] = 0.;
        w[1] = 0.;
        w[2] = 1.;
    }
    double e2[3];
    mt_producto_vectorial_3D(w[0], w[1], w[2], vx, vy, vz, &e2[0], &e2[1], &e2[2]);
    mt_vector_unitario_3D(&e2[0], &e2[1], &e2[2]);
    mt_vector_unitario_3D(&w[0], &w[1], &w[2]);
    double *salida[2][3] = {{x2, y2, z2}, {x3, y3, z3}};
    const double *valor[2] = {e2, w};
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 3; j++)
            if (salida[i][j] != NULL)
                *salida[i][j] = valor[i][j];
}

// ---------------------------------------------------------------------------
// Rounding
// ---------------------------------------------------------------------------

static BOOL s_primera_vez = CIERTO;   // REDONDEAR not looked up yet
// Whether rounding is active for the whole process. It is decided once, on the first call to
// mt_redondea_mantisa.
static BOOL s_redondear = FALSO;

// Does nothing unless REDONDEAR is defined in the environment. A change to the variable after the
// first call goes unnoticed.
void mt_redondea_mantisa(double *x)
{
    ASERTO(x != NULL);
    if (s_primera_vez) {
        s_primera_vez = FALSO;
        s_redondear = plat_entorno_definido("REDONDEAR") ? CIERTO : FALSO;
    }
    if (x == NULL || !s_redondear)
        return;
    int exponente;
    // Working on the mantissa makes the rounding relative to the size of the number. For
    // 0.30000000000000004 the mantissa is 0.6000000000000001 with exponent -1; it rounds to 0.6
    // and the value comes back as 0.3.
    double mantisa = std::frexp(*x, &exponente);
    mantisa = std::floor(mantisa * 1000000000000. + 0.5) / 1000000000000.;
    *x = std::ldexp(mantisa, exponente);
}

// A whole number of centimetres, still as a double, with halves rounded up: 1.234 m gives 123.
double mt_centimetros(double dist_en_m)
{
    ASERTO(dist_en_m >= 0.0 && dist_en_m < 200.0);
    return std::floor(dist_en_m * 100. + 0.5);
}

// Changes the array in place from metres to whole centimetres, passing each rounding error on to
// the next item so that the total stays right. Three times 1.004 become 100, 101 and 100, which
// add up to 301 for 3.012 m; rounding each alone would give 300.
void mt_reparte_centimetros(uint16_t n, double *distancias)
{
    if (n == 0) {
        ASERTO(distancias == NULL);
        return;
    }
    ASERTO(distancias);
    if (distancias == NULL)
        return;
    double resto = 0.;
    for (uint16_t i = 0; i < n; i++) {
        const double d = distancias[i];
        ASERTO(ES_MAYOR_IGUAL_CERO(distancias[i]));
        // A carry left negative by rounding up could make a very short distance negative, which
        // mt_centimetros does not accept. It is held at 0 and the debt stays in resto for the next
        // item.
        const double v = d + resto > 0. ? d + resto : 0.;
        const double k = mt_centimetros(v);
        resto = resto + d - k / 100.;
        distancias[i] = k;
    }
    // What is left at the end is at most half a centimetre, with a little allowed for rounding.
    ASERTO(fabs(resto) < 0.0051);
}

// Mirrors the point across the line through (xc, yc) with direction (ux, uy), which must be a unit
// vector. For the x axis, (3, 2) has its foot at (3, 0) and goes to (3, -2).
void mt_punto_simetrico(double x, double y, double xc, double yc, double ux, double uy, double *xs,
                        double *ys)
{
    ASERTO_PUNTERO(xs);
    ASERTO_PUNTERO(ys);
    // The foot of the perpendicular, then as far again on the other side.
    const double t = (x - xc) * ux + (y - yc) * uy;
    const double px = xc + t * ux, py = yc + t * uy;
    if (xs != NULL) *xs = 2. * px - x;
    if (ys != NULL) *ys = 2. * py - y;
}

// ---------------------------------------------------------------------------
// Point against a triangle

int lc_punto_en_triangulo(double x, double y, double x1, double y1, double x2, double y2, double x3,
                          double y3)
{
    // Returns 0 for a point inside, 1 outside and 2 on the border. The corners must run
    // counterclockwise, because inside is taken to be the left of each side.
    const double TOL_CAJA = 1e-10, TOL_LADO = 1e-6, TOL_VERTICE = 1.4142e-6;
    // A point beyond the triangle's box on any side is dismissed before any projection is made.
    // This margin is much finer than TOL_LADO and is applied first.
    if ((x + TOL_CAJA < x1 && x + TOL_CAJA < x2 && x + TOL_CAJA < x3) ||
        (x - TOL_CAJA > x1 && x - TOL_CAJA > x2 && x - TOL_CAJA > x3) ||
        (y + TOL_CAJA < y1 && y + TOL_CAJA < y2 && y + TOL_CAJA < y3) ||
        (y - TOL_CAJA > y1 && y - TOL_CAJA > y2 && y - TOL_CAJA > y3))
        return 1;
    const double vx[3] = {x1, x2, x3}, vy[3] = {y1, y2, y3};
    for (int i = 0; i < 3; i++) {
        const double ax = vx[i], ay = vy[i], bx = vx[(i + 1) % 3], by = vy[(i + 1) % 3];
        // Skipping it also keeps mt_posicion_punto_recta from reporting a segment of zero length.
        if (ax == bx && ay == by) continue;   // a side of no length decides nothing
        double t = 0., n = 0.;
        mt_posicion_punto_recta(x, y, ax, ay, bx, by, &t, &n, NULL, NULL);
        // To the right of one side is enough to be outside, whatever the others say; clearly to
        // the left says nothing yet.
        if (n < -TOL_LADO) return 1;
        if (n >= TOL_LADO) continue;
        if (t >= 0. && t <= 1.) return 2;
        // The point is in line with the side but past one of its ends. It is on the border only if
        // it practically touches that corner; otherwise the remaining sides decide.
        const double d = t < 0. ? mt_distancia(x, y, ax, ay) : mt_distancia(x, y, bx, by);
        if (d < TOL_VERTICE) return 2;
    }
    return 0;
}
