// vobjdib.cpp - drawing objects of construction drawings.
#define MODULO_FUENTE "vobjdib (SALIDAS)"

#include "vobjdib.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "capadxf.h"
#include "convers.h"
#include "veassert.h"
#include "velkmath.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Composes the objects of construction drawings from the vplan primitives for lines, triangles,
// circles and texts: arrows, leaders, level and length marks, text blocks, hatching and a concrete
// fill. A typical function derives or receives a direction (c, s), places its points relative to
// it and sends the strokes to salida at once; the module keeps no state beyond constant tables.
// Where a stroke must fit a text, the text is measured first. Richer objects call simpler ones,
// and the two functions at the end only compute.
#define MAX_TEXTO_NIVEL 20
#define MAX_CARS_REFERENCIAS 100

static double longitud_texto(const char *texto, double alto, double ancho, int16_t estilo)
{
    double l = 0.;
    vfont_longitud_texto(texto != NULL ? texto : "", alto, ancho, estilo, &l);
    return l;
}

// u runs along the direction (c, s) and v across it, so a shape is written as if horizontal and
// comes out turned.
static void local(double x0, double y0, double c, double s, double u, double v, double *x, double *y)
{
    mt_local_a_global(x0, y0, c, s, u, v, x, y);
}

// ---------------------------------------------------------------------------
// Arrows and lines
// ---------------------------------------------------------------------------

void vplan_punta_flecha(vplan_salida_t *salida, double x, double y, double c, double s, double largo,
                        double ancho, int16_t tipo_posicion, int16_t forma, double *xf, double *yf)
{
    ASERTO((xf == NULL) == (yf == NULL));
    // The way from the given point to the tip. With x = 10, direction (1, 0) and largo = 2, the
    // three cases put the tip at 12, 11 or 10 and the base at 10, 9 or 8.
    double e = 0.;
    switch (tipo_posicion) {
    case VPLAN_FLECHA_BASE: e = largo; break;
    case VPLAN_FLECHA_MEDIO: e = largo / 2.; break;
    case VPLAN_FLECHA_PUNTA: e = 0.; break;
    default: ERROR_INTERNO(); break;
    }
    const double xp = x + e * c, yp = y + e * s;
    const double xb = xp - largo * c, yb = yp - largo * s;
    const double x1 = xb - ancho / 2. * s, y1 = yb + ancho / 2. * c;
    const double x2 = xb + ancho / 2. * s, y2 = yb - ancho / 2. * c;
    double fx = 0., fy = 0.;
    switch (forma) {
    case VPLAN_FLECHA_ABIERTA:
        vplan_linea(salida, x1, y1, xp, yp);
        vplan_linea(salida, x2, y2, xp, yp);
        // The point returned is where a line joined to the head must stop: the tip for an open
        // head, the base for a triangle, whose inside the line would otherwise cross.
        fx = xp;
        fy = yp;
        break;
    case VPLAN_FLECHA_HUECA:
    case VPLAN_FLECHA_RELLENA:
        if (forma == VPLAN_FLECHA_HUECA)
            vplan_triangulo(salida, x1, y1, xp, yp, x2, y2);
        else
            vplan_triangulo_solido(salida, x1, y1, xp, yp, x2, y2);
        fx = xb;
        fy = yb;
        break;
    default: ERROR_INTERNO(); break;
    }
    if (xf != NULL && yf != NULL) {
        *xf = fx;
        *yf = fy;
    }
}

void vplan_linea_con_flechas(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                             int16_t posicion, double largo, double ancho, int16_t tipo_posicion, int16_t forma)
{
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    double xa = x1, ya = y1, xb = x2, yb = y2;
    // 0 puts a head at the start, 1 at the end, 2 at both; other values leave a plain line. The
    // start gets the reversed direction so that its head points outwards. From 0 to 10 with filled
    // heads of length 1 placed by their tips, the heads take 0 to 1 and 9 to 10, and the line runs
    // from 1 to 9.
    if (posicion == 0 || posicion == 2)
        vplan_punta_flecha(salida, x1, y1, -c, -s, largo, ancho, tipo_posicion, forma, &xa, &ya);
    if (posicion == 1 || posicion == 2)
        vplan_punta_flecha(salida, x2, y2, c, s, largo, ancho, tipo_posicion, forma, &xb, &yb);
    vplan_linea(salida, xa, ya, xb, yb);
}

void vplan_linea_de_rotura(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                           double prolongacion, double proporcionCentralDelRayo, double alto, double ancho)
{
    ASERTO(proporcionCentralDelRayo < 1.);
    // Written as a negated comparison so that a NaN is refused too; other guards here use the same
    // form.
    if (!(proporcionCentralDelRayo < 1.))
        return;
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    double ax, ay, bx, by, cx, cy, dx, dy, ex, ey, fx, fy;
    local(x1, y1, c, s, -prolongacion, 0., &ax, &ay);
    // The zigzag takes ancho along the line, centred on the given fraction. With l = 10, fraction
    // 0.5, ancho = 4 and alto = 2 it leaves the axis at 3, turns at (4, 1) and (6, -1) and returns
    // at 7.
    local(x1, y1, c, s, proporcionCentralDelRayo * l - ancho / 2., 0., &bx, &by);
    local(bx, by, c, s, ancho / 4., alto / 2., &cx, &cy);
    local(cx, cy, c, s, ancho / 2., -alto, &dx, &dy);
    local(dx, dy, c, s, ancho / 4., alto / 2., &ex, &ey);
    local(x2, y2, c, s, prolongacion, 0., &fx, &fy);
    vplan_linea(salida, ax, ay, bx, by);
    vplan_linea(salida, bx, by, cx, cy);
    vplan_linea(salida, cx, cy, dx, dy);
    vplan_linea(salida, dx, dy, ex, ey);
    vplan_linea(salida, ex, ey, fx, fy);
}

// A tick at P, shortened so that it ends no further left than x1.
static void trazo(vplan_salida_t *salida, double px, double py, double c, double s, double tam, double x1)
{
    double ex, ey;
    local(px, py, c, s, -tam, -tam, &ex, &ey);
    // On a horizontal line from 0, a tick at 0.5 with tam = 1 would reach x = -0.5; both offsets
    // become -0.5, so it ends at (0, -0.5) with the same slope.
    if (ex < x1)
        local(px, py, c, s, x1 - px, x1 - px, &ex, &ey);
    vplan_linea(salida, px, py, ex, ey);
}

void vplan_linea_con_trazos(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double paso,
                            double tam)
{
    ASERTO(paso > 0.);
    if (!(paso > 0.))
        return;
    double l, c, s;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    // Each position is k times paso, not a running sum, so rounding does not build up. A length of
    // 10 with paso 3 gives ticks at 3, 6 and 9; the call after the loop adds the one at the end,
    // and the start has none.
    for (uint64_t k = 1; (double)k * paso <= l; k++) {
        const double t = (double)k * paso;
        trazo(salida, x1 + t * c, y1 + t * s, c, s, tam, x1);
    }
    trazo(salida, x2, y2, c, s, tam, x1);
    vplan_linea(salida, x1, y1, x2, y2);
}

void vplan_flecha_vertical(vplan_salida_t *salida, double x, double yorg, double yext, double tamTransFlecha,
                           double tamLongFlecha)
{
    ASERTO(yorg != yext);
    ASERTO(tamTransFlecha > 0.);
    ASERTO(tamLongFlecha > 0.);
    vplan_linea_vertical(salida, x, yorg, yext);
    // Makes both barbs fall back towards yorg whichever way the arrow points.
    const double sentido = yext > yorg ? 1. : -1.;
    vplan_linea(salida, x, yext, x - tamTransFlecha / 2., yext - sentido * tamLongFlecha);
    vplan_linea(salida, x, yext, x + tamTransFlecha / 2., yext - sentido * tamLongFlecha);
}

// ---------------------------------------------------------------------------
// Texts with leaders
// ---------------------------------------------------------------------------

void vplan_texto_con_guia(vplan_salida_t *salida, double x1, double y1, double x2, double y2, const char *texto,
                          double alto, double ancho, int16_t estilo, BOOL a_la_derecha)
{
    ASERTO_PUNTERO(texto);
    if (texto == NULL)
        return;
    const double l = longitud_texto(texto, alto, ancho, estilo);
    // The shelf is exactly as long as the text, which is then placed at its middle; the flag only
    // chooses the side of (x2, y2) on which it extends.
    const double x3 = a_la_derecha ? x2 + l : x2 - l;
    vplan_linea(salida, x1, y1, x2, y2);
    vplan_linea(salida, x2, y2, x3, y2);
    vplan_texto(salida, texto, (x2 + x3) / 2., y2, 2, alto, ancho, 1., 0., estilo);
}

void vplan_texto_con_guias_longitud(vplan_salida_t *salida, double x, double y, uint32_t n, const array_t *lineas,
                                    const char *texto, double alto, double ancho, int16_t estilo,
                                    BOOL a_la_derecha, BOOL dibujar_texto, double longitud)
{
    ASERTO_PUNTERO(lineas);
    ASERTO_PUNTERO(texto);
    if (lineas == NULL || texto == NULL)
        return;
    // The leaders start from the right end of the shelf or from its left end, x. Their count is
    // held to the elements present, so a larger n reads nothing beyond the array.
    const double xo = a_la_derecha ? x + longitud : x;
    const uint32_t num = std::min(n, arr_GetNumElementos(lineas));
    for (uint32_t i = 0; i < num; i++) {
        double px, py;
        arr_GetPunto2D(lineas, i, &px, &py);
        vplan_linea(salida, xo, y, px, py);
    }
    vplan_linea(salida, x, y, x + longitud, y);
    if (dibujar_texto)
        vplan_texto_con_campo(salida, texto, x, y, 1, alto, ancho, 1., 0., estilo);
}

void vplan_texto_con_guias(vplan_salida_t *salida, double x, double y, uint32_t n, const array_t *lineas,
                           const char *texto, double alto, double ancho, int16_t estilo, BOOL a_la_derecha,
                           BOOL dibujar_texto)
{
    // The measurement accepts a NULL text, but the function called next refuses it and draws
    // nothing.
    const double l = longitud_texto(texto, alto, ancho, estilo);
    vplan_texto_con_guias_longitud(salida, x, y, n, lineas, texto, alto, ancho, estilo, a_la_derecha, dibujar_texto, l);
}

// ---------------------------------------------------------------------------
// Marks
// ---------------------------------------------------------------------------

void vplan_marca_centro(vplan_salida_t *salida, double x, double y, double diametro)
{
    ASERTO(diametro > 0.);
    if (!(diametro > 0.))
        return;
    vplan_circulo(salida, x, y, diametro / 2.);
    // The cross passes the circle by a quarter of the diameter: diameter 4 gives radius 2 and arms
    // of 3.
    vplan_linea(salida, x - 0.75 * diametro, y, x + 0.75 * diametro, y);
    vplan_linea(salida, x, y - 0.75 * diametro, x, y + 0.75 * diametro);
}

void vplan_cota_nivel(vplan_salida_t *salida, double valor, double x, double y, double alto, double ancho,
                      double g, double h, double l, BOOL hacia_arriba, BOOL texto_a_la_izquierda)
{
    char texto[64];
    // The sign is always printed: 3.5 gives "+3.50". After the check the text is cut to 20
    // characters, or to nothing if formatting failed.
    const int n = snprintf(texto, sizeof texto, "%+.2lf", valor);
    ASERTO(n >= 0 && n <= MAX_TEXTO_NIVEL);
    texto[std::min(std::max(n, 0), MAX_TEXTO_NIVEL)] = '\0';
    const double lt = longitud_texto(texto, alto, ancho, 0);
    vplan_triangulo(salida, x, y, x - g, y + h, x + g, y + h);
    const double y2 = hacia_arriba ? y + l : y - l;
    vplan_linea(salida, x, y, x, y2);
    const double x3 = texto_a_la_izquierda ? x - lt : x + lt;
    vplan_linea(salida, x, y2, x3, y2);
    vplan_texto(salida, texto, (x + x3) / 2., y2, 2, alto, ancho, 1., 0., 0);
}

void vplan_cotas_nivel(vplan_salida_t *salida, const array_t *cotas, uint32_t resaltada, BYTE color, double x,
                       double y0, double alto, double ancho, double g, double h, double l, int16_t lado)
{
    ASERTO_PUNTERO(cotas);
    if (cotas == NULL)
        return;
    const uint32_t n = arr_GetNumElementos(cotas);
    double l_actual = l;
    for (uint32_t i = 0; i < n; i++) {
        const double cota = arr_GetDouble(cotas, i);
        if (i > 0) {
            const double cotaAnterior = arr_GetDouble(cotas, i - 1);
            ASERTO(cotaAnterior < cota);
            const double d = cota - cotaAnterior;
            // Levels must ascend, and they crowd when the step is below the stem plus a text
            // height. The mark then moves 2g, a full triangle width, away from the side of its
            // text. A step below the text height also lengthens the stem: l = 1, alto = 0.5 and d
            // = 0.2 give 1.7, so the shelves lie 2d + alto = 0.9 apart. Neither x nor the stem
            // goes back for later levels.
            if (d < l_actual + alto) {
                x += lado == 0 ? -2. * g : 2. * g;
                if (d < alto)
                    l_actual += d + alto;
            }
        }
        vplan_pon_color(salida, i == resaltada ? color : (BYTE)VPLAN_PORCAPA);
        vplan_cota_nivel(salida, cota, x, y0 + cota, alto, ancho, g, h, l_actual, CIERTO, lado != 0);
    }
}

void vplan_cota_exterior(vplan_salida_t *salida, double x, double y, double ini, double fin, int32_t escala,
                         double hueco, double c, double s, double alto, double ancho, int16_t lado,
                         uint16_t tipovalor)
{
    ASERTO(escala != 0);
    if (escala == 0)
        return;
    char texto[64];
    // The label shows the real length, so it must be made before the divisions by escala. From
    // there on the positions are paper sizes, like hueco and alto, which are not divided: at scale
    // 50 a length of 3 is drawn 0.06 long.
    snprintf(texto, sizeof texto, "%g%s", conv_convierte(1, tipovalor, ini + fin), conv_texto_unidad(tipovalor));
    x /= escala;
    y /= escala;
    ini /= escala;
    fin /= escala;
    const double a = longitud_texto(texto, alto, ancho, 0);
    double sx, sy, ex, ey, t1x, t1y, t2x, t2y;
    local(x, y, c, s, -ini, 0., &sx, &sy);
    local(x, y, c, s, fin, 0., &ex, &ey);
    // Both outer lines reach hueco past the ends; the one that carries the text is longer by a,
    // the text's length.
    if (lado == 1) {
        local(x, y, c, s, -(ini + hueco + a), 0., &t1x, &t1y);
        local(x, y, c, s, fin + hueco, 0., &t2x, &t2y);
    } else {
        local(x, y, c, s, -(ini + hueco), 0., &t1x, &t1y);
        local(x, y, c, s, fin + hueco + a, 0., &t2x, &t2y);
    }
    // Heads shrink to half of hueco when the gap is small, so they stay within the outer lines.
    // Those lines are drawn inwards, with the head's tip on the measured end.
    const double largo = std::min(0.002, hueco / 2.);
    vplan_linea_con_flechas(salida, t1x, t1y, sx, sy, 1, largo, largo / 2., VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_ABIERTA);
    vplan_linea_con_flechas(salida, t2x, t2y, ex, ey, 1, largo, largo / 2., VPLAN_FLECHA_PUNTA, VPLAN_FLECHA_ABIERTA);
    vplan_linea(salida, sx, sy, ex, ey);
    if (lado == 1)
        vplan_texto(salida, texto, t1x, t1y, 1, alto, ancho, c, s, 0);
    else
        vplan_texto(salida, texto, t2x, t2y, 3, alto, ancho, c, s, 0);
}

// ---------------------------------------------------------------------------
// Texts, boxes, fills
// ---------------------------------------------------------------------------

void vplan_caja(vplan_salida_t *salida, double x, double y, double longitud, double altura, double c, double s)
{
    double bx, by, cx, cy, dx, dy;
    // (x, y) is a corner, not the centre: the box extends longitud along the direction and altura
    // towards negative v.
    local(x, y, c, s, longitud, 0., &bx, &by);
    local(x, y, c, s, longitud, -altura, &cx, &cy);
    local(x, y, c, s, 0., -altura, &dx, &dy);
    vplan_linea(salida, x, y, bx, by);
    vplan_linea(salida, bx, by, cx, cy);
    vplan_linea(salida, cx, cy, dx, dy);
    vplan_linea(salida, dx, dy, x, y);
}

void vplan_bloque_textos(vplan_salida_t *salida, const array_t *textos, double x, double y, double alto,
                         double ancho, double c, double s, int16_t alineacion_lineas, int16_t alineacion_bloque,
                         BOOL recuadro)
{
    ASERTO_PUNTERO(textos);
    if (textos == NULL)
        return;
    if (alineacion_lineas < 0 || alineacion_lineas > 2 || alineacion_bloque < 0 || alineacion_bloque > 2) {
        ERROR_INTERNO();
        return;
    }
    const uint32_t n = arr_GetNumElementos(textos);
    double m = 0.;
    for (uint32_t i = 0; i < n; i++)
        m = std::max(m, longitud_texto(arr_GetCADENA(textos, i), alto, ancho, 0));
    // Moves the block's start back by none, half or all of the widest line: for m = 6, by 0, 3 or
    // 6. Each line is then anchored 0, 3 or 6 from that start, with code 7, 8 or 9 to go with it.
    const double xi = x - alineacion_bloque * (m / 2.) * c, yi = y - alineacion_bloque * (m / 2.) * s;
    for (uint32_t i = 0; i < n; i++) {
        double ax, ay;
        local(xi, yi, c, s, alineacion_lineas * m / 2., -alto * i, &ax, &ay);
        const char *t = arr_GetCADENA(textos, i);
        vplan_texto(salida, t != NULL ? t : "", ax, ay, (BYTE)(7 + alineacion_lineas), alto, ancho, c, s, 0);
    }
    if (recuadro && n > 0) {
        // The margin is added above and at both sides, not below the last line's step: three lines
        // of alto 5 give a = 1 and a box from 1 down to -15.
        const double a = alto / 5.;
        double ox, oy;
        local(xi, yi, c, s, -a, a, &ox, &oy);
        vplan_caja(salida, ox, oy, m + 2. * a, a + alto * n, c, s);
    }
}

void vplan_rayado_rectangulo(vplan_salida_t *salida, double x_inicial, double x_final, double y_inicial,
                             double y_final, double separacion_rayas)
{
    ASERTO(x_inicial < x_final);
    ASERTO(y_inicial < y_final);
    ASERTO(separacion_rayas > 0.);
    if (!(x_inicial < x_final) || !(y_inicial < y_final) || !(separacion_rayas > 0.))
        return;
    // The strokes rise at 45 degrees, so starts spaced this far apart along an edge leave
    // separacion_rayas between strokes, measured square to them.
    const double paso = separacion_rayas / 0.7071;
    const double ancho = x_final - x_inicial, alto = y_final - y_inicial;
    // From the left edge.
    for (uint64_t k = 0;; k++) {
        const double y = y_inicial + (double)k * paso;
        if (!(y < y_final))
            break;
        // A stroke ends on the side it meets first. In a 4 by 3 rectangle at the origin, the one
        // from (0, 1) has 2 left to the top and 4 to the right, so it ends at (2, 3).
        if (y_final - y <= ancho)
            vplan_linea(salida, x_inicial, y, x_inicial + (y_final - y), y_final);
        else
            vplan_linea(salida, x_inicial, y, x_final, y + ancho);
    }
    // From the bottom edge.
    for (uint64_t k = 0;; k++) {
        const double x = x_inicial + (double)k * paso;
        if (!(x < x_final))
            break;
        // The same choice from below: in that rectangle the stroke from (2, 0) meets the right
        // side first, at (4, 2).
        if (x_final - x <= alto)
            vplan_linea(salida, x, y_inicial, x_final, y_inicial + (x_final - x));
        else
            vplan_linea(salida, x, y_inicial, x + alto, y_final);
    }
}

// Symbol type for each cell of a 10 by 10 tile that repeats over the plane, indexed by row and
// then column. The values are the cases of simbolo_hormigon, where 0 draws nothing.
static const uint8_t s_tipos_hormigon[10][10] = {
    {0, 0, 0, 6, 0, 2, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 6}, {0, 0, 3, 0, 0, 6, 0, 4, 0, 0},
    {0, 6, 0, 0, 0, 0, 0, 0, 0, 2}, {0, 0, 0, 0, 1, 0, 6, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0, 2, 0, 0, 0, 0, 3, 0, 5, 0}, {0, 0, 0, 4, 0, 0, 0, 0, 0, 0}, {5, 0, 0, 0, 0, 6, 0, 6, 0, 0},
    {0, 0, 5, 0, 0, 0, 0, 0, 1, 0}};

// One entry per block of 10 by 10 cells, looked up only on large areas: 0 leaves the whole block
// empty and so thins the pattern.
static const uint8_t s_mascara_hormigon[10][10] = {
    {0, 0, 0, 0, 0, 1, 1, 0, 1, 1}, {0, 1, 1, 1, 0, 0, 0, 0, 1, 1}, {0, 1, 1, 0, 0, 1, 0, 1, 1, 0},
    {0, 0, 0, 0, 1, 1, 0, 0, 1, 0}, {1, 1, 1, 0, 1, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 0, 1, 0, 0, 1, 0},
    {0, 0, 1, 1, 0, 0, 0, 1, 1, 1}, {1, 0, 0, 0, 0, 1, 0, 1, 1, 0}, {1, 1, 1, 0, 1, 1, 0, 0, 1, 0},
    {1, 1, 0, 0, 1, 1, 1, 0, 0, 0}};

static int mod10(double v)
{
    // In C++ the remainder of a negative number is not positive, so 10 is added: -3 becomes 7. The
    // outer remainder brings -20 back from 10 to 0, keeping the result a valid table index.
    const long long k = (long long)std::floor(v);
    return (int)(((k % 10) + 10) % 10);
}

static void simbolo_hormigon(vplan_salida_t *salida, int tipo, double x, double y, double e)
{
    const double xm = x + e / 2., ym = y + e / 2., xe = x + e, ye = y + e;
    switch (tipo) {
    case 1: vplan_triangulo(salida, x, y, xm, ye, xe, y); break;
    case 2: vplan_triangulo(salida, x, y, x, ye, xe, ym); break;
    case 3: vplan_triangulo(salida, xm, y, x, ye, xe, ye); break;
    case 4: vplan_triangulo(salida, x, ym, xe, ye, xe, y); break;
    case 5: vplan_circulo(salida, xm, ym, e / 6.); break;
    case 6: vplan_circulo(salida, xm, ym, e / 4.); break;
    default: break;
    }
}

void vplan_relleno_hormigon(vplan_salida_t *salida, double x1, double y1, double x2, double y2,
                            double tamanyoElemento)
{
    const double e = tamanyoElemento;
    ASERTO(e > 0.00005);
    if (!(e > 0.00005))
        return;
    const double xmin = std::min(x1, x2), xmax = std::max(x1, x2);
    const double ymin = std::min(y1, y2), ymax = std::max(y1, y2);
    // The grid is tied to multiples of e in drawing coordinates, not to the given corner, so
    // neighbouring areas with the same e continue one pattern. Cells stay whole and clear of the
    // far sides: e = 1 and x from 0.3 to 20.5 give x0 = 1, xlim = 18 and columns at 1 to 17.
    const double x0 = e * std::ceil(xmin / e), y0 = e * std::ceil(ymin / e);
    const double xlim = e * std::floor((xmax - e) / e) - e, ylim = e * std::floor((ymax - e) / e) - e;
    if (!(x0 < xlim) || !(y0 < ylim))
        return;
    // The small subtraction keeps a quotient such as 17.0000000001 from being rounded up to an
    // extra column.
    const uint64_t nx = (uint64_t)std::ceil((xlim - x0) / e - 1e-9), ny = (uint64_t)std::ceil((ylim - y0) / e - 1e-9);
    // Thinning starts at 40 columns or above 40 rows.
    const bool aclara = (xlim - x0) / (10. * e) >= 4. || (ylim - y0) / (10. * e) > 4.;
    // Adding 1e-9, here and in the mask lookup, makes a quotient stored just below 5 still count
    // as 5.
    const int di0 = mod10(x0 / e + 1e-9), dj0 = mod10(y0 / e + 1e-9);
    for (uint64_t i = 0; i < nx; i++) {
        const double x = x0 + (double)i * e;
        const int di = (int)((di0 + i) % 10);
        for (uint64_t j = 0; j < ny; j++) {
            const double y = y0 + (double)j * e;
            const int dj = (int)((dj0 + j) % 10);
            // With e = 1, the cell at x = 123, y = 57 looks up row 5, column 2.
            if (aclara && s_mascara_hormigon[mod10(y / (10. * e) + 1e-9)][mod10(x / (10. * e) + 1e-9)] == 0)
                continue;
            simbolo_hormigon(salida, s_tipos_hormigon[dj][di], x, y, e);
        }
    }
}

// ---------------------------------------------------------------------------
// Computing only
// ---------------------------------------------------------------------------

array_t *vplan_lineas_referencias(const array_t *referencias, const char *separador, double *anchoMaximo,
                                  double alto, double ancho, int16_t estilo)
{
    // Created before the checks, so bad arguments still give the caller a list, an empty one.
    array_t *lineas = arr_Crear(0, elem_CADENA, 0);
    ASERTO_PUNTERO(referencias);
    ASERTO_PUNTERO(anchoMaximo);
    if (referencias == NULL || anchoMaximo == NULL)
        return lineas;
    const uint32_t numReferencias = arr_GetNumElementos(referencias);
    ASERTO(numReferencias > 0);
    if (numReferencias == 0)
        return lineas;
    const std::string sep = separador != NULL ? separador : "";
    auto ref = [&](uint32_t i) {
        const char *r = arr_GetCADENA(referencias, i);
        return std::string(r != NULL ? r : "");
    };
    // The first line aims at the smaller of the root of the count and a fifth of it rounded up: 12
    // references give 3, 30 give 5 and 4 give 1. Its width may raise anchoMaximo, which is both
    // limit and result.
    uint32_t k = std::min((uint32_t)std::floor(std::sqrt((double)numReferencias)), (numReferencias + 4) / 5);
    if (k < 1)
        k = 1;
    std::string linea = ref(0);
    uint32_t i = 1;
    for (; i < k && i < numReferencias; i++) {
        const std::string r = ref(i);
        if (linea.size() + sep.size() + r.size() >= MAX_CARS_REFERENCIAS)
            break;
        linea += sep + r;
    }
    *anchoMaximo = std::max(*anchoMaximo, longitud_texto(linea.c_str(), alto, ancho, estilo));
    const double lsep = longitud_texto(sep.c_str(), alto, ancho, estilo);
    for (; i < numReferencias; i++) {
        const std::string r = ref(i);
        const double l = longitud_texto(linea.c_str(), alto, ancho, estilo);
        // Both limits must hold: a line of 6, a separator of 1 and a reference of 3 fit exactly in
        // a width of 10. A reference wider than the limit still gets a line of its own.
        if (l + lsep + longitud_texto(r.c_str(), alto, ancho, estilo) <= *anchoMaximo &&
            linea.size() + sep.size() + r.size() < MAX_CARS_REFERENCIAS) {
            linea += sep + r;
        } else {
            arr_AnyadirCADENA(lineas, linea.c_str());
            linea = r;
        }
    }
    // The line being built is still pending when the loop ends.
    arr_AnyadirCADENA(lineas, linea.c_str());
    return lineas;
}

int16_t vplan_orientacion_correcta_para_texto(double c, double s, double *c2, double *s2)
{
    // A dot product with a direction tilted slightly upwards from horizontal, which settles the
    // verticals: (0, 1) gives 0.087 and stays, (0, -1) gives -0.087 and turns into (0, 1). The
    // return value is 0 when the direction was reversed.
    const bool bien = c * 0.9961947 + s * 0.08715574 >= 0.;
    if (c2 != NULL)
        *c2 = bien ? c : -c;
    if (s2 != NULL)
        *s2 = bien ? s : -s;
    return bien ? 1 : 0;
}
