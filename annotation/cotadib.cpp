// cotadib.cpp - the drawing primitives of dimension geometries (cotadib.h).
//
// The view layer's services that the placement needs are worked out here
// from the drawing zone and the screen scale: the visible window is the
// drawing zone's corners turned into world coordinates (its bounding box
// in a view turned by an arbitrary angle, the zone's clip doing the rest),
// and in such a view the border dimension of an 'H' line stands the margin
// plus 2 pixels inside the window's left-most corner, that of a 'V' line
// inside its lowest corner.
#define MODULO_FUENTE "cotadib (COTAS)"

#include "cotadib.h"
#include "vplmetr.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "array.h"
#include "atrib.h"
#include "escalas.h"
#include "veassert.h"
#include "velkmath.h"
#include "vobjdib.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "zonas.h"

static BYTE s_capaCotas = 0;
static BYTE s_capaSegmentos = 0;
static double s_h = CDIB_ALTO_TEXTO;

BYTE cdib_capa_cotas(void) { return s_capaCotas; }
BYTE cdib_capa_segmentos(void) { return s_capaSegmentos; }

void cdib_inicia_capas(vplan_salida_t *salida)
{
    ASERTO(vplan_salida(salida) == SALIDA_PANTALLA);
    s_capaCotas = vplan_define_capa(salida, 255, "COTAS", 1, 7, 0, 0);
    s_capaSegmentos = vplan_define_capa(salida, 255, "COTASEG", 1, 3, 0, 0);
    s_h = CDIB_ALTO_TEXTO;
}

// The attributes of a primitive between a save and a restore of the
// screen's graphic state.
namespace {
struct Atributos {
    Atributos(vplan_salida_t *salida, BYTE capa, BYTE color, BYTE tipo_linea, bool xor_)
    {
        gguardar();
        vplan_atributos(salida, 0, capa, VPLAN_PORCAPA, color, tipo_linea, VPLAN_PORCAPA);
        if (xor_) gmodo_xor();
    }
    ~Atributos() { greponer(); }
};
}   // namespace

/* ---------------------------------------------------------------- dimensions */

static double redondea(double v) { return std::floor(v * 1000.0 + 0.5) / 1000.0; }

// The reading direction of (x1, y1)-(x2, y2), turned to read left to right
// or bottom to top.
static void direccion(double x1, double y1, double x2, double y2, double *c, double *s)
{
    double l, c0, s0;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c0, &s0, MODULO_FUENTE, __LINE__);
    vplan_orientacion_correcta_para_texto(c0, s0, c, s);
}

void cdib_desplaza_nivel(double *x1, double *y1, double *x2, double *y2, int16_t nivel)
{
    double c, s;
    direccion(*x1, *y1, *x2, *y2, &c, &s);
    const double d = 0.3 * s_h + 1.6 * s_h * nivel;
    *x1 -= d * s;
    *y1 += d * c;
    *x2 -= d * s;
    *y2 += d * c;
}

void cdib_linea_cota(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    vplan_linea(salida, x1, y1, x2, y2);
    if (x1 == x2 && y1 == y2) return;
    ASERTO(fabs(x1 - x2) + fabs(y1 - y2) > 1e-100);
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    vplan_linea(salida, x1, y1, x1 + 0.1 * c - 0.05 * s, y1 + 0.1 * s + 0.05 * c);
    vplan_linea(salida, x1, y1, x1 + 0.1 * c + 0.05 * s, y1 + 0.1 * s - 0.05 * c);
    vplan_linea(salida, x2, y2, x2 - 0.1 * c - 0.05 * s, y2 - 0.1 * s + 0.05 * c);
    vplan_linea(salida, x2, y2, x2 - 0.1 * c + 0.05 * s, y2 - 0.1 * s - 0.05 * c);
}

void cdib_acota(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double valor, int16_t nivel)
{
    const double v = redondea(valor);
    if (v == 0.0) return;
    double c, s;
    direccion(x1, y1, x2, y2, &c, &s);
    cdib_desplaza_nivel(&x1, &y1, &x2, &y2, nivel);
    Atributos a(salida, s_capaCotas, VPLAN_PORCAPA, VPLAN_PORCAPA, false);
    cdib_linea_cota(salida, x1, y1, x2, y2);
    char texto[64];
    snprintf(texto, sizeof texto, "%g", std::fabs(v));
    // never below the screen's standard text, which the bitmap fonts can
    // draw (lower, the value goes down as a filled box)
    double h = s_h, ht = 0, wt = 0;
    if (vplan_metricas_texto(salida, &ht, &wt) && ht > h) h = ht;
    vplan_texto(salida, texto, (x1 + x2) / 2.0, (y1 + y2) / 2.0, 2, h, 0.8 * h, c, s, 0);
}

void cdib_resalta_cota(vplan_salida_t *salida, double x1, double y1, double x2, double y2, int16_t nivel)
{
    cdib_desplaza_nivel(&x1, &y1, &x2, &y2, nivel);
    Atributos a(salida, s_capaCotas, 4, VPLAN_PORCAPA, false);
    cdib_linea_cota(salida, x1, y1, x2, y2);
}

/* ---------------------------------------------------------------- the view border */

// World point of window pixel column col, row fila (rows counted down
// from the window's top).
static void mundo(double col, double fila, double *x, double *y)
{
    *x = col;
    *y = d_YSIZE() - 1 - fila;
    esc_PixelsAPunto(x, y);
}

// The world corners of the drawing zone.
static void esquinas(double x[4], double y[4])
{
    const double c0 = d_PANTX(), f0 = d_PANTY();
    const double c1 = c0 + d_PANTXSIZE() - 1, f1 = f0 + d_PANTYSIZE() - 1;
    mundo(c0, f0, &x[0], &y[0]);
    mundo(c1, f0, &x[1], &y[1]);
    mundo(c1, f1, &x[2], &y[2]);
    mundo(c0, f1, &x[3], &y[3]);
}

static void ventana(double *x0, double *y0, double *x1, double *y1)
{
    double x[4], y[4];
    esquinas(x, y);
    *x0 = *std::min_element(x, x + 4);
    *x1 = *std::max_element(x, x + 4);
    *y0 = *std::min_element(y, y + 4);
    *y1 = *std::max_element(y, y + 4);
}

BOOL cdib_recorta_linea_x(double x, double *y1, double *y2)
{
    double x0, y0, xa, ya;
    ventana(&x0, &y0, &xa, &ya);
    if (x < x0 || x > xa) return FALSO;
    *y1 = y0;
    *y2 = ya;
    return CIERTO;
}

BOOL cdib_recorta_linea_y(double y, double *x1, double *x2)
{
    double x0, y0, xa, ya;
    ventana(&x0, &y0, &xa, &ya);
    if (y < y0 || y > ya) return FALSO;
    *x1 = x0;
    *x2 = xa;
    return CIERTO;
}

double cdib_posicion_borde(char HoV, double, double)
{
    int16_t giro = 0;
    esc_GetGiro(&giro, NULL, NULL);
    const double w0 = esc_MetrosAPixels(1.2 * s_h);
    if (HoV != 'H') ASERTO(HoV == 'V');
    const bool h = HoV == 'H';
    const double m = std::max(w0, static_cast<double>(h ? d_FONTX() : d_FONTY()));
    const double izquierda = d_PANTX() + m + 2, abajo = d_PANTY() + d_PANTYSIZE() - 2 - m;
    double x, y;
    if (giro == 0) {
        if (h) mundo(izquierda, 0, &x, &y);
        else mundo(0, abajo, &x, &y);
        return h ? x : y;
    }
    if (giro == 1) {
        // The view turned a quarter turn: world x runs up the screen and
        // world y leftwards, so an 'H' dimension (x constant) stands at the
        // bottom border and a 'V' one (y constant) at the left border.
        if (h) mundo(0, abajo, &x, &y);
        else mundo(izquierda, 0, &x, &y);
        return h ? x : y;
    }
    ASERTO(giro == 2);
    // Any other angle: w0 + 2 pixels inside the window's extreme corner.
    double cx[4], cy[4];
    esquinas(cx, cy);
    const double d = esc_PixelsAMetros(w0 + 2);
    return h ? *std::min_element(cx, cx + 4) + d : *std::min_element(cy, cy + 4) + d;
}

void cdib_acota_horver(vplan_salida_t *salida, char HoV, double a, double b, double valor)
{
    if (HoV == 'H') {
        const double p = cdib_posicion_borde('H', a, b);
        cdib_acota(salida, p, a, p, b, valor, 0);
    } else {
        const double p = cdib_posicion_borde('V', a, b);
        cdib_acota(salida, a, p, b, p, valor, 0);
    }
}

/* ---------------------------------------------------------------- lines */

void cdib_linea_referencia(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    const double u = esc_PixelsAMetros(1);
    Atributos a(salida, s_capaCotas, VPLAN_PORCAPA, 2, false);
    if (x1 == x2) {
        vplan_linea(salida, x1 + u, y1, x2 + u, y2);
    } else {
        ASERTO(y1 == y2);
        vplan_linea(salida, x1, y1 + u, x2, y2 + u);
    }
}

void cdib_guia_x(vplan_salida_t *salida, double x)
{
    double y1, y2;
    if (!cdib_recorta_linea_x(x, &y1, &y2)) return;
    Atributos a(salida, s_capaCotas, 8, 3, false);
    vplan_linea(salida, x, y1, x, y2);
}

void cdib_guia_y(vplan_salida_t *salida, double y)
{
    double x1, x2;
    if (!cdib_recorta_linea_y(y, &x1, &x2)) return;
    Atributos a(salida, s_capaCotas, 8, 3, false);
    vplan_linea(salida, x1, y, x2, y);
}

void cdib_elastico(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    Atributos a(salida, s_capaCotas, 8, VPLAN_PORCAPA, true);
    vplan_linea(salida, x1, y1, x2, y2);
}

void cdib_elastico_vecinos(vplan_salida_t *salida, double x, double y, array_t *vecinos)
{
    Atributos a(salida, s_capaCotas, 8, VPLAN_PORCAPA, true);
    for (uint32_t i = 0; i < arr_GetNumElementos(vecinos); i++) {
        double vx, vy;
        arr_GetPunto2D(vecinos, i, &vx, &vy);
        vplan_linea(salida, x, y, vx, vy);
    }
}

void cdib_segmento(vplan_salida_t *salida, double x1, double y1, double x2, double y2)
{
    Atributos a(salida, s_capaSegmentos, VPLAN_PORCAPA, VPLAN_PORCAPA, false);
    vplan_linea(salida, x1, y1, x2, y2);
}

static void cruz(vplan_salida_t *salida, uint16_t punto, const cota_puntos_t *puntos, int32_t e)
{
    double x, y;
    cota_xy_punto(punto, puntos, &x, &y);
    vplan_linea(salida, (x - 0.05) / e, y / e, (x + 0.05) / e, y / e);
    vplan_linea(salida, x / e, (y - 0.05) / e, x / e, (y + 0.05) / e);
}

void cdib_cruz(vplan_salida_t *salida, uint16_t punto, const cota_puntos_t *puntos, int32_t escala)
{
    cruz(salida, punto, puntos, escala);
}

void cdib_marca_punto(vplan_salida_t *salida, uint16_t punto, const cota_puntos_t *puntos)
{
    if (vplan_salida(salida) == SALIDA_FILE) {
        cruz(salida, punto, puntos, 1);
        return;
    }
    Atributos a(salida, s_capaSegmentos, 4, VPLAN_PORCAPA, false);
    cruz(salida, punto, puntos, 1);
}

void cdib_dibuja_origen(vplan_salida_t *salida)
{
    static const double contorno[][2] = {
        {-0.023, -0.023}, {0.1725, -0.023}, {0.1725, -0.0575}, {0.23, 0},         {0.1725, 0.0575},
        {0.1725, 0.023},  {0.023, 0.023},   {0.023, 0.1725},   {0.0575, 0.1725},  {0, 0.23},
        {-0.0575, 0.1725}, {-0.023, 0.1725},
    };
    const size_t n = sizeof contorno / sizeof contorno[0];
    Atributos a(salida, s_capaCotas, 4, VPLAN_PORCAPA, false);
    for (size_t i = 0; i < n; i++) {
        const double *p = contorno[i], *q = contorno[(i + 1) % n];
        vplan_linea(salida, p[0], p[1], q[0], q[1]);
    }
    vplan_linea(salida, -0.0115, 0, 0.0115, 0);
    vplan_linea(salida, 0, -0.0115, 0, 0.0115);
}
