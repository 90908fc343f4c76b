// prueba_geometria.h - points, polygons and drawn segments in the tests of
// the geometry folder.
//
// A polygon is written as a list of (x, y) vertices (prueba_puntos_t), put
// into a point array or a contour and read back from them.  Hatching and
// drawing hand their segments to a callback: prueba_recoge_tramo gathers
// them into a std::vector<prueba_tramo_t> passed as its data, and
// prueba_longitud adds up their lengths.  The shapes (stars, combs, spirals,
// random stars) are the outlines the polygon tests stress.  Tests that compute with the
// coordinates by name (the slab references of the boolean operations) use
// prueba_punto_t and prueba_poligono_t, put into a point array and read
// back by prueba_array_de_poligono and prueba_poligono_de_array.  Header
// only.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "array.h"
#include "cont2d.h"

typedef std::vector<std::pair<double, double>> prueba_puntos_t;

// A point array (elem_PUNTO2D) with these vertices; the caller destroys it.
inline array_t *prueba_array_de_puntos(const prueba_puntos_t &p)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const auto &q : p)
        arr_AnyadirPunto2D(a, q.first, q.second);
    return a;
}

// The vertices of a point array.
inline prueba_puntos_t prueba_puntos_de_array(const array_t *a)
{
    prueba_puntos_t p(arr_GetNumElementos(a));
    for (uint32_t i = 0; i < p.size(); i++)
        arr_GetPunto2D(a, i, &p[i].first, &p[i].second);
    return p;
}

// The axis-parallel rectangle of two corners, anticlockwise from (x0, y0)
// when x0 < x1 and y0 < y1.
inline prueba_puntos_t prueba_rectangulo(double x0, double y0, double x1, double y1)
{
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The vertices of polygon i of a contour.
inline prueba_puntos_t prueba_vertices(const Cnt2D *cnt, uint32_t i)
{
    prueba_puntos_t p(Cnt2D_Plg2D_GetNumPuntos(cnt, i));
    for (uint32_t j = 0; j < p.size(); j++)
        Cnt2D_Plg2D_GetPunto(cnt, i, j, &p[j].first, &p[j].second);
    return p;
}

/* ---------------------------------------------------------------- points by name */

struct prueba_punto_t {
    double x, y;
};
typedef std::vector<prueba_punto_t> prueba_poligono_t;

// A point array (elem_PUNTO2D) with these vertices; the caller destroys it.
inline array_t *prueba_array_de_poligono(const prueba_poligono_t &p)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const prueba_punto_t &q : p)
        arr_AnyadirPunto2D(a, q.x, q.y);
    return a;
}

// The vertices of a point array.
inline prueba_poligono_t prueba_poligono_de_array(const array_t *a)
{
    prueba_poligono_t p(arr_GetNumElementos(a));
    for (uint32_t i = 0; i < p.size(); i++)
        arr_GetPunto2D(a, i, &p[i].x, &p[i].y);
    return p;
}

// The signed area (positive anticlockwise).
inline double prueba_area(const prueba_poligono_t &p)
{
    double s = 0.0;
    for (size_t i = 0; i < p.size(); i++) {
        const prueba_punto_t &a = p[i], &b = p[(i + 1) % p.size()];
        s += a.x * b.y - b.x * a.y;
    }
    return s / 2.0;
}

// The root of k's set in a forest of parents (each root its own parent),
// halving the path on the way.
inline size_t prueba_raiz(std::vector<size_t> &padre, size_t k)
{
    while (padre[k] != k)
        k = padre[k] = padre[padre[k]];
    return k;
}

/* ---------------------------------------------------------------- drawn segments */

struct prueba_tramo_t {
    double x1, y1, x2, y2;
};

// Segment callback: datos is a std::vector<prueba_tramo_t>.
inline void prueba_recoge_tramo(void *datos, double x1, double y1, double x2, double y2)
{
    static_cast<std::vector<prueba_tramo_t> *>(datos)->push_back({x1, y1, x2, y2});
}

inline double prueba_longitud(const std::vector<prueba_tramo_t> &t)
{
    double l = 0.;
    for (const auto &s : t)
        l += std::hypot(s.x2 - s.x1, s.y2 - s.y1);
    return l;
}

/* ---------------------------------------------------------------- shapes */

// n vertices alternating between the radii 10 and 5, anticlockwise.
inline prueba_puntos_t prueba_estrella(int n)
{
    const double pi = 3.14159265358979323846;
    prueba_puntos_t p;
    for (int i = 0; i < n; i++) {
        const double r = (i % 2 == 0) ? 10.0 : 5.0;
        p.push_back({r * std::cos(2 * pi * i / n), r * std::sin(2 * pi * i / n)});
    }
    return p;
}

// Teeth of width 1 and height 5 on a base of height 1, gaps of 1.
inline prueba_puntos_t prueba_peine(int dientes)
{
    prueba_puntos_t p = {{0, 0}, {2.0 * dientes - 1, 0}};
    for (int t = dientes - 1; t >= 0; t--) {
        p.push_back({2.0 * t + 1, 6});
        p.push_back({2.0 * t, 6});
        if (t > 0) {
            p.push_back({2.0 * t, 1});
            p.push_back({2.0 * t - 1, 1});
        }
    }
    return p;
}

// A band winding outwards for `vueltas` turns: the outer edge going out, the
// inner edge coming back.
inline prueba_puntos_t prueba_espiral(int por_vuelta, int vueltas, double escala = 1.0)
{
    const double pi = 3.14159265358979323846;
    const int m = por_vuelta * vueltas;
    prueba_puntos_t fuera, dentro;
    for (int k = 0; k <= m; k++) {
        const double th = 2 * pi * k / por_vuelta;
        const double r = escala * (1.0 + 0.3 * th), w = escala * 0.4;
        fuera.push_back({r * std::cos(th), r * std::sin(th)});
        dentro.push_back({(r - w) * std::cos(th), (r - w) * std::sin(th)});
    }
    prueba_puntos_t p = fuera;
    p.insert(p.end(), dentro.rbegin(), dentro.rend());
    return p;
}

// Star-shaped about the origin with random radii from 1 to 10 at equal angle
// steps: simple, very concave.
inline prueba_puntos_t prueba_aleatorio(int n, unsigned semilla)
{
    const double pi = 3.14159265358979323846;
    std::mt19937 g(semilla);
    std::uniform_real_distribution<double> radio(1.0, 10.0);
    prueba_puntos_t p;
    for (int i = 0; i < n; i++) {
        const double r = radio(g);
        p.push_back({r * std::cos(2 * pi * i / n), r * std::sin(2 * pi * i / n)});
    }
    return p;
}
