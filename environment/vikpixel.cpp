// vikpixel.cpp - drawing between pixel points.
#define MODULO_FUENTE "vikpixel (ENTORNO)"
#include "vikpixel.h"

#include <cmath>

#include "atrib.h"
#include "cursores.h"
#include "primitiv.h"
#include "veassert.h"
#include "zonas.h"

// Draws figures between points whose y grows upwards, turning them into device pixels for the d_
// primitives. The static helpers round and flip the coordinates, and the public functions check
// their pointers and choose the attributes before calling them. Functions that change attributes
// save them first and restore them after drawing, so callers see no change. Rounding happens
// before the flip: with d_YSIZE() 480, y 100.4 gives row 379.
static int16_t col(double x) { return static_cast<int16_t>(std::lround(x)); }
static int16_t fila(double y) { return static_cast<int16_t>(d_YSIZE() - 1 - std::lround(y)); }

static void linea(const punto_t *p, const punto_t *q) { d_linea(col(p->x), fila(p->y), col(q->x), fila(q->y)); }

static void marca(const punto_t *p)
{
    // The centre lies one row below the one fila gives: with d_YSIZE() 480 and y 100 it is 380, so
    // the corners fall on rows 379 and 381.
    const int16_t x = col(p->x), y = static_cast<int16_t>(d_YSIZE() - std::lround(p->y));
    d_Rectangulo(static_cast<int16_t>(x - 1), static_cast<int16_t>(y - 1), static_cast<int16_t>(x + 1),
                 static_cast<int16_t>(y + 1));
}

static void empieza_xor(void)
{
    // The attributes must be saved before they are changed; each caller ends with greponer to
    // balance this.
    gguardar();
    gmodo_xor();
    ggrosor(0);
}

// Expands to several statements with a plain return, so it fits only void functions and cannot be
// the unbraced body of an if.
#define PUNTOS(p, q)                                                                                           \
    ASERTO_TEXTO((p) != NULL, "(p) != NULL");                                                                  \
    ASERTO_TEXTO((q) != NULL, "(q) != NULL");                                                                  \
    if ((p) == NULL || (q) == NULL)                                                                            \
        return

void vikp_linea(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    // Skips col and fila, so distant ends are not rounded or narrowed to 16 bits before the
    // clipping call.
    d_linea_clip(p->x, d_YSIZE() - 1 - p->y, q->x, d_YSIZE() - 1 - q->y);
}

void vikp_linea_xor(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    empieza_xor();
    linea(p, q);
    greponer();
}

void vikp_linea_marca_xor(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    empieza_xor();
    linea(p, q);
    marca(p);
    greponer();
}

static int signo(double v) { return v > 0.0 ? 1 : (v < 0.0 ? -1 : 0); }

void vikp_linea_doble_xor(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    const double dx = q->x - p->x, dy = q->y - p->y;
    punto_t a = *p, b = *q;
    // The copy is shifted one pixel across the longer axis, to the left of the direction from p to
    // q: dx 10, dy 3 raises it by 1; dx 2, dy -9 moves it 1 to the right. Swapping p and q changes
    // the side, so erasing needs the same order.
    if (std::fabs(dx) >= std::fabs(dy)) {
        const int s = signo(dx);
        a.y += s;
        b.y += s;
    } else {
        const int s = signo(dy);
        a.x -= s;
        b.x -= s;
    }
    empieza_xor();
    linea(p, q);
    linea(&a, &b);
    greponer();
}

void vikp_marca_punto(punto_t *p)
{
    ASERTO_TEXTO(p != NULL, "(p) != NULL");
    if (p == NULL)
        return;
    gguardar();
    ggrosor(0);
    marca(p);
    greponer();
}

static void circulo(const punto_t *p, double r)
{
    const int16_t rr = static_cast<int16_t>(std::lround(r));
    d_elipse(col(p->x), fila(p->y), rr, rr);
}

void vikp_circulo(punto_t *p, double r)
{
    ASERTO_TEXTO(p != NULL, "(p) != NULL");
    if (p != NULL)
        circulo(p, r);
}

void vikp_circulo_grueso(punto_t *p, double r)
{
    ASERTO_TEXTO(p != NULL, "(p) != NULL");
    if (p == NULL)
        return;
    gguardar();
    ggrosor(1);
    circulo(p, r);
    greponer();
}

void vikp_circulo_xor(punto_t *p, double r)
{
    ASERTO_TEXTO(p != NULL, "(p) != NULL");
    if (p == NULL)
        return;
    empieza_xor();
    circulo(p, r);
    greponer();
}

void vikp_rectangulo(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    d_Rectangulo(col(p->x), fila(p->y), col(q->x), fila(q->y));
}

void vikp_rectangulo_xor(punto_t *p, punto_t *q)
{
    PUNTOS(p, q);
    empieza_xor();
    d_Rectangulo(col(p->x), fila(p->y), col(q->x), fila(q->y));
    greponer();
}

void ent_cursor_espera(void) { cur_Espera(); }
