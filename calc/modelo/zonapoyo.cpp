// zonapoyo.cpp - the support zones of the job's column spans set from the
// floor structure that meets each column.
#include "zonapoyo.h"

#include <algorithm>
#include <vector>

#include "apoyo.h"
#include "bigpilar.h"
#include "calcobra.h"
#include "listas.h"
#include "panyo.h"
#include "planta.h"
#include "trozovig.h"
#include "vigcota.h"
#include "viga.h"

namespace {

bool sin_asignar(double inf, double sup) { return inf == TRAMO_COTA_SIN_ASIGNAR && sup == TRAMO_COTA_SIN_ASIGNAR; }

// A piece of the beam ends at the column's record bp.
bool llega_al_pilar(const viga_t *vi, const bigpilar_t *bp)
{
    for (uint16_t k = 0; k < vi_num_trozos_viga(vi); k++) {
        const trozo_viga_t *t = vi_trozo_viga(k, vi);
        if (t == NULL) continue;
        const apoyo_t *a = trv_origen(t), *b = trv_extremo(t);
        if ((a != NULL && ap_es_pilar(a, bp)) || (b != NULL && ap_es_pilar(b, bp))) return true;
    }
    return false;
}

// The group whose floor group stands at job floor nivel (0 the foundation).
uint16_t grupo_de(const obra_t *o, uint16_t nivel)
{
    for (uint16_t g = 1; g <= o->numGrupos; g++) {
        uint16_t d, h;
        mod_niveles_grupo(o, g, &d, &h);
        if (nivel >= d && nivel <= h) return g;
    }
    return 0;
}

struct banda_t {
    double sup, inf;
};

// The bands of the floor structure meeting job column i in the floor group
// pl, highest first: the level interval of every beam with a piece ending
// at the column and of every slab panel holding or touching its centre,
// intervals that overlap or touch merged into one, as the floor program
// merges them when it cuts the column into spans.
std::vector<banda_t> bandas_en_pilar(planta_uni_t *pl, uint16_t i)
{
    std::vector<banda_t> b;
    if (pl == NULL) return b;
    const lista_t *pilares = pl_pilares(pl), *vigas = pl_vigas(pl), *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp_es_de_pantalla(bp) || bp_glpilar(bp) != i + 1u) continue;
        for (nodo_lista_t *v = l_primero(vigas); v != NULL; v = l_siguiente(v, vigas)) {
            viga_t *vi = (viga_t *)l_dato(v);
            if (vi == NULL || !llega_al_pilar(vi, bp)) continue;
            double s = 0, in = 0, d = 0, c = 0;
            vi_cotas_bas(pl, vi, &s, &in, &d, &c);
            b.push_back({s, in});
        }
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa == NULL || pa_hueco(pa) || pa_punto_dentro(bp_centro(bp), pa) == 0) continue;
            double s = 0, in = 0;
            pa_cotas_caras(pl, pa, &s, &in);
            b.push_back({s, in});
        }
    }
    std::sort(b.begin(), b.end(), [](const banda_t &x, const banda_t &y) { return x.sup > y.sup; });
    std::vector<banda_t> r;
    for (const banda_t &x : b) {
        if (!r.empty() && x.sup >= r.back().inf - 0.00005) r.back().inf = std::min(r.back().inf, x.inf);
        else r.push_back(x);
    }
    return r;
}

// The zones of a list of spans that the floor's n bands cut (n spans, the
// lowest first) for the spans still unset; desde bands are left out at the
// bottom (the start floor's lowest, which is the column's base).
uint32_t asigna_bandas(tramos_pilar_t *t, const std::vector<banda_t> &b, size_t desde)
{
    uint32_t puestas = 0;
    if (t->tramo == NULL || b.size() != (size_t)t->numTramos + desde) return 0;
    for (uint16_t k = 0; k < t->numTramos; k++) {
        tramo_pilar_t *z = &t->tramo[k];
        if (!sin_asignar(z->cota_inferior, z->cota_superior)) continue;
        const banda_t &x = b[b.size() - 1 - desde - k];
        z->cota_inferior = x.inf;
        z->cota_superior = x.sup;
        puestas++;
    }
    return puestas;
}

}   // namespace

BOOL mod_fondo_zona_apoyo(planta_uni_t *pl, uint16_t i, double *fondo)
{
    if (pl == NULL) return FALSO;
    bool hay = false;
    double f = 0.0;
    const lista_t *pilares = pl_pilares(pl), *vigas = pl_vigas(pl), *panyos = pl_panyos(pl);
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL || bp_es_de_pantalla(bp) || bp_glpilar(bp) != i + 1u) continue;
        for (nodo_lista_t *v = l_primero(vigas); v != NULL; v = l_siguiente(v, vigas)) {
            viga_t *vi = (viga_t *)l_dato(v);
            if (vi == NULL || !llega_al_pilar(vi, bp)) continue;
            double s = 0, in = 0, d = 0, c = 0;
            vi_cotas_bas(pl, vi, &s, &in, &d, &c);
            f = hay ? std::min(f, in) : in;
            hay = true;
        }
        for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) {
            panyo_t *pa = (panyo_t *)l_dato(m);
            if (pa == NULL || pa_hueco(pa) || pa_punto_dentro(bp_centro(bp), pa) == 0) continue;
            double s = 0, in = 0;
            pa_cotas_caras(pl, pa, &s, &in);
            f = hay ? std::min(f, in) : in;
            hay = true;
        }
    }
    if (!hay) return FALSO;
    if (fondo != NULL) *fondo = std::min(f, 0.0);
    return CIERTO;
}

uint32_t mod_asigna_zonas_apoyo(obra_t *obra, planta_uni_t *const *plantas)
{
    if (obra == NULL || plantas == NULL) return 0;
    uint32_t puestas = 0;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        double fondo = 0.0;
        // the start floor: the foundation's, or the floor the column starts on
        const uint16_t gi = grupo_de(obra, p->primeraPlanta);
        planta_uni_t *inicio = p->primeraPlanta == 0 || gi != 0 ? plantas[gi] : NULL;
        const bool base = sin_asignar(p->cota_inf_apoyo_gpi, p->cota_sup_apoyo_gpi);
        const std::vector<banda_t> bi =
            base || p->tramos_gpi.numTramos > 0 ? bandas_en_pilar(inicio, i) : std::vector<banda_t>{};
        if (base) {
            if (p->tramos_gpi.numTramos > 0 && bi.size() == p->tramos_gpi.numTramos + 1u) {
                p->cota_inf_apoyo_gpi = bi.back().inf;   // the lowest band is the base
                p->cota_sup_apoyo_gpi = bi.back().sup;
                puestas++;
            } else if (mod_fondo_zona_apoyo(inicio, i, &fondo)) {
                p->cota_inf_apoyo_gpi = fondo;
                p->cota_sup_apoyo_gpi = 0.0;
                puestas++;
            }
        }
        if (p->tramos_gpi.numTramos > 0) puestas += asigna_bandas(&p->tramos_gpi, bi, 1);
        for (uint16_t k = 0; p->planta != NULL && k < p->numPlantas; k++) {
            tramos_pilar_t *t = &p->planta[k].tramos;
            if (t->numTramos == 0 || t->tramo == NULL) continue;
            const uint16_t nivel = (uint16_t)(p->primeraPlanta + k + 1u);
            const uint16_t g = grupo_de(obra, nivel);
            if (g == 0) continue;
            planta_uni_t *pl = plantas[g];
            if (t->numTramos > 1) {
                // a storey the floor's bands cut: each span its band
                const uint32_t n = asigna_bandas(t, bandas_en_pilar(pl, i), 0);
                puestas += n;
                if (n > 0) continue;
            }
            tramo_pilar_t *z = &t->tramo[t->numTramos - 1];
            if (!sin_asignar(z->cota_inferior, z->cota_superior)) continue;
            if (!mod_fondo_zona_apoyo(pl, i, &fondo)) continue;
            z->cota_inferior = fondo;
            z->cota_superior = 0.0;
            puestas++;
        }
    }
    return puestas;
}

BOOL mod_zona_tramo(const obra_t *obra, planta_uni_t *const *plantas, uint16_t i, uint16_t k, uint16_t t, double *inf,
                    double *sup)
{
    if (obra == NULL || i >= obra->numPilares) return FALSO;
    const pilar_t *p = &obra->pilar[i];
    if (p->planta == NULL || k >= p->numPlantas || t >= p->planta[k].tramos.numTramos) return FALSO;
    const tramos_pilar_t *tr = &p->planta[k].tramos;
    const tramo_pilar_t *z = &tr->tramo[t];
    if (!sin_asignar(z->cota_inferior, z->cota_superior)) {
        *inf = z->cota_inferior;
        *sup = z->cota_superior;
        return CIERTO;
    }
    const uint16_t g = grupo_de(obra, (uint16_t)(p->primeraPlanta + k + 1u));
    if (plantas == NULL || tr->numTramos < 2 || g == 0) return FALSO;
    const std::vector<banda_t> b = bandas_en_pilar(plantas[g], i);
    if (b.size() != tr->numTramos) return FALSO;
    *inf = b[b.size() - 1u - t].inf;
    *sup = b[b.size() - 1u - t].sup;
    return CIERTO;
}
