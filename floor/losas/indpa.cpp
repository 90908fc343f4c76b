// indpa.cpp - the grid of panel boxes.
#define MODULO_FUENTE "indpa (LOSAS)"

#include "indpa.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

#include "panyo.h"
#include "recintos.h"

// Finds the smallest panel containing a point without testing the whole floor. Creation lays a
// square grid over the boxes of the panels and lists each panel in the cells its box touches; the
// search then tests the panels of one cell. The panels are borrowed, so the index must be rebuilt
// if they change and freed with indpa_libera.
struct indice_panyos_t {
    std::vector<panyo_t *> panyos;
    std::vector<double> areas;
    double x0 = 0., y0 = 0., lado = 1.;
    int nx = 0, ny = 0;
    std::vector<std::vector<int>> celdas;
};

static const double HOLGURA = 0.0001;   // beyond the point tolerance of the box test

indice_panyos_t *indpa_crea(const lista_t *panyos)
{
    indice_panyos_t *ind = new indice_panyos_t;
    std::vector<punto_t> mn, mx;
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        const lista_t *ext = pa_contorno_exterior(pa);
        // Fewer than three points enclose no area, so such a panel could not hold a point.
        if (ext == NULL || l_longitud(ext) < 3) continue;
        punto_t a, b;
        pa_caja(pa, &a, &b);
        ind->panyos.push_back(pa);
        ind->areas.push_back(std::fabs(r_area(ext, NULL)));
        mn.push_back(a);
        mx.push_back(b);
        x0 = std::min(x0, a.x), y0 = std::min(y0, a.y), x1 = std::max(x1, b.x), y1 = std::max(y1, b.y);
    }
    const size_t n = ind->panyos.size();
    // With no usable panel the index has no cells, and the search answers NULL before looking for
    // one.
    if (n == 0) return ind;
    // About one panel a cell.
    const double w = std::max(x1 - x0, 1e-3), h = std::max(y1 - y0, 1e-3);
    // Eight panels over 20 by 10 m give a side of sqrt(200 / 8) = 5 m, and a grid of 6 by 4 cells
    // with the two spare ones each way.
    const double lado = std::max(std::sqrt(w * h / (double)n), 1e-3);
    ind->x0 = x0 - HOLGURA, ind->y0 = y0 - HOLGURA, ind->lado = lado;
    ind->nx = std::min(4096, (int)(w / lado) + 2), ind->ny = std::min(4096, (int)(h / lado) + 2);
    ind->celdas.resize((size_t)ind->nx * (size_t)ind->ny);
    auto celda = [&](double v, double o, int m) { return std::clamp((int)std::floor((v - o) / lado), 0, m - 1); };
    for (size_t i = 0; i < n; i++) {
        const int i0 = celda(mn[i].x - HOLGURA, ind->x0, ind->nx), i1 = celda(mx[i].x + HOLGURA, ind->x0, ind->nx);
        const int j0 = celda(mn[i].y - HOLGURA, ind->y0, ind->ny), j1 = celda(mx[i].y + HOLGURA, ind->y0, ind->ny);
        for (int j = j0; j <= j1; j++)
            for (int k = i0; k <= i1; k++) ind->celdas[(size_t)j * (size_t)ind->nx + (size_t)k].push_back((int)i);
    }
    return ind;
}

void indpa_libera(indice_panyos_t *ind) { delete ind; }

panyo_t *indpa_busca_panyo_en_punto(const indice_panyos_t *ind, const punto_t *p)
{
    if (ind == NULL || p == NULL || ind->panyos.empty()) return NULL;
    const int k = (int)std::floor((p->x - ind->x0) / ind->lado), j = (int)std::floor((p->y - ind->y0) / ind->lado);
    if (k < 0 || j < 0 || k >= ind->nx || j >= ind->ny) return NULL;
    panyo_t *mejor = NULL;
    double area = DBL_MAX;
    // The cell lists its panels in list order: the first of equal areas wins.
    for (int i : ind->celdas[(size_t)j * (size_t)ind->nx + (size_t)k]) {
        panyo_t *pa = ind->panyos[(size_t)i];
        // The cheap area comparison spares the outline test for panels that could not win. A panel
        // of 4 inside one of 100 is chosen in either order.
        if (ind->areas[(size_t)i] >= area) continue;
        if (pa_punto_dentro(p, pa) == 0) continue;
        area = ind->areas[(size_t)i];
        mejor = pa;
    }
    return mejor;
}
