// zonapoyo.cpp - the support zones of the job's column spans set from the
// floor structure that meets each column.
#include "zonapoyo.h"

#include <algorithm>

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
        if (p->gpi == 0 && sin_asignar(p->cota_inf_apoyo_gpi, p->cota_sup_apoyo_gpi) &&
            mod_fondo_zona_apoyo(plantas[0], i, &fondo)) {
            p->cota_inf_apoyo_gpi = fondo;
            p->cota_sup_apoyo_gpi = 0.0;
            puestas++;
        }
        for (uint16_t k = 0; p->planta != NULL && k < p->numPlantas; k++) {
            tramos_pilar_t *t = &p->planta[k].tramos;
            if (t->numTramos == 0 || t->tramo == NULL) continue;
            tramo_pilar_t *z = &t->tramo[t->numTramos - 1];
            if (!sin_asignar(z->cota_inferior, z->cota_superior)) continue;
            const uint16_t nivel = (uint16_t)(p->primeraPlanta + k + 1u);
            const uint16_t g = grupo_de(obra, nivel);
            if (g == 0 || !mod_fondo_zona_apoyo(plantas[g], i, &fondo)) continue;
            z->cota_inferior = fondo;
            z->cota_superior = 0.0;
            puestas++;
        }
    }
    return puestas;
}
