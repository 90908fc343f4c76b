// prueba_geometria.h - points, polygons and drawn segments in the tests of
// the geometry folder.
//
// A polygon is written as a list of (x, y) vertices (prueba_puntos_t), put
// into a point array or a contour and read back from them.  Hatching and
// drawing hand their segments to a callback: prueba_recoge_tramo gathers
// them into a std::vector<prueba_tramo_t> passed as its data, and
// prueba_longitud adds up their lengths.  Tests that compute with the
// coordinates by name (the slab references of the boolean operations) use
// prueba_punto_t and prueba_poligono_t, put into a point array and read
// back by prueba_array_de_poligono and prueba_poligono_de_array.  Header
// only.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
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
