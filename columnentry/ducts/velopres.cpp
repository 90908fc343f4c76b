// velopres.cpp - the value axis of the duct path graphs (velopres.h).
#include "velopres.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "atrib.h"
#include "bucledlg.h"
#include "ep2menu.h"
#include "herrplan.h"
#include "primitiv.h"
#include "recurgen.h"
#include "veassert.h"
#include "zonas.h"

// Draws two graphs along a duct path, velocity and losses, inside a modal dialog. The dialog entry
// stores the caller's arrays in file statics and runs the dialog, whose two graph items share one
// draw callback. That callback finds the path length and value range, lays out the axes and then
// plots the series. The axes must come first, because they fill the shared layout that turns
// metres and values into pixels.
void velopres_inic_registro(double r[4], double a, double b, double c, double d)
{
    r[0] = a;
    r[1] = d;
    r[2] = b;
    r[3] = c;
}

// The step is strictly above range / n, so n divisions reach past the maximum. Range 0.05 with n =
// 5 gives m = 1000, trunc(10) + 1 = 11 and a step of 0.011. A zero range still gives 0.0001, never
// a zero step.
void velopres_escala(double maximo, double minimo, int n, int *decimales, double *paso)
{
    const double rango = maximo - minimo;
    double m = 10.0;
    *decimales = 1;
    // The tests are cumulative, not exclusive: a range of 0.05 passes the first two and keeps the
    // values of the second, so their descending order matters.
    if (rango <= 1.0) m = 100.0, *decimales = 2;
    if (rango <= 0.1) m = 1000.0, *decimales = 3;
    if (rango <= 0.01) m = 10000.0, *decimales = 4;
    if (n < 1) n = 1;
    *paso = (std::trunc(rango / n * m) + 1.0) / m;
}

/* ---------------------------------------------------------------- the dialog */

#define MODULO_FUENTE "velopres.cpp (ENTPIL2)"

#define IT_VELOCIDAD 1
#define IT_PERDIDAS 2

// The arrays are borrowed, not copied, so they must outlive the dialog run. A count of zero makes
// the draw callback do nothing.
static struct {
    uint16_t n;
    const double *l, *v, *po, *pt, *pe;
} s_g = {};
// Overwritten by each graph drawn, so it describes only the latest one.
static velopres_ejes_t s_ejes = {};
static dlg_func_t s_observador = NULL;
static int16_t s_ancho_grafica = 0;

void velopres_pon_observador(dlg_func_t func) { s_observador = func; }
const velopres_ejes_t *velopres_ultimos_ejes(void) { return &s_ejes; }

static void linea_gruesa(int16_t x1, int16_t y1, int16_t x2, int16_t y2)
{
    d_linea(x1, y1, x2, y2);
    if (std::abs(x2 - x1) >= std::abs(y2 - y1)) d_linea(x1, (int16_t)(y1 - 1), x2, (int16_t)(y2 - 1));
    else d_linea((int16_t)(x1 - 1), y1, (int16_t)(x2 - 1), y2);
}

static int16_t px_x(double x) { return (int16_t)std::lround(s_ejes.x0 + x * s_ejes.px_metro); }
// Pixel y grows downwards, hence the subtraction; the minimum value lands on y0.
static int16_t px_y(double v) { return (int16_t)std::lround(s_ejes.y0 - (v - s_ejes.minimo) * s_ejes.px_valor); }

static void velopres_ejes(double total, double maximo, double minimo, const rect16_t *r)
{
    const int16_t cw = d_FONTX(), ch = d_FONTY();
    const int ancho = std::max(1, r->right - r->left - 14 * cw), alto = std::max(1, r->bottom - r->top - 4 * ch);
    s_ancho_grafica = (int16_t)ancho;
    s_ejes.x0 = (int16_t)(r->left + 9 * cw);
    s_ejes.y0 = (int16_t)(r->bottom - (int)std::trunc(2.5 * ch));
    // A path of zero length gets scale 0, which puts every section at x0 instead of dividing by
    // zero.
    s_ejes.px_metro = total > 0.0 ? ancho / total : 0.0;
    gcolor(7);
    d_linea(s_ejes.x0, (int16_t)(s_ejes.y0 + ch), s_ejes.x0, (int16_t)(s_ejes.y0 - alto));
    d_linea((int16_t)(s_ejes.x0 - cw / 2), (int16_t)(s_ejes.y0 + 1), (int16_t)(s_ejes.x0 + ancho + cw / 2),
            (int16_t)(s_ejes.y0 + 1));
    // Each division is two text heights tall. With a height of 100 and ch = 10, (100 - 5) / 20
    // gives 4 divisions.
    int n = (alto - (int)std::trunc(0.5 * ch)) / (2 * ch);
    if (n < 1) n = 1;
    int dec;
    double paso;
    velopres_escala(maximo, minimo, n, &dec, &paso);
    s_ejes.divisiones = n, s_ejes.decimales = dec, s_ejes.paso = paso, s_ejes.minimo = minimo;
    char t[64];
    for (int i = 0; i <= n; i++) {
        const int16_t y = (int16_t)(s_ejes.y0 - 2 * i * ch);
        snprintf(t, sizeof t, "%7.*f", dec, minimo + i * paso);
        gcolor(7);
        d_TextoAlineado((int16_t)(s_ejes.x0 - (int)(7.5 * cw)), (int16_t)(y - ch / 2), -1, t, NULL, NULL);
        gcolor(4);
        d_linea((int16_t)(s_ejes.x0 + 1), y, (int16_t)(s_ejes.x0 + ancho), y);
    }
    const double ultimo = n * paso;
    // Matches the grid: value minimo + i * paso falls on y0 - 2 * i * ch, the line drawn for label
    // i.
    s_ejes.px_valor = ultimo > 0.0 ? 2.0 * n * ch / ultimo : 0.0;
    gcolor(7);
    double x = 0.0;
    for (uint16_t i = 0; i < s_g.n; i++) {
        const double x1 = x + s_g.l[i];
        const int16_t a = px_x(x), b = px_x(x1);
        d_linea(b, (int16_t)(s_ejes.y0 + 1), b, (int16_t)(s_ejes.y0 + 1 + cw / 2));
        // The length text takes at least five characters, so narrower sections get only the tick.
        if (b - a > 5 * cw) {
            snprintf(t, sizeof t, "%5.2f", s_g.l[i]);
            d_TextoAlineado((int16_t)((a + b) / 2), (int16_t)(s_ejes.y0 + 2 + cw / 2), 0, t, NULL, NULL);
        }
        x = x1;
    }
    d_TextoAlineado((int16_t)(px_x(x) + cw), (int16_t)(s_ejes.y0 + 2), -1, "(m)", NULL, NULL);
}

static void velopres_dibuja_serie(const double *inicio, const double *fin, const double *salto, int16_t color)
{
    const int16_t antes = gcolor_actual();
    gcolor(color);
    double x = 0.0;
    for (uint16_t i = 0; i < s_g.n; i++) {
        const int16_t a = px_x(x), b = px_x(x + s_g.l[i]);
        // Joins the previous section's end step to this section's start. For velocities, where all
        // three arrays are the same, this is the visible jump between sections.
        if (i > 0) linea_gruesa(a, px_y(salto[i - 1]), a, px_y(inicio[i]));
        linea_gruesa(a, px_y(inicio[i]), b, px_y(fin[i]));
        linea_gruesa(b, px_y(fin[i]), b, px_y(salto[i]));
        x += s_g.l[i];
    }
    gcolor(antes);
}

void velopres_dibuja_grafica(qdlog d, qitem it)
{
    if (it == NULL || s_g.n == 0) return;
    dlg_DibujaMarcoGrupo(d, it);
    double total = 0.0, vmax = -DBL_MAX, vmin = DBL_MAX, pmax = -DBL_MAX, pmin = DBL_MAX;
    for (uint16_t i = 0; i < s_g.n; i++) {
        total += s_g.l[i];
        vmax = std::max(vmax, s_g.v[i]), vmin = std::min(vmin, s_g.v[i]);
        // All three loss series enter the range, so the end steps also fit within the axis.
        for (const double *p : {s_g.po, s_g.pt, s_g.pe}) pmax = std::max(pmax, p[i]), pmin = std::min(pmin, p[i]);
    }
    gguardar();
    if (it->id == IT_VELOCIDAD) {
        velopres_ejes(total, vmax, vmin, &it->ritem);
        velopres_dibuja_serie(s_g.v, s_g.v, s_g.v, 1);
    } else {
        velopres_ejes(total, pmax, pmin, &it->ritem);
        velopres_dibuja_serie(s_g.po, s_g.pt, s_g.pe, 1);
    }
    greponer();
}

int16_t velopres_dialogo(uint16_t n, const double *l, const double *v, const double *po, const double *pt,
                         const double *pe)
{
    ASERTO_TEXTO(n > 0, "ntramos > 0");
    if (n == 0 || l == NULL || v == NULL || po == NULL || pt == NULL || pe == NULL) return 0;
    s_g = {n, l, v, po, pt, pe};
    qdlog d = res_LeeDialogo(EP_RECURSOS, VELOPRES_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(d != NULL, "dialogo != NULL");
    if (d == NULL) return 0;
    if (s_observador != NULL) dlg_SetFuncDlog(d, s_observador);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_VELOCIDAD), velopres_dibuja_grafica, FALSO);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_PERDIDAS), velopres_dibuja_grafica, FALSO);
    const int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    s_g = {};
    return r == 1 ? 1 : 0;
}
