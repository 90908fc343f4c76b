// cajasvig.cpp - the spatial index of beam axis boxes (see cajasvig.h).
#define MODULO_FUENTE "cajasvig (VIGAS)"

#include "cajasvig.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <unordered_map>
#include <vector>

#include "apoyo.h"
#include "trozovig.h"
#include "viga.h"

#define CELDAS_MAX_CAJA 4096   // a box over more cells goes to the list searched always

namespace {
struct caja_t {
    double xmin, ymin, xmax, ymax;
};
}   // namespace

// A beam's place k, counted from 0, ties the members together: vigas[k] and cajas[k] belong to the
// same beam, orden leads from the beam to k, and celdas and grandes store k alone. Nothing here
// removes or renumbers a beam, so a k kept in a cell stays valid while the index lives.
struct cajas_vigas_t {
    double celda;                                     // cell side, metres
    std::vector<viga_t *> vigas;                      // index order
    std::vector<caja_t> cajas;
    std::unordered_map<const viga_t *, int32_t> orden;   // 0-based place
    std::unordered_map<int64_t, std::vector<int32_t>> celdas;
    std::vector<int32_t> grandes;                     // boxes over too many cells
};

BOOL cjv_caja_viga(const viga_t *vi, double *xmin, double *ymin, double *xmax, double *ymax)
{
    if (vi == NULL || vi->num_trozos_viga == 0 || vi->trozos_viga == NULL) return FALSO;
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    for (uint16_t i = 0; i < vi->num_trozos_viga; i++) {
        const trozo_viga_t *t = vi->trozos_viga[i];
        if (t == NULL) continue;
        for (const apoyo_t *ap : {t->apOrg, t->apExt}) {
            if (ap == NULL) continue;
            x0 = std::min(x0, ap->punto.x), y0 = std::min(y0, ap->punto.y);
            x1 = std::max(x1, ap->punto.x), y1 = std::max(y1, ap->punto.y);
        }
    }
    // The limits start crossed, so they are still crossed when no support was found. One single
    // point gives x0 == x1, which is a valid box without width.
    if (x0 > x1) return FALSO;
    *xmin = x0, *ymin = y0, *xmax = x1, *ymax = y1;
    return CIERTO;
}

// Two cell numbers in one key: i in the high half, the low 32 bits of j below. The mask stops the
// sign bits of a negative j from spoiling i: i = 1, j = -1 gives 0x1FFFFFFFF. Keys of different
// cells differ because indice keeps both numbers within 32 bits.
static int64_t clave(int64_t i, int64_t j) { return (i << 32) ^ (j & 0xFFFFFFFFll); }

static int64_t indice(double v, double celda)
{
    // floor, not a cast, so that cells left of zero have the full width: with a side of 2, -0.5
    // falls in cell -1 and 0.5 in cell 0. The limits below also keep the cell counts in coloca and
    // cjv_busca inside an int64_t.
    const double c = floor(v / celda);
    return (int64_t)std::max(-1.0e9, std::min(1.0e9, c));
}

static void coloca(cajas_vigas_t *idx, int32_t k)
{
    const caja_t &c = idx->cajas[(size_t)k];
    const int64_t i0 = indice(c.xmin, idx->celda), i1 = indice(c.xmax, idx->celda);
    const int64_t j0 = indice(c.ymin, idx->celda), j1 = indice(c.ymax, idx->celda);
    // A box of 64 x 64 cells (4096) is still written in its cells; one of 65 x 64 (4160) goes to
    // grandes, which saves filling thousands of cells for one beam.
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > CELDAS_MAX_CAJA) {
        idx->grandes.push_back(k);
        return;
    }
    for (int64_t i = i0; i <= i1; i++)
        for (int64_t j = j0; j <= j1; j++) idx->celdas[clave(i, j)].push_back(k);
}

cajas_vigas_t *cjv_crea(const lista_t *vigas)
{
    cajas_vigas_t *idx = new cajas_vigas_t();
    // The cell side from the extent and the count: a few beams a cell.
    double x0 = DBL_MAX, y0 = DBL_MAX, x1 = -DBL_MAX, y1 = -DBL_MAX;
    int32_t n = 0;
    for (nodo_lista_t *m = vigas != NULL ? l_primero(vigas) : NULL; m != NULL; m = l_siguiente(m, vigas)) {
        double a, b, c, d;
        if (!cjv_caja_viga((const viga_t *)l_dato(m), &a, &b, &c, &d)) continue;
        x0 = std::min(x0, a), y0 = std::min(y0, b), x1 = std::max(x1, c), y1 = std::max(y1, d);
        n++;
    }
    // An index that starts empty still needs a side other than zero, since cjv_anyade may fill it
    // later and indice divides by it.
    idx->celda = 1.0;
    if (n > 0) {
        // Example: 50 beams over 20 x 10 m give 200 / 50 = 4 square metres a beam and a side of 2
        // * 2 = 4 m. The minimum area covers beams all on one line, whose extent has no area.
        const double area = std::max(1.0, (x1 - x0) * (y1 - y0));
        idx->celda = std::max(0.5, 2.0 * sqrt(area / n));
    }
    for (nodo_lista_t *m = vigas != NULL ? l_primero(vigas) : NULL; m != NULL; m = l_siguiente(m, vigas))
        cjv_anyade(idx, (viga_t *)l_dato(m));
    return idx;
}

void cjv_libera(cajas_vigas_t *idx) { delete idx; }

void cjv_anyade(cajas_vigas_t *idx, viga_t *vi)
{
    if (idx == NULL || vi == NULL) return;
    caja_t c;
    // A beam without support points still takes a place, with a box about the origin, so that
    // cjv_orden counts it.
    if (!cjv_caja_viga(vi, &c.xmin, &c.ymin, &c.xmax, &c.ymax)) c = caja_t{0, 0, 0, 0};
    c.xmin -= CJV_MARGEN, c.ymin -= CJV_MARGEN, c.xmax += CJV_MARGEN, c.ymax += CJV_MARGEN;
    auto f = idx->orden.find(vi);
    if (f != idx->orden.end()) {
        // Already indexed: its box only grows, placed again in the cells it now reaches.
        caja_t &v = idx->cajas[(size_t)f->second];
        // The stored box already covers the new one, so its cells are right as they stand.
        if (c.xmin >= v.xmin && c.ymin >= v.ymin && c.xmax <= v.xmax && c.ymax <= v.ymax) return;
        v.xmin = std::min(v.xmin, c.xmin), v.ymin = std::min(v.ymin, c.ymin);
        v.xmax = std::max(v.xmax, c.xmax), v.ymax = std::max(v.ymax, c.ymax);
        coloca(idx, f->second);   // a cell may now list it twice: searches drop repeats
        return;
    }
    const int32_t k = (int32_t)idx->vigas.size();
    idx->vigas.push_back(vi);
    idx->cajas.push_back(c);
    idx->orden[vi] = k;
    coloca(idx, k);
}

lista_t *cjv_busca(const cajas_vigas_t *idx, double xmin, double ymin, double xmax, double ymax)
{
    lista_t *l = l_crear();
    if (idx == NULL) return l;
    std::vector<int32_t> hallados;
    // The exact test on the stored box; the cells only narrow down the candidates. Boxes that just
    // touch count as meeting.
    auto prueba = [&](int32_t k) {
        const caja_t &c = idx->cajas[(size_t)k];
        if (c.xmax < xmin || c.xmin > xmax || c.ymax < ymin || c.ymin > ymax) return;
        hallados.push_back(k);
    };
    const int64_t i0 = indice(xmin, idx->celda), i1 = indice(xmax, idx->celda);
    const int64_t j0 = indice(ymin, idx->celda), j1 = indice(ymax, idx->celda);
    if ((i1 - i0 + 1) * (j1 - j0 + 1) > (int64_t)idx->celdas.size()) {
        // A box over more cells than there are: every beam once.
        for (int32_t k = 0; k < (int32_t)idx->vigas.size(); k++) prueba(k);
    } else {
        for (int64_t i = i0; i <= i1; i++)
            for (int64_t j = j0; j <= j1; j++) {
                auto f = idx->celdas.find(clave(i, j));
                if (f == idx->celdas.end()) continue;
                for (int32_t k : f->second) prueba(k);
            }
        // These beams are in no cell list because of their size, so the walk over the cells would
        // miss them.
        for (int32_t k : idx->grandes) prueba(k);
    }
    // Cells give the places in cell order and repeat a beam that spans several. Sorting brings
    // back the index order and puts repeats side by side, as std::unique needs: 4, 1, 4 becomes 1,
    // 4.
    std::sort(hallados.begin(), hallados.end());
    hallados.erase(std::unique(hallados.begin(), hallados.end()), hallados.end());
    for (int32_t k : hallados) l_insertar_cola(idx->vigas[(size_t)k], l);
    return l;
}

int32_t cjv_orden(const cajas_vigas_t *idx, const viga_t *vi)
{
    if (idx == NULL) return 0;
    auto f = idx->orden.find(vi);
    return f == idx->orden.end() ? 0 : f->second + 1;
}
