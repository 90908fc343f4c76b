// solapes.cpp - overlap of columns and shear walls on a floor.
#define MODULO_FUENTE "solapes (ENTPIL2)"

#include "solapes.h"

#include <cmath>
#include <cstring>
#include <vector>
#include <algorithm>
#include <unordered_map>

#include "dlginfo.h"
#include "geoobra.h"
#include "obra.h"
#include "obracond.h"
#include "obranom.h"
#include "obrapil.h"
#include "piezas.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkstr.h"

namespace {

// FORMA_NINGUNA is zero, so a zeroed section has no shape. The pair tests answer FALSO for it and
// the boxes leave it out.
enum { FORMA_NINGUNA, FORMA_CIRCULO, FORMA_RECTANGULO };

// The corners go round the shape, and altura is the depth measured from edge 0-1 to the edge
// opposite. Both builders below leave the body to the left of that first edge, and contiene
// depends on it: a shape listed the other way round would have its inside at negative n.
typedef struct {
    double x[4], y[4];
    double altura;
} cuadrilatero_t;

// A column's section at one floor index.
typedef struct {
    int forma;
    double cx, cy;             // reference centre
    double r;                  // circle: radius
    // Both bound the distance from the centre to a corner: rho1 by the sum of the larger extents,
    // rho2 by their diagonal, the tighter one. A circle leaves them at zero and is bounded by r
    // instead.
    double rho1, rho2;         // rectangle: the two rejection radii
    cuadrilatero_t q;
} seccion_t;

}  // namespace

// ---------------------------------------------------------------- shapes' tests

BOOL solape_circulos(double x1, double y1, double r1, double x2, double y2, double r2)
{
    // The tolerance is added to the radii, so circles a hair apart still count as overlapping.
    // Comparing squares saves the root.
    double s = r1 + r2 + SOLAPE_TOLERANCIA;
    return s * s > mt_distancia_cuadrado(x1, y1, x2, y2) ? CIERTO : FALSO;
}

static void caja(const double x[4], const double y[4], double *xmin, double *xmax, double *ymin, double *ymax)
{
    *xmin = *xmax = x[0];
    *ymin = *ymax = y[0];
    for (int i = 1; i < 4; i++) {
        *xmin = std::fmin(*xmin, x[i]);
        *xmax = std::fmax(*xmax, x[i]);
        *ymin = std::fmin(*ymin, y[i]);
        *ymax = std::fmax(*ymax, y[i]);
    }
}

// The point within the quadrilateral by its first edge: 0 <= t <= 1 and
// 0 <= n <= altura.
static BOOL contiene(const double ax[4], const double ay[4], double altura, double x, double y)
{
    // Bounds are inclusive: a point lying on an edge counts as inside.
    double t, n;
    mt_posicion_punto_recta(x, y, ax[0], ay[0], ax[1], ay[1], &t, &n, NULL, NULL);
    return (t >= 0.0 && t <= 1.0 && n >= 0.0 && n <= altura) ? CIERTO : FALSO;
}

BOOL solape_poligonos(const double ax[4], const double ay[4], double altura_a, const double bx[4], const double by[4],
                      double altura_b)
{
    // The tests go from cheap to dear: boxes, near-coincident corners, edges that cut, and last
    // one shape inside the other.
    const double tol = SOLAPE_TOLERANCIA;
    double axmin, axmax, aymin, aymax, bxmin, bxmax, bymin, bymax;
    caja(ax, ay, &axmin, &axmax, &aymin, &aymax);
    caja(bx, by, &bxmin, &bxmax, &bymin, &bymax);
    if (bxmin - tol > axmax || bymin - tol > aymax || bxmax + tol < axmin || bymax + tol < aymin) return FALSO;

    // The gaps in x and y share one tolerance: 0.6 of it in each direction adds up to 1.2 and does
    // not match. Two identical rectangles one above the other are settled here at once.
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            if (std::fabs(ax[i] - bx[j]) + std::fabs(ay[i] - by[j]) < tol) return CIERTO;

    for (int i = 0; i < 4; i++) {
        int i2 = (i + 1) % 4;
        for (int j = 0; j < 4; j++) {
            int j2 = (j + 1) % 4;
            // Both segments are built anew for every pair of edges with their counts at zero, so a
            // cut found by an earlier pair is not taken for one of this pair.
            segmento_t s1 = {ax[i], ay[i], ax[i2], ay[i2], 0, 0, 0, 0, 0, 0};
            segmento_t s2 = {bx[j], by[j], bx[j2], by[j2], 0, 0, 0, 0, 0, 0};
            mt_corta_segmentos_sin_extremos(&s1, &s2);
            if (s1.numcortes > 0 && s2.numcortes > 0) return CIERTO;
        }
    }

    // With no edges cutting, one corner is enough to tell whether a shape lies within the other.
    // Both directions are asked because either may be the inner one: a small column inside a large
    // one has its corner in the large one, but not the reverse.
    if (contiene(ax, ay, altura_a, bx[0], by[0])) return CIERTO;
    if (contiene(bx, by, altura_b, ax[0], ay[0])) return CIERTO;
    return FALSO;
}

// Whether the edge P1-P2 meets the circle of centre C and radius r.
static BOOL arista_corta_circulo(double x1, double y1, double x2, double y2, double cx, double cy, double r)
{
    double fx, fy;
    // The distance is to the line, not to the edge, so passing this check is not yet a meeting.
    // The roots below decide where along the edge it falls.
    if (mt_distancia_punto_recta(cx, cy, x1, y1, x2, y2, &fx, &fy) > r) return FALSO;
    // An edge that starts at the centre is answered before its length is needed.
    if (x1 == cx && y1 == cy) return CIERTO;
    double L = std::hypot(x2 - x1, y2 - y1);
    ASERTO_TEXTO(L != 0., "dist != 0.");
    if (L == 0.) return FALSO;
    // With a unit direction, t is the distance from P1 and the quadratic is t*t + b*t + c = 0,
    // with no leading factor. Example: edge (0,0)-(4,0), centre (2,1), r 1.25 gives b = -4, c =
    // 3.4375, disc = 2.25, so the line is inside the circle from t = 1.25 to t = 2.75.
    double ux = (x2 - x1) / L, uy = (y2 - y1) / L;
    double mx = x1 - cx, my = y1 - cy;
    double b = 2.0 * (ux * mx + uy * my);
    double c = mx * mx + my * my - r * r;
    double disc = b * b - 4.0 * c;
    if (disc < 0.0) return FALSO;
    // The line is tangent: its single contact point must fall on the edge itself.
    if (disc == 0.0) {
        double t = -b / 2.0;
        return (t >= 0.0 && t <= L) ? CIERTO : FALSO;
    }
    double raiz = std::sqrt(disc);
    double t1 = (-b - raiz) / 2.0, t2 = (-b + raiz) / 2.0;
    // The stretch t1..t2 within the circle must share some point with 0..L. An edge wholly inside
    // the circle counts too, with t1 below 0 and t2 above L.
    return (t2 >= 0.0 && t1 <= L) ? CIERTO : FALSO;
}

BOOL solape_poligono_circulo(const double ax[4], const double ay[4], double altura_a, double cx, double cy, double r)
{
    const double tol = SOLAPE_TOLERANCIA;
    double xmin, xmax, ymin, ymax;
    caja(ax, ay, &xmin, &xmax, &ymin, &ymax);
    if (cx - r - tol > xmax || cy - r - tol > ymax || cx + r + tol < xmin || cy + r + tol < ymin) return FALSO;
    // A corner within the circle settles it. The tolerance widens the box rejection above, not
    // this comparison.
    for (int i = 0; i < 4; i++)
        if (mt_distancia_cuadrado(ax[i], ay[i], cx, cy) < r * r) return CIERTO;
    for (int i = 0; i < 4; i++) {
        int i2 = (i + 1) % 4;
        if (arista_corta_circulo(ax[i], ay[i], ax[i2], ay[i2], cx, cy, r)) return CIERTO;
    }
    // What remains is a circle that touches no edge: it is either wholly inside or wholly outside,
    // and its centre tells which.
    return contiene(ax, ay, altura_a, cx, cy);
}

// ---------------------------------------------------------------- sections of a floor

static void gira(double x0, double y0, double c, double s, double u, double v, double *x, double *y)
{
    *x = x0 + u * c - v * s;
    *y = y0 + u * s + v * c;
}

// The section of column i at floor index a; FORMA_NINGUNA where it has none.
static seccion_t seccion_pilar(const obra_t *obra, uint16_t i, uint16_t a)
{
    seccion_t s;
    memset(&s, 0, sizeof s);
    s.forma = FORMA_NINGUNA;
    const pilar_t *p = &obra->pilar[i];
    // A column has sections from primeraPlanta to primeraPlanta + numPlantas - 1: with 1 and 3, at
    // indices 1, 2 and 3, and none at 0 or 4.
    if (a < p->primeraPlanta || a >= p->primeraPlanta + p->numPlantas || p->planta == NULL) return s;
    // The storeys of the column are counted from its own first floor, not from that of the job.
    uint16_t k = (uint16_t)(a - p->primeraPlanta);
    const descpiez_t *pieza = p->planta[k].pieza;
    ASERTO_PUNTERO(pieza);
    if (pieza == NULL) return s;
    int tipo = descpiez_tipo(pieza);
    obra_centro_pilar_planta(obra, i, a, &s.cx, &s.cy);
    double c, d, e, f;
    if (tipo == DESCPIEZ_HORMIGON_CIRCULAR) {
        // The extents of a circle are its radius every way.
        obra_extension_planta_pilar(obra, &p->planta[k], &c, &d, &e, &f);
        s.forma = FORMA_CIRCULO;
        s.r = (c + d) / 2.0;
        return s;
    }
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_METALICA) {
        ASERTO_TEXTO(FALSO, "tipo1 == DESCPIEZ_HORMIGON_CIRCULAR");
        return s;
    }
    // On its lowest storey a column with an anchor plate record takes its extents from
    // obra_extension_pilar, so its outline there may differ from that of the storeys above.
    if (k == 0 && p->dat_placa_anclaje != NULL) obra_extension_pilar(obra, i, a, CIERTO, &c, &d, &e, &f);
    else obra_extension_planta_pilar(obra, &p->planta[k], &c, &d, &e, &f);
    double cs = std::cos(p->giro), sn = std::sin(p->giro);
    // Extents are d and c along the column's own +u and -u, f and e along +v and -v. With c = d =
    // 0.15, e = f = 0.25 and no turn the corners are (0.15,0.25), (-0.15,0.25), (-0.15,-0.25) and
    // (0.15,-0.25), and altura is 0.50.
    const double u[4] = {d, -c, -c, d}, v[4] = {f, f, -e, -e};
    for (int q = 0; q < 4; q++) gira(s.cx, s.cy, cs, sn, u[q], v[q], &s.q.x[q], &s.q.y[q]);
    s.q.altura = e + f;
    // The larger of each pair of opposite extents is taken, so the radii hold for a section off
    // its centre as well. With 0.15 and 0.25, rho1 is 0.40 and rho2 about 0.29.
    double mx = std::fmax(c, d), my = std::fmax(e, f);
    s.rho1 = mx + my;
    s.rho2 = std::sqrt(mx * mx + my * my);
    s.forma = FORMA_RECTANGULO;
    return s;
}

// The leg rectangles of used wall k at floor index a; none where it has no section.
static std::vector<cuadrilatero_t> tramos_pantalla(const obra_t *obra, uint16_t k, uint16_t a)
{
    std::vector<cuadrilatero_t> r;
    const geoObra_t *g = obra->pantallas;
    const geoUsada_t *u = &g->geoUsada[k];
    if (u->geoTipo >= g->numGeoTipo) return r;
    const geo_t *t = &g->geoTipo[u->geoTipo];
    const pantalla_t *p = geo_pantalla(t);
    if (p == NULL || a < p->primeraPlanta || a >= p->primeraPlanta + p->numPlantas) return r;
    // The widths of each leg are stored by the wall's own floor count, hence the change of index.
    uint16_t kp = obra_indice_planta_pantalla(p, a);
    const pantUsada_t *pu = &u->pantUsada;
    double px = 0, py = 0;
    cota_xy_punto(pu->punto, &obra->puntos->PunBase, &px, &py);
    double c = std::cos(pu->giro), s = std::sin(pu->giro);
    for (uint16_t i = 0; i < t->SegBase.numero; i++) {
        const cota_seg_t *seg = &t->SegBase.lista[i];
        const anchos_t *an = (const anchos_t *)seg->datos;
        // A leg without width data, or whose widths stop below this floor, gives no rectangle; the
        // other legs still do.
        if (an == NULL || kp >= an->numPlantas) continue;
        double u1, v1, u2, v2, x1, y1, x2, y2;
        // The ends come in the axes of the wall type, which several used walls may share. They are
        // then shifted, turned by giro and carried to the insertion point of this one.
        cota_xy_ref(seg->origen, &t->PunBase, &u1, &v1);
        cota_xy_ref(seg->extremo, &t->PunBase, &u2, &v2);
        // The offsets run along the wall's turned axes, as everywhere else.
        gira(px, py, c, s, u1 + pu->desplazamiento_x, v1 + pu->desplazamiento_y, &x1, &y1);
        gira(px, py, c, s, u2 + pu->desplazamiento_x, v2 + pu->desplazamiento_y, &x2, &y2);
        double L = std::hypot(x2 - x1, y2 - y1);
        ASERTO_TEXTO(L != 0., "dist != 0.");
        // A leg of no length has no direction to set its widths off from, and the division below
        // would fail.
        if (L == 0.) continue;
        double cs = (x2 - x1) / L, sn = (y2 - y1) / L;
        // Widths are divided by 1000 to reach the unit of the coordinates. A leg from (0,0) to
        // (4,0) with 100 on the left and 200 on the right gives corners (0,-0.2), (4,-0.2),
        // (4,0.1), (0,0.1) and altura 0.3.
        double wl = an->anchoIzq[kp] / 1000.0, wr = an->anchoDer[kp] / 1000.0;
        cuadrilatero_t q;
        q.x[0] = x1 + wr * sn, q.y[0] = y1 - wr * cs;
        q.x[1] = x2 + wr * sn, q.y[1] = y2 - wr * cs;
        q.x[2] = x2 - wl * sn, q.y[2] = y2 + wl * cs;
        q.x[3] = x1 - wl * sn, q.y[3] = y1 + wl * cs;
        q.altura = wl + wr;
        r.push_back(q);
    }
    return r;
}

// ---------------------------------------------------------------- pairs

static BOOL rechazo_rapido(const seccion_t *a, double ra, const seccion_t *b, double rb)
{
    // Compares bounding circles about the two centres; CIERTO means the pair cannot overlap and
    // the full test is spared.
    double s = ra + rb + SOLAPE_TOLERANCIA;
    return s * s < mt_distancia_cuadrado(a->cx, a->cy, b->cx, b->cy) ? CIERTO : FALSO;
}

static BOOL solape_pilares(const seccion_t *a, const seccion_t *b)
{
    if (a->forma == FORMA_NINGUNA || b->forma == FORMA_NINGUNA) return FALSO;
    if (a->forma == FORMA_CIRCULO && b->forma == FORMA_CIRCULO)
        return solape_circulos(a->cx, a->cy, a->r, b->cx, b->cy, b->r);
    // Swapped, so that from here on a is the rectangle. It recurs once at most, as two circles
    // were answered above.
    if (a->forma == FORMA_CIRCULO) return solape_pilares(b, a);
    double r1b = b->forma == FORMA_CIRCULO ? b->r : b->rho1;
    double r2b = b->forma == FORMA_CIRCULO ? b->r : b->rho2;
    if (rechazo_rapido(a, a->rho1, b, r1b)) return FALSO;
    if (rechazo_rapido(a, a->rho2, b, r2b)) return FALSO;
    if (b->forma == FORMA_CIRCULO) return solape_poligono_circulo(a->q.x, a->q.y, a->q.altura, b->cx, b->cy, b->r);
    return solape_poligonos(a->q.x, a->q.y, a->q.altura, b->q.x, b->q.y, b->q.altura);
}

static BOOL solape_pilar_pantalla(const seccion_t *a, const std::vector<cuadrilatero_t> &tramos)
{
    if (a->forma == FORMA_NINGUNA) return FALSO;
    // One leg that overlaps is enough; a wall with no section on the floor has no legs and answers
    // FALSO.
    for (const cuadrilatero_t &t : tramos) {
        BOOL s = a->forma == FORMA_CIRCULO ? solape_poligono_circulo(t.x, t.y, t.altura, a->cx, a->cy, a->r)
                                           : solape_poligonos(a->q.x, a->q.y, a->q.altura, t.x, t.y, t.altura);
        if (s) return CIERTO;
    }
    return FALSO;
}

static BOOL solape_pantallas(const std::vector<cuadrilatero_t> &a, const std::vector<cuadrilatero_t> &b)
{
    for (const cuadrilatero_t &ta : a)
        for (const cuadrilatero_t &tb : b)
            if (solape_poligonos(ta.x, ta.y, ta.altura, tb.x, tb.y, tb.altura)) return CIERTO;
    return FALSO;
}

// A missing reference is shown as empty text. The floor's name is a string of this function's own,
// freed once the box has been shown.
static void avisa(const obra_t *obra, const char *formato, const char *ref1, const char *ref2, uint16_t p)
{
    char *planta = obra_nombre_planta(obra, p);
    di_DlogErrorEntorno(formato, 0, ref1 != NULL ? ref1 : "", ref2 != NULL ? ref2 : "", planta != NULL ? planta : "");
    cad_libera(planta);
}

// ---------------------------------------------------------------- pruning by boxes

// Every overlap test above first rejects shapes whose extent boxes lie more
// than the tolerance apart, so a pair whose elements' boxes (over both
// floor indices) do not meet within it can never overlap: such pairs are
// skipped without changing which overlap is found first.
namespace {
// While valida is false the element has shown no shape yet and the coordinates mean nothing. One
// that stays so is left out of the search.
typedef struct {
    double x0, y0, x1, y1;
    bool valida;
} caja_t;

const double HOLGURA = SOLAPE_TOLERANCIA * 1.01;   // a hair over the tests' own, against rounding
const double LADO_CELDA = 2.0;                     // metres
// For instance, a square of 64 by 64 cells, about 128 m a side, is the largest square still
// entered cell by cell.
const long MAX_CELDAS = 4096;                      // more cells: the element is a candidate everywhere
}  // namespace

static void amplia(caja_t *c, double x0, double y0, double x1, double y1)
{
    // The first shape sets the box; growing from the initial zeros would stretch it to the origin.
    if (!c->valida) {
        *c = {x0, y0, x1, y1, true};
        return;
    }
    c->x0 = std::fmin(c->x0, x0);
    c->y0 = std::fmin(c->y0, y0);
    c->x1 = std::fmax(c->x1, x1);
    c->y1 = std::fmax(c->y1, y1);
}

static void amplia_seccion(caja_t *c, const seccion_t *s)
{
    if (s->forma == FORMA_CIRCULO) amplia(c, s->cx - s->r, s->cy - s->r, s->cx + s->r, s->cy + s->r);
    else if (s->forma == FORMA_RECTANGULO) {
        double x0, x1, y0, y1;
        caja(s->q.x, s->q.y, &x0, &x1, &y0, &y1);
        amplia(c, x0, y0, x1, y1);
    }
}

static void amplia_tramos(caja_t *c, const std::vector<cuadrilatero_t> &tramos)
{
    for (const cuadrilatero_t &t : tramos) {
        double x0, x1, y0, y1;
        caja(t.x, t.y, &x0, &x1, &y0, &y1);
        amplia(c, x0, y0, x1, y1);
    }
}

static bool cajas_se_tocan(const caja_t &a, const caja_t &b)
{
    // Boxes up to HOLGURA apart count as meeting; an element without shapes meets nothing.
    return a.valida && b.valida && a.x0 - HOLGURA <= b.x1 && b.x0 - HOLGURA <= a.x1 && a.y0 - HOLGURA <= b.y1 &&
           b.y0 - HOLGURA <= a.y1;
}

// The grid of cells that the elements' boxes cover; candidatos() gives, in
// increasing order, the elements after t whose boxes meet t's.
namespace {
// Each box is entered in every cell it covers, so two boxes that meet share a cell unless one of
// them is in grandes_. Sharing a cell is only a hint, and cajas_se_tocan has the last word.
class Rejilla {
public:
    explicit Rejilla(const std::vector<caja_t> &cajas) : cajas_(cajas)
    {
        for (size_t t = 0; t < cajas.size(); t++) {
            const caja_t &c = cajas[t];
            if (!c.valida) continue;
            long i0, i1, j0, j1;
            // celdas must be asked first: when it fails it leaves the four indices unset, and the
            // count of cells is then not worked out.
            if (!celdas(c, &i0, &i1, &j0, &j1) || (i1 - i0 + 1) * (j1 - j0 + 1) > MAX_CELDAS) {
                grandes_.push_back(t);
                continue;
            }
            for (long i = i0; i <= i1; i++)
                for (long j = j0; j <= j1; j++) celda_[clave(i, j)].push_back(t);
        }
    }
    std::vector<size_t> candidatos(size_t t, size_t desde) const
    {
        std::vector<size_t> r;
        const caja_t &c = cajas_[t];
        if (!c.valida) return r;
        long i0, i1, j0, j1;
        // A large element has no cells of its own to look in, so it is compared directly with
        // every element from desde on.
        if (!celdas(c, &i0, &i1, &j0, &j1) || (i1 - i0 + 1) * (j1 - j0 + 1) > MAX_CELDAS) {
            for (size_t u = desde; u < cajas_.size(); u++)
                if (cajas_se_tocan(c, cajas_[u])) r.push_back(u);
            return r;
        }
        for (long i = i0; i <= i1; i++)
            for (long j = j0; j <= j1; j++) {
                auto it = celda_.find(clave(i, j));
                if (it == celda_.end()) continue;
                for (size_t u : it->second)
                    if (u >= desde) r.push_back(u);
            }
        // Large elements are in no cell and have to be added to every answer by hand.
        for (size_t u : grandes_)
            if (u >= desde) r.push_back(u);
        // Two elements sharing several cells turn up several times, and unique drops only
        // neighbours, so the sort must come first. It also gives the increasing order the caller
        // relies on to report the same overlap first.
        std::sort(r.begin(), r.end());
        r.erase(std::unique(r.begin(), r.end()), r.end());
        // Elements in one cell may still lie well apart, since a cell is 2 m wide.
        r.erase(std::remove_if(r.begin(), r.end(), [&](size_t u) { return !cajas_se_tocan(c, cajas_[u]); }), r.end());
        return r;
    }

private:
    static bool celdas(const caja_t &c, long *i0, long *i1, long *j0, long *j1)
    {
        const double lim = 1e12;
        double x0 = (c.x0 - HOLGURA) / LADO_CELDA, x1 = (c.x1 + HOLGURA) / LADO_CELDA;
        double y0 = (c.y0 - HOLGURA) / LADO_CELDA, y1 = (c.y1 + HOLGURA) / LADO_CELDA;
        // Written as a negation so that a NaN coordinate, which fails every comparison, is refused
        // too. The floor below, unlike a plain cast, sends -0.5 to cell -1 and not to cell 0.
        if (!(std::fabs(x0) < lim && std::fabs(x1) < lim && std::fabs(y0) < lim && std::fabs(y1) < lim)) return false;
        *i0 = (long)std::floor(x0);
        *i1 = (long)std::floor(x1);
        *j0 = (long)std::floor(y0);
        *j1 = (long)std::floor(y1);
        return true;
    }
    // Far-apart cells could share a key. That only adds candidates, which the box check then
    // removes.
    static long long clave(long i, long j) { return (long long)i * 4000037LL + j; }
    // A reference, not a copy: the vector must outlive the grid and stay unchanged while it is in
    // use.
    const std::vector<caja_t> &cajas_;
    std::unordered_map<long long, std::vector<size_t>> celda_;
    std::vector<size_t> grandes_;
};
}  // namespace

BOOL obra_hay_solapes_planta(const obra_t *obra, uint16_t p)
{
    ASERTO(p >= 1 && p <= obra->numPlantas);
    if (p < 1 || p > obra->numPlantas) return FALSO;
    const uint16_t q = (uint16_t)(p - 1);
    const uint16_t indices[2] = {q, p};
    // Positions in indices for the first and second element: both at q, first at q with second at
    // p, and the reverse. The mixed pairs catch an element that ends at q against one that starts
    // at p. Both at p is left to the call for floor p + 1, where it is {0, 0}.
    const uint16_t pares[3][2] = {{0, 0}, {0, 1}, {1, 0}};
    const uint16_t np = obra->numPilares;
    // Without a walls record nu is 0, so no loop below reaches obra->pantallas.
    const uint16_t nu = obra->pantallas != NULL ? obra->pantallas->numGeoUsadas : 0;

    // Each element's shapes at q and at p, built once, and the box of both.
    std::vector<seccion_t> pil[2];
    std::vector<std::vector<cuadrilatero_t>> pan[2];
    // Columns and walls share one numbering: columns take 0 to np - 1 and wall k takes np + k.
    // With 10 columns, wall 3 is element 13.
    std::vector<caja_t> cajas((size_t)np + nu, caja_t{0, 0, 0, 0, false});
    for (int a = 0; a < 2; a++) {
        for (uint16_t i = 0; i < np; i++) {
            pil[a].push_back(seccion_pilar(obra, i, indices[a]));
            amplia_seccion(&cajas[i], &pil[a].back());
        }
        for (uint16_t k = 0; k < nu; k++) {
            pan[a].push_back(tramos_pantalla(obra, k, indices[a]));
            amplia_tramos(&cajas[(size_t)np + k], pan[a].back());
        }
    }
    // Built only now that every box has grown over both indices, since the cells are worked out
    // from the boxes as they stand.
    const Rejilla rejilla(cajas);

    // The pairs in their order: each column against the later columns, then
    // against the walls; then each wall against the later walls.  The
    // candidates come in increasing order, columns before walls.
    for (uint16_t i = 0; i < np; i++)
        for (size_t t : rejilla.candidatos(i, (size_t)i + 1)) {
            if (t < np) {
                const uint16_t j = (uint16_t)t;
                for (const auto &par : pares)
                    if (solape_pilares(&pil[par[0]][i], &pil[par[1]][j])) {
                        avisa(obra, "#674#", obra->pilar[i].ref, obra->pilar[j].ref, p);
                        // The first overlap ends the search, so a call gives one warning at most.
                        return CIERTO;
                    }
            } else {
                const uint16_t k = (uint16_t)(t - np);
                for (const auto &par : pares)
                    if (solape_pilar_pantalla(&pil[par[0]][i], pan[par[1]][k])) {
                        avisa(obra, "#931#", obra->pilar[i].ref, obra->pantallas->geoUsada[k].pantUsada.ref, p);
                        return CIERTO;
                    }
            }
        }
    for (uint16_t k = 0; k < nu; k++)
        for (size_t t : rejilla.candidatos((size_t)np + k, (size_t)np + k + 1)) {
            // The search starts after wall k, past all the columns, so t is at least np and the
            // subtraction cannot wrap.
            const uint16_t l = (uint16_t)(t - np);
            for (const auto &par : pares)
                if (solape_pantallas(pan[par[0]][k], pan[par[1]][l])) {
                    avisa(obra, "#932#", obra->pantallas->geoUsada[k].pantUsada.ref,
                          obra->pantallas->geoUsada[l].pantUsada.ref, p);
                    return CIERTO;
                }
        }
    return FALSO;
}

BOOL obra_hay_solapes(const obra_t *obra)
{
    // Floors are taken from 1 upwards and the first with an overlap ends the check, so the user
    // sees a single warning for the whole job. A job without floors answers FALSO.
    for (uint16_t p = 1; p <= obra->numPlantas; p++)
        if (obra_hay_solapes_planta(obra, p)) return CIERTO;
    return FALSO;
}
