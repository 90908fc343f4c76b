// velkcont.cpp - point against polygon, and the relation of two contours.
//
// The point test is a crossing count along a vertical segment through the
// point: every side that the segment cuts below the point adds its signed
// half crossings (+1 for each end on the right of the line when the side
// runs left to right, -1 the other way), so that a side ending on the line
// counts half and two sides meeting there count as one crossing or none.
// For a simple polygon the sum is 0 outside and +-2 inside, its sign that
// of the polygon's area.  A side within TOL_POSICION of plumb is not cut
// with the line but taken as lying along it wherever it reaches it (as a
// plumb side on the line is): the cut of two nearly parallel lines either
// misses such a side or puts its crossing anywhere along it, and the count
// of a point beside it came out uneven.  A side exactly plumb keeps the cut,
// which leaves out its own ends, as the drawings made with it expect.
#define MODULO_FUENTE "velkcont (BASICOS)"

#include "velkcont.h"

#include <cmath>
#include <cstring>

#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"

#define TOL_POSICION 1e-6     // limits margin, degenerate sides, on-boundary distance
#define TOL_VERTICE_X 0.01    // a test vertex keeps this far from the other's vertical lines
#define TOL_VERTICE 1e-05     // two vertices of different contours taken as the same

// ---------------------------------------------------------------------------
// Point against a polygon

// Half crossings of the side P-Q against the vertical line x.
static int s_medios_cortes(double x, double Px, double Qx)
{
    int n = 0;
    if (Px < x) n++;
    else if (Px > x) n--;
    if (Qx > x) n++;
    else if (Qx < x) n--;
    return n;
}

BOOL lc_cruce_vertical_lado(double x, double y, double ymin, double ymax, double Px, double Py,
                            double Qx, double Qy, int *numcortes_abajo)
{
    if (Px != Qx && std::fabs(Px - Qx) < TOL_POSICION) {
        // A side within a hair of plumb is taken as lying along the line
        // wherever it reaches it.  Cut with the line, it would be a parallel
        // off the line when it leans by less than the cut's own tolerance
        // (its end on the line then counted by its neighbour alone), and a
        // cut anywhere along it when it leans a little more, since the
        // crossing of two nearly parallel lines is lost in the rounding:
        // either way the count of a point beside it came out uneven.
        if (!(std::fmin(Px, Qx) <= x && x <= std::fmax(Px, Qx)))
            return FALSO;
        const double bajo = std::fmin(Py, Qy), alto = std::fmax(Py, Qy);
        if (y >= bajo && y <= alto)
            return CIERTO;
        if (y > alto)
            *numcortes_abajo += s_medios_cortes(x, Px, Qx);
        return FALSO;
    }
    segmento_t vertical = {};
    vertical.x1 = x;
    vertical.y1 = ymin - 1.0;
    vertical.x2 = x;
    vertical.y2 = ymax + 1.0;
    segmento_t lado = {};
    lado.x1 = Px;
    lado.y1 = Py;
    lado.x2 = Qx;
    lado.y2 = Qy;
    mt_corta_segmentos_sin_extremos(&vertical, &lado);

    if (vertical.numcortes == 1) {
        if (std::fabs(vertical.y3 - y) < TOL_POSICION)
            return CIERTO;
        if (vertical.y3 < y)
            *numcortes_abajo += s_medios_cortes(x, Px, Qx);
    } else if (vertical.numcortes == 2) {
        // The side lies along the vertical line.
        const double bajo = std::fmin(vertical.y3, vertical.y4);
        const double alto = std::fmax(vertical.y3, vertical.y4);
        if (y >= bajo && y <= alto)
            return CIERTO;
        if (y > alto)
            *numcortes_abajo += s_medios_cortes(x, Px, Qx);
    }
    return FALSO;
}

int lc_posicion_punto(double x, double y, const void *poligono, int32_t numPuntos,
                      BOOL frontera_dentro, lc_get_punto_t GetPunto)
{
    ASERTO_PUNTERO(poligono);
    ASERTO(numPuntos >= 3);
    ASERTO_PUNTERO(GetPunto);
    if (poligono == NULL || GetPunto == NULL || numPuntos < 1)
        return PUNTO_EXTERIOR;
    const int frontera = frontera_dentro ? LC_PUNTO_DENTRO : LC_PUNTO_FRONTERA;

    double xmin, ymin, xmax, ymax;
    GetPunto(poligono, 0, &xmin, &ymin);
    xmax = xmin;
    ymax = ymin;
    for (int32_t i = 1; i < numPuntos; i++) {
        double px, py;
        GetPunto(poligono, (uint32_t)i, &px, &py);
        if (px < xmin) xmin = px;
        if (px > xmax) xmax = px;
        if (py < ymin) ymin = py;
        if (py > ymax) ymax = py;
    }
    if (x < xmin - TOL_POSICION || x > xmax + TOL_POSICION || y < ymin - TOL_POSICION ||
        y > ymax + TOL_POSICION)
        return PUNTO_EXTERIOR;

    double area = 0.0;            // twice the area, positive counter-clockwise
    int numcortes_abajo = 0;
    double Px, Py;
    GetPunto(poligono, (uint32_t)(numPuntos - 1), &Px, &Py);
    for (int32_t i = 0; i < numPuntos; i++) {
        double Qx, Qy;
        GetPunto(poligono, (uint32_t)i, &Qx, &Qy);
        if (std::fabs(Px - Qx) < TOL_POSICION && std::fabs(Py - Qy) < TOL_POSICION) {
            Px = Qx;
            Py = Qy;
            continue;
        }
        area += (Px - Qx) * (Py + Qy);

        if (lc_cruce_vertical_lado(x, y, ymin, ymax, Px, Py, Qx, Qy, &numcortes_abajo))
            return frontera;
        Px = Qx;
        Py = Qy;
    }

    return lc_situacion_por_cortes(numcortes_abajo, area);
}

int lc_situacion_por_cortes(int numcortes_abajo, double area2)
{
    if (numcortes_abajo != 0) {
        if (area2 > 0.0)
            ASERTO_TEXTO(numcortes_abajo == 2, "numcortes_abajo == 2");
        else
            ASERTO_TEXTO(numcortes_abajo == -2, "numcortes_abajo == -2");
    }
    while (numcortes_abajo < 0)
        numcortes_abajo += 4;
    ASERTO_TEXTO(numcortes_abajo % 2 == 0, "numcortes_abajo % 2 == 0");
    return ((numcortes_abajo / 2) % 2 == 1) ? LC_PUNTO_DENTRO : PUNTO_EXTERIOR;
}

// ---------------------------------------------------------------------------
// Regions of support and hole contours

// Where the point lies: LC_PUNTO_DENTRO, PUNTO_EXTERIOR, LC_PUNTO_FRONTERA, or
// LC_REGION_CRUZADA (reported) when the crossing count shows an outline that
// crosses itself.  The same walk as lc_posicion_punto, with the count's
// check answered instead of asserted.
static int s_situacion_region(double x, double y, const void *poligono, int32_t numPuntos,
                              lc_get_punto_t GetPunto)
{
    if (poligono == NULL || GetPunto == NULL || numPuntos < 3) {
        ASERTO_TEXTO(numPuntos >= 3, "numPuntos >= 3");
        return PUNTO_EXTERIOR;
    }
    double xmin, ymin, xmax, ymax;
    GetPunto(poligono, 0, &xmin, &ymin);
    const double x0 = xmin, y0 = ymin;
    xmax = xmin;
    ymax = ymin;
    for (int32_t i = 1; i < numPuntos; i++) {
        double px, py;
        GetPunto(poligono, (uint32_t)i, &px, &py);
        xmin = std::fmin(xmin, px), xmax = std::fmax(xmax, px);
        ymin = std::fmin(ymin, py), ymax = std::fmax(ymax, py);
    }
    if (x < xmin - TOL_POSICION || x > xmax + TOL_POSICION || y < ymin - TOL_POSICION ||
        y > ymax + TOL_POSICION)
        return PUNTO_EXTERIOR;
    double area = 0.0;
    int cortes = 0;
    double Px, Py;
    GetPunto(poligono, (uint32_t)(numPuntos - 1), &Px, &Py);
    for (int32_t i = 0; i < numPuntos; i++) {
        double Qx, Qy;
        GetPunto(poligono, (uint32_t)i, &Qx, &Qy);
        if (std::fabs(Px - Qx) < TOL_POSICION && std::fabs(Py - Qy) < TOL_POSICION) {
            Px = Qx, Py = Qy;
            continue;
        }
        area += (Px - Qx) * (Py + Qy);
        if (lc_cruce_vertical_lado(x, y, ymin, ymax, Px, Py, Qx, Qy, &cortes))
            return LC_PUNTO_FRONTERA;
        Px = Qx, Py = Qy;
    }
    if (cortes == 0) return PUNTO_EXTERIOR;
    if ((area > 0.0 && cortes == 2) || (area <= 0.0 && cortes == -2)) return LC_PUNTO_DENTRO;
    aviso_interno("El contorno que empieza en (%lf, %lf) se corta a si mismo", FALSO, x0, y0);
    return LC_REGION_CRUZADA;
}

int lc_punto_en_region(double x, double y, const void *poligono, int32_t numPuntos, char hueco_o_pilar,
                       lc_get_punto_t GetPunto)
{
    const int pos = s_situacion_region(x, y, poligono, numPuntos, GetPunto);
    if (pos == LC_REGION_CRUZADA) return pos;
    const BOOL dentro = pos != PUNTO_EXTERIOR;   // the outline counts as inside
    return hueco_o_pilar == 'H' ? !dentro : dentro;
}

int lc_punto_en_region_estricto(double x, double y, const void *poligono, int32_t numPuntos,
                                char hueco_o_pilar, lc_get_punto_t GetPunto)
{
    const int pos = s_situacion_region(x, y, poligono, numPuntos, GetPunto);
    if (pos == LC_REGION_CRUZADA) return pos;
    if (pos == LC_PUNTO_FRONTERA) return 0;
    const BOOL dentro = pos == LC_PUNTO_DENTRO;
    return hueco_o_pilar == 'H' ? !dentro : dentro;
}

void lc_punto_contorno(const void *contorno, uint32_t iPto, double *x, double *y)
{
    ASERTO_PUNTERO(contorno);
    ASERTO_PUNTERO(x);
    ASERTO_PUNTERO(y);
    if (contorno == NULL || x == NULL || y == NULL)
        return;
    const lc_contorno_t *c = (const lc_contorno_t *)contorno;
    ASERTO_TEXTO((int)iPto < c->numPuntos, "(int)iPto < contorno->numPuntos");
    if (c->punto == NULL || iPto >= (uint32_t)(c->numPuntos > 0 ? c->numPuntos : 0)) {
        *x = 0.0;
        *y = 0.0;
        return;
    }
    *x = c->punto[iPto].x;
    *y = c->punto[iPto].y;
}

// ---------------------------------------------------------------------------
// Contours

void lc_calcula_limites(lc_contorno_t *contorno)
{
    ASERTO_PUNTERO(contorno);
    if (contorno == NULL)
        return;
    ASERTO(contorno->numPuntos > 0);
    const int32_t n = contorno->punto != NULL ? contorno->numPuntos : 0;
    if (n <= 0) {
        contorno->xmin = contorno->xmax = contorno->ymin = contorno->ymax = 0.0;
        contorno->hueco_o_pilar = 'H';
        return;
    }
    const lc_punto_t *p = contorno->punto;
    contorno->xmin = contorno->xmax = p[0].x;
    contorno->ymin = contorno->ymax = p[0].y;
    double suma = 0.0;   // twice the area, positive clockwise
    for (int32_t i = 0; i < n; i++) {
        const lc_punto_t &a = p[i];
        const lc_punto_t &b = p[(i + 1) % n];
        if (a.x < contorno->xmin) contorno->xmin = a.x;
        if (a.x > contorno->xmax) contorno->xmax = a.x;
        if (a.y < contorno->ymin) contorno->ymin = a.y;
        if (a.y > contorno->ymax) contorno->ymax = a.y;
        suma += (b.y + a.y) * (b.x - a.x);
    }
    contorno->hueco_o_pilar = suma >= 0.0 ? 'H' : 'P';
}

// Inserts the cuts of seg right after vertex pos of the contour, in the
// order the record holds them.
static void s_inserta_cortes_lado(lc_contorno_t *c, int32_t pos, const segmento_t *seg)
{
    const int32_t k = seg->numcortes < 0 ? 0 : (seg->numcortes > 2 ? 2 : seg->numcortes);
    if (k == 0)
        return;
    const int32_t n = c->numPuntos;
    lc_punto_t *nuevo = (lc_punto_t *)mem_realloc(c->punto, (size_t)(n + k) * sizeof(lc_punto_t));
    if (nuevo == NULL)
        return;   // out of memory, already reported: the contour stays as it was
    c->punto = nuevo;
    std::memmove(&nuevo[pos + 1 + k], &nuevo[pos + 1], (size_t)(n - pos - 1) * sizeof(lc_punto_t));
    const double cx[2] = {seg->x3, seg->x4};
    const double cy[2] = {seg->y3, seg->y4};
    for (int32_t m = 0; m < k; m++) {
        lc_punto_t &q = nuevo[pos + 1 + m];
        std::memset(&q, 0, sizeof q);
        q.x = cx[m];
        q.y = cy[m];
        q.etiqueta = nuevo[pos].etiqueta;
    }
    c->numPuntos = n + k;
}

static void s_lado(const lc_contorno_t *c, int32_t i, segmento_t *seg)
{
    const lc_punto_t &a = c->punto[i];
    const lc_punto_t &b = c->punto[(i + 1) % c->numPuntos];
    std::memset(seg, 0, sizeof *seg);
    seg->x1 = a.x;
    seg->y1 = a.y;
    seg->x2 = b.x;
    seg->y2 = b.y;
    seg->etiqueta = (int16_t)(unsigned char)a.etiqueta;
}

void lc_inserta_cortes(lc_contorno_t *cont1, lc_contorno_t *cont2)
{
    ASERTO_PUNTERO(cont1);
    ASERTO_PUNTERO(cont2);
    if (cont1 == NULL || cont2 == NULL || cont1->punto == NULL || cont2->punto == NULL)
        return;
    // Both counts are read again at every step: inserted points become
    // vertices whose sides are visited later.
    for (int32_t i = 0; i < cont1->numPuntos; i++) {
        for (int32_t j = 0; j < cont2->numPuntos; j++) {
            segmento_t s1, s2;
            s_lado(cont1, i, &s1);
            s_lado(cont2, j, &s2);
            mt_corta_segmentos_sin_extremos(&s1, &s2);
            s_inserta_cortes_lado(cont1, i, &s1);
            s_inserta_cortes_lado(cont2, j, &s2);
        }
    }
}

int32_t lc_inserta_cortes_propios(lc_contorno_t *c)
{
    ASERTO_PUNTERO(c);
    if (c == NULL || c->punto == NULL)
        return 0;
    const int32_t antes = c->numPuntos;
    // Both bounds are read again after every insertion, so the new points'
    // sides take part in the later tests; a cut is never at a side's own
    // end, so a point once inserted is not found again.
    for (int32_t i = 0; i < c->numPuntos - 1; i++) {
        for (int32_t j = i + 1; j < c->numPuntos; j++) {
            segmento_t s1, s2;
            s_lado(c, i, &s1);
            s_lado(c, j, &s2);
            mt_corta_segmentos_sin_extremos(&s1, &s2);
            const int32_t k1 = s1.numcortes < 0 ? 0 : (s1.numcortes > 2 ? 2 : s1.numcortes);
            s_inserta_cortes_lado(c, j, &s2);   // the later side first: i's index stays
            s_inserta_cortes_lado(c, i, &s1);
            j += k1;   // side j moved up by side i's cuts
        }
    }
    return c->numPuntos - antes;
}

// ---------------------------------------------------------------------------
// Relations

static BOOL s_mismo_vertice(const lc_punto_t &p, const lc_punto_t &q)
{
    return (BOOL)(std::fabs(p.x - q.x) <= TOL_VERTICE && std::fabs(p.y - q.y) <= TOL_VERTICE);
}

// First vertex of a that is no vertex of b, or -1.
static int32_t s_vertice_propio(const lc_contorno_t *a, const lc_contorno_t *b)
{
    for (int32_t i = 0; i < a->numPuntos; i++) {
        BOOL comun = FALSO;
        for (int32_t j = 0; j < b->numPuntos && !comun; j++)
            comun = s_mismo_vertice(a->punto[i], b->punto[j]);
        if (!comun)
            return i;
    }
    return -1;
}

// Position of vertex i of a against b, boundary counted as inside.
static int s_posicion_vertice(const lc_contorno_t *a, int32_t i, const lc_contorno_t *b)
{
    int pos = lc_posicion_punto(a->punto[i].x, a->punto[i].y, b, b->numPuntos, CIERTO,
                                lc_punto_contorno);
    if (pos != LC_PUNTO_DENTRO)
        ASERTO(pos == PUNTO_EXTERIOR);
    return pos;
}

int lc_contorno_dentro(const lc_contorno_t *a, const lc_contorno_t *b)
{
    ASERTO_PUNTERO(a);
    ASERTO_PUNTERO(b);
    if (a == NULL || b == NULL || a->punto == NULL || b->punto == NULL || a->numPuntos <= 0 ||
        b->numPuntos <= 0)
        return 0;
    if (b->xmax < a->xmax || a->xmin < b->xmin || b->ymax < a->ymax || a->ymin < b->ymin)
        return 0;

    // A vertex whose vertical line passes no vertex of b gives the clearest test.
    for (int32_t i = 0; i < a->numPuntos; i++) {
        BOOL lejos = CIERTO;
        for (int32_t j = 0; j < b->numPuntos && lejos; j++)
            lejos = (BOOL)(std::fabs(a->punto[i].x - b->punto[j].x) >= TOL_VERTICE_X);
        if (lejos)
            return s_posicion_vertice(a, i, b) == LC_PUNTO_DENTRO ? 1 : 0;
    }
    const int32_t propio_a = s_vertice_propio(a, b);
    if (propio_a >= 0)
        return s_posicion_vertice(a, propio_a, b) == LC_PUNTO_DENTRO ? 1 : 0;

    // Every vertex of a is a vertex of b: a lies inside b unless b reaches into a.
    if (a->numPuntos == b->numPuntos)
        return 1;
    const int32_t propio_b = s_vertice_propio(b, a);
    if (propio_b >= 0)
        return s_posicion_vertice(b, propio_b, a) == LC_PUNTO_DENTRO ? 0 : 1;
    return 1;
}

int lc_relaciona_contornos(const lc_contorno_t *cont1, const lc_contorno_t *cont2,
                           BOOL solo_geometria)
{
    ASERTO_PUNTERO(cont1);
    ASERTO_PUNTERO(cont2);
    if (cont1 == NULL || cont2 == NULL || cont1->punto == NULL || cont2->punto == NULL ||
        cont1->numPuntos <= 0 || cont2->numPuntos <= 0)
        return 0;
    if (cont1->xmax < cont2->xmin || cont1->ymax < cont2->ymin || cont2->xmax < cont1->xmin ||
        cont2->ymax < cont1->ymin)
        return 0;

    const int32_t n1 = cont1->numPuntos, n2 = cont2->numPuntos;
    for (int32_t i = 0; i < n1; i++) {
        const lc_punto_t &v = cont1->punto[i];
        for (int32_t j = 0; j < n2; j++) {
            const lc_punto_t &w = cont2->punto[j];
            if (v.x != w.x || v.y != w.y)
                continue;
            char f1, f2, f3, f4;
            lc_clasifica_vertice_comun(&v, &cont1->punto[(i + n1 - 1) % n1],
                                       &cont1->punto[(i + 1) % n1], &cont2->punto[(j + n2 - 1) % n2],
                                       &cont2->punto[(j + 1) % n2], &f1, &f2, &f3, &f4);
            if (f1 != f2)
                return 1;
        }
    }

    const BOOL mismo_tipo = (BOOL)(cont1->hueco_o_pilar == cont2->hueco_o_pilar);
    if (lc_contorno_dentro(cont1, cont2) == 1) {
        if (solo_geometria)
            return 2;
        if (!mismo_tipo)
            return 0;
        return cont1->hueco_o_pilar == 'H' ? 2 : 3;
    }
    if (lc_contorno_dentro(cont2, cont1) == 1) {
        if (solo_geometria)
            return 3;
        if (!mismo_tipo)
            return 0;
        return cont1->hueco_o_pilar == 'H' ? 3 : 2;
    }
    return 0;
}

// Pseudo-angle from V to p, measured from the base direction, in [0, 8).
static double s_relativo(const lc_punto_t *V, const lc_punto_t *p, double base)
{
    double d = lc_lpdist_puntos(V, p) - base;
    if (d < 0.0)
        d += 8.0;
    if (d == 8.0)
        d = 0.0;
    return d;
}

void lc_clasifica_vertice_comun(const lc_punto_t *V, const lc_punto_t *prev1,
                                const lc_punto_t *next1, const lc_punto_t *prev2,
                                const lc_punto_t *next2, char *f1, char *f2, char *f3, char *f4)
{
    ASERTO_PUNTERO(V);
    ASERTO_PUNTERO(prev1);
    ASERTO_PUNTERO(next1);
    ASERTO_PUNTERO(prev2);
    ASERTO_PUNTERO(next2);
    const char *r = "NNNN";
    if (V != NULL && prev1 != NULL && next1 != NULL && prev2 != NULL && next2 != NULL) {
        // prev1 lies at 0 and next1 at a; b and c are the sides of contour 2.
        const double base = lc_lpdist_puntos(V, prev1);
        const double a = s_relativo(V, next1, base);
        const double b = s_relativo(V, prev2, base);
        const double c = s_relativo(V, next2, base);
        if (b == 0.0) {
            if (c == a) r = "SSSS";
            else if (c > a) r = "SNSS";
            else r = "SSSN";
        } else if (b == a) {
            if (c == 0.0) r = "NNNN";
            else if (c >= a) r = "SNNS";
            else r = "NNNN";
        } else if (b > a) {
            if (c == 0.0) r = "NSSN";
            else if (c == a) r = "NSSS";
            else if (c >= b) r = "SSSS";
            else if (c > a) r = "NNSS";
            else r = "NSSN";
        } else {   // 0 < b < a
            if (c == 0.0) r = "NNNN";
            else if (c == a) r = "SSNS";
            else if (c > a) r = "SNNS";
            else if (c >= b) r = "SSNN";
            else r = "SSSS";
        }
    }
    ASERTO_PUNTERO(f1);
    ASERTO_PUNTERO(f2);
    ASERTO_PUNTERO(f3);
    ASERTO_PUNTERO(f4);
    if (f1 != NULL) *f1 = r[0];
    if (f2 != NULL) *f2 = r[1];
    if (f3 != NULL) *f3 = r[2];
    if (f4 != NULL) *f4 = r[3];
}

double lc_lpdist_puntos(const lc_punto_t *p, const lc_punto_t *q)
{
    ASERTO_PUNTERO(p);
    ASERTO_PUNTERO(q);
    if (p == NULL || q == NULL)
        return 0.0;
    return mt_lpdist(p->x, p->y, q->x, q->y);
}

int lc_contiene_y_corta(const lc_contorno_t *a, const lc_contorno_t *b, const lc_contorno_t *c)
{
    if (a == NULL || b == NULL || c == NULL) return 0;
    if (lc_relaciona_contornos(a, b, CIERTO) != 3) return 0;
    const int r = lc_relaciona_contornos(a, c, CIERTO);
    return r == 1 || r == 2;
}
