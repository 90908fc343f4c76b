// Hand-made alignment sets and node tables of the slab model, so that the
// walks and the checks can be tested without building a mesh.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "losanud.h"
#include "velkspy.h"

struct ElementoPrueba {
    int32_t nudo;
    uint8_t icf;
    double abscisa;   // whole and below 1024: stored as the abscissa itself
};

// Fills a with the elements; abscissas that don't fit go to coord.
inline void prueba_llena_alineacion(lc_alineacion_t *a, const std::vector<ElementoPrueba> &elementos)
{
    memset(a, 0, sizeof *a);
    a->numElems = (uint16_t)elementos.size();
    if (a->numElems == 0) return;
    a->pElemAlin = (lc_elemento_t *)mem_calloc(a->numElems, sizeof(lc_elemento_t));
    std::vector<double> coords;
    for (size_t i = 0; i < elementos.size(); i++) {
        lc_elemento_t *e = &a->pElemAlin[i];
        const ElementoPrueba &p = elementos[i];
        e->indNudo = p.nudo, e->IniContFin = p.icf;
        if (p.abscisa == (double)(int)p.abscisa && p.abscisa >= 0 && p.abscisa < 1024) {
            e->Coord_o_Ptr = LC_COP_COORD, e->CoordLoc = (uint16_t)p.abscisa;
        } else {
            e->Coord_o_Ptr = LC_COP_PTR, e->CoordLoc = (uint16_t)coords.size();
            coords.push_back(p.abscisa);
        }
    }
    a->numCoords = (uint16_t)coords.size();
    if (!coords.empty()) {
        a->coord = (double *)mem_calloc(coords.size(), sizeof(double));
        memcpy(a->coord, coords.data(), coords.size() * sizeof(double));
    }
}

// Node table of set 0 for limit nodes then slabs of the given node counts.
inline std::vector<uint32_t> prueba_tabla_nudos(uint32_t limites, const std::vector<uint32_t> &losas)
{
    std::vector<uint32_t> t{0, limites};
    for (uint32_t n : losas) t.push_back(t.back() + n);
    return t;
}
