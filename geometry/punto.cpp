// punto.cpp - the plane point and the point, segment and line tests.
//
// Points live on the heap through the checked memory; the tests allocate
// nothing.  The only state is the point tolerance, changed by p_cambia_EPS.
// The point-on-segment and point-on-line tests look up PCONTENIDO and
// COMP_PCONTENIDO at every call, so that a run can switch method without a
// restart of the reading code.
#define MODULO_FUENTE "punto (BASICOS)"

#include "punto.h"

#include <cfloat>
#include <cmath>
#include <cstring>

#include "convers.h"
#include "plat_proceso.h"
#include "defmath.h"
#include "veassert.h"
#include "velkio.h"
#include "velkmath.h"
#include "velkspy.h"

// Builds plane points and answers questions about distance, angle, side, containment and
// intersection. Much of it rests on s_parametro, which projects a point on a segment: the foot,
// order, half-line and overlap functions read its result. p_contenido and p_contenido_recta choose
// between two methods, and p_corte calls them when a cut falls just outside a segment. Functions
// that return a point get it from p_crea, so the caller must expect NULL and release the point
// with p_libera. Many tests compare with s_eps, so changing it changes their answers for the whole
// process.
static double s_eps = 0.00005;
// A read-only view of s_eps, not a copy: code that reads p_EPS sees the value set by the latest
// p_cambia_EPS.
const double &p_EPS = s_eps;

static const double DOS_PI = 6.283185307179586;

// ---------------------------------------------------------------------------
// Creation, access and release
// ---------------------------------------------------------------------------

punto_t *p_crea(double x, double y)
{
    // The range check does not choose the result: the code below stores the coordinates as given.
    // A NaN fails the check, since comparisons with NaN are false.
    ASERTO(x <= MAXDOUB && x >= MINDOUB && y <= MAXDOUB && y >= MINDOUB);
    punto_t *p = (punto_t *)mem_malloc(sizeof(punto_t));
    if (p == NULL)
        return NULL;
    p->x = x;
    p->y = y;
    return p;
}

punto_t *p_copia(const punto_t *p)
{
    ASERTO(p);
    if (p == NULL)
        return NULL;
    return p_crea(p->x, p->y);
}

punto_t *p_crea_lee(FILE *fichero)
{
    // The zeros are only a valid start for p_lee to overwrite. If the allocation fails nothing is
    // read, so the file stays before the point's 16 bytes.
    punto_t *p = p_crea(0., 0.);
    if (p != NULL)
        p_lee(p, fichero);
    return p;
}

void p_libera(punto_t *p)
{
    ASERTO(p != NULL);
    if (p != NULL)
        mem_free(p);
}

double p_x(const punto_t *p)
{
    ASERTO(p != NULL);
    // A null point reads as 0, so callers such as p_dist2 treat it as the origin after the report.
    return p != NULL ? p->x : 0.;
}

double p_y(const punto_t *p)
{
    ASERTO(p != NULL);
    return p != NULL ? p->y : 0.;
}

void p_asigna_x(double i, punto_t *p)
{
    ASERTO(p != NULL);
    ASERTO(i <= MAXDOUB && i >= MINDOUB);
    if (p != NULL)
        p->x = i;
}

void p_asigna_y(double i, punto_t *p)
{
    ASERTO(p != NULL);
    ASERTO(i <= MAXDOUB && i >= MINDOUB);
    if (p != NULL)
        p->y = i;
}

void p_asigna(double i, double j, punto_t *p)
{
    ASERTO(p != NULL);
    ASERTO(i <= MAXDOUB && i >= MINDOUB && j <= MAXDOUB && j >= MINDOUB);
    if (p != NULL) {
        p->x = i;
        p->y = j;
    }
}

void p_asigna_punto(punto_t *p, const punto_t *q)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    if (p != NULL && q != NULL) {
        p->x = q->x;
        p->y = q->y;
    }
}

// Returns the tolerance it replaces, so a caller can widen it for one task and put the old value
// back afterwards. The new value is taken without a check; with 0, p_igual is false even for
// identical points.
double p_cambia_EPS(double nuevo)
{
    const double anterior = s_eps;
    s_eps = nuevo;
    return anterior;
}

void p_redondea(punto_t *p, uint8_t decimales)
{
    ASERTO_PUNTERO(p);
    if (p == NULL)
        return;
    p->x = prec_redondea_decimales(p->x, decimales);
    p->y = prec_redondea_decimales(p->y, decimales);
}

// ---------------------------------------------------------------------------
// Arithmetic and distances
// ---------------------------------------------------------------------------

punto_t *p_suma(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return NULL;
    return p_crea(p->x + q->x, p->y + q->y);
}

punto_t *p_resta(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return NULL;
    return p_crea(p->x - q->x, p->y - q->y);
}

// The divisor comes first and the point second. The result is a new point even when d is 0, so the
// caller releases it in both cases.
punto_t *p_divide(double d, const punto_t *p)
{
    ASERTO(p);
    if (p == NULL)
        return NULL;
    ASERTO(d != 0.);
    if (d == 0.)
        return p_crea(p->x, p->y);   // no division by zero: p unchanged
    return p_crea(p->x / d, p->y / d);
}

double p_producto_escalar(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return 0.;
    return p->x * q->x + p->y * q->y;
}

// Gives the distance itself, not its square; p_dist2 gives the square. From (0,0) to (3,4) this
// returns 5 and p_dist2 returns 25.
double p_modulo2(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return 0.;
    const double dx = q->x - p->x;
    const double dy = q->y - p->y;
    // Along an axis the distance is the other difference, exact and with no square that could
    // overflow or underflow.
    if (dx == 0.)
        return std::fabs(dy);
    if (dy == 0.)
        return std::fabs(dx);
    return std::sqrt(dx * dx + dy * dy);
}

double p_dist2(const punto_t *p, const punto_t *q)
{
    // Reading through p_x and p_y replaces the null test: a null point is reported there and
    // counts as (0,0).
    const double dx = p_x(q) - p_x(p);
    const double dy = p_y(q) - p_y(p);
    return dx * dx + dy * dy;
}

// t is not limited: 0 gives p, 0.5 the middle, and 2 the point as far beyond q as p is before it.
// At t = 1 rounding may leave the result a few last bits away from q.
punto_t *p_interpola(const punto_t *p, const punto_t *q, double t)
{
    ASERTO(p && q);
    if (!(p && q))
        return NULL;
    return p_crea(p->x + t * (q->x - p->x), p->y + t * (q->y - p->y));
}

punto_t *p_intermedio(const punto_t *p, const punto_t *q, double por)
{
    ASERTO(p && q);
    // A fraction outside 0 to 1 is reported but still passed on, which gives a point beyond the
    // ends.
    ASERTO(por >= 0. && por <= 1.);
    return p_interpola(p, q, por);
}

punto_t *p_medio(const punto_t *p, const punto_t *q)
{
    return p_intermedio(p, q, 0.5);
}

// ---------------------------------------------------------------------------
// Angles
// ---------------------------------------------------------------------------

double p_angulo(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return 0.;
    if (p->x == q->x && p->y == q->y)
        return 0.;
    double a = std::atan2(q->y - p->y, q->x - p->x);
    // This must come before the turn is added: a horizontal direction with a rounding error of
    // -1e-9 would otherwise come out as almost 2*pi instead of 0.
    if (std::fabs(a) < 1e-8)
        a = 0.;
    if (a < 0.)
        a += DOS_PI;
    return a;
}

// A line has no sense, so opposite directions must give the same angle: half a turn is taken off
// from pi upwards. Directions at 45 and 225 degrees both give pi/4.
double p_angulo_recta(const punto_t *p, const punto_t *q)
{
    double a = p_angulo(p, q);
    if (a >= M_PI)
        a -= M_PI;
    return a;
}

double p_normaliza_angulo(double a)
{
    if (!std::isfinite(a))
        return a;   // nothing to bring into range; the loops would never end
    // Far from the range one turn at a time would take forever (or never
    // change the value): the exact remainder brings it near first.
    if (std::fabs(a) > 1000. * DOS_PI)
        a = std::fmod(a, DOS_PI);
    // The order of the two loops matters. Adding a turn to a tiny negative angle such as -1e-20
    // rounds to DOS_PI itself, which the second loop then brings to 0, so a finite result stays
    // below DOS_PI.
    while (a < 0.)
        a += DOS_PI;
    while (a >= DOS_PI)
        a -= DOS_PI;
    return a;
}

// Tells whether b lies in the sector that runs counter-clockwise from a to c, with a left out and
// c included. Sectors that share a border therefore do not both claim it. When a and c are the
// same angle the sector is empty, not a full turn.
BOOL p_angulo_en_sector(double a, double b, double c)
{
    a = p_normaliza_angulo(a);
    b = p_normaliza_angulo(b);
    c = p_normaliza_angulo(c);
    // Angles behind the start are moved one turn ahead so that plain comparisons work across +x.
    // In degrees, a = 350, b = 10, c = 20 becomes 350, 370, 380, and b is inside.
    if (a > c)
        c += DOS_PI;
    if (a > b)
        b += DOS_PI;
    return (BOOL)(a < b && b <= c);
}

// ---------------------------------------------------------------------------
// Points on segments and lines
// ---------------------------------------------------------------------------

BOOL p_igual(const punto_t *p, const punto_t *q)
{
    ASERTO(p && q);
    if (!(p && q))
        return FALSO;
    // The tolerance applies to each axis, so the accepted zone is a square and two equal points
    // may be up to about 1.41 times s_eps apart. Equality does not chain: p may equal q and q
    // equal r while p and r differ.
    return (BOOL)(std::fabs(p->x - q->x) < s_eps && std::fabs(p->y - q->y) < s_eps);
}

// Parameter of the projection of p on q-r, unchecked (den > 0 known).
static double s_parametro(const punto_t *p, const punto_t *q, const punto_t *r)
{
    // The result is 0 at q, 1 at r, and goes outside that range beyond the ends. For q (0,0), r
    // (4,0) and p (3,5) it is 12/16 = 0.75.
    const double dx = r->x - q->x, dy = r->y - q->y;
    const double den = dx * dx + dy * dy;
    if (den == 0.)
        return 0.;
    return (dx * (p->x - q->x) + dy * (p->y - q->y)) / den;
}

// Squared distance from (x, y) to the segment; (x3, y3), given both or
// neither, receive the nearest point.
static double p_dist2_segmento(double x, double y, double x1, double y1, double x2, double y2,
                               double *x3, double *y3)
{
    if (x3 != NULL)
        ASERTO(y3);
    else if (y3 != NULL)
        ASERTO(y3 == NULL);
    double nx, ny;
    // With no length there is no direction to compute, so the shared end is the nearest point.
    if (x1 == x2 && y1 == y2) {
        nx = x1;
        ny = y1;
    } else {
        double l, c, s;
        mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
        // t is a length measured from the first end along the unit direction (c, s), which is why
        // it is compared with l and not with 1.
        const double t = (x - x1) * c + (y - y1) * s;
        if (t < 0.) {
            nx = x1;
            ny = y1;
        } else if (t > l) {
            nx = x2;
            ny = y2;
        } else {
            if (x3 != NULL && y3 != NULL) {
                *x3 = x1 + t * c;
                *y3 = y1 + t * s;
            }
            // Between the ends, the distance is the component across the direction; its square is
            // returned with no root taken.
            const double n = (y - y1) * c - (x - x1) * s;
            return n * n;
        }
    }
    if (x3 != NULL && y3 != NULL) {
        *x3 = nx;
        *y3 = ny;
    }
    return mt_distancia_cuadrado(x, y, nx, ny);
}

// Direction of s1->s2 scaled by tens until one component reaches 1, so that
// the cross product below compares a distance times at least 1 with p_EPS.
static void s_escala_direccion(double *dx, double *dy)
{
    // (0.03, 0.004) becomes (0.3, 0.04) and then (3, 0.4). At least one component must be non-zero
    // or the loop would not end, so callers deal with coinciding ends first. Directions that
    // already reach 1 are left as they are.
    while (std::fabs(*dx) < 1. && std::fabs(*dy) < 1.) {
        *dx *= 10.;
        *dy *= 10.;
    }
}

// Containment by bounding box and cross product, used when PCONTENIDO is defined and as the second
// opinion for COMP_PCONTENIDO. The box limits the point to the stretch between the ends; the cross
// product then asks whether it is on the line.
static BOOL p_contenido_alternativo(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    const double eps = s_eps;
    double dx = s2->x - s1->x, dy = s2->y - s1->y;
    const double vx = p->x - s1->x, vy = p->y - s1->y;
    if (std::fabs(dx) < eps && std::fabs(dy) < eps) {
        aviso_interno("ERROR: p_contenido [%.3f,%.3f]", FALSO, s2->x, s2->y);
        return p_igual(p, s1);
    }
    if (p_igual(p, s1) || p_igual(p, s2))
        return CIERTO;
    // The box is widened by eps on each side, and the sign of dx decides which end is the low one.
    // This has to run before s_escala_direccion, which changes dx and dy so that they no longer
    // reach the second end.
    if (dx >= 0.) {
        if (!(vx >= -eps && vx <= dx + eps))
            return FALSO;
    } else if (!(vx >= dx - eps && vx <= eps)) {
        return FALSO;
    }
    if (dy >= 0.) {
        if (!(vy >= -eps && vy <= dy + eps))
            return FALSO;
    } else if (!(vy >= dy - eps && vy <= eps)) {
        return FALSO;
    }
    s_escala_direccion(&dx, &dy);
    // The cross product is the distance to the line times the scaled length, so longer segments
    // are judged more strictly: with length 100 the point must be within eps/100.
    const double v = vx * dy - vy * dx;
    return (BOOL)(v >= -eps && v <= eps);
}

// The same cross product test without the box, since a line goes on beyond both points.
static BOOL p_contenido_recta_alternativo(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    const double eps = s_eps;
    double dx = s2->x - s1->x, dy = s2->y - s1->y;
    const double vx = p->x - s1->x, vy = p->y - s1->y;
    if (std::fabs(dx) < eps && std::fabs(dy) < eps) {
        aviso_interno("ERROR: p_contenido_r [%.3f,%.3f]", FALSO, s2->x, s2->y);
        return p_igual(p, s1);
    }
    s_escala_direccion(&dx, &dy);
    const double v = vx * dy - vy * dx;
    return (BOOL)(v >= -eps && v <= eps);
}

static BOOL s_hay_variable(const char *nombre)
{
    return (BOOL)(plat_entorno_definido(nombre) != 0);
}

// By default a point is on the segment when it equals an end or its nearest point on the segment
// is within the tolerance. PCONTENIDO, when defined, replaces this method entirely, and the
// comparison at the end is then not reached.
BOOL p_contenido(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    ASERTO(p && s1 && s2);
    if (!(p && s1 && s2))
        return FALSO;
    if (s_hay_variable("PCONTENIDO"))
        return p_contenido_alternativo(p, s1, s2);

    BOOL dentro;
    // The ends are tested first so that a segment of no length still contains its own points; only
    // other points reach the report below.
    if (p_igual(p, s1) || p_igual(p, s2)) {
        dentro = CIERTO;
    } else if (p_igual(s1, s2)) {
        aviso_interno("ERROR: p_contenido [%.3f,%.3f]", FALSO, s2->x, s2->y);
        dentro = FALSO;
    } else {
        // Both sides are squares, which avoids a square root.
        dentro = (BOOL)(p_dist2_segmento(p->x, p->y, s1->x, s1->y, s2->x, s2->y, NULL, NULL) <=
                        s_eps * s_eps);
    }
    // The comparison only writes a notice: the value returned is still that of the default method.
    if (s_hay_variable("COMP_PCONTENIDO") && p_contenido_alternativo(p, s1, s2) != dentro)
        aviso_interno("AVISO: p_contenido distinto [%.6f,%.6f] [%.6f,%.6f]-[%.6f,%.6f]", FALSO,
                      p->x, p->y, s1->x, s1->y, s2->x, s2->y);
    return dentro;
}

BOOL p_contenido_recta(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    ASERTO(p && s1 && s2);
    if (!(p && s1 && s2))
        return FALSO;
    if (s_hay_variable("PCONTENIDO"))
        return p_contenido_recta_alternativo(p, s1, s2);

    BOOL dentro;
    // Two equal points define no line, so after the report the test becomes equality with s1.
    if (p_igual(s1, s2)) {
        aviso_interno("ERROR: p_contenido_r [%.3f,%.3f]", FALSO, s2->x, s2->y);
        dentro = p_igual(p, s1);
    } else {
        double x3, y3;
        dentro = (BOOL)(mt_distancia_punto_recta(p->x, p->y, s1->x, s1->y, s2->x, s2->y, &x3,
                                                 &y3) <= s_eps);
    }
    if (s_hay_variable("COMP_PCONTENIDO") && p_contenido_recta_alternativo(p, s1, s2) != dentro)
        aviso_interno("AVISO: p_contenido_recta distinto [%.6f,%.6f] [%.6f,%.6f]-[%.6f,%.6f]",
                      FALSO, p->x, p->y, s1->x, s1->y, s2->x, s2->y);
    return dentro;
}

BOOL p_contenido_semirrecta(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    if (!p_contenido_recta(p, s1, s2))
        return FALSO;
    // The limit is a fraction of the length s1-s2 and is positive, so the origin s1 itself
    // (fraction 0) is not part of the half-line. Points beyond s2 are.
    return (BOOL)(p_posicion_relativa_al_segmento(p, s1, s2) >= 1e-8);
}

BOOL p_en_semirrecta(const punto_t *p, const punto_t *o, const punto_t *e)
{
    if (!p_contenido_recta(p, o, e))
        return FALSO;
    return (BOOL)(p_posicion_relativa_al_segmento(p, o, e) >= 1e-8);
}

double p_posicion_relativa_al_segmento(const punto_t *p, const punto_t *s1, const punto_t *s2)
{
    ASERTO(p && s1 && s2);
    if (!(p && s1 && s2))
        return 0.;
    const double dx = s2->x - s1->x, dy = s2->y - s1->y;
    const double den = dx * dx + dy * dy;
    // Compares a squared length with the squared tolerance, so a segment about as short as p_EPS
    // is reported; the fraction is computed even so.
    ASERTO(!ES_CERO_PREC(den, p_EPS * p_EPS));
    return s_parametro(p, s1, s2);   // 0 for a segment of no length at all
}

BOOL p_anterior_en_segmento(const punto_t *p, const punto_t *q, const punto_t *s1,
                            const punto_t *s2)
{
    // Compares the projections, so neither point needs to lie on the segment. Equal positions
    // count as before, and swapping s1 and s2 reverses the order.
    return (BOOL)(p_posicion_relativa_al_segmento(p, s1, s2) <=
                  p_posicion_relativa_al_segmento(q, s1, s2));
}

// Tells whether the perpendicular from p meets the segment q-r between its ends, whatever the
// distance from p.
BOOL p_normal_corta(const punto_t *p, const punto_t *q, const punto_t *r)
{
    ASERTO(p && q && r);
    if (!(p && q && r) || p_igual(q, r))
        return FALSO;
    const double t = s_parametro(p, q, r);
    // Here s_eps is a fraction of the length, not a distance: with 0.00005 and a segment of length
    // 1000, the foot may fall 0.05 beyond an end.
    return (BOOL)(t >= -s_eps && t <= 1. + s_eps);
}

punto_t *p_pie_normal(const punto_t *p, const punto_t *q, const punto_t *r)
{
    ASERTO(p && q && r);
    if (!(p && q && r) || p_igual(q, r))
        return NULL;
    // t is not limited, so the foot may lie beyond q or r. From p (6,3) to q (0,0), r (4,0), t is
    // 1.5 and the foot is (6,0); p_pie_normal_segmento returns NULL for the same points.
    const double t = s_parametro(p, q, r);
    return p_crea(q->x + t * (r->x - q->x), q->y + t * (r->y - q->y));
}

punto_t *p_pie_normal_segmento(const punto_t *p, const punto_t *q, const punto_t *r)
{
    ASERTO(p && q && r);
    if (!(p && q && r) || p_igual(q, r))
        return NULL;
    const double t = s_parametro(p, q, r);
    if (!(t > -s_eps && t < 1. + s_eps))
        return NULL;
    // A foot accepted by the margin is not moved back to the end, so it may lie slightly outside
    // the segment.
    return p_crea(q->x + t * (r->x - q->x), q->y + t * (r->y - q->y));
}

// Foot on the line through (x0, y0) given by its direction. The sine comes before the cosine, the
// reverse of p_cambio_ejes, and the two must form a unit vector or the foot is scaled along the
// line.
punto_t *p_pie_normal_direccion(const punto_t *p, double x0, double y0, double s, double c)
{
    ASERTO(p);
    if (p == NULL)
        return NULL;
    const double t = c * (p->x - x0) + s * (p->y - y0);
    return p_crea(x0 + t * c, y0 + t * s);
}

// CIERTO when p is to the right of the direction o to e, or on the line within the tolerance. With
// o (0,0) and e (10,0), the point (5,-1) gives v = 10 and CIERTO, while (5,1) gives v = -10 and
// FALSO.
BOOL p_lado_recta(const punto_t *p, const punto_t *o, const punto_t *e)
{
    ASERTO(p && o && e);
    if (!(p && o && e))
        return FALSO;
    double ex = e->x, ey = e->y;
    if (p_igual(o, e)) {
        aviso_interno("ERROR p_lado [%f-%f]", FALSO, e->x, e->y);
    } else {
        // Moves e along the same line until a component reaches 1, so that a very short o-e does
        // not make v so small that points on the left pass as lying on the line.
        double dx = e->x - o->x, dy = e->y - o->y;
        s_escala_direccion(&dx, &dy);
        ex = o->x + dx;
        ey = o->y + dy;
    }
    const double v = (ey - o->y) * p->x + (o->x - ex) * p->y + ex * o->y - o->x * ey;
    return (BOOL)(v > -s_eps);
}

int16_t p_lado_direccion(const punto_t *p, const punto_t *q, double c, double s)
{
    ASERTO(p && q);
    if (!(p && q))
        return 0;
    // Positive to the left of the direction (c, s) through q, negative to the right. For direction
    // (1,0) through the origin, (0,1) gives 1 and (0,-1) gives 2. With a unit direction v is a
    // distance. The limits are fixed numbers, so p_cambia_EPS does not affect them.
    const double v = c * (p->y - q->y) - s * (p->x - q->x);
    if (v > 0.00005)
        return 1;
    if (v < -0.00005)
        return 2;
    return 0;
}

// Whether pt lies on the element a-b: a line (recta 1), a segment (recta 0),
// or anything (another flag: no test).
static BOOL s_en_elemento(const punto_t *pt, const punto_t *a, const punto_t *b, int16_t recta)
{
    if (recta == 1)
        return p_contenido_recta(pt, a, b);
    if (recta == 0)
        return p_contenido(pt, a, b);
    return CIERTO;
}

// A candidate just outside the range of a segment is kept only when it is
// the end `extremo` lying on the other element; it then becomes that end.
static BOOL s_ajusta_a_extremo(double *px, double *py, const punto_t *extremo, const punto_t *a,
                               const punto_t *b, int16_t recta)
{
    // A temporary point on the stack lets the candidate go through p_igual without an allocation
    // to release.
    const punto_t cand = {*px, *py};
    if (!p_igual(&cand, extremo) || !s_en_elemento(extremo, a, b, recta))
        return FALSO;
    *px = extremo->x;
    *py = extremo->y;
    return CIERTO;
}

// Cuts the elements p1-q1 and p2-q2, each taken as a line (flag 1) or a segment (flag 0), by
// solving for the position of the cut on each. Returns a new point for the caller to release, or
// NULL when they do not meet.
punto_t *p_corte(const punto_t *p1, const punto_t *q1, int16_t recta1, const punto_t *p2,
                 const punto_t *q2, int16_t recta2)
{
    ASERTO(p1 != NULL && q1 != NULL && p2 != NULL && q2 != NULL);
    if (!(p1 != NULL && q1 != NULL && p2 != NULL && q2 != NULL))
        return NULL;

    // den = (p1 - q1) x (q2 - p2)
    const double ux = p1->x - q1->x, uy = p1->y - q1->y;
    const double wx = q2->x - p2->x, wy = q2->y - p2->y;
    const double den = ux * wy - uy * wx;
    // den is the product of both lengths and the sine of the angle between them, so very short
    // elements can also end here. Parallel elements that overlap without a shared end give NULL,
    // as they have no single cut.
    if (std::fabs(den) <= 1e-8) {   // parallel: only a shared end counts
        if (p_igual(p1, p2) || p_igual(p1, q2))
            return p_copia(p1);
        if (p_igual(q1, p2) || p_igual(q1, q2))
            return p_copia(q1);
        return NULL;
    }
    const double zx = q2->x - q1->x, zy = q2->y - q1->y;
    // a is 1 at p1 and 0 at q1; b is 1 at p2 and 0 at q2. For (0,0)-(4,0) and (1,-1)-(1,3), den is
    // -16, a = -12/-16 = 0.75 and b = 0.75, so the cut is 0.75*p1 + 0.25*q1 = (1,0).
    const double a = (zx * wy - zy * wx) / den;
    const double b = (ux * zy - uy * zx) / den;
    double px = a * p1->x + (1. - a) * q1->x;
    double py = a * p1->y + (1. - a) * q1->y;

    if (recta1 == 0) {
        // Below 0 the cut is past q1 and above 1 it is past p1, so each side is tried with its own
        // end. The limits are fractions and only absorb rounding; s_ajusta_a_extremo applies the
        // point tolerance.
        if (a < -1e-12 && !s_ajusta_a_extremo(&px, &py, q1, p2, q2, recta2))
            return NULL;
        if (a > 1.000000000001 && !s_ajusta_a_extremo(&px, &py, p1, p2, q2, recta2))
            return NULL;
    }
    if (recta2 == 0) {
        if (b < -1e-12 && !s_ajusta_a_extremo(&px, &py, q2, p1, q1, recta1))
            return NULL;
        if (b > 1.000000000001 && !s_ajusta_a_extremo(&px, &py, p2, p1, q1, recta1))
            return NULL;
    }
    return p_crea(px, py);
}

punto_t *p_corte_segmentos(const punto_t *p1, const punto_t *q1, const punto_t *p2,
                           const punto_t *q2)
{
    return p_corte(p1, q1, 0, p2, q2, 0);
}

BOOL p_segmentos_solapados(const punto_t *p1, const punto_t *p2, const punto_t *q1,
                           const punto_t *q2)
{
    // With both ends of the first on the line of the second, the segments are collinear within the
    // tolerance, and what remains is whether they share a stretch.
    if (!p_contenido_recta(p1, q1, q2) || !p_contenido_recta(p2, q1, q2))
        return FALSO;
    // Both directions are needed: when q1-q2 lies strictly inside p1-p2, only the first two tests
    // find it. Segments that merely touch at an end also count as overlapping.
    return (BOOL)(p_normal_corta(q1, p1, p2) || p_normal_corta(q2, p1, p2) ||
                  p_normal_corta(p1, q1, q2) || p_normal_corta(p2, q1, q2));
}

void p_parametros_segmento(const punto_t *p1, const punto_t *p2, double *longitud,
                           double *coseno, double *seno)
{
    ASERTO_PUNTERO(p1);
    ASERTO_PUNTERO(p2);
    // With a null point the three outputs are left untouched, so the caller must not read them
    // unless they were set before.
    if (p1 == NULL || p2 == NULL)
        return;
    mt_parametros_segmento(p1->x, p1->y, p2->x, p2->y, longitud, coseno, seno, MODULO_FUENTE,
                           __LINE__);
}

// ---------------------------------------------------------------------------
// Changes of axes, turns and justification
// ---------------------------------------------------------------------------

void p_cambio_ejes(double x, double y, double c, double s, double *xg, double *yg)
{
    const double uno = c * c + s * s;
    ASERTO(xg && yg && SON_IGUALES(uno, 1.));
    if (xg != NULL)
        *xg = x * c + y * s;
    if (yg != NULL)
        *yg = -x * s + y * c;
}

void p_gira_xy(double cx, double cy, double a, double *x, double *y)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (x == NULL || y == NULL || std::fabs(a) < 1e-7)
        return;
    double gx, gy;
    // Turning the axes by a moves the point the opposite way: with a = pi/2 about the origin,
    // (1,0) goes to (0,-1). p_gira turns counter-clockwise.
    p_cambio_ejes(*x - cx, *y - cy, std::cos(a), std::sin(a), &gx, &gy);
    *x = cx + gx;
    *y = cy + gy;
}

void p_gira(const punto_t *p, punto_t *q, double s, double c)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    if (p == NULL || q == NULL)
        return;
    // Both differences are taken before q is written, because the new y also depends on the old x.
    // With s = 1 and c = 0 about the origin, (1,0) goes to (0,1).
    const double dx = q->x - p->x, dy = q->y - p->y;
    q->x = p->x + (c * dx - s * dy);
    q->y = p->y + (s * dx + c * dy);
}

void p_simetrico(double x, double y, double x0, double y0, double c, double s, double *xs,
                 double *ys)
{
    ASERTO_PUNTERO(xs);
    ASERTO_PUNTERO(ys);
    // Projects the point on the axis through (x0, y0) with unit direction (c, s) and goes the same
    // distance beyond the foot. Over the x axis, (3,2) has its foot at (3,0) and gives (3,-2).
    const double t = c * (x - x0) + s * (y - y0);
    const double fx = x0 + t * c, fy = y0 + t * s;
    if (xs != NULL)
        *xs = 2. * fx - x;
    if (ys != NULL)
        *ys = 2. * fy - y;
}

// Offsets from each keypad position to the centre, in tenths of the width
// and of the height (index 0 unused: position 0 counts as 5).
static const int s_pos_fx[10] = {0, 5, 0, -5, 5, 0, -5, 5, 0, -5};
static const int s_pos_fy[10] = {0, 5, 5, 5, 0, 0, 0, -5, -5, -5};

// Given where one of the nine keypad positions of a turned box lies, finds where another one lies,
// going through the centre. For a 10 by 4 box without turn whose position 1 is at (0,0), the
// centre is (5,2) and position 9 is at (10,4).
void p_cambia_posicion_xy(double x, double y, int16_t posicion, double ancho, double alto,
                          double c, double s, int16_t otra_posicion, double *otra_pos_x,
                          double *otra_pos_y)
{
    if (posicion == 0)
        posicion = 5;
    if (otra_posicion == 0)
        otra_posicion = 5;
    ASERTO_PUNTERO(otra_pos_x);
    ASERTO_PUNTERO(otra_pos_y);
    ASERTO(posicion > 0 && posicion < 10 && otra_posicion > 0 && otra_posicion < 10);
    // These corrections must come before the tables are read, or a bad position would index
    // outside them.
    if (posicion < 1 || posicion > 9)   // a bad position after its report: the centre
        posicion = 5;
    if (otra_posicion < 1 || otra_posicion > 9)
        otra_posicion = 5;

    const double u1 = s_pos_fx[posicion] / 10. * ancho, v1 = s_pos_fy[posicion] / 10. * alto;
    const double u2 = s_pos_fx[otra_posicion] / 10. * ancho;
    const double v2 = s_pos_fy[otra_posicion] / 10. * alto;
    // The offsets are in the box's own axes, so they are turned by (c, s) before being added to
    // get the centre and subtracted to leave it.
    const double xc = x + (c * u1 - s * v1), yc = y + (s * u1 + c * v1);
    if (otra_pos_x != NULL)
        *otra_pos_x = xc - (c * u2 - s * v2);
    if (otra_pos_y != NULL)
        *otra_pos_y = yc - (s * u2 + c * v2);
}

void p_cambia_posicion(const punto_t *p, int16_t posicion, double ancho, double alto, double c,
                       double s, int16_t otra_posicion, punto_t *resultado)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(resultado);
    if (p == NULL || resultado == NULL)
        return;
    double x, y;
    p_cambia_posicion_xy(p->x, p->y, posicion, ancho, alto, c, s, otra_posicion, &x, &y);
    // The result is written only after the computation, so resultado may be the same point as p.
    p_asigna(x, y, resultado);
}

// ---------------------------------------------------------------------------
// Boxes and rectangles
// ---------------------------------------------------------------------------

BOOL p_cajas_se_solapan(const punto_t *o1, const punto_t *e1, const punto_t *o2,
                        const punto_t *e2)
{
    ASERTO(o1 && e1 && o2 && e2);
    if (!(o1 && e1 && o2 && e2))
        return FALSO;
    const double eps = s_eps;
    // Requires o to be the lower left corner and e the upper right one; p_cajas_se_solapan_xy
    // sorts its corners instead. Boxes that touch, or are separated by no more than the tolerance,
    // count as overlapping.
    if (e1->x - o2->x < -eps || e1->y - o2->y < -eps || e2->x - o1->x < -eps ||
        e2->y - o1->y < -eps)
        return FALSO;
    return CIERTO;
}

BOOL p_cajas_se_solapan_xy(double ax1, double ay1, double ax2, double ay2, double bx1,
                           double by1, double bx2, double by2)
{
    const double eps = s_eps;
    const double amin_x = std::fmin(ax1, ax2), amax_x = std::fmax(ax1, ax2);
    const double amin_y = std::fmin(ay1, ay2), amax_y = std::fmax(ay1, ay2);
    const double bmin_x = std::fmin(bx1, bx2), bmax_x = std::fmax(bx1, bx2);
    const double bmin_y = std::fmin(by1, by2), bmax_y = std::fmax(by1, by2);
    return (BOOL)(amax_x - bmin_x >= -eps && bmax_x - amin_x >= -eps &&
                  amax_y - bmin_y >= -eps && bmax_y - amin_y >= -eps);
}

// Tells whether a segment touches a rectangle given by two opposite corners in any order, or, with
// solo_dentro, whether it lies entirely within. Comparisons are exact, with no tolerance, and the
// border belongs to the rectangle.
BOOL p_segmento_en_rectangulo(const punto_t *p, const punto_t *q, const punto_t *r1,
                              const punto_t *r2, BOOL solo_dentro)
{
    ASERTO(p && q && r1 && r2);
    if (!(p && q && r1 && r2))
        return FALSO;
    const double xmin = std::fmin(r1->x, r2->x), xmax = std::fmax(r1->x, r2->x);
    const double ymin = std::fmin(r1->y, r2->y), ymax = std::fmax(r1->y, r2->y);
    double x1, y1, x2, y2;
    // Orders the ends from left to right, so that below only the first can need cutting at the
    // left side and only the second at the right.
    if (q->x > p->x) {
        x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    } else {
        x1 = q->x, y1 = q->y, x2 = p->x, y2 = p->y;
    }
    auto dentro = [&](double x, double y) {
        return x >= xmin && x <= xmax && y >= ymin && y <= ymax;
    };
    if (dentro(x1, y1) && dentro(x2, y2))
        return CIERTO;
    if (solo_dentro)
        return FALSO;
    // Both ends beyond the same side rule out contact. Passing does not prove it, since a slanted
    // segment can still go round a corner.
    if ((x1 < xmin && x2 < xmin) || (x1 > xmax && x2 > xmax) || (y1 < ymin && y2 < ymin) ||
        (y1 > ymax && y2 > ymax))
        return FALSO;
    // Past the test above a vertical segment (x1 == x2) that reaches one of
    // the cuts below lies on the rectangle's left or right side and its
    // height meets the rectangle's: it touches it, with no end to move.
    if (x1 <= xmin) {
        if (x2 == x1)
            return CIERTO;
        // Moves the first end along the segment to the left side and repeats the height test
        // there. For the rectangle (0,0)-(10,10) and the segment (-5,8)-(5,20), y1 becomes 14;
        // both heights are then above 10, so it misses.
        y1 = y1 + (xmin - x1) * (y2 - y1) / (x2 - x1);
        x1 = xmin;
        if ((y1 > ymax && y2 > ymax) || (y1 < ymin && y2 < ymin))
            return FALSO;
    }
    // What is left lies within the rectangle's width, and its end heights are neither both above
    // nor both below, so it must meet the rectangle.
    if (x2 < xmax)
        return CIERTO;
    if (x2 == x1)
        return CIERTO;
    // The first end may already have been moved, but it is still on the same line, so the height
    // found at xmax is unchanged.
    y2 = y1 + (xmax - x1) * (y2 - y1) / (x2 - x1);
    x2 = xmax;
    if ((y1 > ymax && y2 > ymax) || (y1 < ymin && y2 < ymin))
        return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------------------
// Binary form
// ---------------------------------------------------------------------------

// The stored doubles and floats are little-endian, whatever the host.
static void s_pon_u64(uint64_t v, unsigned char *b)
{
    for (int i = 0; i < 8; i++)
        b[i] = (unsigned char)(v >> (8 * i));
}

static uint64_t s_toma_u64(const unsigned char *b)
{
    uint64_t v = 0;
    for (int i = 0; i < 8; i++)
        v |= (uint64_t)b[i] << (8 * i);
    return v;
}

static double s_double_de(const unsigned char *b)
{
    const uint64_t v = s_toma_u64(b);
    double d;
    // Copying the bytes reinterprets the bits without the undefined behaviour of reading an
    // integer through a double pointer.
    std::memcpy(&d, &v, sizeof d);
    return d;
}

static float s_float_de(const unsigned char *b)
{
    const uint32_t v = (uint32_t)b[0] | ((uint32_t)b[1] << 8) | ((uint32_t)b[2] << 16) |
                       ((uint32_t)b[3] << 24);
    float f;
    std::memcpy(&f, &v, sizeof f);
    return f;
}

void p_graba(const punto_t *p, FILE *fichero)
{
    ASERTO(p);
    if (p == NULL)
        return;
    // The record is 16 bytes, x and then y, the layout p_lee expects. A null point writes nothing,
    // so no placeholder is left in the file.
    unsigned char b[16];
    uint64_t v;
    std::memcpy(&v, &p->x, sizeof v);
    s_pon_u64(v, b);
    std::memcpy(&v, &p->y, sizeof v);
    s_pon_u64(v, b + 8);
    lc_fwrite(b, 1, sizeof b, fichero, MODULO_FUENTE, __LINE__);
}

void p_lee(punto_t *p, FILE *fichero)
{
    unsigned char b[16];
    // The read comes before any test of p: with a null p the file still moves past the record, and
    // p_asigna makes the report.
    lc_fread(b, 1, sizeof b, fichero, MODULO_FUENTE, __LINE__);
    double x = s_double_de(b);
    double y = s_double_de(b + 8);
    // An infinite coordinate becomes the marker of the same sign.
    if (x > DBL_MAX)
        x = DBL_MAX;
    else if (x < -DBL_MAX)
        x = -DBL_MAX;
    if (y > DBL_MAX)
        y = DBL_MAX;
    else if (y < -DBL_MAX)
        y = -DBL_MAX;
    p_asigna(x, y, p);
}

// One call serves both directions, so the code that walks a structure can be shared by saving and
// loading. p is only modified when grabar is false.
void p_lee_graba(punto_t *p, FILE *fichero, BOOL grabar)
{
    if (grabar)
        p_graba(p, fichero);
    else
        p_lee(p, fichero);
}

void p_lee_float(punto_t *p, FILE *fichero)
{
    ASERTO(p != NULL);
    unsigned char b[8];
    // Here the record is 8 bytes, two little-endian floats, and it is consumed even when p is
    // null, so that later reads stay in step. The values are widened and stored directly, without
    // p_lee's limit on infinities or p_asigna's range check.
    lc_fread(b, 1, sizeof b, fichero, MODULO_FUENTE, __LINE__);
    if (p == NULL)
        return;
    p->x = (double)s_float_de(b);
    p->y = (double)s_float_de(b + 4);
}

punto_t *p_punto_fraccion(const punto_t *p, const punto_t *q, double t)
{
    return p_interpola(p, q, t);
}
