// p_comun.cpp - common drawing functions of the frame elevation (see p_comun.h).
#include "p_comun.h"

#include <cmath>

#include "defmath.h"
#include "rectng.h"
#include "veassert.h"
#include "velkmath.h"
#include "velkstr.h"
#include "vfont.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

// Shared helpers for drawing a frame elevation: state colours, scaling, searches among node axes,
// box polygons, turn and side tests, and words. The axis searches read an array of vertices and
// compare with a tolerance. A word is measured when created and its box may be registered as a
// polygon in a zone, with the polygon's index kept in the word. Every later call on that word must
// get the same zone, so that text, box and index stay matched.
#define MODULO_FUENTE "p_comun (PORTICO)"

/* ---------------------------------------------------------------- colours by state */

BOOL com_ColorEstado(BOOL borrar, BOOL estadoA, BOOL estadoB, BYTE *color)
{
    // Deletion wins over state A, and A over state B. When none applies, COM_SIN_COLOR is still
    // written to color and the result is FALSO, so the three real colours must differ from that
    // value.
    BYTE c = COM_SIN_COLOR;
    if (borrar) c = com_ColorBorrado();
    else if (estadoA) c = com_ColorEstadoA();
    else if (estadoB) c = com_ColorEstadoB();
    if (color != NULL) *color = c;
    return (BOOL)(c != COM_SIN_COLOR);
}

void com_PonColorEstado(BOOL editando, BOOL borrar, BOOL estadoA, BOOL estadoB, vplan_salida_t *salida)
{
    BYTE color;
    // Outside editing, or with no state set, the output keeps its current colour. color is read
    // only after com_ColorEstado has filled it.
    if (editando && com_ColorEstado(borrar, estadoA, estadoB, &color)) vplan_pon_color(salida, color);
}

BYTE com_ColorBorrado(void) { return 0; }
BYTE com_ColorEstadoA(void) { return 12; }
BYTE com_ColorEstadoB(void) { return 9; }

/* ---------------------------------------------------------------- scale and interpolation */

double com_DivEscala(double longitud, int32_t div_escala)
{
    ASERTO(div_escala > 0);
    // A divisor of zero or less leaves the length unchanged; otherwise 5.0 at scale 50 gives 0.1.
    if (div_escala <= 0) return longitud;
    return longitud / div_escala;
}

// Undoes com_DivEscala for positive divisors only: a zero divisor gives 0 here, while the division
// returns the length as it was.
double com_MulEscala(double longitud, int32_t div_escala) { return longitud * div_escala; }

double com_Interpola(double a, double b, double distancia_total, double d)
{
    // Equal ends are settled before the distance is checked, so a zero total distance is accepted
    // for them.
    if (SON_IGUALES(a, b)) return a;
    ASERTO(distancia_total > 0.0);
    // Written as a negation so that a NaN distance also returns a.
    if (!(distancia_total > 0.0)) return a;
    // d is not clamped. From 2 to 6 over a distance of 4, d = 1 gives 3 and d = 6 extrapolates to
    // 8.
    return a + (b - a) * d / distancia_total;
}

/* ---------------------------------------------------------------- node axes */

static double x_vertice(const array_t *vertices, uint32_t i)
{
    double x, y;
    arr_GetPunto2D(vertices, i, &x, &y);
    return x;
}

BOOL com_EjeIzquierda(const array_t *vertices, double x, uint32_t *indice)
{
    ASERTO_PUNTERO(vertices);
    if (vertices == NULL) return FALSO;
    // Scans from the last vertex down, so the first hit is the nearest axis only if the vertices
    // ascend in x. With axes at 0, 5 and 10, x = 7 gives index 1. Testing before decrementing lets
    // the unsigned counter stop at 0 and handles an empty array.
    for (uint32_t i = arr_GetNumElementos(vertices); i-- > 0;)
        if (ES_MAYOR_IGUAL(x, x_vertice(vertices, i))) {
            if (indice != NULL) *indice = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL com_EjeDerecha(const array_t *vertices, double x, uint32_t *indice)
{
    ASERTO_PUNTERO(vertices);
    if (vertices == NULL) return FALSO;
    // The mirror search, also relying on ascending x: with axes at 0, 5 and 10, x = 7 gives index
    // 2. An x lying on an axis finds that axis in both searches.
    for (uint32_t i = 0; i < arr_GetNumElementos(vertices); i++)
        if (ES_MENOR_IGUAL(x, x_vertice(vertices, i))) {
            if (indice != NULL) *indice = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL com_EjeEnX(const array_t *vertices, double x, uint32_t *indice)
{
    ASERTO_PUNTERO(vertices);
    if (vertices == NULL) return FALSO;
    // When several vertices share this x, the lowest index is returned.
    for (uint32_t i = 0; i < arr_GetNumElementos(vertices); i++)
        if (SON_IGUALES(x, x_vertice(vertices, i))) {
            if (indice != NULL) *indice = i;
            return CIERTO;
        }
    return FALSO;
}

BOOL com_EjeMasProximo(const array_t *vertices, double x1, double x2, uint32_t *indice, double *distancia,
                       int16_t *lado_eje)
{
    uint32_t iz = 0, de = 0;
    const BOOL hay_iz = com_EjeIzquierda(vertices, x1, &iz);
    const BOOL hay_de = com_EjeDerecha(vertices, x2, &de);
    // Missing vertices also end here, as both searches then fail. The output arguments are left
    // untouched.
    if (!hay_iz && !hay_de) return FALSO;
    const double d_iz = hay_iz ? x1 - x_vertice(vertices, iz) : 0.;
    const double d_de = hay_de ? x_vertice(vertices, de) - x2 : 0.;
    // With axes at 0, 5 and 10, the interval 6 to 8 is 1 from the left axis and 2 from the right,
    // so it gives index 1 and p_IZQDA. The interval 6 to 9 is 1 from both and gives index 2 and
    // p_DCHA.
    const BOOL derecha = hay_de && (!hay_iz || d_de <= d_iz);   // equal distances: the right axis
    if (indice != NULL) *indice = derecha ? de : iz;
    if (distancia != NULL) *distancia = derecha ? d_de : d_iz;
    if (lado_eje != NULL) *lado_eje = derecha ? p_DCHA : p_IZQDA;
    return CIERTO;
}

BOOL com_HayEjeEnRango(const struct limites_t *rec, const array_t *vertices, int16_t direccion)
{
    ASERTO_PUNTERO(rec);
    ASERTO_PUNTERO(vertices);
    if (rec == NULL || vertices == NULL) return FALSO;
    if (direccion != 0 && direccion != 1) {
        ERROR_INTERNO();
        return FALSO;
    }
    double ox, oy, ex, ey;
    rec_GetLimites(rec, &ox, &oy, &ex, &ey);
    for (uint32_t i = 0; i < arr_GetNumElementos(vertices); i++) {
        double x, y;
        arr_GetPunto2D(vertices, i, &x, &y);
        // Direction 0 compares heights with the rectangle's y range, direction 1 compares x with
        // its x range. The other coordinate is ignored, and both limits count as inside.
        const double v = direccion == 0 ? y : x;
        const double a = direccion == 0 ? oy : ox, b = direccion == 0 ? ey : ex;
        if (ES_MAYOR_IGUAL(v, a) && ES_MENOR_IGUAL(v, b)) return CIERTO;
    }
    return FALSO;
}

/* ---------------------------------------------------------------- polygons */

// Corners from a centre, a half-length vector p and a half-height vector r.
static Plg2D *poligono_caja(double xc, double yc, double px, double py, double rx, double ry)
{
    Plg2D *plg = Plg2D_Crea();
    // For an unrotated box the corners run top left, bottom left, bottom right, top right;
    // com_PoligonoLimites keeps the same order.
    Plg2D_AnyadePunto(plg, xc - px + rx, yc - py + ry);
    Plg2D_AnyadePunto(plg, xc - px - rx, yc - py - ry);
    Plg2D_AnyadePunto(plg, xc + px - rx, yc + py - ry);
    Plg2D_AnyadePunto(plg, xc + px + rx, yc + py + ry);
    return plg;
}

Plg2D *com_PoligonoRectangulo(double xc, double yc, double largo, double alto, double coseno, double seno)
{
    // The height vector is the length vector's direction turned a quarter left, so coseno and seno
    // must belong to one angle. A 4 by 2 box at angle 0 has half vectors (2, 0) and (0, 1).
    return poligono_caja(xc, yc, largo * coseno / 2., largo * seno / 2., -alto * seno / 2., alto * coseno / 2.);
}

Plg2D *com_PoligonoTexto(double x, double y, BYTE justi, double alto, double largo, double coseno,
                         double seno)
{
    ASERTO(alto > 0.0 && largo > 0.0);
    double xc, yc, px, py, rx, ry;
    // vplan_caja_texto resolves the justification into a centre and two half vectors, the form
    // poligono_caja takes.
    vplan_caja_texto(x, y, justi, alto, coseno, seno, largo, &xc, &yc, &px, &py, &rx, &ry);
    return poligono_caja(xc, yc, px, py, rx, ry);
}

Plg2D *com_PoligonoLimites(double x1, double y1, double x2, double y2)
{
    // Sorting the limits lets the caller give any two opposite corners.
    const double iz = std::fmin(x1, x2), de = std::fmax(x1, x2);
    const double ab = std::fmin(y1, y2), ar = std::fmax(y1, y2);
    Plg2D *plg = Plg2D_Crea();
    Plg2D_AnyadePunto(plg, iz, ar);
    Plg2D_AnyadePunto(plg, iz, ab);
    Plg2D_AnyadePunto(plg, de, ab);
    Plg2D_AnyadePunto(plg, de, ar);
    return plg;
}

/* ---------------------------------------------------------------- geometric tests */

int16_t com_TipoGiro(double ax, double ay, double bx, double by, double cx, double cy)
{
    const double ux = bx - ax, uy = by - ay, vx = cx - bx, vy = cy - by;
    const double lu = std::hypot(ux, uy), lv = std::hypot(vx, vy);
    if (lu <= DEFMATH_TOLERANCIA || lv <= DEFMATH_TOLERANCIA) return 2;   // a repeated point: straight on
    // The products of two vectors carry both lengths; so does their tolerance.
    const double tol = DEFMATH_TOLERANCIA * lu * lv;
    // d is the dot product and g the cross product with its sign reversed, so a left turn makes g
    // negative. From (0,0) through (1,0), going on to (1,1) gives d = 0, g = -1 and code 4; going
    // to (1,-1) gives 8, to (2,0) gives 2, and back to (0,0) gives 6.
    const double d = ux * vx + uy * vy;
    const double g = vx * uy - ux * vy;
    const int sd = d > tol ? 1 : (d < -tol ? -1 : 0);
    const int sg = g > tol ? 1 : (g < -tol ? -1 : 0);
    static const int16_t tabla[3][3] = {
        // g < 0, g = 0, g > 0
        {5, 6, 7},   // d < 0
        {4, 2, 8},   // d = 0 (both 0 only for a repeated point, taken above)
        {3, 2, 1},   // d > 0
    };
    return tabla[sd + 1][sg + 1];
}

// Signed distance of A from the line from B towards the other point; 0 when
// that point is B itself.
static double distancia_lado(double ax, double ay, double bx, double by, double ox, double oy)
{
    // Two coincident points define no line, so the distance is given as 0, which com_LadoSegmento
    // treats as touching.
    if (mt_distancia(bx, by, ox, oy) <= DEFMATH_TOLERANCIA) return 0.;
    double n = 0.;
    mt_posicion_punto_recta(ax, ay, bx, by, ox, oy, NULL, &n, NULL, NULL);
    return n;
}

int16_t com_LadoSegmento(double ax, double ay, double bx, double by, double px, double py, double qx,
                         double qy)
{
    segmento_t s1 = {}, s2 = {};
    s1.x1 = ax, s1.y1 = ay, s1.x2 = bx, s1.y2 = by;
    s2.x1 = px, s2.y1 = py, s2.x2 = qx, s2.y2 = qy;
    mt_corta_segmentos_sin_extremos(&s1, &s2);
    // Segments that cut each other have no side, so this is settled before any distance is
    // measured.
    if (s1.numcortes > 0 || s2.numcortes > 0) return 0;
    const double dp = distancia_lado(ax, ay, bx, by, px, py);
    const double dq = distancia_lado(ax, ay, bx, by, qx, qy);
    // A lies in line with B and one end of the other segment, or that end is B itself; neither
    // counts as a side.
    if (std::fabs(dp) <= DEFMATH_TOLERANCIA || std::fabs(dq) <= DEFMATH_TOLERANCIA) return 0;
    if (dp < -DEFMATH_TOLERANCIA && dq < -DEFMATH_TOLERANCIA) return 1;
    if (dp > DEFMATH_TOLERANCIA && dq > DEFMATH_TOLERANCIA) return 2;
    // The signs disagree although nothing was cut, so heights decide: 2 when P is above A,
    // otherwise 1. Only P is consulted, so exchanging P and Q can change the answer.
    return ES_MENOR(ay, py) ? 2 : 1;
}

/* ---------------------------------------------------------------- words */

// The box of the word's text at the given height.
static void caja_palabra(palabra_t *palabra, double alto, double ancho)
{
    // A framed word takes its height from the frame's measurement, so palabra->alto can differ
    // from the letter height. This is why later calls are given alto and ancho again.
    if (palabra->enmarcada) {
        vfont_dimensiones_enmarcado(palabra->texto, alto, ancho, 0, &palabra->longitud, &palabra->alto);
    } else {
        vfont_longitud_texto(palabra->texto, alto, ancho, 0, &palabra->longitud);
        palabra->alto = alto;
    }
}

static Plg2D *poligono_palabra(const palabra_t *palabra)
{
    // An empty text has no length; its polygon keeps a box of the height.
    const double largo = palabra->longitud > 0.0 ? palabra->longitud : palabra->alto;
    // The substituted length also meets com_PoligonoTexto's demand for a positive one. Words are
    // horizontal, hence cosine 1 and sine 0, as in pal_Dibujar.
    return com_PoligonoTexto(palabra->x, palabra->y, palabra->justi, palabra->alto, largo, 1., 0.);
}

palabra_t *pal_Crear(const char *texto, double x, double y, BYTE justi, double alto, double ancho,
                     BOOL enmarcada, Zona2D *zona)
{
    palabra_t *palabra = new palabra_t{};
    palabra->texto = cad_duplica(texto != NULL ? texto : "");
    palabra->x = x;
    palabra->y = y;
    palabra->justi = justi;
    palabra->enmarcada = enmarcada ? CIERTO : FALSO;
    // Measuring comes first because the polygon is built from the length and height stored here.
    caja_palabra(palabra, alto, ancho);
    palabra->indice = zona != NULL ? Zona2D_AnyadePoligono(zona, poligono_palabra(palabra)) : PAL_SIN_INDICE;
    return palabra;
}

BOOL pal_CambiaTexto(palabra_t *palabra, const char *texto, double alto, double ancho, Zona2D *zona)
{
    ASERTO_PUNTERO(palabra);
    if (palabra == NULL) return FALSO;
    // A word that has a polygon must be changed together with its zone, or the polygon would keep
    // the old size.
    if (zona == NULL) ASERTO(palabra->indice == PAL_SIN_INDICE);
    // The old size is saved before measuring overwrites it, for the comparison at the end.
    const double longitud = palabra->longitud, altura = palabra->alto;
    // The old string is released before the new one is copied, so texto must not point into the
    // word's own text.
    cad_libera(palabra->texto);
    palabra->texto = cad_duplica(texto != NULL ? texto : "");
    caja_palabra(palabra, alto, ancho);
    if (zona != NULL) {
        // The polygon is replaced, not resized, so the word's index may change and a copy taken
        // earlier must not be reused.
        if (palabra->indice != PAL_SIN_INDICE) Zona2D_BorraPoligono(zona, palabra->indice);
        palabra->indice = Zona2D_AnyadePoligono(zona, poligono_palabra(palabra));
    }
    // Growth in either dimension counts: a length going from 1.2 to 1.5 gives CIERTO, and the
    // reverse gives FALSO if the height has not grown.
    return (BOOL)(ES_MAYOR(palabra->longitud, longitud) || ES_MAYOR(palabra->alto, altura));
}

void pal_Destruir(palabra_t *palabra, Zona2D *zona)
{
    ASERTO_PUNTERO(palabra);
    if (palabra == NULL) return;
    // The index lives in the word, so the polygon is removed before the word is deleted.
    if (zona != NULL && palabra->indice != PAL_SIN_INDICE) Zona2D_BorraPoligono(zona, palabra->indice);
    cad_libera(palabra->texto);
    delete palabra;
}

void pal_Desplaza(palabra_t *palabra, Zona2D *zona, double dx, double dy)
{
    ASERTO_PUNTERO(palabra);
    if (palabra == NULL || (dx == 0.0 && dy == 0.0)) return;
    palabra->x += dx;
    palabra->y += dy;
    if (zona == NULL) {
        ASERTO(palabra->indice == PAL_SIN_INDICE);
        return;
    }
    if (palabra->indice == PAL_SIN_INDICE) return;
    // The polygon is moved in place, so the index stays valid, unlike after pal_CambiaTexto.
    Plg2D *plg = Zona2D_ModificaPoligono(zona, palabra->indice);
    if (plg != NULL) Plg2D_Traslada(plg, dx, dy);
}

void pal_Dibujar(const palabra_t *palabra, double alto, double ancho, BOOL editando, BOOL borrar, BOOL estadoA,
                 BOOL estadoB, Zona2D *zona, opcCapa_t *capa, const struct limites_t *clip,
                 vplan_salida_t *salida)
{
    ASERTO_PUNTERO(palabra);
    if (palabra == NULL) return;
    // Clipping needs the registered box; a word without one is drawn whatever the clip. A word
    // outside the clip returns before the layer or colour is touched.
    if (clip != NULL && zona != NULL && palabra->indice != PAL_SIN_INDICE) {
        Plg2D *plg = Zona2D_GetPoligono(zona, palabra->indice);
        if (plg != NULL && !rec_SeSolapan(Plg2D_GetLimites(plg), clip)) return;
    }
    dcpcapa_activa_capa_t activa = fnccapa_tabla()->dcpcapa_activa_capa;
    if (activa != NULL && capa != NULL) activa(salida, capa);
    // The state colour is set after the layer is activated, so that activation cannot override it.
    com_PonColorEstado(editando, borrar, estadoA, estadoB, salida);
    // The text is drawn at the size passed in, not the stored one, so alto and ancho must be those
    // last used to measure the word or its box will not match.
    if (palabra->enmarcada)
        vplan_texto_enmarcado(salida, palabra->texto, palabra->x, palabra->y, palabra->justi, alto, ancho, 1., 0., 0);
    else
        vplan_texto(salida, palabra->texto, palabra->x, palabra->y, palabra->justi, alto, ancho, 1., 0., 0);
}
