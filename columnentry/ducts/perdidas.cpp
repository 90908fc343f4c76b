// perdidas.cpp - pressure losses along a duct path (perdidas.h).
#include "perdidas.h"

#include <vector>

#include "velkspy.h"

uint16_t perdidas_camino(cond_nudo_t nudo, cond_instalacion_t *inst, cond_datos_tramo_t **tramos)
{
    *tramos = NULL;
    cond_arbol_t *a = cond_busca_arbol_nudo(nudo, inst, NULL);
    if (a == NULL) return 0;
    std::vector<cond_datos_tramo_t> v;
    for (const cond_arbol_t *p = a; p != NULL; p = p->padre) v.insert(v.begin(), p->rama.datos_tramo);
    for (const cond_arbol_t *h = a; h->numArboles > 0;) {
        h = h->arbol[0];
        v.push_back(h->rama.datos_tramo);
    }
    if (v.size() > UINT16_MAX) v.resize(UINT16_MAX);
    *tramos = (cond_datos_tramo_t *)mem_calloc(v.size(), sizeof(cond_datos_tramo_t));
    for (size_t i = 0; i < v.size(); i++) (*tramos)[i] = v[i];
    return (uint16_t)v.size();
}

void perdidas_acumula(uint16_t n, const cond_datos_tramo_t *t, double *longitudes, double *velocidades, double *po,
                      double *pt, double *pe)
{
    double previa = 0.0;
    for (uint16_t i = 0; i < n; i++) {
        longitudes[i] = t[i].longitud;
        velocidades[i] = t[i].velocidad;
        po[i] = previa + t[i].perdida_singular;
        pt[i] = po[i] + t[i].perdida_rozamiento;
        pe[i] = pt[i] + t[i].recuperacion;
        previa = pe[i];
    }
}
