// rellviga.cpp - the hatch of filled beams on the screen (see rellviga.h).
#define MODULO_FUENTE "rellviga (UNIDIR)"
#include "rellviga.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "escalas.h"
#include "primitiv.h"
#include "veassert.h"
#include "viga.h"
#include "vigageo.h"
#include "zonas.h"

// Lengths and step components at or below this, in floor units, count as nothing: pasos returns 0
// for them instead of dividing, and the plain hatch draws nothing over such an extent.
#define TOL 0.00005
#define RLM_LINEAS_MAX 100000.0   // lines of one stretch at most

static double s_cos = 1.0, s_sin = 0.0;
// Replaced as soon as a beam is filled: rlm_rellena_viga sets direction and spacing itself, while
// the line routine and the cross flag stay as the caller left them.
static double s_separacion = 0.2;
static rlm_linea_t s_linea = NULL;
static BOOL s_cruzado = FALSO;

void rlm_asigna_angulo(double angulo)
{
    s_cos = std::cos(angulo);
    s_sin = std::sin(angulo);
}

void rlm_asigna_separacion(double separacion, BOOL minimoPixels)
{
    double s = separacion != 0.0 && std::isfinite(separacion) ? std::fabs(separacion) : 0.2;
    // The pixel size is truncated before the test, so 1.9 pixels counts as 1 and is widened. The
    // max below means the widening can only enlarge s.
    if (minimoPixels && std::labs(static_cast<long>(esc_MetrosAPixels(s))) < 2) {
        const double dos = esc_PixelsAMetros(2.0);   // never denser than 2 pixels
        if (std::isfinite(dos) && dos > 0.0) s = std::max(s, dos);
    }
    s_separacion = s;
}

// A spacing that lays at most RLM_LINEAS_MAX lines over extension: a
// spacing too small for it is widened (never a runaway or wrapping count).
static double separacion_para(double extension)
{
    const double s = s_separacion;
    if (!(extension > 0.0) || !std::isfinite(extension)) return s;
    // An extension of 30000 at 0.2 would need 150000 lines, so the spacing becomes 30000 / 100000
    // = 0.3. The result is for the one stretch; s_separacion keeps its value.
    return extension / s > RLM_LINEAS_MAX ? extension / RLM_LINEAS_MAX : s;
}

double rlm_separacion(void) { return s_separacion; }
void rlm_asigna_linea(rlm_linea_t linea) { s_linea = linea; }
void rlm_asigna_cruzado(BOOL si) { s_cruzado = si ? CIERTO : FALSO; }

void rlm_reinicia(void)
{
    s_cos = 1.0, s_sin = 0.0;
    s_separacion = 0.2;
    s_linea = NULL;
    s_cruzado = FALSO;
}

// The routine is chosen at each line, so a change by rlm_asigna_linea takes effect at once.
static void linea(const punto_t *p, const punto_t *q) { (s_linea != NULL ? s_linea : rlm_linea_pixels)(p, q); }

void rlm_linea_pixels(const punto_t *p, const punto_t *q)
{
    double x1 = p->x, y1 = p->y, x2 = q->x, y2 = q->y;
    esc_PuntoAPixels(&x1, &y1);
    esc_PuntoAPixels(&x2, &y2);
    long a = static_cast<long>(x1 + 0.5), b = static_cast<long>(y1 + 0.5), c = static_cast<long>(x2 + 0.5),
         d = static_cast<long>(y2 + 0.5);
    const long ex = std::labs(c - a), ey = std::labs(d - b);
    // The start moves one pixel towards the end, in each coordinate whose extent is more than half
    // the other's. From (0,0) to (10,2) it becomes (1,0); from (0,0) to (10,6) it becomes (1,1).
    // Ends that share a coordinate keep it.
    if (2 * ex > ey && c != a) a += c > a ? 1 : -1;
    if (2 * ey > ex && d != b) b += d > b ? 1 : -1;
    // Pixel rows are counted here from the bottom and d_linea_clip gets them from the top, hence
    // the turn of both y values.
    d_linea_clip(static_cast<double>(a), d_YSIZE() - 1.0 - b, static_cast<double>(c), d_YSIZE() - 1.0 - d);
}

/* ---------------------------------------------------------------- counts */

// Steps of g that fit in v: the coordinate where g is larger; 0 when g is
// too small there or v has no extent.  Bounded by |v| / |g| + 1.
static long pasos(const punto_t &v, const punto_t &g, double desplazamiento)
{
    if (std::fabs(v.x) <= TOL && std::fabs(v.y) <= TOL) return 0;
    const BOOL enY = std::fabs(g.y) >= std::fabs(g.x);
    const double gk = enY ? g.y : g.x, vk = enY ? v.y : v.x;
    if (std::fabs(gk) <= TOL) return 0;
    // Negative when v runs against g, which gives 0 steps. The offset is the caller's way to leave
    // room at the ends (-1) or to count the line at the start as well (+1).
    const double n = vk / gk + desplazamiento;
    const double lg = std::hypot(g.x, g.y);
    const double tope = lg > 0 ? std::min(std::hypot(v.x, v.y) / lg + 1.0, RLM_LINEAS_MAX) : 0.0;
    // Written as a negation so that a count that is not a number also ends as 0, before the cast
    // to long.
    if (!(n > 0)) return 0;
    return static_cast<long>(std::min(n, tope));
}

/* ---------------------------------------------------------------- plain hatch */

void rlm_rayado_cuadrilatero(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d,
                             rlm_linea_t dibuja)
{
    if (dibuja == NULL) dibuja = linea;
    double cs = s_cos, sn = s_sin;
    // When a-b is the shorter side the direction turns 90 degrees, so the lines still run along
    // the longer side. Only the local copies turn; the module's direction stays.
    if (p_modulo2(a, b) < p_modulo2(a, d)) {
        const double t = cs;
        cs = -sn, sn = t;
    }
    const punto_t *v[4] = {a, b, c, d};
    // distances across the hatch direction
    double tmin = HUGE_VAL, tmax = -HUGE_VAL;
    for (const punto_t *p : v) {
        const double t = -sn * p->x + cs * p->y;
        tmin = std::min(tmin, t), tmax = std::max(tmax, t);
    }
    const double s = separacion_para(tmax - tmin);
    if (!(s > 0) || tmax - tmin <= TOL) return;
    const long n = static_cast<long>((tmax - tmin) / s);
    // The rest is shared between both edges. A width of 0.5 at 0.2 gives n = 2 and a start 0.05
    // inside, so three lines at 0.05, 0.25 and 0.45; a width below the spacing gives one line in
    // the middle.
    const double inicio = tmin + ((tmax - tmin) - n * s) / 2.0;
    for (long k = 0; k <= n; k++) {
        const double t = inicio + k * s;
        double umin = HUGE_VAL, umax = -HUGE_VAL;
        for (int i = 0; i < 4; i++) {
            const punto_t *p = v[i], *q = v[(i + 1) % 4];
            const double tp = -sn * p->x + cs * p->y, tq = -sn * q->x + cs * q->y;
            // Skips an edge wholly on one side of the line, and one parallel to it, which would
            // divide by zero below. A corner exactly on the line is met by two edges, which does
            // no harm since just the outermost crossings are kept.
            if ((tp - t) * (tq - t) > 0 || tp == tq) continue;
            const double f = (t - tp) / (tq - tp);
            const double x = p->x + f * (q->x - p->x), y = p->y + f * (q->y - p->y);
            const double u = cs * x + sn * y;
            umin = std::min(umin, u), umax = std::max(umax, u);
        }
        if (umin > umax) continue;
        // Turns (u, t), measured along and across the lines, back into floor coordinates.
        const punto_t p = {cs * umin - sn * t, sn * umin + cs * t}, q = {cs * umax - sn * t, sn * umax + cs * t};
        dibuja(&p, &q);
    }
}

/* ---------------------------------------------------------------- the two patterns */

void rlm_rayado_transversal(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d)
{
    (void)c;
    const punto_t g = {s_separacion * s_cos, s_separacion * s_sin};
    const punto_t f = {b->x - a->x, b->y - a->y};
    // With -1 the rest is at least one step, so the end lines stand half a step or more inside. A
    // face of 1.0 at 0.25 along it gives n = 3, a margin of 0.125 and four lines; a face under two
    // steps gets one line in its middle.
    const long n = pasos(f, g, -1.0);
    const double mx = (f.x - n * g.x) / 2.0, my = (f.y - n * g.y) / 2.0;
    punto_t p = {a->x + mx, a->y + my}, q = {d->x + mx, d->y + my};
    for (long i = 0; i <= n; i++) {
        linea(&p, &q);
        p.x += g.x, p.y += g.y, q.x += g.x, q.y += g.y;
    }
}

static punto_t rot(const punto_t &v) { return punto_t{-v.y, v.x}; }

void rlm_rayado_cruzado(const punto_t *a, const punto_t *b, const punto_t *c, const punto_t *d)
{
    rlm_rayado_cuadrilatero(a, b, c, d, NULL);
    const double cs0 = s_cos, sn0 = s_sin;
    punto_t A = *a, B = *b, C = *c, D = *d;
    double sg = 1.0, cs = s_cos, sn = s_sin;
    // The runs below suppose the strip is longest along A-B. Exchanging B and D reverses the
    // turning order, and sg = -1 turns the perpendiculars back so that q still points from A
    // towards D.
    if (p_modulo2(&A, &D) > p_modulo2(&A, &B)) {
        std::swap(B, D);
        sg = -1.0;
        const double t = cs;
        cs = -sn, sn = t;
    }
    const double s = s_separacion;
    const punto_t g = {s * cs, s * sn}, q = {sg * s * -sn, sg * s * cs};
    // first run: from B back along the strip, each a 45 degree diagonal
    const punto_t CB = {C.x - B.x, C.y - B.y}, r1 = rot(CB);
    const punto_t L0 = {C.x + sg * r1.x, C.y + sg * r1.y};
    punto_t Z = B, L = L0;
    // The +1 counts the diagonal that starts at B itself. For a strip 1 long and 0.3 wide at 0.25,
    // this run gives 0.7 / 0.25 + 1 = 3 diagonals, the second run 1 and the third 1.
    long n = pasos(punto_t{L.x - D.x, L.y - D.y}, g, 1.0);
    for (long i = 0; i < n; i++) {
        linea(&Z, &L);
        Z.x -= g.x, Z.y -= g.y, L.x -= g.x, L.y -= g.y;
    }
    // second run: towards A, the far end moving across the strip
    const punto_t ZA = {Z.x - A.x, Z.y - A.y}, r2 = rot(ZA);
    punto_t N = {A.x + sg * r2.x, A.y + sg * r2.y};
    // Goes on from where the first run left Z, so the runs cannot change places. N starts as far
    // across from A as Z is along, and both shrink by one step, which keeps the 45 degrees.
    n = pasos(ZA, g, 0.0);
    for (long i = 0; i < n; i++) {
        linea(&Z, &N);
        Z.x -= g.x, Z.y -= g.y, N.x -= q.x, N.y -= q.y;
    }
    // third run: beyond the first diagonal towards C
    Z = B;
    punto_t M = L0;
    n = pasos(punto_t{C.x - M.x, C.y - M.y}, g, 0.0);
    for (long i = 0; i < n; i++) {
        // Steps before drawing, because the diagonal from B was already drawn by the first run.
        Z.x += q.x, Z.y += q.y, M.x += g.x, M.y += g.y;
        linea(&Z, &M);
    }
    s_cos = cs0, s_sin = sn0;
}

/* ---------------------------------------------------------------- one beam */

// Moves p to the foot of the perpendicular from r onto the segment p-q when it falls on it.
static void al_pie(punto_t *p, const punto_t *q, const punto_t *r)
{
    const double dx = q->x - p->x, dy = q->y - p->y, l2 = dx * dx + dy * dy;
    if (l2 <= 0) return;
    const double t = ((r->x - p->x) * dx + (r->y - p->y) * dy) / l2;
    // A foot outside the segment leaves p alone, so a cut can shorten a side but not lengthen it.
    if (t < 0 || t > 1) return;
    *p = punto_t{p->x + t * dx, p->y + t * dy};
}

// The square cut at one end: p0 on side a-b, p1 on side d-c.
static void corta_extremo(apoyo_t *ap, const punto_t *lejos, punto_t *pa, const punto_t *qa, punto_t *pd,
                          const punto_t *qd)
{
    if (ap != NULL && ap_tipo(ap) == APO_PILAR && ap_elemento(ap) != NULL) {
        punto_t *m = bp_punto_mas_cercano(lejos, static_cast<bigpilar_t *>(ap_elemento(ap)));
        if (m != NULL) {
            al_pie(pa, qa, m);
            al_pie(pd, qd, m);
            p_libera(m);
        }
        return;
    }
    // The order matters: the second call uses pa as already moved. With sides starting at (0,0)
    // and (0.3,0.4), both running along x, pa goes to (0.3,0) and pd then stays, so the longer
    // side is cut back to the shorter.
    al_pie(pa, qa, pd);
    al_pie(pd, qd, pa);
}

void rlm_rellena_viga(struct viga_t *viga)
{
    if (viga == NULL) return;
    punto_t *org[4] = {}, *ext[4] = {};
    vi_extremos_lados(viga, org, ext);
    if (org[0] == NULL || org[1] == NULL || ext[0] == NULL || ext[1] == NULL) return;
    punto_t d = *org[0], c = *ext[0], a = *org[1], b = *ext[1];   // side 0 the left, side 1 the right
    if (p_igual(&d, &c) || p_igual(&a, &b)) return;
    // Each face must lie on the expected side of the other; crossed or exchanged faces give no
    // hatch.
    if (!p_lado_recta(&a, &d, &c) || p_lado_recta(&d, &a, &b)) return;
    const punto_t *po = vi_punto_origen(viga), *pe = vi_punto_extremo(viga);
    if (po == NULL || pe == NULL) return;
    rlm_asigna_separacion(0.0, CIERTO);
    rlm_asigna_angulo(std::atan2(pe->y - po->y, pe->x - po->x));
    // A beam under 2 pixels wide is drawn as its axis alone, straight to the screen whatever line
    // routine is set.
    if (std::labs(static_cast<long>(esc_MetrosAPixels(vi_ancho(viga)))) < 2) {
        rlm_linea_pixels(po, pe);
        return;
    }
    corta_extremo(vi_apoyo_origen(viga), pe, &a, &b, &d, &c);
    // The same cut seen from the other end: the sides are passed reversed, with the corners the
    // first cut may have moved.
    corta_extremo(vi_apoyo_extremo(viga), po, &b, &a, &c, &d);
    switch (vi_tipo(viga)) {
    case VTIPO_7: rlm_rayado_cuadrilatero(&a, &b, &c, &d, NULL); break;
    case VCIMENTACION: {
        // two bands a quarter of the width wide along the faces
        const punto_t ia = {a.x + (d.x - a.x) / 4, a.y + (d.y - a.y) / 4},
                      ib = {b.x + (c.x - b.x) / 4, b.y + (c.y - b.y) / 4};
        // With 0.80 between a and d, ia lies 0.20 from a and id 0.20 from d, which leaves the
        // middle 0.40 blank.
        const punto_t id = {d.x + (a.x - d.x) / 4, d.y + (a.y - d.y) / 4},
                      ic = {c.x + (b.x - c.x) / 4, c.y + (b.y - c.y) / 4};
        if (s_cruzado) {
            rlm_rayado_cruzado(&a, &b, &ib, &ia);
            rlm_rayado_cruzado(&id, &ic, &c, &d);
        } else {
            rlm_rayado_cuadrilatero(&a, &b, &ib, &ia, NULL);
            rlm_rayado_cuadrilatero(&id, &ic, &c, &d, NULL);
        }
        break;
    }
    case VTIPO_26: rlm_rayado_transversal(&a, &b, &c, &d); break;
    case VTIPO_27: rlm_rayado_cruzado(&a, &b, &c, &d); break;
    // The caller must pass just the types above; another type that gets this far is an internal
    // error.
    default: ERROR_INTERNO(); break;
    }
}
