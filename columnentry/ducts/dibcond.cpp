// dibcond.cpp - sketches of the elbow and branch dialogs (dibcond.h).
#include "dibcond.h"

#include <algorithm>
#include <cmath>

#include "atrib.h"
#include "herram.h"
#include "herrplan.h"
#include "primitiv.h"

// Builds an elbow or branch sketch as plain data, edges and arcs in metres, and then draws it into
// a dialog item. The geometry functions fill a dibcond_dibujo_t; dibuja takes its bounds, fits a
// window to them with dibcond_pon_ventana and draws through dibcond_a_pixel, which makes y run
// upwards. Both geometries are worked out for a turn of positive sine and mirrored at the end when
// it is negative. The window functions also work on their own, once dibcond_pon_ventana has set
// the scale and origin they read.
#define PRECISION 1e-9

// Overwritten by each dibcond_pon_ventana call, so dibcond_ultima_ventana gives the latest window
// whatever sketch set it.
static dibcond_ventana_t s_ultima = {};

static void recta(dibcond_dibujo_t *g, double ax, double ay, double bx, double by)
{
    if (g->numRectas >= DIBCOND_MAX_RECTAS) return;
    g->recta[g->numRectas++] = {{ax, ay}, {bx, by}};
}

static void arco(dibcond_dibujo_t *g, dibcond_punto_t c, double radio, dibcond_punto_t a, dibcond_punto_t b, BOOL ccw)
{
    // A skipped arc leaves no gap in the list: an elbow with r 0 has a sharp inner corner and its
    // outer arc sits at arco[0], so the index does not tell inner from outer.
    if (g->numArcos >= 2 || radio <= PRECISION) return;
    if (std::hypot(a.x - b.x, a.y - b.y) <= PRECISION) return;   // no length
    g->arco[g->numArcos++] = {c, a, b, radio, ccw};
}

// Every y negated (a turn of negative sine), arcs turning the other way.
static void refleja(dibcond_dibujo_t *g)
{
    g->centro.y = -g->centro.y;
    g->fin_interior.y = -g->fin_interior.y;
    g->fin_exterior.y = -g->fin_exterior.y;
    for (int16_t i = 0; i < g->numRectas; i++) g->recta[i].a.y = -g->recta[i].a.y, g->recta[i].b.y = -g->recta[i].b.y;
    for (int16_t i = 0; i < g->numArcos; i++) {
        dibcond_arco_t &a = g->arco[i];
        a.centro.y = -a.centro.y, a.ini.y = -a.ini.y, a.fin.y = -a.fin.y;
        // The mirrored arc keeps its ini and fin, so its sense must flip; otherwise dibcond_arco
        // would sweep 270 degrees for a quarter bend.
        a.antihorario = a.antihorario ? FALSO : CIERTO;
    }
}

void dibcond_geometria_codo(double w, double coseno, double seno, double r, dibcond_dibujo_t *g)
{
    *g = dibcond_dibujo_t{};
    // With the absolute cosine and sine a bend stays within one quadrant, so the end points of its
    // arcs bound them, as limites relies on. Example: w 0.4, r 0.2, coseno 0 and seno 1 give C =
    // (0.6, 0.6), the inner end (0.8, 0.6) and the outer end (1.2, 0.6).
    const double L = 1.5 * w, c = std::fabs(coseno), s = std::fabs(seno);
    const double x0 = coseno >= -PRECISION ? 1.5 * w : -1.5 * w, y0 = w / 2;
    const dibcond_punto_t C = {x0, y0 + w / 2 + r};
    g->centro = C;
    const dibcond_punto_t ini_i = {x0, y0 + w / 2}, ini_e = {x0, y0 - w / 2};
    recta(g, x0 - L, ini_i.y, ini_i.x, ini_i.y);
    recta(g, x0 - L, ini_e.y, ini_e.x, ini_e.y);
    g->fin_interior = {x0 + r * s, C.y - r * c};
    g->fin_exterior = {x0 + (r + w) * s, C.y - (r + w) * c};
    recta(g, g->fin_interior.x, g->fin_interior.y, g->fin_interior.x + L * c, g->fin_interior.y + L * s);
    recta(g, g->fin_exterior.x, g->fin_exterior.y, g->fin_exterior.x + L * c, g->fin_exterior.y + L * s);
    if (s > PRECISION) {   // a zero turn has no bend: the duct runs straight on
        arco(g, C, r, ini_i, g->fin_interior, CIERTO);
        arco(g, C, r + w, ini_e, g->fin_exterior, CIERTO);
    }
    if (seno < 0.0) refleja(g);
}

void dibcond_geometria_derivacion(double hw, double hh, double se, double sf, double pw, double ph, double coseno,
                                  double seno, double r, double valor2, dibcond_dibujo_t *g)
{
    *g = dibcond_dibujo_t{};
    const double L = 1.5 * r, c = std::fabs(coseno), s = std::fabs(seno);
    const double x0 = 0.0, y0 = 0.0;
    // the narrowing of the lower edge; valor2 0 makes it a step
    const double estrecha = std::fabs(valor2) > PRECISION ? std::fabs((hw - ph) / valor2) : 0.0;
    recta(g, x0 - L, y0 + hh, x0, y0 + hh);   // the parent's stubs
    recta(g, x0 - L, y0 - hw, x0, y0 - hw);
    // The steps further down divide by s, so a turn without sine has to leave here, with its own
    // call to refleja because the one at the end is not reached.
    if (s <= PRECISION) {   // no secondary to draw: parent and principal straight
        const double xf = x0 + estrecha;
        recta(g, x0, y0 - hw, xf, y0 - ph);
        recta(g, x0, y0 + hh, xf, y0 + pw);
        recta(g, xf, y0 - ph, xf + L, y0 - ph);
        recta(g, xf, y0 + pw, xf + L, y0 + pw);
        g->centro = {x0, y0 + hh + r};
        g->fin_interior = {x0, y0 + hh};
        g->fin_exterior = {xf, y0 + pw};
        if (seno < 0.0) refleja(g);
        return;
    }
    const dibcond_punto_t C = {x0, y0 + hh + r};
    g->centro = C;
    const dibcond_punto_t ini_i = {x0, y0 + hh};
    g->fin_interior = {x0 + r * s, C.y - r * c};
    arco(g, C, r, ini_i, g->fin_interior, CIERTO);
    const double R = r + se + sf;
    dibcond_punto_t fin_e = {x0 + R * s, C.y - R * c}, ini_e = fin_e;
    const double borde = y0 + pw;
    // The secondary's outer edge meets the principal's upper edge on the bend itself when the bend
    // ends above borde, else on the straight part after it.
    const BOOL encima = fin_e.y > borde ? CIERTO : FALSO;
    if (encima) {
        // Cuts the outer circle with y = borde. With r, hh and pw 0.2, se and sf 0.1 and a quarter
        // turn, R is 0.4, dy is -0.2 and x is sqrt(0.12) = 0.346. A borde below the whole circle
        // makes q negative, and x0 is taken.
        const double dy = borde - C.y, q = R * R - dy * dy;
        ini_e = {x0 + std::sqrt(q > 0.0 ? q : 0.0), borde};
    }
    // Goes back along the secondary's axis from the end of its bend to the parent's axis, which it
    // meets at xm; in the example above t is 0.4 and xm is 0.3.
    const double t = (C.y - (r + se) * c - y0) / s;
    const double xm = (r + se) * s + x0 - t * c;
    recta(g, x0, y0 - hw, xm, y0 - hw);
    recta(g, xm, y0 - hw, xm + estrecha, y0 - ph);
    double xfin;
    if (encima) {
        xfin = std::max(xm + estrecha, ini_e.x);
        arco(g, C, R, ini_e, fin_e, CIERTO);
    } else {
        // The end of the bend slides along (c, s) up to borde: the same sizes with c 0.8 and s 0.6
        // take it from (0.24, 0.08) by k = 0.2 to (0.4, 0.2). The outer arc does not rise above
        // the principal's edge here and is left out.
        const double k = (borde - ini_e.y) / s;
        ini_e = fin_e = {ini_e.x + k * c, borde};
        xfin = ini_e.x;
    }
    g->fin_exterior = fin_e;
    recta(g, xm + estrecha, y0 - ph, std::max(xfin, xm + estrecha) + L, y0 - ph);   // principal, lower
    recta(g, ini_e.x, borde, xfin + L, borde);                                      // principal, upper
    recta(g, g->fin_interior.x, g->fin_interior.y, g->fin_interior.x + L * c, g->fin_interior.y + L * s);
    recta(g, fin_e.x, fin_e.y, fin_e.x + L * c, fin_e.y + L * s);
    if (seno < 0.0) refleja(g);
}

static void limites(const dibcond_dibujo_t *g, double *xmin, double *ymin, double *xmax, double *ymax)
{
    *xmin = *ymin = HUGE_VAL;
    *xmax = *ymax = -HUGE_VAL;
    auto mete = [&](dibcond_punto_t p) {
        *xmin = std::min(*xmin, p.x), *xmax = std::max(*xmax, p.x);
        *ymin = std::min(*ymin, p.y), *ymax = std::max(*ymax, p.y);
    };
    for (int16_t i = 0; i < g->numRectas; i++) mete(g->recta[i].a), mete(g->recta[i].b);
    for (int16_t i = 0; i < g->numArcos; i++) mete(g->arco[i].ini), mete(g->arco[i].fin);
    if (g->numRectas == 0 && g->numArcos == 0) *xmin = *ymin = *xmax = *ymax = 0.0;
}

void dibcond_limites_codo(const dibcond_dibujo_t *g, double *xmin, double *ymin, double *xmax, double *ymax)
{
    limites(g, xmin, ymin, xmax, ymax);
}

void dibcond_limites_derivacion(const dibcond_dibujo_t *g, double *xmin, double *ymin, double *xmax, double *ymax)
{
    limites(g, xmin, ymin, xmax, ymax);
}

/* ---------------------------------------------------------------- window */

void dibcond_pon_ventana(const rect16_t *item, double xmin, double ymin, double xmax, double ymax, dibcond_ventana_t *v)
{
    v->pixeles = *item;
    v->pixeles.left = (int16_t)(item->left + 2);
    v->pixeles.top = (int16_t)(item->top + 2);
    v->pixeles.right = (int16_t)(item->right - 2);
    v->pixeles.bottom = (int16_t)(item->bottom - 2);
    const double l = v->pixeles.left, t = v->pixeles.top, d = v->pixeles.right, b = v->pixeles.bottom;
    double ancho = xmax - xmin, alto = ymax - ymin;
    // A flat box borrows its other extent and a single point counts as 1 metre square; the margin
    // is a share of the extent and could not keep the scale finite by itself.
    if (!(ancho > PRECISION)) ancho = alto > PRECISION ? alto : 1.0;
    if (!(alto > PRECISION)) alto = ancho;
    const double mx = 0.1 * ancho, my = 0.1 * alto;
    // The margin on both sides makes a 2 x 1 box 2.4 x 1.2; on 240 x 240 pixels that allows 100
    // and 200 pixels a metre, and the smaller fits both ways without distortion.
    const double ew = std::max(d - l, 1.0) / (ancho + 2 * mx), eh = std::max(b - t, 1.0) / (alto + 2 * my);
    v->escala = std::min(ew, eh);
    const double cx = (xmin + xmax) / 2, cy = (ymin + ymax) / 2;
    v->ox = cx, v->oy = cy;
    v->bx = (l + d) / 2, v->by = (t + b) / 2;
    s_ultima = *v;
}

void dibcond_a_pixel(const dibcond_ventana_t *v, double x, double y, int16_t *px, int16_t *py)
{
    *px = (int16_t)std::lround(v->bx + (x - v->ox) * v->escala);
    *py = (int16_t)std::lround(v->by - (y - v->oy) * v->escala);
}

double dibcond_metros(const dibcond_ventana_t *v, double n) { return v->escala > 0.0 ? n / v->escala : 0.0; }

void dibcond_linea(const dibcond_ventana_t *v, double x1, double y1, double x2, double y2)
{
    int16_t a, b, c, d;
    dibcond_a_pixel(v, x1, y1, &a, &b);
    dibcond_a_pixel(v, x2, y2, &c, &d);
    d_linea(a, b, c, d);
}

// A polyline of short chords, so that the arc's pixels are those of its lines.
static void polilinea_arco(const dibcond_ventana_t *v, double cx, double cy, double radio, double a0, double barrido)
{
    // Chords of some 3 pixels, at least eight: a full circle of radius 0.5 at 100 pixels a metre
    // gets 314.2 / 3, rounded up to 105.
    const int n = std::max(8, (int)std::ceil(std::fabs(barrido) * radio * v->escala / 3.0));
    double px = cx + radio * std::cos(a0), py = cy + radio * std::sin(a0);
    for (int i = 1; i <= n; i++) {
        const double a = a0 + barrido * i / n;
        const double qx = cx + radio * std::cos(a), qy = cy + radio * std::sin(a);
        dibcond_linea(v, px, py, qx, qy);
        px = qx, py = qy;
    }
}

void dibcond_arco(const dibcond_ventana_t *v, const dibcond_arco_t *a)
{
    const double a0 = std::atan2(a->ini.y - a->centro.y, a->ini.x - a->centro.x);
    const double a1 = std::atan2(a->fin.y - a->centro.y, a->fin.x - a->centro.x);
    double barrido = a1 - a0;
    // Angles from atan2 jump at 180 degrees, so the difference can have the wrong sign:
    // counter-clockwise from 170 to -170 gives -340, which one more turn makes 20.
    if (a->antihorario) {
        while (barrido < 0.0) barrido += 2 * M_PI;
    } else {
        while (barrido > 0.0) barrido -= 2 * M_PI;
    }
    polilinea_arco(v, a->centro.x, a->centro.y, a->radio, a0, barrido);
}

void dibcond_circulo(const dibcond_ventana_t *v, double cx, double cy, double radio, double mas_pixeles)
{
    polilinea_arco(v, cx, cy, radio + dibcond_metros(v, mas_pixeles), 0.0, 2 * M_PI);
}

void dibcond_prepara_item(qdlog d, qitem it, int16_t tipo, const dibcond_ventana_t *v)
{
    rect16_t r = it->ritem;
    h_DibujaMarco3D(&r, tipo, 2);
    d_RellenaRectangulo(0, v->pixeles.left, v->pixeles.top, (int16_t)(v->pixeles.right - v->pixeles.left),
                        (int16_t)(v->pixeles.bottom - v->pixeles.top));
    (void)d;
    gcolor(7);
}

static void dibuja(qdlog d, qitem it, const dibcond_dibujo_t *g)
{
    double x0, y0, x1, y1;
    limites(g, &x0, &y0, &x1, &y1);
    dibcond_ventana_t v;
    dibcond_pon_ventana(&it->ritem, x0, y0, x1, y1, &v);
    gguardar();
    dibcond_prepara_item(d, it, 1, &v);
    d_Clip(CLIP_OUT, v.pixeles.left, v.pixeles.top, v.pixeles.right, v.pixeles.bottom);
    for (int16_t i = 0; i < g->numArcos; i++) dibcond_arco(&v, &g->arco[i]);
    for (int16_t i = 0; i < g->numRectas; i++) dibcond_linea(&v, g->recta[i].a.x, g->recta[i].a.y, g->recta[i].b.x, g->recta[i].b.y);
    greponer();
    dlg_RestauraClip();
}

void dibcond_dibuja_codo(qdlog d, qitem it, double ancho, double coseno, double seno, double radio)
{
    dibcond_dibujo_t g;
    dibcond_geometria_codo(ancho, coseno, seno, radio, &g);
    dibuja(d, it, &g);
}

void dibcond_dibuja_derivacion(qdlog d, qitem it, double hw, double hh, double se, double sf, double pw, double ph,
                               double coseno, double seno, double radio, double valor2)
{
    dibcond_dibujo_t g;
    dibcond_geometria_derivacion(hw, hh, se, sf, pw, ph, coseno, seno, radio, valor2, &g);
    dibuja(d, it, &g);
}

const dibcond_ventana_t *dibcond_ultima_ventana(void) { return &s_ultima; }

void dibcond_lee_valor(qdlog d, qitem it, double min, double max, double *valor, int16_t croquis)
{
    double v;
    // The value is stored before the redraw, so that a sketch drawn from it shows the new one; a
    // refused text changes nothing and is overwritten below.
    if (h_LeeValorItem(it, min, max, &v)) {
        *valor = v;
        dlg_RedibujaItem(d, dlg_GetItem(d, croquis));
    }
    h_SetValorItem(d, it, *valor, 2);
}
