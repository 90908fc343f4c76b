// velkmath_envolvente.cpp - the integer convex outline.
//
// Growth by one point: the outline is first asked whether the point lies in
// it (a vertical ray cast downwards from the point, counting half crossings
// at vertices so that a ray through a vertex counts once when the outline
// crosses it there and not at all when it only touches it); otherwise the
// side seen from the point is found, the point becomes a vertex after that
// side's start (or lengthens the side when it lies on its horizontal or
// vertical line), and the vertices around it that are no longer convex are
// removed.
//
// The cuts of segments come from mt_corta_segmentos, which gives a cut that
// falls on a segment's end with that end's exact coordinates, so the exact
// comparisons with vertices below hold on the integer grid.  Zero-length
// sides never reach it.
#define MODULO_FUENTE "velkmath (BASICOS)"

#include "velkmath_envolvente.h"

#include <cmath>
#include <cstring>

#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

static const double PI_ENVOLVENTE = 3.141592653589793;

static BOOL s_iguales(const vertice_envolvente_t &a, const vertice_envolvente_t &b)
{
    return (a.x == b.x && a.y == b.y) ? CIERTO : FALSO;
}

static BOOL s_indice_valido(int32_t i, const envolvente_t *pol)
{
    return (pol != NULL && i >= 0 && i < pol->numVertices && pol->vertice != NULL) ? CIERTO : FALSO;
}

// The array resized to n vertices; NULL for none.  FALSO when memory ran out.
static BOOL s_redimensiona(envolvente_t *pol, int32_t n)
{
    if (n <= 0) {
        if (pol->vertice != NULL)
            mem_free(pol->vertice);
        pol->vertice = NULL;
        pol->numVertices = 0;
        return CIERTO;
    }
    vertice_envolvente_t *v;
    if (pol->vertice == NULL)
        v = (vertice_envolvente_t *)mem_calloc((size_t)n, sizeof(vertice_envolvente_t));
    else
        v = (vertice_envolvente_t *)mem_realloc(pol->vertice, (size_t)n * sizeof(vertice_envolvente_t));
    if (v == NULL)
        return FALSO;
    pol->vertice = v;
    return CIERTO;
}

static segmento_t s_segmento(double x1, double y1, double x2, double y2)
{
    segmento_t s;
    std::memset(&s, 0, sizeof(s));
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    return s;
}

// ---------------------------------------------------------------------------
// The outline
// ---------------------------------------------------------------------------

void mt_envolvente_inicializa(envolvente_t *pol)
{
    ASERTO(pol);
    if (pol == NULL)
        return;
    pol->numVertices = 0;
    pol->vertice = NULL;
    pol->xmin = INT32_MAX;
    pol->ymin = INT32_MAX;
    pol->xmax = INT32_MIN;
    pol->ymax = INT32_MIN;
}

void mt_envolvente_libera(envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return;
    if (pol->numVertices > 0) {
        ASERTO_PUNTERO(pol->vertice);
    } else {
        ASERTO(pol->vertice == NULL);
    }
    if (pol->vertice != NULL)
        mem_free(pol->vertice);
    mt_envolvente_inicializa(pol);
}

void mt_envolvente_amplia_limites(int32_t x, int32_t y, envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return;
    if (x < pol->xmin) pol->xmin = x;
    if (x > pol->xmax) pol->xmax = x;
    if (y < pol->ymin) pol->ymin = y;
    if (y > pol->ymax) pol->ymax = y;
}

BOOL mt_punto_en_envolvente(int32_t x, int32_t y, const envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return FALSO;
    const int32_t n = pol->numVertices;
    ASERTO(n >= 3);
    if (x < pol->xmin || x > pol->xmax || y < pol->ymin || y > pol->ymax)
        return FALSO;
    if (n <= 0 || pol->vertice == NULL)
        return FALSO;
    const vertice_envolvente_t p = {x, y};
    for (int32_t k = 0; k < n; k++)
        if (s_iguales(pol->vertice[k], p))
            return CIERTO;
    if (n < 3)
        return FALSO;   // a point or a segment holds only its vertices here

    int32_t numcortes_abajo = 0;
    for (int32_t k = 0; k < n; k++) {
        const vertice_envolvente_t &a = pol->vertice[k == 0 ? n - 1 : k - 1];
        const vertice_envolvente_t &b = pol->vertice[k];
        if (s_iguales(a, b))
            continue;
        segmento_t seg1 = s_segmento(x, y, x, (double)pol->ymin - 1000.);
        segmento_t seg2 = s_segmento(a.x, a.y, b.x, b.y);
        mt_corta_segmentos(&seg1, &seg2);

        if (seg1.numcortes == 0) {
            if (seg2.numcortes == 1) {   // the side passes through the point
                ASERTO(seg2.x3 == seg1.x1);
                ASERTO(seg2.y3 == seg1.y1);
                return CIERTO;
            }
            ASERTO(seg2.numcortes == 0);
        } else if (seg1.numcortes == 1) {
            const double qx = seg1.x3, qy = seg1.y3;
            if (qx == seg1.x1 && qy == seg1.y1)
                return CIERTO;
            if (qx == seg2.x1 && qy == seg2.y1) {   // through the side's start
                if (seg2.x2 > seg2.x1) {
                    numcortes_abajo += 1;
                } else if (seg2.x2 < seg2.x1) {
                    numcortes_abajo -= 1;
                } else {                            // along the ray, up to the point
                    ASERTO(seg2.y2 > seg1.y1);
                    return CIERTO;
                }
            } else if (qx == seg2.x2 && qy == seg2.y2) {   // through the side's end
                if (seg2.x2 > seg2.x1) {
                    numcortes_abajo += 1;
                } else if (seg2.x2 < seg2.x1) {
                    numcortes_abajo -= 1;
                } else {
                    ASERTO(seg2.y1 > seg1.y1);
                    return CIERTO;
                }
            } else {
                numcortes_abajo += 2;
            }
        } else {   // a side along the ray
            if ((seg1.x3 == seg1.x1 && seg1.y3 == seg1.y1) ||
                (seg1.x4 == seg1.x1 && seg1.y4 == seg1.y1))
                return CIERTO;
        }
    }
    while (numcortes_abajo < 0)
        numcortes_abajo += 4;
    ASERTO(numcortes_abajo % 2 == 0);
    return ((numcortes_abajo / 2) % 2 == 1) ? CIERTO : FALSO;
}

// The point lies on the line of the axis-parallel side i -> j: it lengthens
// the side when it falls beyond one of its ends (c, ci and cj are the
// coordinates along that line); a point between changes nothing.
static void s_alarga_lado(int32_t x, int32_t y, int32_t c, int32_t ci, int32_t cj, int32_t i,
                          int32_t j, envolvente_t *pol)
{
    const BOOL antes_de_i = ci < cj ? (c < ci) : (c > ci);
    const BOOL despues_de_j = ci < cj ? (c > cj) : (c < cj);
    if (antes_de_i) {
        mt_envolvente_pon_vertice(x, y, i, pol);
        mt_envolvente_depura(mt_envolvente_anterior(i, pol), i, pol);
    } else if (despues_de_j) {
        mt_envolvente_pon_vertice(x, y, j, pol);
        mt_envolvente_depura(j, mt_envolvente_siguiente(j, pol), pol);
    }
}

void mt_envolvente_anyade_punto(envolvente_t *pol, int32_t x, int32_t y)
{
    ASERTO(pol != NULL);
    if (pol == NULL)
        return;
    const vertice_envolvente_t p = {x, y};

    if (pol->numVertices <= 0 || pol->vertice == NULL) {
        // Writing the vertex widens the limits, which are the point's own
        // unless the caller widened them beforehand.
        pol->numVertices = 0;
        if (!s_redimensiona(pol, 1))
            return;
        pol->numVertices = 1;
        mt_envolvente_pon_vertice(x, y, 0, pol);
        return;
    }

    if (pol->numVertices == 1) {
        if (s_iguales(pol->vertice[0], p))
            return;
        if (!s_redimensiona(pol, 2))
            return;
        pol->numVertices = 2;
        mt_envolvente_pon_vertice(x, y, 1, pol);
        return;
    }

    if (pol->numVertices == 2) {
        switch (mt_posicion_punto_lado(x, y, &pol->vertice[0], &pol->vertice[1])) {
        case ENV_ANTES:
            mt_envolvente_pon_vertice(x, y, 0, pol);
            break;
        case ENV_DESPUES:
            mt_envolvente_pon_vertice(x, y, 1, pol);
            break;
        case ENV_ENTRE:
            break;
        case ENV_IZQUIERDA:
            if (!s_redimensiona(pol, 3))
                return;
            pol->numVertices = 3;
            mt_envolvente_pon_vertice(x, y, 2, pol);
            break;
        case ENV_DERECHA: {
            if (!s_redimensiona(pol, 3))
                return;
            pol->numVertices = 3;
            const vertice_envolvente_t b = pol->vertice[1];
            mt_envolvente_pon_vertice(b.x, b.y, 2, pol);
            mt_envolvente_pon_vertice(x, y, 1, pol);
            break;
        }
        default:
            ERROR_INTERNO();
        }
        return;
    }

    if (mt_punto_en_envolvente(x, y, pol))
        return;
    const int32_t i = mt_envolvente_lado_visible(x, y, pol);
    if (!s_indice_valido(i, pol))
        return;
    const int32_t j = mt_envolvente_siguiente(i, pol);
    const vertice_envolvente_t vi = pol->vertice[i], vj = pol->vertice[j];

    if (vi.x == vj.x && vi.x == x) {
        s_alarga_lado(x, y, y, vi.y, vj.y, i, j, pol);
    } else if (vi.y == vj.y && vi.y == y) {
        s_alarga_lado(x, y, x, vi.x, vj.x, i, j, pol);
    } else {
        const int32_t n = pol->numVertices;
        if (!s_redimensiona(pol, n + 1))
            return;
        std::memmove(&pol->vertice[i + 2], &pol->vertice[i + 1],
                     (size_t)(n - i - 1) * sizeof(vertice_envolvente_t));
        pol->numVertices = n + 1;
        mt_envolvente_pon_vertice(x, y, i + 1, pol);
        mt_envolvente_depura(i, (i + 2) % pol->numVertices, pol);
    }
}

// ---------------------------------------------------------------------------
// Vertices
// ---------------------------------------------------------------------------

void mt_envolvente_pon_vertice(int32_t x, int32_t y, int32_t vert, envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return;
    ASERTO(vert >= 0 && vert < pol->numVertices);
    if (!s_indice_valido(vert, pol))
        return;
    pol->vertice[vert].x = x;
    pol->vertice[vert].y = y;
    mt_envolvente_amplia_limites(x, y, pol);
}

void mt_envolvente_quita_vertice(int32_t vert, envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return;
    ASERTO(pol->numVertices > 3);
    ASERTO(vert >= 0 && vert < pol->numVertices);
    if (!s_indice_valido(vert, pol))
        return;
    const int32_t n = pol->numVertices;
    std::memmove(&pol->vertice[vert], &pol->vertice[vert + 1],
                 (size_t)(n - vert - 1) * sizeof(vertice_envolvente_t));
    if (n - 1 == 0) {
        s_redimensiona(pol, 0);
        return;
    }
    pol->numVertices = n - 1;
    s_redimensiona(pol, n - 1);   // shrinking keeps the block when memory runs out
}

int32_t mt_envolvente_anterior(int32_t i, const envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return 0;
    ASERTO(i >= 0 && i < pol->numVertices);
    if (i < 0 || i >= pol->numVertices)
        return 0;
    return i == 0 ? pol->numVertices - 1 : i - 1;
}

int32_t mt_envolvente_siguiente(int32_t i, const envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return 0;
    ASERTO(i >= 0 && i < pol->numVertices);
    if (i < 0 || i >= pol->numVertices)
        return 0;
    return i + 1 == pol->numVertices ? 0 : i + 1;
}

// ---------------------------------------------------------------------------
// Pieces of the growth
// ---------------------------------------------------------------------------

int16_t mt_posicion_punto_lado(int32_t x, int32_t y, const vertice_envolvente_t *vert1,
                               const vertice_envolvente_t *vert2)
{
    ASERTO(vert1 != NULL && vert2 != NULL);
    if (vert1 == NULL || vert2 == NULL)
        return ENV_ENTRE;
    const double x1 = vert1->x, y1 = vert1->y, x2 = vert2->x, y2 = vert2->y;
    const double dx = x2 - x1, dy = y2 - y1;
    const double c = dx * ((double)y - y1) - ((double)x - x1) * dy;
    if (c > 1e-7)
        return ENV_IZQUIERDA;
    if (c < -1e-7)
        return ENV_DERECHA;
    if (((double)x - x1) * dx + ((double)y - y1) * dy < 0.)
        return ENV_ANTES;
    if (((double)x - x2) * dx + ((double)y - y2) * dy >= 0.)
        return ENV_DESPUES;
    return ENV_ENTRE;
}

// CIERTO when the segment from (x, y) to vertex k is cut in its interior by
// a side that does not touch vertex k; *lado gets that side's start.
static BOOL s_vertice_oculto(int32_t x, int32_t y, int32_t k, const envolvente_t *pol,
                             int32_t *lado)
{
    const int32_t n = pol->numVertices;
    const int32_t k1 = k + 1 == n ? 0 : k + 1;
    const vertice_envolvente_t &vk = pol->vertice[k];
    if (vk.x == x && vk.y == y)
        return FALSO;
    for (int32_t m = 0; m < n; m++) {
        if (m == k || m == k1)
            continue;   // the two sides at vertex k
        const vertice_envolvente_t &a = pol->vertice[m == 0 ? n - 1 : m - 1];
        const vertice_envolvente_t &b = pol->vertice[m];
        if (s_iguales(a, b))
            continue;
        segmento_t seg1 = s_segmento(x, y, vk.x, vk.y);
        segmento_t seg2 = s_segmento(a.x, a.y, b.x, b.y);
        mt_corta_segmentos(&seg1, &seg2);
        if (seg1.numcortes > 0) {
            *lado = m == 0 ? n - 1 : m - 1;
            return CIERTO;
        }
    }
    return FALSO;
}

int32_t mt_envolvente_lado_visible(int32_t x, int32_t y, const envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return 0;
    ASERTO(pol->numVertices > 2);
    const int32_t n = pol->numVertices;
    if (n <= 0 || pol->vertice == NULL)
        return 0;
    if (n < 3)
        return 0;

    int32_t i = 0;
    double mejor = 0.;
    for (int32_t k = 0; k < n; k++) {
        const double d = std::fabs((double)pol->vertice[k].x - x) + std::fabs((double)pol->vertice[k].y - y);
        if (k == 0 || d < mejor) {
            mejor = d;
            i = k;
        }
    }

    for (int32_t vueltas = 1;; vueltas++) {
        ASERTO(vueltas < 100);
        const int32_t i1 = i + 1 == n ? 0 : i + 1;
        int32_t lado = i;
        if (s_vertice_oculto(x, y, i, pol, &lado) || s_vertice_oculto(x, y, i1, pol, &lado)) {
            i = lado;
            continue;
        }
        if (mt_posicion_punto_lado(x, y, &pol->vertice[i], &pol->vertice[i1]) == ENV_IZQUIERDA) {
            i = i == 0 ? n - 1 : i - 1;
            continue;
        }
        return i;
    }
}

int16_t mt_envolvente_vertice_sobrante(int32_t vert, envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL || pol->numVertices < 4)
        return 0;
    ASERTO(vert >= 0 && vert < pol->numVertices);
    if (!s_indice_valido(vert, pol))
        return 0;
    const vertice_envolvente_t &v = pol->vertice[vert];
    const vertice_envolvente_t &a = pol->vertice[mt_envolvente_anterior(vert, pol)];
    const vertice_envolvente_t &s = pol->vertice[mt_envolvente_siguiente(vert, pol)];
    BOOL sobra = (s_iguales(v, a) || s_iguales(v, s)) ? CIERTO : FALSO;
    if (!sobra) {
        // The inner angle, swept from the next vertex to the previous one.
        // It is brought into (0, 2pi] before the rounding to 4 decimals, so
        // that a straight vertex rounds to 3.1416 whichever of the two
        // directions has the larger angle (rounding -pi first would give
        // 2pi - 3.1416, just below pi, and keep the vertex).
        double ang = mt_angulo(v.x, v.y, a.x, a.y) - mt_angulo(v.x, v.y, s.x, s.y);
        mt_normaliza_angulo_positivo(&ang);
        ang = std::floor(ang * 10000. + 0.5) / 10000.;
        sobra = ang >= PI_ENVOLVENTE ? CIERTO : FALSO;
    }
    if (!sobra)
        return 0;
    mt_envolvente_quita_vertice(vert, pol);
    return 1;
}

void mt_envolvente_depura(int32_t vertizq, int32_t vertder, envolvente_t *pol)
{
    ASERTO_PUNTERO(pol);
    if (pol == NULL)
        return;
    while (mt_envolvente_vertice_sobrante(vertizq, pol)) {
        ASERTO(vertizq != vertder);
        if (vertizq < vertder)
            vertder--;
        vertizq = vertizq == 0 ? pol->numVertices - 1 : vertizq - 1;
    }
    while (mt_envolvente_vertice_sobrante(vertder, pol))
        vertder = pol->numVertices > 0 ? vertder % pol->numVertices : 0;
}
