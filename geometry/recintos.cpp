// recintos.cpp - regions and the relations between regions.
//
// A region is walked through the fields of its list directly (the nodes are
// a public record of listas), wrapping from the last node to the first, so
// that the point-inside test and the distances allocate nothing and cost one
// pass.  The public functions check their regions once and then call the
// unchecked workers below, so that a short region is reported once per call
// and not once per edge or per candidate point.
//
// The point-inside test compares exactly on purpose: a vertex or a vertical
// edge through the point is met exactly, and a band around the contour is
// the caller's choice (the contour flag).  The order in which edges and
// candidates are tried decides ties and is part of each function's answer.
#define MODULO_FUENTE "recintos (BASICOS)"

#include "recintos.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

static BOOL s_contorno_tolerante = FALSO;   // r_punto_dentro: p_EPS band on the contour

static const double CERCA_DEL_CONTORNO = 1e-5;    // a crossing this close below is the contour
static const double AREA_NULA = 0.00005;          // r_area: no centroid below this
static const double SENO_PARALELOS = 0.0871557;   // r_pegados: sine of 5 degrees
static const double EXTREMO_EPS = 0.00005;        // r_pegados: an end matches an end
static const double SOLAPE_MINIMO = 0.2;          // r_pegados: shortest stretch looked at
static const double SOLAPE_LARGO = 0.4;           // r_pegados: from here the gap is fixed
static const double HOLGURA_MAXIMA = 0.02;
static const double HOLGURA_MINIMA = 0.001;
static const double HOLGURA_PENDIENTE = 0.095;

// ---------------------------------------------------------------------------
// Walking the contour
// ---------------------------------------------------------------------------

static inline const punto_t *s_pt(const nodo_lista_t *nodo)
{
    return (const punto_t *)nodo->dato;
}

static inline const nodo_lista_t *s_sig(const nodo_lista_t *nodo, const lista_t *rec)
{
    return nodo->siguiente != NULL ? nodo->siguiente : rec->primero;
}

static inline const nodo_lista_t *s_ant(const nodo_lista_t *nodo, const lista_t *rec)
{
    return nodo->anterior != NULL ? nodo->anterior : rec->ultimo;
}

static void s_libera_punto(void *p)
{
    p_libera((punto_t *)p);
}

// p + t (q - p), the formula of p_interpola, on plain coordinates.
static inline void s_interpola(double px, double py, double qx, double qy, double t, double *x,
                               double *y)
{
    *x = px + t * (qx - px);
    *y = py + t * (qy - py);
}

// ---------------------------------------------------------------------------
// The region, its copy and release
// ---------------------------------------------------------------------------

void r_chequea(const lista_t *rec)
{
    ASERTO(rec != NULL);
    if (rec == NULL)
        return;
    ASERTO(l_longitud(rec) >= 3);
}

void r_libera(lista_t *rec)
{
    ASERTO(rec);
    if (rec != NULL)
        l_destruir_con_datos(s_libera_punto, rec);
}

lista_t *r_copia(const lista_t *rec)
{
    r_chequea(rec);
    if (rec == NULL)
        return NULL;
    lista_t *copia = l_crear();
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente)
        l_insertar_cola(p_copia(s_pt(n)), copia);
    return copia;
}

// ---------------------------------------------------------------------------
// Limits
// ---------------------------------------------------------------------------

// The extreme of one coordinate; a value equal to the current one is taken
// too, as the region's points are read in order.
static double s_extremo(const lista_t *rec, BOOL en_y, BOOL maximo)
{
    r_chequea(rec);
    double v = maximo ? -DBL_MAX : DBL_MAX;
    if (rec == NULL)
        return v;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        const double c = en_y ? s_pt(n)->y : s_pt(n)->x;
        if (maximo ? c >= v : c <= v)
            v = c;
    }
    return v;
}

double r_xmin(const lista_t *rec)
{
    return s_extremo(rec, FALSO, FALSO);
}

double r_xmax(const lista_t *rec)
{
    return s_extremo(rec, FALSO, CIERTO);
}

double r_ymin(const lista_t *rec)
{
    return s_extremo(rec, CIERTO, FALSO);
}

double r_ymax(const lista_t *rec)
{
    return s_extremo(rec, CIERTO, CIERTO);
}

punto_t *r_minimo(const lista_t *rec)
{
    return p_crea(r_xmin(rec), r_ymin(rec));
}

punto_t *r_maximo(const lista_t *rec)
{
    return p_crea(r_xmax(rec), r_ymax(rec));
}

// Five decimals, halves upwards: the limits of outlines read back from text
// files must not depend on the last bits of a coordinate.
static double s_redondea_5(double v)
{
    return std::floor(v * 100000. + 0.5) / 100000.;
}

void r_limites(double *xmin, double *xmax, double *ymin, double *ymax, const lista_t *rec)
{
    r_chequea(rec);
    ASERTO(xmin && xmax && ymin && ymax);
    if (!(xmin && xmax && ymin && ymax))
        return;
    *xmin = *ymin = DBL_MAX;
    *xmax = *ymax = -DBL_MAX;
    if (rec == NULL)
        return;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        const double x = s_redondea_5(s_pt(n)->x), y = s_redondea_5(s_pt(n)->y);
        *xmin = std::min(*xmin, x);
        *xmax = std::max(*xmax, x);
        *ymin = std::min(*ymin, y);
        *ymax = std::max(*ymax, y);
    }
}

void r_rectangulo_girado(const lista_t *rec, double c, double s, punto_t **esquinasRectangulo,
                         double *ladoX, double *ladoY)
{
    ASERTO(esquinasRectangulo || (ladoX && ladoY));
    ASERTO_PUNTERO(rec);
    if (rec == NULL || rec->longitud == 0)
        return;
    double x0 = DBL_MAX, x1 = -DBL_MAX, y0 = DBL_MAX, y1 = -DBL_MAX;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        double xg, yg;
        p_cambio_ejes(s_pt(n)->x, s_pt(n)->y, c, s, &xg, &yg);
        x0 = std::min(x0, xg);
        x1 = std::max(x1, xg);
        y0 = std::min(y0, yg);
        y1 = std::max(y1, yg);
    }
    if (esquinasRectangulo != NULL) {
        const double esquinas[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        for (int k = 0; k < 4; k++) {
            ASERTO_PUNTERO(esquinasRectangulo[k]);
            if (esquinasRectangulo[k] == NULL)
                continue;
            const double xg = esquinas[k][0], yg = esquinas[k][1];
            p_asigna(xg * c - yg * s, xg * s + yg * c, esquinasRectangulo[k]);
        }
    }
    if (ladoX != NULL) {
        ASERTO(ladoY);
        *ladoX = x1 - x0;
        if (ladoY != NULL)
            *ladoY = y1 - y0;
    }
}

// ---------------------------------------------------------------------------
// Points inside
// ---------------------------------------------------------------------------

// Crossing count along the vertical ray leaving p upwards.  Vertices on the
// ray are counted by the side the contour comes from and leaves to, so a
// contour that only touches the ray counts twice and one that passes through
// a vertex counts once.
static int s_punto_dentro(const punto_t *p, const lista_t *rec)
{
    if (rec == NULL || p == NULL || rec->longitud <= 2)
        return 0;
    const double px = p->x, py = p->y;

    // Start where the preceding point is off the vertical through p, so that
    // no vertex on the ray is pending when the walk begins.
    const nodo_lista_t *inicio = NULL;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        if (s_pt(s_ant(n, rec))->x != px) {
            inicio = n;
            break;
        }
    }
    if (inicio == NULL) {
        // Every point lies on the vertical through p: no area, and p is on
        // the contour exactly when it lies within its height.
        double ymin = DBL_MAX, ymax = -DBL_MAX;
        for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
            ymin = std::min(ymin, s_pt(n)->y);
            ymax = std::max(ymax, s_pt(n)->y);
        }
        return (py >= ymin && py <= ymax) ? 2 : 0;
    }

    int cuenta = 0;
    int pendiente = 0;   // side the contour came from into a vertex on the ray
    const nodo_lista_t *n = inicio;
    for (int32_t k = 0; k < rec->longitud; k++, n = s_sig(n, rec)) {
        const punto_t *a = s_pt(s_ant(n, rec));
        const punto_t *b = s_pt(n);
        if (s_contorno_tolerante && p_contenido(p, b, a))
            return 2;
        const double x1 = a->x, y1 = a->y, x2 = b->x, y2 = b->y;
        if ((x1 < px && px < x2) || (x2 < px && px < x1)) {
            if (!(y1 < py && y2 < py)) {
                const double yc = y1 + (px - x1) * (y2 - y1) / (x2 - x1);
                if (yc > py)
                    cuenta++;
                else if (std::fabs(yc - py) < CERCA_DEL_CONTORNO)
                    return 2;
            }
            pendiente = 0;
        } else if (x1 == px && x2 == px && (y1 - py) * (y2 - py) < 0) {
            return 2;   // on a vertical edge
        } else if (x2 == px && y2 == py) {
            return 2;   // on a vertex
        } else if (x2 == px && y2 >= py) {
            if (x1 < px) {
                cuenta++;
                pendiente = -1;
            } else if (x1 > px) {
                cuenta++;
                pendiente = 1;
            }
        } else if (x1 == px && y1 >= py) {
            // Going back to the side it came from: the contour only touched.
            if ((pendiente < 0 && x2 < px) || (pendiente > 0 && x2 > px))
                cuenta++;
            pendiente = 0;
        }
    }
    return cuenta % 2;
}

int r_punto_dentro(const punto_t *p, const lista_t *rec)
{
    r_chequea(rec);
    ASERTO(p != NULL);
    return s_punto_dentro(p, rec);
}

void r_contorno_tolerante(BOOL activo)
{
    s_contorno_tolerante = activo;
}

static int s_punto_dentro_con_huecos(const punto_t *p, int numRecs, lista_t *const *recs,
                                     BOOL admite_borde_hueco)
{
    const int r = r_punto_dentro(p, recs[0]);
    if (r == 0)
        return 0;
    for (int i = 1; i < numRecs; i++) {
        const int ri = r_punto_dentro(p, recs[i]);
        if (admite_borde_hueco ? ri == 1 : ri != 0)
            return 0;
    }
    return r;
}

int r_punto_dentro_con_huecos(const punto_t *p, int numRecs, lista_t *const *recs,
                              BOOL admite_borde_hueco)
{
    ASERTO_PUNTERO(recs);
    ASERTO(numRecs > 0);
    if (recs == NULL || numRecs <= 0)
        return 0;
    return s_punto_dentro_con_huecos(p, numRecs, recs, admite_borde_hueco);
}

// Candidate near the corner v of a, v, b: round 0 takes the midpoint of
// (the midpoint of a and v) and b; round k >= 1 does the same with a and b
// brought towards v to the fraction 0.5 / k of their edges.
static void s_punto_esquina(const punto_t *a, const punto_t *v, const punto_t *b, int k,
                            punto_t *candidato)
{
    double ax = a->x, ay = a->y, bx = b->x, by = b->y;
    if (k >= 1) {
        const double f = 0.5 / k;
        s_interpola(v->x, v->y, a->x, a->y, f, &ax, &ay);
        s_interpola(v->x, v->y, b->x, b->y, f, &bx, &by);
    }
    double mx, my, x, y;
    s_interpola(ax, ay, v->x, v->y, 0.5, &mx, &my);
    s_interpola(mx, my, bx, by, 0.5, &x, &y);
    p_asigna(x, y, candidato);
}

void r_punto_interior(int numRecs, lista_t *const *recs, punto_t *p_interior)
{
    ASERTO_PUNTERO(p_interior);
    ASERTO_PUNTERO(recs);
    ASERTO(numRecs > 0);
    if (p_interior == NULL || recs == NULL || numRecs <= 0)
        return;
    const lista_t *exterior = recs[0];
    r_chequea(exterior);
    if (exterior == NULL || exterior->longitud < 3)
        return;   // reported; there is no inside to look for

    r_area(exterior, p_interior);
    if (s_punto_dentro_con_huecos(p_interior, numRecs, recs, FALSO) != 0)
        return;

    for (int k = 0; k < 4; k++) {
        for (const nodo_lista_t *n = exterior->primero; n != NULL; n = n->siguiente) {
            const punto_t *a = s_pt(s_ant(n, exterior));
            const punto_t *v = s_pt(n);
            const punto_t *b = s_pt(s_sig(n, exterior));
            if (p_igual(a, v) || p_igual(v, b) || p_igual(a, b))
                continue;
            s_punto_esquina(a, v, b, k, p_interior);
            if (s_punto_dentro_con_huecos(p_interior, numRecs, recs, FALSO) != 0)
                return;
        }
    }

    for (int i = 1; i < numRecs; i++) {
        const lista_t *hueco = recs[i];
        if (hueco == NULL)
            continue;   // already reported by the tests above
        for (const nodo_lista_t *u = exterior->primero; u != NULL; u = u->siguiente) {
            for (const nodo_lista_t *w = hueco->primero; w != NULL; w = w->siguiente) {
                double x, y;
                s_interpola(s_pt(u)->x, s_pt(u)->y, s_pt(w)->x, s_pt(w)->y, 0.5, &x, &y);
                p_asigna(x, y, p_interior);
                if (s_punto_dentro_con_huecos(p_interior, numRecs, recs, FALSO) != 0)
                    return;
            }
        }
    }
    ERROR_INTERNO();
}

// ---------------------------------------------------------------------------
// Distances and nearest elements
// ---------------------------------------------------------------------------

double r_distancia_normal(const punto_t *p, const punto_t *s1, const punto_t *s2, int16_t modo)
{
    ASERTO(p && s1 && s2);
    ASERTO(modo == P_SEGMENTO || modo == P_RECTA);
    if (!(p && s1 && s2))
        return -1.;
    const double dx = s2->x - s1->x, dy = s2->y - s1->y;
    const double vx = p->x - s1->x, vy = p->y - s1->y;
    const double l2 = dx * dx + dy * dy;
    if (l2 == 0.)
        return -1.;
    const double t = (dx * vx + dy * vy) / l2;
    const double n = (dy * vx - dx * vy) / l2;
    if (modo == P_SEGMENTO && (t < 0. || t > 1.))
        return -1.;
    return n * n * l2;
}

double r_distancia_punto_segmento(const punto_t *p, const punto_t *q, const punto_t *r)
{
    const double d = r_distancia_normal(p, q, r, P_SEGMENTO);
    if (d >= 0. || !(p && q && r))
        return d;
    const double dq = p_dist2(p, q), dr = p_dist2(p, r);
    return dr < dq ? dr : dq;
}

double r_lado_mas_proximo(const punto_t *p, const lista_t *rec, nodo_lista_t **nodo)
{
    r_chequea(rec);
    ASERTO(p != NULL);
    if (nodo != NULL)
        *nodo = NULL;
    if (rec == NULL || p == NULL || rec->longitud == 0)
        return DBL_MAX;
    // The closing edge first, then backwards; a later edge wins only when
    // strictly nearer.
    const nodo_lista_t *mejor = rec->ultimo;
    double dmin = r_distancia_punto_segmento(p, s_pt(rec->ultimo), s_pt(rec->primero));
    for (const nodo_lista_t *n = rec->ultimo->anterior; n != NULL; n = n->anterior) {
        const double d = r_distancia_punto_segmento(p, s_pt(n), s_pt(n->siguiente));
        if (d < dmin) {
            dmin = d;
            mejor = n;
        }
    }
    if (nodo != NULL)
        *nodo = (nodo_lista_t *)mejor;
    return dmin;
}

double r_punto_mas_proximo(const punto_t *p, const lista_t *lpuntos, nodo_lista_t **nodo)
{
    ASERTO(nodo != NULL && lpuntos != NULL && p != NULL && l_longitud(lpuntos));
    if (nodo != NULL)
        *nodo = NULL;
    if (nodo == NULL || lpuntos == NULL || p == NULL || lpuntos->primero == NULL)
        return DBL_MAX;
    const nodo_lista_t *mejor = lpuntos->primero;
    double dmin = p_dist2(p, s_pt(mejor));
    for (const nodo_lista_t *n = mejor->siguiente; n != NULL; n = n->siguiente) {
        const double d = p_dist2(p, s_pt(n));
        if (d < dmin) {
            dmin = d;
            mejor = n;
        }
    }
    *nodo = (nodo_lista_t *)mejor;
    return dmin;
}

double r_vertice_mas_proximo(const punto_t *p, const lista_t *rec, nodo_lista_t **nodo)
{
    r_chequea(rec);
    return r_punto_mas_proximo(p, rec, nodo);
}

BOOL r_vertice(const punto_t *p, const lista_t *rec)
{
    ASERTO(p != NULL && rec != NULL);
    if (p == NULL || rec == NULL)
        return FALSO;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        if (p_igual(p, s_pt(n)))
            return CIERTO;
    }
    return FALSO;
}

// ---------------------------------------------------------------------------
// Vertex navigation
// ---------------------------------------------------------------------------

nodo_lista_t *r_siguiente(const nodo_lista_t *nodo, const lista_t *rec)
{
    r_chequea(rec);
    if (rec == NULL)
        return NULL;
    return l_siguiente_circular(nodo, rec);
}

nodo_lista_t *r_anterior(const nodo_lista_t *nodo, const lista_t *rec)
{
    r_chequea(rec);
    if (rec == NULL)
        return NULL;
    return l_anterior_circular(nodo, rec);
}

// ---------------------------------------------------------------------------
// Area, centroid and orientation
// ---------------------------------------------------------------------------

double r_area(const lista_t *rec, punto_t *centro)
{
    r_chequea(rec);
    if (rec == NULL || rec->longitud == 0)
        return 0.;
    // Trapezoids under each edge from a to b, and their first moments.
    double area = 0., sx = 0., sy = 0.;
    const punto_t *a = s_pt(rec->ultimo);
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        const punto_t *b = s_pt(n);
        const double w = a->x - b->x;
        area += (b->x - a->x) * (b->y + a->y) / 2.;
        sx += (a->x + b->x) * a->y * w / 2. + (a->x + 2. * b->x) * (b->y - a->y) * w / 6.;
        sy += a->y * a->y * w / 2. + (b->y + 2. * a->y) * (b->y - a->y) * w / 6.;
        a = b;
    }
    if (centro != NULL) {
        if (std::fabs(area) <= AREA_NULA) {
            p_asigna_punto(centro, s_pt(rec->ultimo));
            return 0.;
        }
        p_asigna(sx / -area, sy / -area, centro);
    }
    return area;
}

int r_sentido_horario(const lista_t *rec)
{
    return r_area(rec, NULL) > 0. ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Cuts with the edges
// ---------------------------------------------------------------------------

// Cuts of p-q (a segment, or a line when recta is 1) with every edge, from
// each node's point to the next point, repeated cuts removed.
static lista_t *s_cortes(const punto_t *p, const punto_t *q, int16_t recta, const lista_t *rec)
{
    lista_t *cortes = l_crear();
    if (p == NULL || q == NULL || rec == NULL)
        return cortes;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        punto_t *c = p_corte(p, q, recta, s_pt(n), s_pt(s_sig(n, rec)), 0);
        if (c != NULL)
            l_insertar_cola(c, cortes);
    }
    r_quita_repetidos(cortes);
    return cortes;
}

lista_t *r_cortes_segmento(const punto_t *p, const punto_t *q, const lista_t *rec)
{
    ASERTO(p && q);
    r_chequea(rec);
    return s_cortes(p, q, 0, rec);
}

lista_t *r_cortes_recta(const punto_t *p, const punto_t *q, const lista_t *rec)
{
    ASERTO(p && q);
    r_chequea(rec);
    return s_cortes(p, q, 1, rec);
}

// ---------------------------------------------------------------------------
// Clean-up
// ---------------------------------------------------------------------------

void r_quita_repetidos(lista_t *lista)
{
    ASERTO_PUNTERO(lista);
    if (lista == NULL)
        return;
    // Removing the point after n leaves every earlier pair as it was (and
    // the pair of the first two points too, when the removed point is the
    // first), so going on from n finds what a search from the head finds.
    nodo_lista_t *n = lista->primero;
    while (lista->longitud > 1 && n != NULL) {
        nodo_lista_t *sig = n->siguiente != NULL ? n->siguiente : lista->primero;
        if (p_igual(s_pt(n), s_pt(sig))) {
            l_borrar(s_libera_punto, sig, lista);
            continue;
        }
        n = n->siguiente;
    }
}

void r_simplifica(lista_t *rec, BOOL liberar)
{
    r_chequea(rec);
    if (rec == NULL)
        return;
    // Each removal restarts the walk.  The vertices before the removed one's
    // predecessor keep their neighbours, so the walk goes on from that
    // predecessor; when the first or last vertex goes, the wrap changes and
    // the walk starts again from the first.
    nodo_lista_t *desde = rec->primero;
    BOOL quitado;
    do {
        quitado = FALSO;
        for (nodo_lista_t *nb = desde; nb != NULL; nb = nb->siguiente) {
            const punto_t *a = s_pt(s_ant(nb, rec));
            const punto_t *b = s_pt(nb);
            const punto_t *c = s_pt(s_sig(nb, rec));
            const BOOL quitar = p_igual(a, c) ? (BOOL)(p_igual(b, a) || p_igual(b, c))
                                              : p_contenido_recta(b, a, c);
            if (!quitar)
                continue;
            const BOOL extremo = (BOOL)(nb == rec->primero || nb == rec->ultimo);
            desde = extremo ? NULL : nb->anterior;
            punto_t *pb = (punto_t *)l_extraer(nb, rec);
            if (liberar && pb != NULL)
                p_libera(pb);
            quitado = CIERTO;
            break;
        }
        if (desde == NULL)
            desde = rec->primero;
    } while (quitado && rec->longitud > 2);
}

// ---------------------------------------------------------------------------
// Edge lists and orderings
// ---------------------------------------------------------------------------

lista_t *r_lista_lados(const lista_t *rec)
{
    r_chequea(rec);
    lista_t *lados = l_crear();
    if (rec == NULL)
        return lados;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        l_insertar_cola(p_copia(s_pt(n)), lados);
        l_insertar_cola(p_copia(s_pt(s_sig(n, rec))), lados);
    }
    return lados;
}

lista_t *r_ordena_en_segmento(const lista_t *lista, const punto_t *s1, const punto_t *s2)
{
    ASERTO(lista != NULL && s1 != NULL && s2 != NULL);
    lista_t *l_ord = l_crear();
    if (lista == NULL || s1 == NULL || s2 == NULL)
        return l_ord;
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente) {
        punto_t *p = (punto_t *)n->dato;
        nodo_lista_t *q = l_ord->primero;
        while (q != NULL && !p_anterior_en_segmento(p, s_pt(q), s1, s2))
            q = q->siguiente;
        if (q != NULL)
            l_insertar_antes(p, q, l_ord);
        else
            l_insertar_cola(p, l_ord);
    }
    ASERTO(l_longitud(l_ord) == l_longitud(lista));
    return l_ord;
}

lista_t *r_ordena_por_distancia(const punto_t *o, const lista_t *lista)
{
    ASERTO(o != NULL && lista != NULL);
    if (o == NULL || lista == NULL)
        return l_crear();
    if (lista->longitud < 2)
        return l_copiar(lista);
    lista_t *l_ord = l_crear();
    for (const nodo_lista_t *n = lista->primero; n != NULL; n = n->siguiente) {
        punto_t *p = (punto_t *)n->dato;
        const double d = p_dist2(p, o);
        nodo_lista_t *q = l_ord->primero;
        while (q != NULL && !(p_dist2(s_pt(q), o) > d))
            q = q->siguiente;
        if (q != NULL)
            l_insertar_antes(p, q, l_ord);
        else
            l_insertar_cola(p, l_ord);
    }
    return l_ord;
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

// Appends src to the text of len characters in a buffer of size bytes,
// cutting it short when it does not fit.
static size_t s_anyade(char *texto, size_t len, size_t size, const char *src)
{
    size_t n = std::strlen(src);
    if (len + n + 1 > size)
        n = size > len + 1 ? size - len - 1 : 0;
    std::memcpy(texto + len, src, n);
    texto[len + n] = '\0';
    return len + n;
}

void r_texto(const lista_t *rec, char *texto, uint16_t ncars)
{
    ASERTO(ncars > 20);
    ASERTO_PUNTERO(texto);
    if (texto == NULL || ncars == 0)
        return;
    texto[0] = '\0';
    if (rec == NULL)
        return;
    size_t len = 0;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        char pieza[720];   // two %.2f of the largest doubles fit
        std::snprintf(pieza, sizeof pieza, "%s(%.2f, %.2f)", n == rec->primero ? "" : ", ",
                      s_pt(n)->x, s_pt(n)->y);
        if (std::strlen(pieza) + len + 6 > ncars) {
            s_anyade(texto, len, ncars, ", ...");
            return;
        }
        len = s_anyade(texto, len, ncars, pieza);
    }
}

// ---------------------------------------------------------------------------
// Relations between a region and a segment or another region
// ---------------------------------------------------------------------------

// Whether p-q cuts or touches an edge of rec (each node's point to the next).
static BOOL s_corta_segmento(const punto_t *p, const punto_t *q, const lista_t *rec)
{
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        punto_t *c = p_corte_segmentos(p, q, s_pt(n), s_pt(s_sig(n, rec)));
        if (c != NULL) {
            p_libera(c);
            return CIERTO;
        }
    }
    return FALSO;
}

static BOOL s_cortan_contornos(const lista_t *rec1, const lista_t *rec2)
{
    for (const nodo_lista_t *n = rec1->primero; n != NULL; n = n->siguiente) {
        if (s_corta_segmento(s_pt(n), s_pt(s_sig(n, rec1)), rec2))
            return CIERTO;
    }
    return FALSO;
}

static BOOL s_contiene_rec(const lista_t *exterior, const lista_t *rec, BOOL admite_contacto)
{
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        const punto_t *v = s_pt(n);
        if (s_punto_dentro(v, exterior) == 0)
            return FALSO;
        if (!admite_contacto && s_corta_segmento(v, s_pt(s_sig(n, rec)), exterior))
            return FALSO;
    }
    if (!admite_contacto)
        return CIERTO;

    // Contact allowed: every stretch of an edge between two cuts with the
    // exterior's contour must run inside.
    BOOL contiene = CIERTO;
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente) {
        const punto_t *origen = s_pt(n);
        const punto_t *extremo = s_pt(s_sig(n, rec));
        lista_t *cortes = s_cortes(origen, extremo, 0, exterior);
        if (cortes->longitud == 1) {
            const punto_t *punto_corte = s_pt(cortes->primero);
            ASERTO(r_vertice(punto_corte, exterior) || p_igual(punto_corte, origen) ||
                   p_igual(punto_corte, extremo));
        } else {
            lista_t *ordenados = r_ordena_por_distancia(origen, cortes);
            for (const nodo_lista_t *c = ordenados->primero; c != NULL && c->siguiente != NULL;
                 c = c->siguiente) {
                double x, y;
                s_interpola(s_pt(c)->x, s_pt(c)->y, s_pt(c->siguiente)->x,
                            s_pt(c->siguiente)->y, 0.5, &x, &y);
                const punto_t medio = {x, y};
                if (s_punto_dentro(&medio, exterior) == 0) {
                    contiene = FALSO;
                    break;
                }
            }
            l_destruir(ordenados);
        }
        r_libera(cortes);
    }
    return contiene;
}

BOOL r_punto_fuera(const punto_t *p, const lista_t *rec)
{
    return (BOOL)(r_punto_dentro(p, rec) == 0);
}

BOOL r_corta_segmento(const punto_t *p, const punto_t *q, const lista_t *rec)
{
    ASERTO(p && q);
    r_chequea(rec);
    if (!(p && q) || rec == NULL)
        return FALSO;
    return s_corta_segmento(p, q, rec);
}

BOOL r_cortan_contornos(const lista_t *rec1, const lista_t *rec2)
{
    r_chequea(rec1);
    r_chequea(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return FALSO;
    return s_cortan_contornos(rec1, rec2);
}

BOOL r_contiene_rec(const lista_t *exterior, const lista_t *rec, BOOL admite_contacto)
{
    r_chequea(exterior);
    r_chequea(rec);
    if (exterior == NULL || rec == NULL)
        return FALSO;
    return s_contiene_rec(exterior, rec, admite_contacto);
}

BOOL r_se_solapan(const lista_t *rec1, const lista_t *rec2)
{
    r_chequea(rec1);
    r_chequea(rec2);
    if (rec1 == NULL || rec2 == NULL)
        return FALSO;
    return (BOOL)(s_cortan_contornos(rec1, rec2) || s_contiene_rec(rec1, rec2, FALSO) ||
                  s_contiene_rec(rec2, rec1, FALSO));
}

BOOL r_es_simple(const lista_t *rec)
{
    ASERTO(rec != NULL);
    if (rec == NULL || rec->longitud < 3)
        return FALSO;
    if (rec->longitud == 3)
        return CIERTO;
    std::vector<const punto_t *> v;
    v.reserve((size_t)rec->longitud);
    for (const nodo_lista_t *n = rec->primero; n != NULL; n = n->siguiente)
        v.push_back(s_pt(n));
    const int num = (int)v.size();
    // Edge k runs from vertex k to vertex k + 1; each pair of edges that
    // share no vertex is tested once, and every cut is counted.
    int cortes = 0;
    for (int k = num - 1; k >= 2; k--) {
        const int ultimo = (k == num - 1) ? 1 : 0;   // edge 0 touches the closing edge
        for (int j = k - 2; j >= ultimo; j--) {
            punto_t *c = p_corte_segmentos(v[k], v[(k + 1) % num], v[j], v[j + 1]);
            if (c != NULL) {
                cortes++;
                p_libera(c);
            }
        }
    }
    return (BOOL)(cortes == 0);
}

// 1 when the projection at parameter t of an edge of length L falls within
// EXTREMO_EPS, measured along the edge, of one of its ends.
static double r_proyeccion_en_extremo(double t, double L)
{
    const double a = t * L;
    return (std::fabs(a) <= EXTREMO_EPS || std::fabs(a - L) <= EXTREMO_EPS) ? 1.0 : 0.0;
}

// One end E of an edge against the other edge (start o, end f, direction
// (c, s), length l): counts an end match or an interior projection and
// widens the largest distance to the other edge's line.  Returns t.
static double s_extremo_contra_lado(const punto_t *e, const punto_t *o, const punto_t *f, double c,
                                    double s, double l, int *coincidencias, BOOL *interior,
                                    double *dmax)
{
    const double t = p_posicion_relativa_al_segmento(e, o, f);
    const double d = std::fabs((e->y - o->y) * c - (e->x - o->x) * s);
    if (r_proyeccion_en_extremo(t, l) == 1.0) {
        (*coincidencias)++;
        *dmax = std::max(*dmax, d);
    } else if (t > 0. && t < 1.) {
        *interior = CIERTO;
        *dmax = std::max(*dmax, d);
    }
    return t;
}

BOOL r_pegados(const lista_t *rec1, const lista_t *rec2, punto_t **puntos)
{
    if (rec1 == NULL)
        return FALSO;
    const BOOL propio = (BOOL)(rec2 == NULL);
    if (propio)
        rec2 = rec1;
    const int n1 = (int)rec1->longitud, n2 = (int)rec2->longitud;
    if (n1 == 0 || n2 == 0)
        return FALSO;

    std::vector<const punto_t *> v1, v2;
    for (const nodo_lista_t *n = rec1->primero; n != NULL; n = n->siguiente)
        v1.push_back(s_pt(n));
    for (const nodo_lista_t *n = rec2->primero; n != NULL; n = n->siguiente)
        v2.push_back(s_pt(n));

    // Edge j ends at point j and starts at the point before it.
    double *L = (double *)mem_calloc((size_t)n2, sizeof(double));
    double *C = (double *)mem_calloc((size_t)n2, sizeof(double));
    double *S = (double *)mem_calloc((size_t)n2, sizeof(double));
    if (L == NULL || C == NULL || S == NULL) {
        if (L != NULL) mem_free(L);
        if (C != NULL) mem_free(C);
        if (S != NULL) mem_free(S);
        return FALSO;
    }
    for (int j = 0; j < n2; j++) {
        const punto_t *b0 = v2[(size_t)((j + n2 - 1) % n2)], *b1 = v2[(size_t)j];
        mt_parametros_segmento(b0->x, b0->y, b1->x, b1->y, &L[j], &C[j], &S[j], MODULO_FUENTE,
                               __LINE__);
    }

    BOOL pegados = FALSO;
    int lado;
    for (lado = 0; lado < n1 && !pegados; lado++) {
        const punto_t *a0 = v1[(size_t)((lado + n1 - 1) % n1)], *a1 = v1[(size_t)lado];
        double l1, c1, s1;
        if (propio) {
            l1 = L[lado];
            c1 = C[lado];
            s1 = S[lado];
        } else {
            mt_parametros_segmento(a0->x, a0->y, a1->x, a1->y, &l1, &c1, &s1, MODULO_FUENTE,
                                   __LINE__);
        }
        int lado_int;
        for (lado_int = propio ? lado + 1 : 0; lado_int < n2 && !pegados; lado_int++) {
            const int j = lado_int;
            const double seno = s1 * C[j] - c1 * S[j];
            if (std::fabs(seno) >= SENO_PARALELOS)
                continue;
            const punto_t *b0 = v2[(size_t)((j + n2 - 1) % n2)], *b1 = v2[(size_t)j];
            int coincidencias = 0;
            BOOL interior = FALSO;
            double dmax = 0.;
            double ta0 = s_extremo_contra_lado(a0, b0, b1, C[j], S[j], L[j], &coincidencias,
                                               &interior, &dmax);
            double ta1 = s_extremo_contra_lado(a1, b0, b1, C[j], S[j], L[j], &coincidencias,
                                               &interior, &dmax);
            s_extremo_contra_lado(b0, a0, a1, c1, s1, l1, &coincidencias, &interior, &dmax);
            s_extremo_contra_lado(b1, a0, a1, c1, s1, l1, &coincidencias, &interior, &dmax);

            ta0 = std::min(1., std::max(0., ta0));
            ta1 = std::min(1., std::max(0., ta1));
            const double solape = std::fabs(ta0 - ta1) * L[j];
            if (solape < SOLAPE_MINIMO || !(interior || coincidencias == 4))
                continue;
            const double holgura =
                solape > SOLAPE_LARGO
                    ? HOLGURA_MAXIMA
                    : (solape - SOLAPE_MINIMO) * HOLGURA_PENDIENTE + HOLGURA_MINIMA;
            if (dmax <= holgura) {
                pegados = CIERTO;
                if (puntos != NULL) {
                    const punto_t *ends[4] = {a0, a1, b0, b1};
                    for (int k = 0; k < 4; k++) {
                        if (puntos[k] != NULL)
                            p_asigna_punto(puntos[k], ends[k]);
                    }
                }
            }
        }
        ASERTO((lado_int == (int)l_longitud(rec2)) || pegados);
    }
    ASERTO((lado == (int)l_longitud(rec1)) || pegados);

    mem_free(L);
    mem_free(C);
    mem_free(S);
    return pegados;
}

punto_t *r_punto_mas_cercano(const punto_t *p, const lista_t *lista, nodo_lista_t **nodo)
{
    nodo_lista_t *n = NULL;
    if (nodo != NULL)
        *nodo = NULL;
    ASERTO_PUNTERO(p);
    ASERTO(lista != NULL && !l_vacia(lista));
    if (p == NULL || lista == NULL || l_vacia(lista))
        return NULL;
    r_punto_mas_proximo(p, lista, &n);
    if (nodo != NULL)
        *nodo = n;
    return n != NULL ? (punto_t *)l_dato(n) : NULL;
}
