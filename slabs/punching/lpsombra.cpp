// lpsombra.cpp - the shadows of the holes on a punching perimeter.
#define MODULO_FUENTE "lpsombra (QUELLIN)"
#include "lpsombra.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "datmater.h"

// For a depth of 0.30 m the ACI norms give 1.20 m and all the others 6 x 0.275 = 1.65 m.
double lp_alcance_huecos(int norma, double canto)
{
    if (norma == NORMA_ACI || norma == NORMA_ACI_CHILE) return 4. * canto;   // ACI 318-19 22.6.4.3
    return 6. * (canto - 0.025);                                              // EHE-08 46.2
}

namespace {

// A wedge with its tip at the centroid, closed by a circle of radius radio about it. As the wedge
// is under half a turn the shape is convex, which dentro relies on.
struct Sombra {
    double cx, cy;          // the support's centroid
    double ux, uy, vx, vy;  // the wedge's two edges, unit, u on the right of v
    double radio;
};

double dist_punto_segmento(double px, double py, const lp_punto_t &a, const lp_punto_t &b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, L2 = dx * dx + dy * dy;
    // A segment of no length gives t = 0, the distance to a.
    double t = L2 > 0. ? ((px - a.x) * dx + (py - a.y) * dy) / L2 : 0.;
    // Clamped so that beyond an end the distance is to that end: from (5,4) to (0,0)-(2,0), t =
    // 2.5 becomes 1 and the distance is hypot(3,4) = 5.
    t = std::clamp(t, 0., 1.);
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// The least distance between two outlines that do not cross.
double distancia(const lp_contorno_t &a, const lp_contorno_t &b)
{
    double m = 1e300;
    // Two passes with the roles swapped, as the nearest vertex may belong to either outline. One
    // pass would miss a corner of b facing the middle of a side of a.
    for (int k = 0; k < 2; k++) {
        const lp_contorno_t &p = k == 0 ? a : b, &q = k == 0 ? b : a;
        for (int32_t i = 0; i < p.numPuntos; i++)
            for (int32_t j = 0; j < q.numPuntos; j++)
                m = std::min(m, dist_punto_segmento(p.punto[i].x, p.punto[i].y, q.punto[j],
                                                    q.punto[(j + 1) % q.numPuntos]));
    }
    return m;
}

// Area-weighted sums over the sides. A is twice the signed area, and its sign cancels in the
// quotient, so either direction of travel will do. The unit square gives A = 2, sx = 3 and x = 3 /
// 6 = 0.5.
bool centroide(const lp_contorno_t &c, double *x, double *y)
{
    double A = 0, sx = 0, sy = 0;
    for (int32_t j = 0; j < c.numPuntos; j++) {
        const lp_punto_t &p = c.punto[j], &q = c.punto[(j + 1) % c.numPuntos];
        const double w = p.x * q.y - q.x * p.y;
        A += w, sx += (p.x + q.x) * w, sy += (p.y + q.y) * w;
    }
    // An outline of almost no area has no usable centroid; *x and *y are left alone.
    if (std::fabs(A) < 1e-12) return false;
    *x = sx / (3. * A), *y = sy / (3. * A);
    return true;
}

// The hole's wedge seen from the centroid: false when the hole holds it or
// spans half a turn or more (no tangent pair).
bool cuna(const lp_contorno_t &h, double cx, double cy, Sombra *s)
{
    double hx, hy;
    if (!centroide(h, &hx, &hy)) return false;
    // Angles are measured from the direction of the hole's centroid, so a hole across the 180
    // degree line is not torn apart: corners at 170 and -170 degrees become -10 and +10, a wedge
    // of 20 and not 340.
    const double a0 = std::atan2(hy - cy, hx - cx);
    double amin = 0, amax = 0;
    for (int32_t j = 0; j < h.numPuntos; j++) {
        double a = std::atan2(h.punto[j].y - cy, h.punto[j].x - cx) - a0;
        while (a > M_PI) a -= 2 * M_PI;
        while (a < -M_PI) a += 2 * M_PI;
        amin = std::min(amin, a), amax = std::max(amax, a);
    }
    if (amax - amin >= M_PI - 1e-9) return false;
    // Sets just the two edges; the centre and radius in *s are the caller's.
    s->ux = std::cos(a0 + amin), s->uy = std::sin(a0 + amin);
    s->vx = std::cos(a0 + amax), s->vy = std::sin(a0 + amax);
    return true;
}

// The stretch [t0, t1] of the segment a-b inside the shadow; false when none.
bool dentro(const Sombra &s, double ax, double ay, double bx, double by, double *t0, double *t1)
{
    // Starts with the whole segment and narrows it by each limit in turn. One interval is enough
    // because the shadow is convex.
    double lo = 0., hi = 1.;
    const double dx = bx - ax, dy = by - ay;
    // left of u: u x (p - c) >= 0; right of v: v x (p - c) <= 0
    const double semiplanos[2][2] = {{s.ux, s.uy}, {-s.vx, -s.vy}};
    for (const auto &w : semiplanos) {
        // The test is linear along the segment, f0 + t df >= 0, for either edge; the second edge
        // is stored negated to share the same sign.
        const double f0 = w[0] * (ay - s.cy) - w[1] * (ax - s.cx);   // at t = 0
        const double df = w[0] * dy - w[1] * dx;
        // The segment runs parallel to this edge: wholly on one side of it, so f0 alone decides.
        if (df == 0.) {
            if (f0 < 0.) return false;
            continue;
        }
        const double t = -f0 / df;
        // A rising value enters the half-plane at t, a falling one leaves it there: f0 = -1 and df
        // = 4 give lo = 0.25.
        if (df > 0.) lo = std::max(lo, t);
        else hi = std::min(hi, t);
    }
    // |a + t (b - a) - c| <= radio
    const double ex = ax - s.cx, ey = ay - s.cy;
    const double A = dx * dx + dy * dy, B = 2 * (ex * dx + ey * dy), C = ex * ex + ey * ey - s.radio * s.radio;
    // Also guards the divisions by A further down.
    if (A <= 0.) return false;
    const double disc = B * B - 4 * A * C;
    // The line misses the circle or just touches it.
    if (disc <= 0.) return false;
    const double r = std::sqrt(disc);
    lo = std::max(lo, (-B - r) / (2 * A));
    hi = std::min(hi, (-B + r) / (2 * A));
    // Catches an empty interval, with lo beyond hi, as well as a negligible one.
    if (hi - lo <= 1e-12) return false;
    *t0 = lo, *t1 = hi;
    return true;
}

}   // namespace

// First gathers one shadow for each support and hole within reach, then takes the shadowed
// stretches out of the perimeter's 'P' sides. What is left of a cut outline comes back as open
// pieces. Returns the total length removed; originales is only read.
double lp_quita_sombras(lp_contornos_t *perimetro, const lp_contornos_t *originales, double alcance,
                        double distancia_caras)
{
    std::vector<Sombra> sombras;
    for (int32_t a = 0; a < originales->numContornos; a++) {
        const lp_contorno_t &S = originales->contorno[a];
        if (S.hueco_o_pilar != 'H' || !lp_tiene_lados_P(&S)) continue;
        Sombra s{};
        if (!centroide(S, &s.cx, &s.cy)) continue;
        for (int32_t j = 0; j < S.numPuntos; j++)
            s.radio = std::max(s.radio, std::hypot(S.punto[j].x - s.cx, S.punto[j].y - s.cy));
        // The farthest vertex plus 1.5 times distancia_caras: a 0.30 x 0.40 support with 0.10
        // gives 0.25 + 0.15 = 0.40.
        s.radio += 1.5 * distancia_caras;
        for (int32_t b = 0; b < originales->numContornos; b++) {
            const lp_contorno_t &H = originales->contorno[b];
            if (b == a || lp_tiene_lados_P(&H) || H.numPuntos < 3) continue;
            if (distancia(S, H) > alcance) continue;
            // Each hole gets its own wedge on the support's centre and radius. A hole for which
            // cuna finds no wedge casts no shadow.
            Sombra t = s;
            if (cuna(H, s.cx, s.cy, &t)) sombras.push_back(t);
        }
    }
    if (sombras.empty()) return 0.;

    double quitado = 0.;
    // Fixed before the loop, so the pieces appended at the end are not cut again.
    const int32_t n0 = perimetro->numContornos;
    std::vector<int32_t> cortados;
    for (int32_t i = 0; i < n0; i++) {
        // The record's punto still refers to the outline's own points, which is why the deletions
        // wait until all the outlines are done.
        const lp_contorno_t c = perimetro->contorno[i];   // a copy of the record: the set may grow
        const bool abierto = c.abierto_o_cerrado == 'A';
        // An open outline has no side from its last point back to the first.
        const int32_t lados = abierto ? c.numPuntos - 1 : c.numPuntos;
        // Every side's stretches left, as parameter intervals.
        std::vector<std::vector<std::pair<double, double>>> quedan((size_t)std::max(lados, 0));
        bool tocado = false;
        for (int32_t j = 0; j < lados; j++) {
            const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
            std::vector<std::pair<double, double>> v{{0., 1.}};
            if (a.tipolado == 'P')
                for (const Sombra &s : sombras) {
                    double t0, t1;
                    if (!dentro(s, a.x, a.y, b.x, b.y, &t0, &t1)) continue;
                    std::vector<std::pair<double, double>> w;
                    // Takes [t0, t1] out of each interval left. From 0-1, a shadow at 0.3-0.5
                    // leaves 0-0.3 and 0.5-1; a second at 0.4-0.6 then leaves 0-0.3 and 0.6-1, so
                    // the overlap is not counted twice.
                    for (const auto &[u0, u1] : v) {
                        if (t1 <= u0 || t0 >= u1) {
                            w.push_back({u0, u1});
                            continue;
                        }
                        if (t0 > u0) w.push_back({u0, t0});
                        if (t1 < u1) w.push_back({t1, u1});
                    }
                    v.swap(w);
                }
            double resto = 0.;
            for (const auto &[u0, u1] : v) resto += u1 - u0;
            if (resto < 1. - 1e-12) {
                tocado = true;
                // A side of 2 m with 0.8 of it left adds 0.2 x 2 = 0.4 m.
                quitado += (1. - resto) * std::hypot(b.x - a.x, b.y - a.y);
            }
            quedan[(size_t)j].swap(v);
        }
        // An outline no shadow reaches stays as it is, closed if it was closed.
        if (!tocado) continue;
        // The stretches left in order; one starts a piece unless it goes on
        // from the end of the previous side (a closed outline wraps, and is
        // walked from a stretch that starts one).
        struct Tramo {
            int32_t lado;
            double u0, u1;
        };
        std::vector<Tramo> tramos;
        for (int32_t j = 0; j < lados; j++)
            for (const auto &[u0, u1] : quedan[(size_t)j]) tramos.push_back(Tramo{j, u0, u1});
        const size_t n = tramos.size();
        // A stretch goes on from the one before only if that one reaches the end of its side and
        // the sides are consecutive. With n = 1 the stretch would be its own predecessor, so it is
        // taken as a start.
        auto empieza = [&](size_t k) {
            if (tramos[k].u0 > 0.) return true;
            if (abierto && k == 0) return true;
            const Tramo &p = tramos[(k + n - 1) % n];
            return p.u1 < 1. || (p.lado + 1) % lados != tramos[k].lado || n == 1;
        };
        // In a closed outline of four sides shadowed at 0.4-0.6 of side 2, the walk starts at the
        // stretch 0.6-1 and wraps round to 0-0.4, giving one piece; from side 0 it would give two.
        // When nothing is left n is 0, no piece is made and the outline just goes.
        size_t primero = 0;
        while (primero < n && !empieza(primero)) primero++;
        auto punto = [&](int32_t j, double t) {
            const lp_punto_t &a = c.punto[j], &b = c.punto[(j + 1) % c.numPuntos];
            lp_punto_t p = {};
            p.x = a.x + t * (b.x - a.x), p.y = a.y + t * (b.y - a.y);
            p.tipolado = 'P';
            p.ampliar = a.ampliar;
            return p;
        };
        int pieza = -1;
        for (size_t m = 0; m < n && primero < n; m++) {
            const size_t k = (primero + m) % n;
            const Tramo &t = tramos[k];
            if (pieza < 0 || empieza(k)) {
                pieza = lp_nuevo_contorno(perimetro);
                perimetro->contorno[pieza].abierto_o_cerrado = 'A';
                perimetro->contorno[pieza].hueco_o_pilar = c.hueco_o_pilar;
                const lp_punto_t p = punto(t.lado, t.u0);
                lp_anyade_punto(&p, &perimetro->contorno[pieza]);
            }
            // Only the end is added: the start is the previous stretch's end, or was added with
            // the new piece.
            const lp_punto_t q = punto(t.lado, t.u1);
            lp_anyade_punto(&q, &perimetro->contorno[pieza]);
        }
        cortados.push_back(i);
    }
    // From the highest index down, so that the ones still to delete do not shift.
    for (size_t k = cortados.size(); k-- > 0;) lp_borra_contorno(cortados[k], perimetro);
    for (int32_t i = 0; i < perimetro->numContornos; i++)
        if (perimetro->contorno[i].abierto_o_cerrado == 'A' && perimetro->contorno[i].numPuntos >= 2) {
            // The box is rebuilt from the points for every open outline of at least two points,
            // those that were open before included.
            lp_contorno_t &p = perimetro->contorno[i];
            p.xmin = p.xmax = p.punto[0].x, p.ymin = p.ymax = p.punto[0].y;
            for (int32_t j = 1; j < p.numPuntos; j++) {
                p.xmin = std::min(p.xmin, p.punto[j].x), p.xmax = std::max(p.xmax, p.punto[j].x);
                p.ymin = std::min(p.ymin, p.punto[j].y), p.ymax = std::max(p.ymax, p.punto[j].y);
            }
        }
    return quitado;
}
