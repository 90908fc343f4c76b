// devanado.cpp - the area covered by the winding of closed contours.
#include "devanado.h"

#include <algorithm>
#include <vector>

namespace {

// A side that is not horizontal, from its lower end to its upper one;
// giro +1 when the contour runs down it (an outer contour's left side,
// where a line scanned towards larger x enters it), -1 when it runs up.
struct lado_t {
    double x0, y0, x1, y1;
    int giro;
    double x(double y) const { return x0 + (x1 - x0) * (y - y0) / (y1 - y0); }
};

// The height where two sides cross inside both (none: false).
bool cruce(const lado_t &a, const lado_t &b, double *y)
{
    const double dxa = a.x1 - a.x0, dya = a.y1 - a.y0, dxb = b.x1 - b.x0, dyb = b.y1 - b.y0;
    const double den = dxa * dyb - dya * dxb;
    if (den == 0) return false;   // parallel: no band to cut
    const double t = ((b.x0 - a.x0) * dyb - (b.y0 - a.y0) * dxb) / den;
    const double u = ((b.x0 - a.x0) * dya - (b.y0 - a.y0) * dxa) / den;
    if (!(t > 0 && t < 1 && u > 0 && u < 1)) return false;
    *y = a.y0 + t * dya;
    return true;
}

}   // namespace

double dev_area_cubierta(const dev_contorno_t *contornos, uint32_t num, double *momentoX, double *momentoY)
{
    std::vector<lado_t> lados;
    std::vector<double> cortes;
    for (uint32_t c = 0; c < num; c++) {
        const uint32_t n = contornos[c].numpuntos;
        for (uint32_t i = 0; i < n; i++) {
            const punto_t &a = contornos[c].punto[i], &b = contornos[c].punto[(i + 1) % n];
            cortes.push_back(a.y);
            if (a.y == b.y) continue;
            if (a.y < b.y) lados.push_back({a.x, a.y, b.x, b.y, -1});
            else lados.push_back({b.x, b.y, a.x, a.y, 1});
        }
    }
    for (size_t i = 0; i < lados.size(); i++)
        for (size_t j = i + 1; j < lados.size(); j++) {
            const lado_t &a = lados[i], &b = lados[j];
            double y;
            if (a.y1 > b.y0 && b.y1 > a.y0 && cruce(a, b, &y)) cortes.push_back(y);
        }
    std::sort(cortes.begin(), cortes.end());
    cortes.erase(std::unique(cortes.begin(), cortes.end()), cortes.end());

    double area = 0, mx = 0, my = 0;
    struct en_banda_t {
        double xa, xm, xb;
        int giro;
    };
    std::vector<en_banda_t> banda;
    for (size_t k = 0; k + 1 < cortes.size(); k++) {
        const double ya = cortes[k], yb = cortes[k + 1], ym = (ya + yb) / 2, h = yb - ya;
        banda.clear();
        for (const lado_t &l : lados)
            if (l.y0 < ym && l.y1 > ym) banda.push_back({l.x(ya), l.x(ym), l.x(yb), l.giro});
        std::sort(banda.begin(), banda.end(), [](const en_banda_t &a, const en_banda_t &b) { return a.xm < b.xm; });
        int giro = 0;
        const en_banda_t *izq = nullptr;
        for (const en_banda_t &e : banda) {
            const int antes = giro;
            giro += e.giro;
            if (antes <= 0 && giro > 0) izq = &e;
            else if (antes > 0 && giro <= 0 && izq != nullptr) {
                // the trapezoid between izq and e; Simpson over [ya, yb]
                const double wa = e.xa - izq->xa, wm = e.xm - izq->xm, wb = e.xb - izq->xb;
                area += h * (wa + 4 * wm + wb) / 6;
                mx += h * ((e.xa * e.xa - izq->xa * izq->xa) + 4 * (e.xm * e.xm - izq->xm * izq->xm) +
                           (e.xb * e.xb - izq->xb * izq->xb)) / 12;
                my += h * (ya * wa + 4 * ym * wm + yb * wb) / 6;
                izq = nullptr;
            }
        }
    }
    if (momentoX != NULL) *momentoX = mx;
    if (momentoY != NULL) *momentoY = my;
    return area;
}
