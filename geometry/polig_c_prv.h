// polig_c_prv.h - the working vertices of bare polygons (private to the
// polygon modules polig_c, polig_c_cortes and poliar_c).
//
// The polygon operations copy the vertices out of the typed array into a
// plain vector once, work there and write back only what changes: the
// typed array's row lookups would otherwise dominate their loops.  This
// header holds what the three modules share about those vectors.
//
// Records: pcp_pt_t is one vertex (x, y); pcp_vertices_t the vertices of a
// polygon in order, the last one joined to the first.  Both are values
// owned by whoever holds them.
//
// Rules:
//   - next and previous indices are cyclic (the next of n-1 is 0);
//   - two points are equal when SON_IGUALES holds on x and on y (0.00005);
//   - the signed area is positive for counter-clockwise vertices and 0.0
//     below three vertices, summed edge by edge as polig_calcula_area does.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "array.h"
#include "defmath.h"
#include "plat_base.h"
#include "velkmath.h"

struct pcp_pt_t {
    double x, y;
};
typedef std::vector<pcp_pt_t> pcp_vertices_t;

// --- points and indices ---
inline BOOL pcp_iguales(const pcp_pt_t &a, const pcp_pt_t &b)
{
    return (BOOL)(SON_IGUALES(a.x, b.x) && SON_IGUALES(a.y, b.y));
}

inline uint32_t pcp_sig(uint32_t i, size_t n)   // next vertex of n
{
    return (uint32_t)((i + 1) % n);
}

inline uint32_t pcp_ant(uint32_t i, size_t n)   // previous vertex of n
{
    return (uint32_t)((i + n - 1) % n);
}

// --- vertices in and out of the typed array ---
// The vertices of poli (elem_PUNTO2D); none for NULL.
inline pcp_vertices_t pcp_carga(const array_t *poli)
{
    pcp_vertices_t v(poli != NULL ? arr_GetNumElementos(poli) : 0);
    for (uint32_t i = 0; i < v.size(); i++)
        arr_GetPunto2D(poli, i, &v[i].x, &v[i].y);
    return v;
}

// A new typed array of elem_PUNTO2D holding v; it belongs to the caller.
inline array_t *pcp_crea(const pcp_vertices_t &v)
{
    array_t *a = arr_Crear(0, elem_PUNTO2D, 0);
    for (const pcp_pt_t &q : v)
        arr_AnyadirPunto2D(a, q.x, q.y);
    return a;
}

// The accessor of lc_posicion_punto for a pcp_vertices_t.
inline void pcp_get_vertice(const void *vertices, uint32_t i, double *x, double *y)
{
    const pcp_vertices_t &v = *(const pcp_vertices_t *)vertices;
    *x = v[i].x;
    *y = v[i].y;
}

// --- measures ---
inline double pcp_area(const pcp_vertices_t &v)
{
    const size_t n = v.size();
    if (n < 3)
        return 0.0;
    double area = 0.0;
    for (size_t i = 1; i < n; i++)
        area += (v[i - 1].x - v[i].x) * (v[i - 1].y + v[i].y) / 2.0;
    area += (v[n - 1].x - v[0].x) * (v[n - 1].y + v[0].y) / 2.0;
    return area;
}

// The straight segment record from a to b, with no cuts.
inline segmento_t pcp_segmento(const pcp_pt_t &a, const pcp_pt_t &b)
{
    segmento_t s = {};
    s.x1 = a.x;
    s.y1 = a.y;
    s.x2 = b.x;
    s.y2 = b.y;
    return s;
}
