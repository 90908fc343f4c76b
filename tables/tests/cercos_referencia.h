// cercos_referencia.h - the candidate ties of a tie entry found the plain
// way, as the reference of the keyed search of miraestr: every segment of
// every cerco of the entry is compared with every segment of the candidate,
// each computed from its own cerco and index.  The families themselves come
// from miraestr on the entry without cercos (nothing to conflict with).
// Used by the tests of tables/ and by bench/cercos_bench.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "miraestr.h"

struct referencia_posibles_t {
    std::vector<std::vector<int>> aros, rectos, girados;
};

namespace referencia_cercos {

inline bool iguales(double a, double b) { return std::fabs(a - b) <= 0.0001; }

struct tramo_ref_t {
    double x1, y1, x2, y2;
};

inline tramo_ref_t tramo(const tab_estr_pil_r_t *e, const tab_cerco_t *c, unsigned i, bool dibujado)
{
    tramo_ref_t t;
    if (dibujado) {
        mest_TramoCercoR(e, 0, 0, c, i, &t.x1, &t.y1, &t.x2, &t.y2, NULL, NULL, NULL, NULL, NULL, NULL);
    } else {
        mest_PosBarraR(e, 0, 0, c->barra[i], &t.x1, &t.y1);
        mest_PosBarraR(e, 0, 0, c->barra[i + 1], &t.x2, &t.y2);
    }
    return t;
}

inline tramo_ref_t tramo(const tab_estr_pil_c_t *e, const tab_cerco_t *c, unsigned i, bool dibujado)
{
    tramo_ref_t t;
    if (dibujado) {
        mest_TramoCercoC(e, 0, 0, c, i, &t.x1, &t.y1, &t.x2, &t.y2, NULL, NULL, NULL, NULL, NULL, NULL);
    } else {
        mest_PosBarraC(e, 0, 0, c->barra[i], &t.x1, &t.y1);
        mest_PosBarraC(e, 0, 0, c->barra[i + 1], &t.x2, &t.y2);
    }
    return t;
}

template <class E>
bool choca(const E *e, const tab_cerco_t *cand, bool dibujado)
{
    for (unsigned k = 0; k < e->disp_cercos.numCercos; k++) {
        const tab_cerco_t *c = &e->disp_cercos.cerco[k];
        for (unsigned j = 0; j + 1 < c->numBarras; j++)
            for (unsigned i = 0; i + 1 < cand->numBarras; i++) {
                const tramo_ref_t a = tramo(e, c, j, dibujado), b = tramo(e, cand, i, dibujado);
                const bool directo = iguales(a.x1, b.x1) && iguales(a.y1, b.y1) && iguales(a.x2, b.x2) && iguales(a.y2, b.y2);
                const bool inverso = iguales(a.x1, b.x2) && iguales(a.y1, b.y2) && iguales(a.x2, b.x1) && iguales(a.y2, b.y1);
                if (directo || inverso) return true;
            }
    }
    return false;
}

inline void posibles(const tab_estr_pil_r_t *e, tab_cerco_t **a, uint16_t *na, tab_cerco_t **r, uint16_t *nr,
                     tab_cerco_t **g, uint16_t *ng)
{
    tab_estr_pil_r_t vacia = *e;
    vacia.disp_cercos.numCercos = 0;
    vacia.disp_cercos.cerco = NULL;
    mest_PosiblesCercosR(&vacia, a, na, r, nr, g, ng);
}

inline void posibles(const tab_estr_pil_c_t *e, tab_cerco_t **a, uint16_t *na, tab_cerco_t **r, uint16_t *nr,
                     tab_cerco_t **g, uint16_t *ng)
{
    tab_estr_pil_c_t vacia = *e;
    vacia.disp_cercos.numCercos = 0;
    vacia.disp_cercos.cerco = NULL;
    mest_PosiblesCercosC(&vacia, a, na, r, nr, g, ng);
}

template <class E>
void filtra(const E *e, tab_cerco_t *lista, uint16_t n, bool dibujado, std::vector<std::vector<int>> *salida)
{
    for (uint16_t i = 0; i < n; i++)
        if (!choca(e, &lista[i], dibujado)) salida->emplace_back(lista[i].barra, lista[i].barra + lista[i].numBarras);
}

}  // namespace referencia_cercos

// The candidates of the entry by the plain comparison.
template <class E>
referencia_posibles_t referencia_posibles(const E *e)
{
    tab_cerco_t *a = NULL, *r = NULL, *g = NULL;
    uint16_t na = 0, nr = 0, ng = 0;
    referencia_cercos::posibles(e, &a, &na, &r, &nr, &g, &ng);
    referencia_posibles_t p;
    referencia_cercos::filtra(e, a, na, true, &p.aros);
    referencia_cercos::filtra(e, r, nr, false, &p.rectos);
    referencia_cercos::filtra(e, g, ng, true, &p.girados);
    mest_LiberaPosibles(&a, &na);
    mest_LiberaPosibles(&r, &nr);
    mest_LiberaPosibles(&g, &ng);
    return p;
}
