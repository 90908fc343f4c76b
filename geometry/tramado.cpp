// tramado.cpp - grid crossings of closed contours, for hatching.
//
// Crossings inside a side take their codes from the side's direction alone:
// a side running down has the interior (on its left) towards larger x, so a
// horizontal scan line enters there; a side running right has it towards
// larger y.  A vertex on a grid line is decided by the interior sector
// around it, the counter-clockwise sweep from the direction of the next
// vertex to that of the previous one, both included; the sector tests of the
// four axis directions are exact sign tests, so a side lying exactly on a
// grid line is always seen as such.
//
// Computed coordinates that fall a hair off an integer are moved 1e-6 away
// from it (tr_separa_de_entero), so a crossing is never taken for a grid
// node by the other family when the side does not pass through one.
//
// The record array grows by doubling; tramado_t.reservados keeps what is
// allocated, and a tramado whose punto is NULL has nothing allocated.
#define MODULO_FUENTE "tramado (BASICOS)"

#include "tramado.h"

#include <cmath>

#include "convers.h"
#include "veassert.h"
#include "velkspy.h"

static const uint32_t RESERVA_INICIAL = 16;

static BOOL s_es_entero(double v)
{
    return v == std::floor(v) ? CIERTO : FALSO;
}

// ---------------------------------------------------------------------------
// Records
// ---------------------------------------------------------------------------

void tr_anyade_punto(double x, double y, char ex, char ey, int16_t num_contorno,
                     int16_t es_vertice, uint16_t indice, tramado_t *tramado)
{
    ASERTO_PUNTERO(tramado);
    if (tramado == NULL)
        return;
    ASERTO(tramado->numpuntos < UINT32_MAX);
    if (tramado->numpuntos == UINT32_MAX)
        return;   // the count would wrap: the record is refused

    const uint32_t reservados = tramado->punto != NULL ? tramado->reservados : 0;
    if (tramado->numpuntos >= reservados) {
        uint64_t nuevo = reservados < RESERVA_INICIAL ? RESERVA_INICIAL : (uint64_t)reservados * 2;
        if (nuevo > UINT32_MAX)
            nuevo = UINT32_MAX;
        if (nuevo <= tramado->numpuntos)
            nuevo = (uint64_t)tramado->numpuntos + 1;
        punto_tramado_t *p =
            (punto_tramado_t *)mem_realloc(tramado->punto, (size_t)nuevo * sizeof(punto_tramado_t));
        if (p == NULL)
            return;   // reported by the checked memory; the tramado stays as it was
        tramado->punto = p;
        tramado->reservados = (uint32_t)nuevo;
    }
    punto_tramado_t *r = &tramado->punto[tramado->numpuntos];
    r->x = x;
    r->y = y;
    r->ex = ex;
    r->ey = ey;
    r->num_contorno = num_contorno;
    r->es_vertice = es_vertice;
    r->indice = indice;
    tramado->numpuntos++;
}

double tr_separa_de_entero(double v)
{
    const double r = prec_redondea_1e6(v);
    if (s_es_entero(r) && v != r)
        return v > r ? r + 1e-6 : r - 1e-6;
    return r;
}

// ---------------------------------------------------------------------------
// Crossings inside a side
// ---------------------------------------------------------------------------

static void s_cruces(uint16_t indice, int16_t num_contorno, double x1, double y1, double x2,
                     double y2, char cx, char cy, tramado_t *tramado)
{
    // The grid lines strictly inside the side's ranges.
    const double kx1 = std::floor(std::fmin(x1, x2)) + 1., kx2 = std::ceil(std::fmax(x1, x2)) - 1.;
    const double ky1 = std::floor(std::fmin(y1, y2)) + 1., ky2 = std::ceil(std::fmax(y1, y2)) - 1.;
    const BOOL verticales = kx1 <= kx2 ? CIERTO : FALSO;
    const BOOL horizontales = ky1 <= ky2 ? CIERTO : FALSO;

    if (verticales && horizontales) {
        // Split at the middle vertical line; its crossing goes first, then
        // those of each half (the split point is an end of both).
        const double xm = std::floor((kx1 + kx2) / 2.);
        const double ym = prec_redondea_1e6(y1 + (y2 - y1) / (x2 - x1) * (xm - x1));
        tr_anyade_punto(xm, ym, s_es_entero(ym) ? cy : 'N', cx, num_contorno, 0, indice, tramado);
        s_cruces(indice, num_contorno, x1, y1, xm, ym, cx, cy, tramado);
        s_cruces(indice, num_contorno, xm, ym, x2, y2, cx, cy, tramado);
    } else if (verticales) {
        const double n = kx2 - kx1 + 1.;
        for (double i = 0.; i < n; i += 1.) {
            const double k = kx1 + i;
            const double y = tr_separa_de_entero(y1 + (y2 - y1) / (x2 - x1) * (k - x1));
            tr_anyade_punto(k, y, s_es_entero(y) ? cy : 'N', cx, num_contorno, 0, indice, tramado);
        }
    } else if (horizontales) {
        const double n = ky2 - ky1 + 1.;
        for (double i = 0.; i < n; i += 1.) {
            const double k = ky1 + i;
            const double x = tr_separa_de_entero(x1 + (x2 - x1) / (y2 - y1) * (k - y1));
            tr_anyade_punto(x, k, cy, s_es_entero(x) ? cx : 'N', num_contorno, 0, indice, tramado);
        }
    }
}

void tr_cruces_segmento(uint16_t indice, int16_t num_contorno, double x1, double y1, double x2,
                        double y2, tramado_t *tramado)
{
    ASERTO(tramado != NULL);
    if (tramado == NULL)
        return;
    ASERTO_TEXTO(x1 != x2 || y1 != y2, "x1 != x2 || y1 != y2");
    if (x1 == x2 && y1 == y2)
        return;   // a zero-length side crosses nothing

    char cy;   // for ex: the interior lies towards larger x when the side runs down
    if (y2 < y1)
        cy = 'I';
    else if (y2 > y1)
        cy = 'F';
    else
        cy = s_es_entero(y1) ? 'C' : 'N';
    char cx;   // for ey: the interior lies towards larger y when the side runs right
    if (x2 > x1)
        cx = 'I';
    else if (x2 < x1)
        cx = 'F';
    else
        cx = s_es_entero(x1) ? 'C' : 'N';

    s_cruces(indice, num_contorno, x1, y1, x2, y2, cx, cy, tramado);
}

// ---------------------------------------------------------------------------
// Codes of a vertex
// ---------------------------------------------------------------------------

// Sign tests for the sweep from a counter-clockwise to b; with d one of the
// four axis directions every product below is exact.
static double s_cruz(double ax, double ay, double bx, double by)
{
    return ax * by - ay * bx;
}

static BOOL s_misma_direccion(double ax, double ay, double bx, double by)
{
    return (s_cruz(ax, ay, bx, by) == 0. && ax * bx + ay * by > 0.) ? CIERTO : FALSO;
}

// 0 for directions in [0, pi) counted from a, 1 for [pi, 2pi).
static int s_medio_giro(double ax, double ay, double vx, double vy)
{
    const double c = s_cruz(ax, ay, vx, vy);
    return (c > 0. || (c == 0. && ax * vx + ay * vy > 0.)) ? 0 : 1;
}

// d lies in the sweep from a counter-clockwise to b, ends included; a and b
// in the same direction sweep the whole turn.
static BOOL s_en_sector(double ax, double ay, double bx, double by, double dx, double dy)
{
    if (s_misma_direccion(ax, ay, bx, by))
        return CIERTO;
    const int hd = s_medio_giro(ax, ay, dx, dy), hb = s_medio_giro(ax, ay, bx, by);
    if (hd != hb)
        return hd < hb ? CIERTO : FALSO;
    return s_cruz(dx, dy, bx, by) >= 0. ? CIERTO : FALSO;
}

// The code of one family from the leaving and coming directions.
static char s_codigo(double ax, double ay, double bx, double by, double sx, double sy)
{
    const BOOL sale = s_en_sector(ax, ay, bx, by, sx, sy);
    const BOOL viene = s_en_sector(ax, ay, bx, by, -sx, -sy);
    if (sale && !viene)
        return 'I';
    if (viene && !sale)
        return 'F';
    return (sale && viene) ? 'C' : 'N';
}

void tr_codigos_vertice(double xa, double xv, double xs, double ya, double yv, double ys,
                        char *ex, char *ey, int16_t dato, tr_funcion_error_t funcion_error)
{
    ASERTO_PUNTERO(ex);
    ASERTO_PUNTERO(ey);
    if (ex == NULL || ey == NULL)
        return;
    *ex = 'N';
    *ey = 'N';
    const BOOL en_y = s_es_entero(yv);   // on a line of the ex family
    const BOOL en_x = s_es_entero(xv);   // on a line of the ey family
    if (!en_y && !en_x)
        return;

    const double ax = xs - xv, ay = ys - yv;   // towards the next vertex
    const double bx = xa - xv, by = ya - yv;   // towards the previous vertex
    BOOL degenerado = ((ax == 0. && ay == 0.) || (bx == 0. && by == 0.)) ? CIERTO : FALSO;
    if (!degenerado && en_x && en_y && (ax == 0. || ay == 0.) && s_misma_direccion(ax, ay, bx, by))
        degenerado = CIERTO;   // a spike along a grid line through a node
    if (degenerado) {
        if (funcion_error != NULL)
            funcion_error(xv, yv, dato);
        ERROR_INTERNO();
        return;
    }

    if (en_y)
        *ex = s_codigo(ax, ay, bx, by, 1., 0.);
    if (en_x)
        *ey = s_codigo(ax, ay, bx, by, 0., 1.);
    if (!(en_x && en_y)) {   // on one line only the line running on is no change
        if (*ex == 'C')
            *ex = 'N';
        if (*ey == 'C')
            *ey = 'N';
    }
}

// ---------------------------------------------------------------------------
// Whole contours
// ---------------------------------------------------------------------------

static BOOL s_contorno_valido(const contorno_t *contorno)
{
    ASERTO(contorno != NULL);
    if (contorno == NULL)
        return FALSO;
    ASERTO(contorno->numpuntos == 0 || contorno->punto != NULL);
    return (contorno->numpuntos == 0 || contorno->punto != NULL) ? CIERTO : FALSO;
}

void tr_cruce_vertice(uint16_t indice, int16_t num_contorno, const contorno_t *contorno,
                      tramado_t *tramado, int16_t dato, tr_funcion_error_t funcion_error)
{
    if (!s_contorno_valido(contorno))
        return;
    ASERTO(tramado != NULL);
    ASERTO(indice < contorno->numpuntos);
    if (tramado == NULL || indice >= contorno->numpuntos)
        return;
    const uint32_t n = contorno->numpuntos;
    const punto_t &a = contorno->punto[(indice + n - 1) % n];
    const punto_t &v = contorno->punto[indice];
    const punto_t &s = contorno->punto[(indice + 1) % n];
    char ex = 'N', ey = 'N';
    tr_codigos_vertice(a.x, v.x, s.x, a.y, v.y, s.y, &ex, &ey, dato, funcion_error);
    if (ex != 'N' || ey != 'N')
        tr_anyade_punto(v.x, v.y, ex, ey, num_contorno, 1, indice, tramado);
}

void tr_cruces_lado(uint16_t indice, int16_t num_contorno, const contorno_t *contorno,
                    tramado_t *tramado)
{
    if (!s_contorno_valido(contorno))
        return;
    ASERTO(indice < contorno->numpuntos);
    if (indice >= contorno->numpuntos)
        return;
    const uint32_t n = contorno->numpuntos;
    const punto_t &p1 = contorno->punto[indice];
    const punto_t &p2 = contorno->punto[(indice + 1) % n];
    tr_cruces_segmento(indice, num_contorno, p1.x, p1.y, p2.x, p2.y, tramado);
}

void tr_calcula_tramado(int16_t num_contorno, const contorno_t *contorno, tramado_t *tramado,
                        int16_t dato, tr_funcion_error_t funcion_error)
{
    ASERTO(contorno != NULL);
    ASERTO(tramado != NULL);
    if (contorno == NULL || tramado == NULL || !s_contorno_valido(contorno))
        return;
    const uint32_t n = contorno->numpuntos;
    for (uint32_t i = 0; i < n; i++)
        tr_cruce_vertice((uint16_t)i, num_contorno, contorno, tramado, dato, funcion_error);
    for (uint32_t i = 0; i < n; i++)
        tr_cruces_lado((uint16_t)i, num_contorno, contorno, tramado);
}

// ---------------------------------------------------------------------------
// Release
// ---------------------------------------------------------------------------

void tr_libera_tramado(tramado_t *tramado)
{
    ASERTO_PUNTERO(tramado);
    if (tramado == NULL)
        return;
    if (tramado->numpuntos > 0) {
        ASERTO(tramado->punto != NULL);
    } else {
        ASERTO(tramado->punto == NULL);
    }
    if (tramado->punto != NULL)
        mem_free(tramado->punto);
    tramado->numpuntos = 0;
    tramado->punto = NULL;
    tramado->reservados = 0;
}

void tr_libera_contorno(contorno_t *contorno)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL)
        return;
    if (contorno->numpuntos > 0) {
        ASERTO(contorno->punto != NULL);
    } else {
        ASERTO(contorno->punto == NULL);
    }
    if (contorno->punto != NULL)
        mem_free(contorno->punto);
    contorno->numpuntos = 0;
    contorno->punto = NULL;
}
