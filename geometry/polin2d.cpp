// polin2d.cpp - plane polylines over typed point arrays.
#define MODULO_FUENTE "polin2d (GEOM2D)"

#include "polin2d.h"

#include <cmath>
#include <cstddef>
#include <numbers>

#include "defmath.h"
#include "polig_c.h"
#include "punto.h"
#include "rectng.h"
#include "veassert.h"
#include "velkcont.h"
#include "velkmath.h"

// Edits, builds and measures plane polylines held in arrays of either of two point types. s_punto,
// s_anyade and s_borra pick the array call by element type, and s_recorre does so for whole walks,
// taking each action in two forms of which the X form forwards to the plain one. Moving, turning,
// scaling and segment walks are such actions; their parameters or running state sit in a local of
// the public function and reach the action as an untyped pointer. Cleaning and measuring loop by
// index instead, because they remove points or compare neighbours.
static const double PI = std::numbers::pi;

// Point i of either type; *ptr gets the data pointer (NULL for elem_PUNTO2D).
static void s_punto(const array_t *pln, uint32_t i, double *x, double *y, void **ptr)
{
    *ptr = NULL;
    if (arr_GetTipoElemento(pln) == elem_PUNTO2D)
        arr_GetPunto2D(pln, i, x, y);
    else
        arr_GetPunto2DX(pln, i, x, y, ptr);
}

// Tests for elem_PUNTO2DX, while s_punto and s_recorre test for elem_PUNTO2D; the two known types
// split the same way under both tests.
static void s_anyade(array_t *pln, double x, double y)
{
    if (arr_GetTipoElemento(pln) == elem_PUNTO2DX)
        arr_AnyadirPunto2DX(pln, x, y, NULL);
    else
        arr_AnyadirPunto2D(pln, x, y);
}

// Callers stay on index i after a removal, counting on the next point having moved into its place.
static void s_borra(array_t *pln, uint32_t i)
{
    if (arr_GetTipoElemento(pln) == elem_PUNTO2DX)
        arr_BorrarPunto2DX(pln, i);
    else
        arr_BorrarPunto2D(pln, i);
}

// Each axis is compared on its own, so the tolerance is a square and not a circle. Equality does
// not carry along a chain: x values 0, 0.00004 and 0.00008 match pairwise, yet the outer two
// differ.
static BOOL s_iguales(double x1, double y1, double x2, double y2)
{
    return (SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2)) ? CIERTO : FALSO;
}

// ---------------------------------------------------------------------------
// Moving, turning and scaling
// ---------------------------------------------------------------------------

typedef struct {
    double dx, dy;
} s_desplazamiento_t;

// Filled once per turn, so cosine and sine are computed once and not again for each point.
typedef struct {
    double xc, yc;   // centre of the turn
    double c, s;     // axes of the turn: (cos angulo, -sin angulo)
} s_giro_t;

// Scales about the origin: with factor 2, (3, 4) becomes (6, 8). A shape that lies away from the
// origin therefore moves as well as grows.
static void s_escala_punto(double *x, double *y, void *mult_ptr)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(mult_ptr);
    if (x == NULL || y == NULL || mult_ptr == NULL)
        return;
    const double factor = *(const double *)mult_ptr;
    *x *= factor;
    *y *= factor;
}

// Has the signature a walk over elem_PUNTO2DX needs; the unnamed parameter is the point's data
// pointer, which stays untouched.
static void s_escala_puntox(double *x, double *y, void **, void *mult_ptr)
{
    s_escala_punto(x, y, mult_ptr);
}

static void s_traslada_punto(double *x, double *y, void *desp_ptr)
{
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    ASERTO_PUNTERO(desp_ptr);
    if (x == NULL || y == NULL || desp_ptr == NULL)
        return;
    const s_desplazamiento_t *d = (const s_desplazamiento_t *)desp_ptr;
    *x += d->dx;
    *y += d->dy;
}

static void s_traslada_puntox(double *x, double *y, void **, void *desp_ptr)
{
    s_traslada_punto(x, y, desp_ptr);
}

static void s_gira_punto(double *px, double *py, void *pdatos)
{
    ASERTO_PUNTERO(px);
    ASERTO_PUNTERO(py);
    ASERTO_PUNTERO(pdatos);
    if (px == NULL || py == NULL || pdatos == NULL)
        return;
    const s_giro_t *g = (const s_giro_t *)pdatos;
    // Offsets from the centre go to locals, and the centre is added back afterwards. A quarter
    // turn about the origin has c = 0 and s = -1 and takes (1, 0) to (0, 1).
    double xg, yg;
    // The vector from the centre seen from axes turned clockwise by the
    // angle is the vector turned counter-clockwise.
    p_cambio_ejes(*px - g->xc, *py - g->yc, g->c, g->s, &xg, &yg);
    *px = g->xc + xg;
    *py = g->yc + yg;
}

static void s_gira_puntox(double *px, double *py, void **, void *pdatos)
{
    s_gira_punto(px, py, pdatos);
}

// Walks the points of either type with the matching form of the action.
static void s_recorre(array_t *pln, arr_accion_punto2d_t accion, arr_accion_punto2dx_t accionx,
                      void *dato)
{
    if (arr_GetTipoElemento(pln) == elem_PUNTO2D)
        arr_RecorrerPunto2D(pln, accion, dato);
    else
        arr_RecorrerPunto2DX(pln, accionx, dato);
}

void polin2d_escala(array_t *pln, double factor)
{
    s_recorre(pln, s_escala_punto, s_escala_puntox, &factor);
}

void polin2d_traslada(array_t *pln, double dx, double dy)
{
    s_desplazamiento_t d = {dx, dy};
    s_recorre(pln, s_traslada_punto, s_traslada_puntox, &d);
}

void polin2d_gira(array_t *pln, double xc, double yc, double angulo)
{
    // The angle is not reduced by whole turns first, so 2 * PI passes this test and rewrites the
    // points with their own values, give or take rounding.
    if (std::fabs(angulo) <= 0.00001)
        return;
    s_giro_t g = {xc, yc, std::cos(angulo), -std::sin(angulo)};
    s_recorre(pln, s_gira_punto, s_gira_puntox, &g);
}

// ---------------------------------------------------------------------------
// Cleaning
// ---------------------------------------------------------------------------

void polin2d_elimina_repetidos(array_t *pln, uint32_t *num_eliminados)
{
    uint32_t eliminados = 0;
    uint32_t n = arr_GetNumElementos(pln);
    if (n >= 2) {
        double xk, yk;
        void *ptr;
        // (xk, yk) is the last point kept, and later points are compared with it rather than with
        // a removed neighbour. For x = 0, 0.00004, 0.00008 on one y, the second goes and the third
        // stays, being 0.00008 from the first. Point 0 is never removed.
        s_punto(pln, 0, &xk, &yk, &ptr);
        ASERTO(ptr == NULL);
        uint32_t i = 1;
        while (i < n) {
            double x, y;
            s_punto(pln, i, &x, &y, &ptr);
            ASERTO(ptr == NULL);
            if (s_iguales(xk, yk, x, y)) {
                s_borra(pln, i);
                // The count is read back instead of being decremented: were a removal to fail, i
                // would not advance and the loop would compare the same point for ever.
                const uint32_t quedan = arr_GetNumElementos(pln);
                if (quedan >= n)
                    break;   // the point could not be removed
                n = quedan;
                eliminados++;
            } else {
                xk = x;
                yk = y;
                i++;
            }
        }
    }
    if (num_eliminados != NULL)
        *num_eliminados = eliminados;
}

void polin2d_elimina_repetidos_cerrado(array_t *pln)
{
    const uint32_t tipoElem = arr_GetTipoElemento(pln);
    ASERTO(tipoElem == elem_PUNTO2D);
    if (tipoElem != elem_PUNTO2D)
        return;
    uint32_t n = arr_GetNumElementos(pln);
    // j moves on only when its point differs from the successor. For A B B A, j = 0 passes, the
    // first B at j = 1 is removed, the other B passes, and the final A equals point 0 and goes,
    // leaving A B.
    uint32_t j = 0;
    // A single point is its own successor: it stays, so that the polyline
    // is never left empty.
    while (j < n && n > 1) {
        double x1, y1, x2, y2;
        arr_GetPunto2D(pln, j, &x1, &y1);
        arr_GetPunto2D(pln, j + 1 < n ? j + 1 : 0, &x2, &y2);
        if (!s_iguales(x1, y1, x2, y2)) {
            j++;
            continue;
        }
        // The earlier of the two goes, so inside a run of equal points the last one survives,
        // whereas the open cleaning keeps the first.
        arr_BorrarPunto2D(pln, j);
        const uint32_t quedan = arr_GetNumElementos(pln);
        if (quedan >= n)
            break;   // the point could not be removed
        n = quedan;
    }
}

void polin2d_limpia(array_t *pln)
{
    // Repeats go first, so that the second pass is not handed equal neighbours, between which an
    // edge has no direction.
    polin2d_elimina_repetidos_cerrado(pln);
    polig_elimina_picos_y_alineados(pln);
}

// ---------------------------------------------------------------------------
// Walking segments
// ---------------------------------------------------------------------------

typedef struct {
    BOOL primero;                   // no point seen yet
    double xa, ya;                  // the previous point
    polin2d_accion_tramo_t accion;
    void *datos;
} s_tramos_t;

static void s_tramo(double *x, double *y, void *dato)
{
    s_tramos_t *t = (s_tramos_t *)dato;
    // The first point only fills xa and ya, so n points give n - 1 calls. A flag is needed because
    // (0, 0), the starting value of xa and ya, is also a valid point.
    if (!t->primero)
        t->accion(t->datos, t->xa, t->ya, *x, *y);
    t->primero = FALSO;
    t->xa = *x;
    t->ya = *y;
}

static void s_tramox(double *x, double *y, void **, void *dato)
{
    s_tramo(x, y, dato);
}

void polin2d_recorre_tramos(void *datos, array_t *pln, polin2d_accion_tramo_t accion)
{
    ASERTO_PUNTERO(accion);
    if (accion == NULL)
        return;
    s_tramos_t t = {CIERTO, 0., 0., accion, datos};
    s_recorre(pln, s_tramo, s_tramox, &t);
}

void polin2d_recorre_tramos_cerrado(void *datos, array_t *pln, polin2d_accion_tramo_t accion)
{
    const uint32_t num_puntos = arr_GetNumElementos(pln);
    ASERTO(num_puntos > 2);
    ASERTO_PUNTERO(accion);
    if (accion == NULL)
        return;
    s_tramos_t t = {CIERTO, 0., 0., accion, datos};
    s_recorre(pln, s_tramo, s_tramox, &t);
    // While primero is still set the walk has visited nothing, and t.xa and t.ya hold no point to
    // close from.
    if (num_puntos == 0 || t.primero)
        return;
    double x0, y0;
    void *ptr;
    // After the walk t.xa and t.ya hold the last point, so only the first must be fetched again.
    // Points A, B, C give the calls AB, BC and then CA.
    s_punto(pln, 0, &x0, &y0, &ptr);
    accion(datos, t.xa, t.ya, x0, y0);
}

// ---------------------------------------------------------------------------
// Circles and arcs
// ---------------------------------------------------------------------------

void polin2d_circulo(array_t *pln, double xc, double yc, double radio, BOOL horario,
                     int numPtosCirculo)
{
    ASERTO(arr_GetNumElementos(pln) == 0);
    ASERTO(numPtosCirculo >= 3);
    if (numPtosCirculo <= 0)
        return;
    const double paso = 2. * PI / numPtosCirculo;
    double a = 0.;
    for (int i = 0; i < numPtosCirculo; i++) {
        const double dy = std::sin(a) * radio;
        // Only the sine changes sign, so both directions start at the same point. With radius 1
        // about the origin and 4 points the order is (1, 0), (0, 1), (-1, 0), (0, -1), or
        // clockwise (1, 0), (0, -1), (-1, 0), (0, 1). The start is not repeated at the end.
        s_anyade(pln, xc + std::cos(a) * radio, yc + (horario ? -dy : dy));
        a += paso;   // accumulated, as the suite's circles always were
    }
}

void polin2d_arco(array_t *pln, double xc, double yc, double x1, double y1, double x2, double y2,
                  BOOL horario, int numPtosCirculo)
{
    ASERTO(numPtosCirculo >= 3);
    const double r1 = mt_distancia(xc, yc, x1, y1);
    const double r2 = mt_distancia(xc, yc, x2, y2);
    double alfa1 = mt_angulo(xc, yc, x1, y1);
    double alfa2 = mt_angulo(xc, yc, x2, y2);
    ASERTO(alfa1 > -1e-6 && alfa1 < 2. * PI + 1e-6);

    // One angle is raised by a whole turn where needed, so that the sweep runs upwards when
    // counter-clockwise and downwards when clockwise. From 270 to 90 degrees counter-clockwise,
    // alfa2 becomes 450 and the sweep 180. Equal angles are left alone: the sweep is then 0, not a
    // full circle.
    if (!horario) {
        if (alfa2 < alfa1)
            alfa2 += 2. * PI;
    } else if (alfa1 < alfa2) {
        alfa1 += 2. * PI;
    }
    const double D = std::fabs(alfa1 - alfa2);
    const double E = numPtosCirculo > 0 ? 2. * PI / numPtosCirculo : 2. * PI;

    // Both ends are stored as given, not recomputed from angle and radius, so they join
    // neighbouring segments without rounding differences.
    s_anyade(pln, x1, y1);
    // A sweep below 1.1 steps stays a single chord. Otherwise k rounds up, so no step exceeds E:
    // with 8 points per circle E is 45 degrees, and a sweep of 100 gives k = 3, steps of 33.3 and
    // two points between the ends.
    if (D >= 1.1 * E) {
        const double k = std::ceil(D / E);
        const double paso = D / k;
        // The radius is interpolated in angle, so that unequal end radii
        // give a spiral between the ends.
        if (!horario) {
            // The margin of 1e-6 radians keeps the accumulated angle from yielding one more point
            // almost on top of P2, which is added after the loop.
            for (double a = alfa1 + paso; a < alfa2 - 1e-6; a += paso) {
                const double rho = r1 + (r2 - r1) * (a - alfa1) / (alfa2 - alfa1);
                s_anyade(pln, xc + std::cos(a) * rho, yc + std::sin(a) * rho);
            }
        } else {
            for (double a = alfa1 - paso; a > alfa2 + 1e-6; a -= paso) {
                // Both differences are negative here, so the fraction still runs from 0 to 1;
                // halfway between radii 1 and 3 rho is 2. The divisor cannot be zero, since D is
                // at least 1.1 * E.
                const double rho = r1 + (r2 - r1) * (a - alfa1) / (alfa2 - alfa1);
                s_anyade(pln, xc + std::cos(a) * rho, yc + std::sin(a) * rho);
            }
        }
    }
    s_anyade(pln, x2, y2);
}

// ---------------------------------------------------------------------------
// Measures
// ---------------------------------------------------------------------------

BOOL polin2d_punto_dentro(const array_t *pln, double x, double y, BOOL en_borde)
{
    const uint32_t n = arr_GetNumElementos(pln);
    // The contour test fetches vertices through polin2d_get_punto, which takes a const void * for
    // that reason and lets both point types be tested.
    const int pos = lc_posicion_punto(x, y, pln, (int32_t)n, FALSO, polin2d_get_punto);
    switch (pos) {
    case LC_PUNTO_DENTRO:
        return CIERTO;
    case PUNTO_EXTERIOR:
        return FALSO;
    case LC_PUNTO_FRONTERA:
        return en_borde ? CIERTO : FALSO;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

double polin2d_area(const array_t *pln)
{
    const uint32_t numPtos = arr_GetNumElementos(pln);
    ASERTO(numPtos >= 3);
    if (numPtos == 0)
        return 0.;
    double xp, yp, suma = 0.;
    // Starting from the last point makes the closing edge the first term. Each term is twice the
    // signed area between an edge and the x axis: for (0, 0), (1, 0), (1, 1), (0, 1) the terms are
    // 0, 0, 0 and 2, giving an area of 1.
    polin2d_get_punto(pln, numPtos - 1, &xp, &yp);
    for (uint32_t i = 0; i < numPtos; i++) {
        double x, y;
        polin2d_get_punto(pln, i, &x, &y);
        suma += (xp - x) * (yp + y);
        xp = x;
        yp = y;
    }
    return suma / 2.;
}

double polin2d_longitud(const array_t *pln, int32_t *tramo_mayor, double *longitud_mayor)
{
    const uint32_t n = arr_GetNumElementos(pln);
    // Starting below zero lets a segment of length 0 count as the longest: two equal points give
    // index 0 and length 0, not -1.
    double total = 0., mayor = -1.;
    int32_t i_mayor = -1;
    if (n >= 2) {
        double xa, ya;
        void *ptr;
        s_punto(pln, 0, &xa, &ya, &ptr);
        ASERTO(ptr == NULL);
        for (uint32_t i = 1; i < n; i++) {
            double x, y;
            s_punto(pln, i, &x, &y, &ptr);
            ASERTO(ptr == NULL);
            const double l = mt_distancia(xa, ya, x, y);
            total += l;
            if (l > mayor) {   // of equal segments the first stays the longest
                mayor = l;
                i_mayor = (int32_t)(i - 1);
            }
            xa = x;
            ya = y;
        }
    }
    if (tramo_mayor != NULL) *tramo_mayor = i_mayor;
    if (longitud_mayor != NULL) *longitud_mayor = mayor;
    return total;
}

void polin2d_rectangulo(const array_t *pln, struct limites_t *rec)
{
    // Emptied before the type check, so a refused array still leaves rec in a defined state, the
    // same as an array without points.
    rec_Vacia(rec);
    const uint32_t tipoElem = arr_GetTipoElemento(pln);
    ASERTO(tipoElem == elem_PUNTO2D);
    if (tipoElem != elem_PUNTO2D)
        return;
    const uint32_t n = arr_GetNumElementos(pln);
    for (uint32_t i = 0; i < n; i++) {
        double x, y;
        arr_GetPunto2D(pln, i, &x, &y);
        rec_AmpliaConPunto(rec, x, y);
    }
}

void polin2d_get_punto(const void *pln, uint32_t i, double *x, double *y)
{
    const array_t *a = (const array_t *)pln;
    const uint32_t tipoElem = arr_GetTipoElemento(a);
    if (tipoElem == elem_PUNTO2D) {
        arr_GetPunto2D(a, i, x, y);
        return;
    }
    ASERTO(tipoElem == elem_PUNTO2DX);
    // The getter needs somewhere to put the data pointer; it is dropped, since this accessor hands
    // out coordinates only.
    void *datos;
    arr_GetPunto2DX(a, i, x, y, &datos);
}
