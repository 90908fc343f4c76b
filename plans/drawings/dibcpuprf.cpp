// dibcpuprf.cpp - the steel profiles of the steel columns and their weights.
#include "dibcpuprf.h"

#include <cmath>

#include "datmater.h"
#include "piezas.h"
#include "velkspy.h"
#include "pzmetcal.h"
#include "pzmetopr.h"

void dibcpu_acumula_perfil(const miembro_metalico_t *pieza, double longitud, uint32_t numero,
                           dibcpu_lista_perfiles_t *lista, array_t *series_perfiles)
{
    if (pieza == NULL || lista == NULL) return;
    const double l = std::floor(longitud * 100.0 + 0.5) / 100.0 * numero;
    for (uint16_t i = 0; i < lista->numero; i++)
        if (pzmetstr_piezamet_iguales(lista->perfil[i].pieza, pieza)) {
            lista->perfil[i].longitud += l;
            return;
        }
    lista->perfil = (dibcpu_perfil_t *)mem_realloc(lista->perfil, sizeof(dibcpu_perfil_t) * (lista->numero + 1u));
    lista->perfil[lista->numero].pieza = pzmetstr_copia(pieza, series_perfiles);
    lista->perfil[lista->numero].longitud = l;
    lista->numero++;
}

void dibcpu_libera_lista_perfiles(dibcpu_lista_perfiles_t *lista)
{
    if (lista == NULL) return;
    for (uint16_t i = 0; i < lista->numero; i++) pzmetstr_libera(lista->perfil[i].pieza);
    mem_free(lista->perfil);
    lista->perfil = NULL;
    lista->numero = 0;
}

double dibcpu_area_miembro(const miembro_metalico_t *pieza, array_t *series_perfiles)
{
    if (pieza == NULL) return 0.0;
    double acero = 0.0, hormigon = 0.0;
    pzmetcal_areas(pieza, series_perfiles, NULL, 0.0, &acero, &hormigon);
    return acero;
}

double dibcpu_peso_perfil(const miembro_metalico_t *pieza, array_t *series_perfiles, double longitud)
{
    return std::floor(longitud * 10.0 * dibcpu_area_miembro(pieza, series_perfiles) * 100.0 * PZMETCAL_DENSIDAD_ACERO +
                      0.5);
}

double dibcpu_peso_lista_perfiles(const dibcpu_lista_perfiles_t *lista, array_t *series_perfiles)
{
    double total = 0.0;
    if (lista != NULL)
        for (uint16_t i = 0; i < lista->numero; i++)
            total += dibcpu_peso_perfil(lista->perfil[i].pieza, series_perfiles, lista->perfil[i].longitud);
    return total;
}

// The piece of column k at job floor r (its first floor's below it), as the
// measurement takes it.
static const descpiez_t *pieza_pilar(const obra_t *obra, uint16_t k, uint16_t r)
{
    const pilar_t *p = &obra->pilar[k];
    if (p->numPlantas == 0 || p->planta == NULL) return NULL;
    uint16_t f = r > p->primeraPlanta ? (uint16_t)(r - p->primeraPlanta - 1) : 0;
    if (f >= p->numPlantas) f = (uint16_t)(p->numPlantas - 1);
    return p->planta[f].pieza;
}

void dibcpu_perfiles_pilares(const obra_t *obra, uint16_t num, const pildib_grupo_t *grupos, uint16_t planta,
                             dibcpu_lista_perfiles_t *conformados, dibcpu_lista_perfiles_t *laminados)
{
    dibcpu_libera_lista_perfiles(conformados);
    dibcpu_libera_lista_perfiles(laminados);
    if (obra == NULL || grupos == NULL) return;
    for (uint16_t g = 0; g < num; g++) {
        const pildib_grupo_t *gr = &grupos[g];
        if (!gr->es_pilar || gr->numTramos == 0 || gr->numpil_o_pant == 0 || gr->indice == NULL) continue;
        if (planta != 65535 && gr->tramo[gr->numTramos - 1].plfin != planta) continue;
        for (uint16_t t = 0; t < gr->numTramos; t++) {
            const pildib_tramo_t *tr = &gr->tramo[t];
            const descpiez_t *pz = pieza_pilar(obra, gr->indice[0], tr->plfin);
            if (pz == NULL || descpiez_tipo(pz) != DESCPIEZ_METALICA) continue;
            const miembro_metalico_t *m = descpiez_piezamet(pz);
            if (m == NULL) continue;
            const double h = tr->z_arriba[tr->plfin - tr->plinic] - tr->z_abajo[0];
            const BOOL conformado = pzmetopr_tipo_material(m) == DATMATER_CONFORMADO;
            dibcpu_acumula_perfil(m, h, gr->numpil_o_pant, conformado ? conformados : laminados,
                                  obra->datosRes.series_perfiles);
        }
    }
}
