// dibcarga.cpp - the load symbols (dibcarga.h).
#define MODULO_FUENTE "dibcarga (PLANOS)"
#include "dibcarga.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "capadxf.h"
#include "convers.h"
#include "listas.h"
#include "punto.h"
#include "veassert.h"
#include "velkmath.h"
#include "velknum.h"
#include "velkstr.h"
#include "vfont.h"
#include "vobjdib.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"

namespace {

// Draws point, line and surface loads on a plot output, dividing model coordinates by the scale
// divisor while text heights and the mark size are used as given. Each drawer checks its arguments
// before its first stroke, so a refused load leaves a message and no partial symbol. The value is
// converted and written first, then colour and pen are set on the output, where they hold for the
// strokes that follow. The dibcarga_sp_ functions only adapt the floor drawings' arguments and
// pass them to these drawers.
BOOL finitos(std::initializer_list<double> v)
{
    for (double x : v)
        if (!std::isfinite(x)) return FALSO;
    return CIERTO;
}

BOOL rechaza(const char *carga, const char *motivo)
{
    aviso_interno("Carga %s sin dibujar: %s", FALSO, carga, motivo);
    return FALSO;
}

}   // namespace

void dibcarga_texto_valor(vplan_salida_t *salida, double x, double y, double altura, double valor,
                          BYTE justificacion, double *longitud)
{
    // Zeroed first, so a caller reads a length of 0 when the value cannot be turned into text.
    if (longitud != NULL) *longitud = 0.;
    char *t = num_a_texto(valor, '\0', '.', FALSO, 2);
    if (t == NULL) return;
    vplan_texto(salida, t, x, y, justificacion, altura, altura / 2, 1., 0., 0);
    // Measured with the same height and width the text was drawn with, so the length matches what
    // is on the plot.
    if (longitud != NULL) vfont_longitud_texto(t, altura, altura / 2, 0, longitud);
    cad_libera(t);
}

void dibcarga_linea_guia(vplan_salida_t *salida, double x1, double y1, double x2, double y2, double semiAncho,
                         double semiAlto)
{
    const double L = std::hypot(x1 - x2, y1 - y2);
    if (!(L > 0.) || !finitos({x1, y1, x2, y2, semiAncho, semiAlto})) return;   // the point is the centre
    const double c = (x1 - x2) / L, s = (y1 - y2) / L;
    // through a vertical side when the line's height there stays within the box
    double d;
    // Neither branch divides by zero: a vertical ray has c = 0 and takes the second, and a
    // horizontal one has height 0 at the side and takes the first.
    if (c != 0. && std::fabs(semiAncho / c * s) <= semiAlto) d = std::fabs(semiAncho / c);
    else d = std::fabs(semiAlto / s);
    if (d >= L) return;   // inside the box
    const double xa = x2 + d * c, ya = y2 + d * s;
    const double xb = x1 - 0.05 * L * c, yb = y1 - 0.05 * L * s;
    vplan_linea(salida, xa, ya, xb, yb);
}

void dibcarga_carga_puntual(vplan_salida_t *salida, double valor, double divEscala, double x, double y,
                            double altura, BYTE color, double d)
{
    // Written as !(divEscala > 0.) so that a NaN divisor is refused as well as zero and negative
    // ones.
    if (salida == NULL || !(divEscala > 0.) || !finitos({valor, divEscala, x, y, altura, d})) {
        rechaza("puntual", "divisor de escala, valor o posici\xA2n no v\xA0lidos");
        return;
    }
    const double v = conv_convierte(1, 1, valor);
    x /= divEscala;
    y /= divEscala;
    // The text point is moved by d, the mark's radius, along both axes, which puts it about 1.41 d
    // from the centre and so beyond the mark's radius.
    dibcarga_texto_valor(salida, x + d, y - d, altura, v, 7, NULL);
    vplan_pon_color(salida, color);
    vplan_marca_centro(salida, x, y, 2 * d);
}

void dibcarga_carga_lineal(vplan_salida_t *salida, double valor, double divEscala, double x1, double y1, double x2,
                           double y2, double altura, BYTE color, BYTE pluma)
{
    if (salida == NULL || !(divEscala > 0.) || !finitos({valor, divEscala, x1, y1, x2, y2, altura})) {
        rechaza("lineal", "divisor de escala, valor o posici\xA2n no v\xA0lidos");
        return;
    }
    x1 /= divEscala;
    y1 /= divEscala;
    x2 /= divEscala;
    y2 /= divEscala;
    // Checked on the scaled ends, before the direction is worked out, because a line without
    // length has none.
    if (!(std::hypot(x2 - x1, y2 - y1) > 0.)) {
        rechaza("lineal", "l\xA1nea de longitud nula");
        return;
    }
    double l = 0., c = 1., s = 0., c2 = 1., s2 = 0.;
    mt_parametros_segmento(x1, y1, x2, y2, &l, &c, &s, MODULO_FUENTE, __LINE__);
    // The text gets its own direction c2, s2, derived from that of the line. The line itself is
    // drawn from its end points and uses neither.
    vplan_orientacion_correcta_para_texto(c, s, &c2, &s2);
    char *t = num_a_texto(conv_convierte(1, 2, valor), '\0', '.', FALSO, 2);
    // Without a text the line is still drawn, only unlabelled.
    if (t != NULL) {
        vplan_texto(salida, t, (x1 + x2) / 2, (y1 + y2) / 2, 2, altura, altura / 2, c2, s2, 0);
        cad_libera(t);
    }
    vplan_pon_color(salida, color);
    vplan_pon_pluma(salida, pluma);
    vplan_linea(salida, x1, y1, x2, y2);
}

void dibcarga_carga_superficial(vplan_salida_t *salida, double valor, double divEscala,
                                const dibcarga_punto_t *p, int32_t n, double x, double y, double altura,
                                BYTE colorContorno, BYTE colorGuias, BYTE plumaContorno)
{
    if (salida == NULL || p == NULL || n < 3 || !(divEscala > 0.) || !finitos({valor, divEscala, x, y, altura})) {
        rechaza("superficial", p == NULL || n < 3 ? "menos de tres puntos" : "divisor de escala o valor no v\xA0lidos");
        return;
    }
    // All the points are checked before anything is drawn; a bad last point would otherwise leave
    // half an outline on the plot.
    for (int32_t i = 0; i < n; i++)
        if (!finitos({p[i].x, p[i].y})) {
            rechaza("superficial", "un punto no v\xA0lido");
            return;
        }
    x /= divEscala;
    y /= divEscala;
    double w = 0.;
    // Comes before the outline because w, the label's length, gives the box where the leaders
    // stop. If no text could be made, w stays 0 and every leader that is not vertical starts at
    // the label's centre.
    dibcarga_texto_valor(salida, x, y, altura, conv_convierte(1, 30, valor), 14, &w);
    // Draws the leader to a and the edge from a to b, so each corner must be passed as a exactly
    // once. Pen and colour are set again for each stroke because leader and edge share the
    // output's current state.
    const auto tramo = [&](const dibcarga_punto_t &a, const dibcarga_punto_t &b) {
        vplan_pon_pluma(salida, 1);
        vplan_pon_color(salida, colorGuias);
        dibcarga_linea_guia(salida, a.x / divEscala, a.y / divEscala, x, y, w / 2, altura / 2);
        vplan_pon_pluma(salida, plumaContorno);
        vplan_pon_color(salida, colorContorno);
        vplan_linea(salida, a.x / divEscala, a.y / divEscala, b.x / divEscala, b.y / divEscala);
    };
    // A square gives three calls here and a fourth below, which makes four leaders and four edges.
    for (int32_t i = 1; i < n; i++) tramo(p[i - 1], p[i]);
    tramo(p[n - 1], p[0]);   // the last leader and the closing edge
}

/* ---------------------------------------------------------------- the floor drawings' slots */

void dibcarga_sp_puntual(vplan_salida_t *salida, double valor, double divEscala, double x, double y, double alto,
                         BYTE, double d)
{
    dibcarga_carga_puntual(salida, valor, divEscala, x, y, alto, VPLAN_PORCAPA, d);
}

void dibcarga_sp_lineal(vplan_salida_t *salida, double valor, double divEscala, const punto_t *p1, const punto_t *p2,
                        double alto, BYTE, BYTE pluma)
{
    // The ends are dereferenced in the call below, so they are tested here and not left to the
    // drawer.
    if (p1 == NULL || p2 == NULL) {
        rechaza("lineal", "sin extremos");
        return;
    }
    dibcarga_carga_lineal(salida, valor, divEscala, p1->x, p1->y, p2->x, p2->y, alto, VPLAN_PORCAPA, pluma);
}

// Copies the list into a contiguous array, the form the drawer takes. A NULL list ends as an empty
// array.
void dibcarga_sp_superficial(vplan_salida_t *salida, double valor, double divEscala, lista_t *puntos, double cx,
                             double cy, double alto, BYTE, BYTE pluma)
{
    std::vector<dibcarga_punto_t> p;
    if (puntos != NULL) {
        // A negative length would become a huge size_t, hence the floor of 0.
        p.reserve((size_t)std::max<int32_t>(l_longitud(puntos), 0));
        for (nodo_lista_t *n = l_primero(puntos); n != NULL; n = l_siguiente(n, puntos)) {
            const punto_t *q = static_cast<const punto_t *>(l_dato(n));
            if (q == NULL) {
                // The whole load is refused, since skipping the point would draw a different
                // outline.
                rechaza("superficial", "un punto no v\xA0lido");
                return;
            }
            p.push_back({q->x, q->y});
        }
    }
    // fewer than three points is refused by the drawer itself
    dibcarga_carga_superficial(salida, valor, divEscala, p.empty() ? NULL : p.data(), (int32_t)p.size(), cx, cy,
                               alto, VPLAN_PORCAPA, VPLAN_PORCAPA, pluma);
}
