// lpesquina.cpp - the corner offset.
#define MODULO_FUENTE "lpesquina (QUELLIN)"
#include "lpesquina.h"

#include <cmath>

#include "convers.h"
#include "veassert.h"

// Works out the one to four points that replace a contour corner when its support sides move left
// by d and its hole sides stay put. lp_calcula_esquina picks a case from the kinds of the two
// sides and from where their moved lines meet, and places the points through Esquina.
// lp_esquina_ampliada calls it, then rounds and merges those points in place in the caller's
// buffer. A degenerate answer (1) returns before any point is placed, so the buffer count is then
// 0 and alfa and beta are untouched.
#define EPS 0.0001
#define RAIZ_DE_2 1.4142135

namespace {

struct Esquina {
    double x2, y2, c1, s1, c2, s2;
    const lp_punto_t *base;
    lp_contorno_t *buf;
    // The point P2 + a t1 + b w1 + e t2 + f w2 of the kind given.
    void punto(double a, double b, double e, double f, char tipo)
    {
        if (buf->numPuntos >= LP_ESQUINA_MAX_PUNTOS) return;
        // The copy of P2 brings its remaining fields along; the cuts are reset below because they
        // belong to P2 itself.
        lp_punto_t p = *base;
        p.x = x2 + a * c1 - b * s1 + e * c2 - f * s2;
        p.y = y2 + a * s1 + b * c1 + e * s2 + f * c2;
        p.tipolado = tipo;
        p.numCortes = 0;
        p.corte = NULL;
        buf->punto[buf->numPuntos++] = p;
    }
};

// A divisor that must not be 0: reported, and the corner given up.
BOOL divisible(double v)
{
    ASERTO_TEXTO(v != 0., "divisor != 0.");
    return v != 0.;
}

}   // namespace

int lp_calcula_esquina(lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d, double *alfa,
                       double *beta, lp_contorno_t *buf)
{
    buf->numPuntos = 0;
    const double L1 = std::hypot(P2->x - P1->x, P2->y - P1->y), L2 = std::hypot(P3->x - P2->x, P3->y - P2->y);
    if (L1 == 0.) {
        P1->tipolado = P2->tipolado;
        return 1;
    }
    if (L2 == 0.) return 1;
    Esquina e = {P2->x, P2->y, (P2->x - P1->x) / L1, (P2->y - P1->y) / L1, (P3->x - P2->x) / L2, (P3->y - P2->y) / L2,
                 P2, buf};
    // u is the sine of the turn, positive to the right, and k its cosine.
    const double u = e.s1 * e.c2 - e.c1 * e.s2, k = e.c1 * e.c2 + e.s1 * e.s2;
    const char k1 = P1->tipolado == 'H' ? 'H' : 'P', k2 = P2->tipolado == 'H' ? 'H' : 'P';
    const double d1 = k1 == 'H' ? 0. : d, d2 = k2 == 'H' ? 0. : d;
    double a = 0., b = 0.;
    // With u = 0 the sides are parallel and a, b stay 0; each pair of kinds deals with that case
    // before it reads them.
    if (u != 0.) {
        b = (d2 * k - d1) / u;
        a = L1 + (d2 - d1 * k) / u;
    }
    auto sale = [&](double na, double nb) {
        *alfa = na;
        *beta = nb;
        return 0;
    };
    // A point on side 1 at alfa from P1, as an offset from P2.
    auto en_lado1 = [&](double al) { return al - L1; };

    if (k1 == 'H' && k2 == 'H') {
        if (u == 0.) return 1;
        e.punto(0, 0, 0, 0, 'H');
        return sale(L1, 0.);
    }
    if (k1 == 'P' && k2 == 'P') {
        if (u == 0.) return 1;
        // For a right turn b is -d tan(turn / 2), so the mitre point serves up to 90 degrees. With
        // d = 1 a turn of 120 degrees gives b = -1.73, and two points close the corner square
        // instead of one far spike.
        if (b >= -d - EPS) {
            e.punto(0, 0, b, d, 'P');
            return sale(a, b);
        }
        e.punto(d, d, 0, 0, 'P');
        e.punto(0, 0, -d, d, 'P');
        return sale(L1 + d, -d);
    }
    if (k1 == 'P') {   // P, H
        if (u == 0.) {
            e.punto(d, d, 0, 0, 'P');
            e.punto(d, 0, 0, 0, 'H');
            return sale(L1 + d, d);
        }
        if ((b > RAIZ_DE_2 * d + EPS && a > L1 + d + EPS) || (b < -RAIZ_DE_2 * d + EPS && a < L1 - d + EPS)) {
            if (!divisible(k)) return 1;
            // For turns under about 45 degrees side 2 leaves through the band's end, d past P2
            // along side 1. With d = 1 and a turn of 30 degrees, k = 0.866 and nb = 1.155.
            const double nb = d / k;
            e.punto(d, d, 0, 0, 'P');
            e.punto(0, 0, nb, 0, 'H');
            return sale(L1 + d, nb);
        }
        if (b > -EPS) {
            e.punto(0, 0, b, 0, 'H');
            return sale(a, b);
        }
        if (b >= -RAIZ_DE_2 * d - EPS) {
            // Right turns between 45 and 135 degrees: side 2 leaves through the right-hand border
            // of side 1's band, at nb = d for a square turn.
            const double nb = d / u;
            e.punto(d, d, 0, 0, 'P');
            e.punto(d, -d, 0, 0, 'P');
            e.punto(0, 0, nb, 0, 'H');
            return sale(L1 + d, nb);
        }
        ASERTO_TEXTO(k < 0., "c1 * c2 + s1 * s2 < 0.");
        if (!divisible(k)) return 1;
        // Side 2 doubles back and leaves d behind P2; k is negative here, so nb comes out
        // positive.
        const double nb = -d / k;
        e.punto(d, d, 0, 0, 'P');
        e.punto(d, -d, 0, 0, 'P');
        e.punto(-d, -d, 0, 0, 'P');
        e.punto(0, 0, nb, 0, 'H');
        return sale(L1 + d, nb);
    }
    // H, P
    if (u == 0.) {
        e.punto(en_lado1(L1 - d), 0, 0, 0, 'P');
        e.punto(0, 0, -d, d, 'P');
        return sale(L1 - d, -d);
    }
    if (a >= L1 + RAIZ_DE_2 * d) {
        if (!divisible(k)) return 1;
        if (b >= d - EPS) {
            const double na = L1 - d / k;
            e.punto(en_lado1(na), 0, 0, 0, 'P');
            e.punto(0, 0, -d, d, 'P');
            return sale(na, -d);
        }
        if (b <= EPS - d) {
            // Side 1 comes in through the far end of side 2's band; k is negative, so na lies
            // before P2.
            const double na = L1 + d / k;
            e.punto(en_lado1(na), 0, 0, 0, 'P');
            e.punto(0, 0, d, -d, 'P');
            e.punto(0, 0, -d, -d, 'P');
            e.punto(0, 0, -d, d, 'P');
            return sale(na, -d);
        }
        ERROR_INTERNO();
        return 1;
    }
    if (a >= L1 + d - EPS) {
        const double na = L1 - d / u;
        e.punto(en_lado1(na), 0, 0, 0, 'P');
        e.punto(0, 0, -d, -d, 'P');
        e.punto(0, 0, -d, d, 'P');
        return sale(na, -d);
    }
    if (a < L1 - RAIZ_DE_2 * d + EPS && b < EPS - d) {
        if (!divisible(k)) return 1;
        const double na = L1 - d / k;
        e.punto(en_lado1(na), 0, 0, 0, 'P');
        e.punto(0, 0, -d, d, 'P');
        return sale(na, -d);
    }
    // Left turns of 45 degrees or more: the hole side is cut short where the moved side 2 crosses
    // it. With L1 = 5, d = 1 and a square turn, a = 4.
    e.punto(en_lado1(a), 0, 0, 0, 'P');
    return sale(a, b);
}

int lp_esquina_ampliada(lp_punto_t *P1, const lp_punto_t *P2, const lp_punto_t *P3, double d, double *alfa,
                        double *beta, lp_contorno_t *buf)
{
    const int r = lp_calcula_esquina(P1, P2, P3, d, alfa, beta, buf);
    if (r != 0) return r;
    int n = 0;
    for (int i = 0; i < buf->numPuntos; i++) {
        lp_punto_t p = buf->punto[i];
        p.numCortes = 0;
        p.corte = NULL;
        p.x = prec_redondea(p.x, 1e-8);
        p.y = prec_redondea(p.y, 1e-8);
        if (n > 0 && buf->punto[n - 1].x == p.x && buf->punto[n - 1].y == p.y) {
            // The kind belongs to the side a point starts, so the merged point must take the later
            // one.
            buf->punto[n - 1].tipolado = p.tipolado;
            continue;
        }
        buf->punto[n++] = p;
    }
    buf->numPuntos = n;
    return 0;
}
