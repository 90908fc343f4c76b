// miraestr.cpp - bar positions, tie segments, candidate ties and sketches
// of the column sections of the tie entries.
//
// Both shapes share one internal view of a section (seccion_t): its bar
// count, the nominal size m and a way to place bar b.  Everything else (the
// segments, the conflict table, the drawings) works on that view, so the
// rectangular and circular operations differ only where their bars and
// candidates do.
#define MODULO_FUENTE "miraestr (TABLAARM)"

#include "miraestr.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkspy.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// Places the bars of a column section, derives from them the lines of its ties, and uses those
// lines both to sketch the section and to list the ties that could still be added. Bars are
// numbered from 1 round the perimeter, and a cerco is a list of such numbers, closed when the last
// repeats the first. The candidate builders cache the bar centres, test proposals against the
// entry's present cercos through a sorted segment table, and give the survivors to the caller, who
// releases them with mest_LiberaPosibles.
const double PI = 3.141592653589793;
const double TOL = 0.0001;     // equal end points, a coordinate
const double CELDA = 0.0002;   // grid of the conflict table: twice TOL, so
                               // equal points never lie two cells apart

// ---------------------------------------------------------------- sections

struct seccion_t {
    const tab_estr_pil_r_t *r;   // one of the two
    const tab_estr_pil_c_t *c;
    double xc, yc;
    double m;                    // nominal size
    unsigned n;                  // bars
    const double *xy;            // bar centres 1..n (x, y at 2b, 2b+1), or NULL
};

seccion_t seccion_r(const tab_estr_pil_r_t *e, double xc, double yc)
{
    // The shorter side is the nominal size, from which bar radius, cover, bends and hooks are
    // scaled. xy starts NULL, so positions are computed until centros fills a cache.
    seccion_t s = {e, NULL, xc, yc, std::min(e->dimXMax, e->dimYMax), 0, NULL};
    s.n = (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY;
    return s;
}

seccion_t seccion_c(const tab_estr_pil_c_t *e, double xc, double yc)
{
    seccion_t s = {NULL, e, xc, yc, e->diametroMax, e->numBarras, NULL};
    return s;
}

// Walks the perimeter from the corner of least x and y: along x, up the far side in y, back along
// x and down the first side. With sides 40 x 60 about (0, 0), hx = 1 and hy = 2, the inset is 3
// and the steps are 17 and 18. Bar 1 falls at (-17, -27), 3 at (17, -27), 6 at (17, 27), 8 at
// (-17, 27) and 10, the last, at (-17, -9).
void pos_r(const tab_estr_pil_r_t *e, double xc, double yc, unsigned b, double *x, double *y)
{
    // Opposite faces carry half of each count, so an odd count would not fit the walk below.
    ASERTO(e->numBarrasX % 2 == 0 && e->numBarrasY % 2 == 0);
    const unsigned hx = e->numBarrasX / 2u, hy = e->numBarrasY / 2u;
    const unsigned n = (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY;
    const double m = std::min(e->dimXMax, e->dimYMax);
    const double x0 = xc - e->dimXMax / 2. + 1.5 * m / 20., y0 = yc - e->dimYMax / 2. + 1.5 * m / 20.;
    const double wx = e->dimXMax - 3. * m / 20., wy = e->dimYMax - 3. * m / 20.;
    const double px = wx / (hx + 1), py = wy / (hy + 1);
    double rx = xc, ry = yc;   // the centre for a bar that is not there
    ASERTO(b >= 1 && b <= n);
    // Bar 0 keeps the centre; without this branch it would enter the second range, where the
    // unsigned b - 1 wraps round.
    if (b < 1) {
    } else if (b == 1) {
        rx = x0, ry = y0;
    } else if (b <= hx + 2) {
        rx = x0 + (b - 1) * px, ry = y0;
    } else if (b <= hx + hy + 3) {
        rx = x0 + wx, ry = y0 + (b - hx - 2) * py;
    } else if (b <= 2 * hx + hy + 4) {
        rx = x0 + wx - (b - hx - hy - 3) * px, ry = y0 + wy;
    } else if (b <= n) {
        rx = x0, ry = y0 + wy - (b - 2 * hx - hy - 4) * py;
    } else {
        ERROR_INTERNO();
    }
    *x = rx;
    *y = ry;
}

void pos_c(const tab_estr_pil_c_t *e, double xc, double yc, unsigned b, double *x, double *y)
{
    ASERTO(b >= 1 && b <= e->numBarras);
    if (b < 1 || b > e->numBarras) {
        *x = xc, *y = yc;
        return;
    }
    // Bar 1 lies on the positive x axis and the numbers grow with the angle: with 8 bars, bar 3 is
    // at 90 degrees and bar 5 at 180.
    const double r = 0.425 * e->diametroMax;
    const double a = (b - 1) * 2. * PI / e->numBarras;
    *x = xc + r * std::cos(a);
    *y = yc + r * std::sin(a);
}

void pos(const seccion_t &s, unsigned b, double *x, double *y)
{
    // A number outside 1..n passes over the cache to the shape's own function, which asserts and
    // answers with the centre.
    if (s.xy != NULL && b >= 1 && b <= s.n) {
        *x = s.xy[2 * b];
        *y = s.xy[2 * b + 1];
    } else if (s.r != NULL) pos_r(s.r, s.xc, s.yc, b, x, y);
    else pos_c(s.c, s.xc, s.yc, b, x, y);
}

// The bar centres computed once for the many segments of a candidate build.
void centros(seccion_t *s, std::vector<double> *xy)
{
    // Two slots per bar plus an unused pair for bar 0, so bar b is found at 2b without a shift.
    xy->assign(2 * (s->n + 1), 0.);
    for (unsigned b = 1; b <= s->n; b++) pos(*s, b, &(*xy)[2 * b], &(*xy)[2 * b + 1]);
    // Set last, since pos would otherwise read the unfilled cache. The section borrows the
    // vector's storage: the vector must outlive it and must not be resized meanwhile.
    s->xy = xy->data();
}

// ---------------------------------------------------------------- segments

struct tramo_t {
    double xp, yp, xq, yq;   // the two bar centres
    double xi, yi, xf, yf;   // the drawn line
    double xa, ya, xd, yd;   // bend points before and after
    double c, s;
};

enum resultado_tramo { TRAMO_BIEN, TRAMO_NULO, TRAMO_FUERA };

// Segment i of the cerco, without reports.
resultado_tramo tramo(const seccion_t &sec, const tab_cerco_t *k, unsigned i, tramo_t *t)
{
    if (k == NULL || k->barra == NULL || i + 1 >= k->numBarras) return TRAMO_FUERA;
    pos(sec, k->barra[i], &t->xp, &t->yp);
    pos(sec, k->barra[i + 1], &t->xq, &t->yq);
    // Tested before the direction is computed, because two equal centres have none. A cerco that
    // names the same bar twice running ends here.
    if (t->xp == t->xq && t->yp == t->yq) return TRAMO_NULO;
    mt_parametros_segmento(t->xp, t->yp, t->xq, t->yq, NULL, &t->c, &t->s, MODULO_FUENTE, __LINE__);
    // The drawn bar radius m/40 plus a gap of m/60, together m/24: with m = 120, 3 + 2 = 5.
    const double d = sec.m / 40. + sec.m / 60.;
    // The offset (s, -c) points to the right of the direction of travel. Bars are numbered with
    // growing angle, so for a hoop listed in ascending order this is the outer side: along the
    // bottom face, with c = 1 and s = 0, the line drops below the bars. The bend points lie at the
    // same distance from the centres, but behind the first bar and beyond the second.
    t->xi = t->xp + d * t->s, t->yi = t->yp - d * t->c;
    t->xf = t->xq + d * t->s, t->yf = t->yq - d * t->c;
    t->xa = t->xp - d * t->c, t->ya = t->yp - d * t->s;
    t->xd = t->xq + d * t->c, t->yd = t->yq + d * t->s;
    return TRAMO_BIEN;
}

void informa_tramo_nulo(int linea) { error_interno("longitud del tramo de cerco > 0", MODULO_FUENTE, linea); }

// The same with the reports: FALSO for a segment that cannot be drawn.
bool tramo_informado(const seccion_t &sec, const tab_cerco_t *k, unsigned i, tramo_t *t)
{
    switch (tramo(sec, k, i, t)) {
    case TRAMO_BIEN: return true;
    case TRAMO_NULO: informa_tramo_nulo(__LINE__); return false;
    // Repeats the condition that tramo found broken, so the assertion reports it.
    default: ASERTO(k != NULL && k->barra != NULL && i + 1 < k->numBarras); return false;
    }
}

BOOL tramo_publico(const seccion_t &sec, const tab_cerco_t *cerco, unsigned i, double *xIni, double *yIni,
                   double *xFin, double *yFin, double *xAntes, double *yAntes, double *xDespues, double *yDespues,
                   double *coseno, double *seno)
{
    tramo_t t;
    // On FALSO the outputs are left untouched; on success a NULL output is skipped.
    if (!tramo_informado(sec, cerco, i, &t)) return FALSO;
    if (xIni) *xIni = t.xi;
    if (yIni) *yIni = t.yi;
    if (xFin) *xFin = t.xf;
    if (yFin) *yFin = t.yf;
    if (xAntes) *xAntes = t.xa;
    if (yAntes) *yAntes = t.ya;
    if (xDespues) *xDespues = t.xd;
    if (yDespues) *yDespues = t.yd;
    if (coseno) *coseno = t.c;
    if (seno) *seno = t.s;
    return CIERTO;
}

// ---------------------------------------------------------------- conflicts

// A segment as the comparison sees it: the drawn line or the centre line.
struct seg_t {
    double x1, y1, x2, y2;
};

bool iguales(double a, double b) { return std::fabs(a - b) <= TOL; }

uint64_t clave(double x, double y)
{
    // Floor rather than a cast, which would round towards zero and merge the cells on both sides
    // of it: -0.0001 goes to cell -1, 0.0001 to cell 0.
    const int64_t i = (int64_t)std::floor(x / CELDA), j = (int64_t)std::floor(y / CELDA);
    return ((uint64_t)(uint32_t)(int32_t)i << 32) | (uint32_t)(int32_t)j;
}

// The segments of the entry's cercos, each under every grid cell its start
// point could be rounded to from a point within TOL, in both directions:
// a candidate segment looks up the cell of its own start only.
struct tabla_tramos_t {
    std::vector<std::pair<uint64_t, seg_t>> filas;   // sorted by key

    void anyade(double x1, double y1, double x2, double y2)
    {
        const int64_t i = (int64_t)std::floor(x1 / CELDA), j = (int64_t)std::floor(y1 / CELDA);
        // Nine rows per call. A start at x = 0.00019 is in cell 0 and an equal one at 0.00021 in
        // cell 1, so a lookup by a single cell would miss it without the neighbours.
        for (int64_t di = -1; di <= 1; di++)
            for (int64_t dj = -1; dj <= 1; dj++) {
                const uint64_t k = ((uint64_t)(uint32_t)(int32_t)(i + di) << 32) | (uint32_t)(int32_t)(j + dj);
                filas.push_back({k, seg_t{x1, y1, x2, y2}});
            }
    }
    void ordena()
    {
        // The binary search in esta depends on this order; rows with the same key may stay in
        // whatever order they fall.
        std::sort(filas.begin(), filas.end(),
                  [](const std::pair<uint64_t, seg_t> &a, const std::pair<uint64_t, seg_t> &b) { return a.first < b.first; });
    }
    bool esta(const seg_t &s) const
    {
        const uint64_t k = clave(s.x1, s.y1);
        auto p = std::lower_bound(filas.begin(), filas.end(), k,
                                  [](const std::pair<uint64_t, seg_t> &a, uint64_t v) { return a.first < v; });
        // Sharing a cell is not enough: both ends are compared within TOL, since one cell also
        // receives segments that start in its neighbours or run to other bars.
        for (; p != filas.end() && p->first == k; ++p)
            if (iguales(p->second.x1, s.x1) && iguales(p->second.y1, s.y1) && iguales(p->second.x2, s.x2) &&
                iguales(p->second.y2, s.y2))
                return true;
        return false;
    }
};

// Segment i of a cerco as the family compares it; false for a zero segment
// (counted) or one that is not there.
bool seg_de(const seccion_t &sec, const tab_cerco_t *k, unsigned i, bool dibujado, seg_t *s, unsigned *nulos)
{
    tramo_t t;
    switch (tramo(sec, k, i, &t)) {
    case TRAMO_BIEN: break;
    // Zero segments are counted here rather than reported, because one may be met for many
    // candidates; the destructor of posibles_t gives a single report.
    case TRAMO_NULO: (*nulos)++; return false;
    default: return false;
    }
    if (dibujado) *s = seg_t{t.xi, t.yi, t.xf, t.yf};
    else *s = seg_t{t.xp, t.yp, t.xq, t.yq};
    return true;
}

// Builds and fills the candidate lists of a section.
class posibles_t {
public:
    posibles_t(const seccion_t &sec, const disp_cercos_t *d) : sec_(sec), d_(d) {}

    // A candidate of bars b[0..n-1] (sorted here; a hoop closed here).
    void propone(std::vector<tab_cerco_t> &lista, unsigned *b, unsigned n, bool aro, bool ordenar = true)
    {
        // The proposals have two or four bars, and closing a hoop adds one, so at most five
        // entries are used.
        uint8_t barras[8];
        for (unsigned i = 0; i < n; i++) {
            ASERTO(b[i] <= 255);
            barras[i] = (uint8_t)std::min(b[i], 255u);
        }
        // Ascending numbers follow the perimeter, which turns four corners given in another order
        // into a hoop whose sides do not cross. It must come before the closing bar is appended.
        if (ordenar) std::sort(barras, barras + n);
        if (aro) barras[n++] = barras[0];
        tab_cerco_t c = {(uint8_t)n, barras};
        // The candidate still points at the local buffer here; it gets its own copy of the bars
        // only once it is accepted.
        if (choca(c, aro)) return;
        c.barra = (uint8_t *)mem_malloc(n);
        memcpy(c.barra, barras, n);
        lista.push_back(c);
    }

    ~posibles_t()
    {
        // Runs when the builder goes out of scope, before the lists are handed over.
        if (nulos_ > 0) informa_tramo_nulo(__LINE__);
    }

private:
    const seccion_t &sec_;
    const disp_cercos_t *d_;
    bool hecha_[2] = {false, false};
    tabla_tramos_t tabla_[2];   // [0] centre lines, [1] drawn lines
    unsigned nulos_ = 0;

    const tabla_tramos_t &tabla(bool dibujado)
    {
        tabla_tramos_t &t = tabla_[dibujado];
        if (!hecha_[dibujado]) {
            // Built on first use, so a kind of comparison that is not needed costs nothing.
            hecha_[dibujado] = true;
            for (unsigned k = 0; d_ != NULL && d_->cerco != NULL && k < d_->numCercos; k++) {
                const tab_cerco_t *c = &d_->cerco[k];
                for (unsigned i = 0; i + 1 < c->numBarras; i++) {
                    seg_t s;
                    if (!seg_de(sec_, c, i, dibujado, &s, &nulos_)) continue;
                    t.anyade(s.x1, s.y1, s.x2, s.y2);
                    // Stored reversed as well, because a present cerco may run between the same
                    // points in the opposite direction.
                    t.anyade(s.x2, s.y2, s.x1, s.y1);
                }
            }
            t.ordena();
        }
        return t;
    }

    // One shared segment is enough to reject a candidate. Hoops are compared by drawn lines: two
    // hoops side by side that share a pair of bars pass on opposite sides of them and do not
    // clash. Straight ties are compared by centre lines, so they clash with a segment between the
    // same bars whichever side it is drawn on.
    bool choca(const tab_cerco_t &c, bool dibujado)
    {
        if (d_ == NULL || d_->numCercos == 0) return false;
        const tabla_tramos_t &t = tabla(dibujado);
        for (unsigned i = 0; i + 1 < c.numBarras; i++) {
            seg_t s;
            if (seg_de(sec_, &c, i, dibujado, &s, &nulos_) && t.esta(s)) return true;
        }
        return false;
    }
};

// Hands a built list to the caller's pointers (NULL and 0 when empty).
void entrega(std::vector<tab_cerco_t> &v, tab_cerco_t **lista, uint16_t *n)
{
    ASERTO(v.size() <= 0xFFFFu);
    *n = (uint16_t)std::min<size_t>(v.size(), 0xFFFFu);
    *lista = NULL;
    if (*n > 0) {
        *lista = (tab_cerco_t *)mem_malloc(*n * sizeof(tab_cerco_t));
        // Copies the records but not their bar arrays, whose ownership passes to the caller's
        // list.
        memcpy(*lista, v.data(), *n * sizeof(tab_cerco_t));
    }
    // Candidates beyond the 16-bit count are not delivered, so their bar arrays are freed here.
    for (size_t i = *n; i < v.size(); i++) mem_free(v[i].barra);
}

bool listas_vacias(tab_cerco_t **a, uint16_t *na, tab_cerco_t **r, uint16_t *nr, tab_cerco_t **g, uint16_t *ng)
{
    // The builders overwrite these pointers, so a list still held would be lost; they return
    // without changes when this fails.
    const bool vacias = *a == NULL && *na == 0 && *r == NULL && *nr == 0 && *g == NULL && *ng == 0;
    ASERTO(vacias);
    return vacias;
}

// ---------------------------------------------------------------- drawing

void dibuja_cerco(vplan_salida_t *salida, const seccion_t &sec, const tab_cerco_t *k)
{
    if (k == NULL || k->barra == NULL || k->numBarras < 2) {
        ASERTO(k != NULL && k->barra != NULL && k->numBarras >= 2);
        return;
    }
    const double m = sec.m, gancho = m / 20., r = m / 12.;
    const double s2 = 0.707106781;
    const bool cerrado = k->barra[0] == k->barra[k->numBarras - 1];
    // Index of the last segment: the hoop {1, 3, 6, 8, 1} has five entries and four segments, 0 to
    // 3.
    const unsigned ultimo = k->numBarras - 2u;
    for (unsigned i = 0; i <= ultimo; i++) {
        tramo_t t;
        // A segment that cannot be drawn is left out together with its bends and hooks, and the
        // rest is still drawn.
        if (!tramo_informado(sec, k, i, &t)) continue;
        vplan_linea(salida, t.xi, t.yi, t.xf, t.yf);
        // Centre, start and end. Both arcs take their points in the order of growing angle, a
        // quarter turn round each end bar.
        vplan_arco(salida, t.xq, t.yq, t.xf, t.yf, t.xd, t.yd);
        vplan_arco(salida, t.xp, t.yp, t.xa, t.ya, t.xi, t.yi);
        if (i == 0) {
            if (cerrado) {
                // The two hooks of a closed hoop meet at its first bar. In the hoop {1, 3, 6, 8,
                // 1} of a rectangle, the first starts left of bar 1 and the last below it, and
                // both run at 45 degrees into the core, parallel to each other.
                const double vx = (t.c - t.s) * s2, vy = (t.s + t.c) * s2;   // (c, s) turned 45 degrees
                vplan_linea(salida, t.xa, t.ya, t.xa + gancho * vx, t.ya + gancho * vy);
            } else {
                // r = m/12 is twice the offset m/24, so the point lies diametrically opposite the
                // bend point. The bend thus continues half a turn round the bar, and the tail
                // leaves across the tie.
                const double rx = t.xa + r * t.c, ry = t.ya + r * t.s;
                vplan_arco(salida, t.xp, t.yp, rx, ry, t.xa, t.ya);
                vplan_linea(salida, rx, ry, rx + gancho * t.s, ry - gancho * t.c);
            }
        }
        if (i == ultimo) {
            if (cerrado) {
                const double vx = (-t.s - t.c) * s2, vy = (t.c - t.s) * s2;   // (-s, c) turned 45 degrees
                vplan_linea(salida, t.xd, t.yd, t.xd + gancho * vx, t.yd + gancho * vy);
            } else {
                const double rx = t.xd - r * t.c, ry = t.yd - r * t.s;
                vplan_arco(salida, t.xq, t.yq, t.xd, t.yd, rx, ry);
                vplan_linea(salida, rx, ry, rx + gancho * t.s, ry - gancho * t.c);
            }
        }
    }
}

void dibuja_barras(vplan_salida_t *salida, const seccion_t &sec, BYTE (*color)(const seccion_t &, unsigned, const void *),
                   const void *datos)
{
    for (unsigned b = 1; b <= sec.n; b++) {
        double x, y;
        pos(sec, b, &x, &y);
        vplan_pon_color(salida, color(sec, b, datos));
        // The same radius that tramo adds to its gap, so ties clear the bars they pass.
        vplan_circulo(salida, x, y, sec.m / 40.);
    }
}

BYTE color_esquinas(const seccion_t &sec, unsigned b, const void *) { return mest_EsEsquinaR(sec.r, b) ? 1 : 2; }
BYTE color_uno(const seccion_t &, unsigned, const void *) { return 1; }

// Colours of a column entry's bars by diameter.
struct colores_diam_t {
    BYTE x, y;
};

BYTE color_diametro(const seccion_t &sec, unsigned b, const void *datos)
{
    const colores_diam_t *k = (const colores_diam_t *)datos;
    const unsigned hx = sec.r->numBarrasX / 2u, hy = sec.r->numBarrasY / 2u;
    if (mest_EsEsquinaR(sec.r, b)) return 1;
    // Intermediate bars of the two faces along x; corners have already returned. With hx = 1 and
    // hy = 2 these are bars 2 and 7, and 4, 5, 9 and 10 take the other colour.
    const bool caraX = (b >= 2 && b <= hx + 1) || (b >= hx + hy + 4 && b <= 2 * hx + hy + 3);
    return caraX ? k->x : k->y;
}

void contorno(vplan_salida_t *salida, const seccion_t &sec)
{
    if (sec.r != NULL)
        vplan_rectangulo(salida, sec.xc - sec.r->dimXMax / 2., sec.yc - sec.r->dimYMax / 2., sec.xc + sec.r->dimXMax / 2.,
                         sec.yc + sec.r->dimYMax / 2.);
    else
        vplan_circulo(salida, sec.xc, sec.yc, sec.c->diametroMax / 2.);
}

void dibuja_cercos(vplan_salida_t *salida, const seccion_t &sec, const disp_cercos_t *d)
{
    vplan_pon_color(salida, 7);
    for (unsigned k = 0; d->cerco != NULL && k < d->numCercos; k++) dibuja_cerco(salida, sec, &d->cerco[k]);
}

}  // namespace

// ---------------------------------------------------------------- bar positions

void mest_PosBarraR(const tab_estr_pil_r_t *e, double xc, double yc, unsigned b, double *x, double *y)
{
    pos_r(e, xc, yc, b, x, y);
}

void mest_PosBarraC(const tab_estr_pil_c_t *e, double xc, double yc, unsigned b, double *x, double *y)
{
    pos_c(e, xc, yc, b, x, y);
}

unsigned mest_NumBarrasR(const tab_estr_pil_r_t *e) { return (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY; }

BOOL mest_EsEsquinaR(const tab_estr_pil_r_t *e, unsigned b)
{
    // The corners are where the walk of pos_r turns: with hx = 1 and hy = 2, bars 1, 3, 6 and 8.
    const unsigned hx = e->numBarrasX / 2u, hy = e->numBarrasY / 2u;
    return b == 1 || b == hx + 2 || b == hx + hy + 3 || b == 2 * hx + hy + 4;
}

// ---------------------------------------------------------------- segments of a cerco

BOOL mest_TramoCercoR(const tab_estr_pil_r_t *e, double xc, double yc, const tab_cerco_t *cerco, unsigned i,
                      double *xIni, double *yIni, double *xFin, double *yFin, double *xAntes, double *yAntes,
                      double *xDespues, double *yDespues, double *coseno, double *seno)
{
    return tramo_publico(seccion_r(e, xc, yc), cerco, i, xIni, yIni, xFin, yFin, xAntes, yAntes, xDespues, yDespues,
                         coseno, seno);
}

BOOL mest_TramoCercoC(const tab_estr_pil_c_t *e, double xc, double yc, const tab_cerco_t *cerco, unsigned i,
                      double *xIni, double *yIni, double *xFin, double *yFin, double *xAntes, double *yAntes,
                      double *xDespues, double *yDespues, double *coseno, double *seno)
{
    return tramo_publico(seccion_c(e, xc, yc), cerco, i, xIni, yIni, xFin, yFin, xAntes, yAntes, xDespues, yDespues,
                         coseno, seno);
}

// ---------------------------------------------------------------- candidates

void mest_PosiblesCercosR(const tab_estr_pil_r_t *e, tab_cerco_t **aros, uint16_t *nAros, tab_cerco_t **rectos,
                          uint16_t *nRectos, tab_cerco_t **girados, uint16_t *nGirados)
{
    if (!listas_vacias(aros, nAros, rectos, nRectos, girados, nGirados)) return;
    ASERTO(e->numBarrasX % 2 == 0 && e->numBarrasY % 2 == 0);
    const unsigned hx = e->numBarrasX / 2u, hy = e->numBarrasY / 2u;
    const unsigned n = mest_NumBarrasR(e);
    seccion_t sec = seccion_r(e, 0., 0.);
    std::vector<double> xy;
    centros(&sec, &xy);
    // With hx = 1 and hy = 2, bottom bars 1, 2 and 3 face 8, 7 and 6.
    auto frente_inf = [&](unsigned b) { return 2 * hx + hy + 5 - b; };   // top bar facing bottom bar b
    auto frente_der = [&](unsigned b) {                                    // left bar facing right bar b
        // The left side is numbered downwards and ends next to bar 1, so the lower right corner
        // gives n + 1 and wraps to 1. With hx = 1, hy = 2 and n = 10, bar 3 gives 11 and so 1, and
        // bar 4 gives 10.
        unsigned v = 2 * hx + 2 * hy + 5 - (b - hx - 2);
        return v > n ? v - n : v;
    };
    std::vector<tab_cerco_t> va, vr, vg;
    {
        posibles_t p(sec, &e->disp_cercos);
        // Upright hoops over two bottom bars, corners included, and the top bars facing them. hx =
        // 1 proposes the pairs (1, 2), (1, 3) and (2, 3), the second being the perimeter.
        for (unsigned b1 = 1; b1 <= hx + 2; b1++)
            for (unsigned b2 = b1 + 1; b2 <= hx + 2; b2++) {
                unsigned b[4] = {b1, b2, frente_inf(b2), frente_inf(b1)};
                p.propone(va, b, 4, true);
            }
        if (hy > 0)
            for (unsigned r1 = hx + 2; r1 <= hx + hy + 3; r1++)
                for (unsigned r2 = r1 + 1; r2 <= hx + hy + 3; r2++) {
                    if (r1 == hx + 2 && r2 == hx + hy + 3) continue;   // the perimeter, listed above
                    unsigned b[4] = {r1, r2, frente_der(r2), frente_der(r1)};
                    p.propone(va, b, 4, true);
                }
        // Straight ties start from intermediate bars, so none is proposed along a face between two
        // corners.
        for (unsigned b1 = 2; b1 <= hx + 1; b1++) {
            unsigned b[2] = {b1, frente_inf(b1)};
            p.propone(vr, b, 2, false);
        }
        for (unsigned r = hx + 3; r <= hx + hy + 2; r++) {
            unsigned b[2] = {r, frente_der(r)};
            p.propone(vr, b, 2, false);
        }
        // The turned hoop joins the middle bars of the four faces, which exist when both half
        // counts are odd. hx = 1 and hy = 3 give {2, 5, 8, 11}, already in perimeter order.
        if (hx % 2 == 1 && hy % 2 == 1) {
            unsigned b[4] = {hx / 2 + 2, hx + hy / 2 + 3, (3 * hx) / 2 + hy + 4, (3 * hy) / 2 + 2 * hx + 5};
            p.propone(vg, b, 4, true, false);
        }
    }
    entrega(va, aros, nAros);
    entrega(vr, rectos, nRectos);
    entrega(vg, girados, nGirados);
}

void mest_PosiblesCercosC(const tab_estr_pil_c_t *e, tab_cerco_t **aros, uint16_t *nAros, tab_cerco_t **rectos,
                          uint16_t *nRectos, tab_cerco_t **girados, uint16_t *nGirados)
{
    if (!listas_vacias(aros, nAros, rectos, nRectos, girados, nGirados)) return;
    const unsigned n = e->numBarras;
    seccion_t sec = seccion_c(e, 0., 0.);
    std::vector<double> xy;
    centros(&sec, &xy);
    // Number of bars strictly between 0 and 90 degrees. A multiple of four has a bar at 90 degrees
    // itself, which is taken off: 8 bars give 1, 12 give 2.
    const unsigned q = n / 4 - (n % 4 == 0 ? 1 : 0);
    // Mirror bar across the x axis. Bars 1 and n/2 + 1 lie on that axis and would be their own
    // mirror, so they are paired with each other to give the diameter.
    auto xm = [&](unsigned b) { return b == 1 ? n / 2 + 1 : b == n / 2 + 1 ? 1 : n - b + 2; };
    auto ym = [&](unsigned b) {
        ASERTO(b >= 1 && b <= n / 4 + 1);
        // Mirror bar across the y axis for an even n: with 8 bars, bar 2 gives 4.
        return n / 2 + 2 - b;
    };
    std::vector<tab_cerco_t> va, vr, vg;
    if (n >= 4) {
        posibles_t p(sec, &e->disp_cercos);
        for (unsigned k = 2; k <= q + 1; k++) {
            // A rectangle from one bar and its three mirrors: 12 bars give {2, 6, 8, 12} and {3,
            // 5, 9, 11}.
            unsigned b[4] = {k, ym(k), xm(ym(k)), xm(k)};
            p.propone(va, b, 4, true);
        }
        for (unsigned i = 1; i <= n / 2; i++) {
            // With 8 bars these are {1, 5}, {2, 8}, {3, 7} and {4, 6}; the block below adds the
            // ties parallel to the x axis, {2, 4} above and {6, 8} below.
            unsigned b[2] = {i, xm(i)};
            p.propone(vr, b, 2, false);
            if (i >= 2 && i <= q + 1) {
                unsigned b1[2] = {i, ym(i)};
                p.propone(vr, b1, 2, false);
                unsigned b2[2] = {n / 2 + i, ym(i) + n / 2};
                p.propone(vr, b2, 2, false);
            }
        }
        // A square on the four axis bars, {1, 3, 5, 7} with 8 bars; it needs a bar at each quarter
        // turn.
        if (n % 4 == 0) {
            unsigned b[4] = {1, 1 + n / 4, 1 + n / 2, 1 + 3 * n / 4};
            p.propone(vg, b, 4, true, false);
        }
    }
    entrega(va, aros, nAros);
    entrega(vr, rectos, nRectos);
    entrega(vg, girados, nGirados);
}

void mest_LiberaPosibles(tab_cerco_t **lista, uint16_t *n)
{
    ASERTO((*lista == NULL) == (*n == 0));
    // The bar arrays go before the list that holds their pointers. The list ends as NULL and 0,
    // the state the builders demand for a new call.
    for (uint16_t i = 0; *lista != NULL && i < *n; i++)
        if ((*lista)[i].barra != NULL) mem_free((*lista)[i].barra);
    if (*lista != NULL) mem_free(*lista);
    *lista = NULL;
    *n = 0;
}

// ---------------------------------------------------------------- drawing

void mest_ColorBarra(vplan_salida_t *salida, const tab_estr_pil_r_t *e, unsigned b)
{
    vplan_pon_color(salida, mest_EsEsquinaR(e, b) ? 1 : 2);
}

void mest_DibujaCercoR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc,
                       const tab_cerco_t *cerco)
{
    dibuja_cerco(salida, seccion_r(e, xc, yc), cerco);
}

void mest_DibujaCercoC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc,
                       const tab_cerco_t *cerco)
{
    dibuja_cerco(salida, seccion_c(e, xc, yc), cerco);
}

void mest_DibujaEstriboR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc)
{
    // The sketch changes the current colour for bars and ties, so it is kept here and put back at
    // the end. The outline comes first and takes the caller's colour.
    const BYTE antes = (BYTE)gcolor_actual();
    const seccion_t sec = seccion_r(e, xc, yc);
    contorno(salida, sec);
    dibuja_barras(salida, sec, color_esquinas, NULL);
    dibuja_cercos(salida, sec, &e->disp_cercos);
    vplan_pon_color(salida, antes);
}

void mest_DibujaEstriboC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc)
{
    const BYTE antes = (BYTE)gcolor_actual();
    const seccion_t sec = seccion_c(e, xc, yc);
    contorno(salida, sec);
    dibuja_barras(salida, sec, color_uno, NULL);
    dibuja_cercos(salida, sec, &e->disp_cercos);
    vplan_pon_color(salida, antes);
    // Drawn after the colour is restored, hence in the caller's. The radius touches the outside of
    // the drawn bars: 0.425 + 1/40 = 0.45 of the diameter.
    if (e->numCercosTodaSeccion) vplan_circulo(salida, xc, yc, 0.45 * e->diametroMax);
}

void mest_DibujaBarrasR(vplan_salida_t *salida, const tab_estr_pil_r_t *e, double xc, double yc,
                        tab_barras_t esq, tab_barras_t caraX, tab_barras_t caraY)
{
    const BYTE antes = (BYTE)gcolor_actual();
    const seccion_t sec = seccion_r(e, xc, yc);
    colores_diam_t k;
    k.x = caraX.indDiam == esq.indDiam ? 1 : 2;
    // Equal diameters share a colour and up to three are told apart: indices 4, 3 and 2 for
    // corners, x faces and y faces give 1, 2 and 5, while 4, 4 and 2 give 1, 1 and 2.
    k.y = caraY.indDiam == esq.indDiam ? 1 : caraY.indDiam == caraX.indDiam ? k.x : k.x == 2 ? 5 : 2;
    contorno(salida, sec);
    dibuja_barras(salida, sec, color_diametro, &k);
    vplan_pon_color(salida, antes);
}

void mest_DibujaBarrasC(vplan_salida_t *salida, const tab_estr_pil_c_t *e, double xc, double yc)
{
    const BYTE antes = (BYTE)gcolor_actual();
    const seccion_t sec = seccion_c(e, xc, yc);
    contorno(salida, sec);
    dibuja_barras(salida, sec, color_uno, NULL);
    vplan_pon_color(salida, antes);
}
