// rellmur.cpp - the hatch of a wall: parallel lines across a quadrilateral.
#include "rellmur.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "escalas.h"
#include "primitiv.h"
#include "vikpixel.h"

namespace {

double s_angulo = 0.0;
double s_separacion = 0.2;
BOOL s_pantalla = FALSO;

void linea_mundo(punto_t *p, punto_t *q) { vikp_linea(p, q); }

}   // namespace

void rellmur_angulo(double angulo) { s_angulo = angulo; }

void rellmur_separacion(double separacion, BOOL pantalla)
{
    s_separacion = separacion > 0 ? separacion : 0.2;
    s_pantalla = pantalla;
}

double rellmur_separacion_efectiva(void)
{
    double sep = s_separacion;
    if (s_pantalla) {
        const double minimo = esc_PixelsAMetros(2.0);
        if (minimo > sep) sep = minimo;
    }
    return sep;
}

int rellmur_rellena(const punto_t esquinas[4], rellmur_linea_t linea)
{
    if (esquinas == NULL || linea == NULL) return 0;
    const double sep = rellmur_separacion_efectiva();
    if (!(sep > 0)) return 0;
    // d along the lines, n across them; each line is p.n = s
    const double dx = std::cos(s_angulo), dy = std::sin(s_angulo), nx = -dy, ny = dx;
    double smin = INFINITY, smax = -INFINITY;
    for (int i = 0; i < 4; i++) {
        const double s = esquinas[i].x * nx + esquinas[i].y * ny;
        smin = std::min(smin, s), smax = std::max(smax, s);
    }
    constexpr double EPS = 1e-9;
    if (!(smax - smin > EPS)) return 0;
    if ((smax - smin) / sep > 1e6) return 0;   // a spacing far below the size: no hatch at all
    int n = 0;
    std::vector<double> cortes;
    // the lines on the multiples of the spacing, so that neighbouring walls
    // share one pattern
    for (double k = std::floor(smin / sep) + 1;; k++) {
        const double s = k * sep;
        if (s <= smin + EPS) continue;
        if (s >= smax - EPS) break;
        cortes.clear();
        for (int i = 0; i < 4; i++) {
            const punto_t &a = esquinas[i], &b = esquinas[(i + 1) % 4];
            const double sa = a.x * nx + a.y * ny - s, sb = b.x * nx + b.y * ny - s;
            if ((sa < 0) == (sb < 0)) continue;   // both on one side (an edge on the line counts once)
            const double t = sa / (sa - sb);
            const double x = a.x + t * (b.x - a.x), y = a.y + t * (b.y - a.y);
            cortes.push_back(x * dx + y * dy);
        }
        std::sort(cortes.begin(), cortes.end());
        for (size_t j = 0; j + 1 < cortes.size(); j += 2) {
            if (cortes[j + 1] - cortes[j] <= EPS) continue;
            linea(s * nx + cortes[j] * dx, s * ny + cortes[j] * dy, s * nx + cortes[j + 1] * dx,
                  s * ny + cortes[j + 1] * dy);
            n++;
        }
    }
    return n;
}

void rellmur_linea_pantalla(double x1, double y1, double x2, double y2)
{
    const punto_t p = {x1, y1}, q = {x2, y2};
    if (p.x == q.x && p.y == q.y) return;
    d_DibujaEnPantalla(linea_mundo, &p, &q);
}
