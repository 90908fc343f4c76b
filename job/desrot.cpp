// desrot.cpp - label displacements of frames: creation, copy and freeing.
#define MODULO_FUENTE "desrot (ENTPIL2)"

#include "desrot.h"

#include <cstring>

#include "veassert.h"
#include "velkspy.h"

desrot_t *desrot_crea(void)
{
    return (desrot_t *)mem_calloc(1, sizeof(desrot_t));
}

desrot_t *desrot_copia(const desrot_t *origen, uint16_t numPlanosReplanteo)
{
    ASERTO_PUNTERO(origen);
    desrot_t *d = desrot_crea();
    if (origen == NULL || origen->numPorticos == 0) return d;
    d->numPorticos = origen->numPorticos;
    d->portico = (desrot_portico_t *)mem_calloc(d->numPorticos, sizeof(desrot_portico_t));
    for (uint16_t p = 0; p < d->numPorticos; p++) {
        const desrot_portico_t *o = &origen->portico[p];
        desrot_portico_t *c = &d->portico[p];
        c->numTramos = o->numTramos;
        if (c->numTramos == 0) continue;
        c->tramo = (desrot_tramo_t *)mem_calloc(c->numTramos, sizeof(desrot_tramo_t));
        for (uint16_t t = 0; t < c->numTramos && numPlanosReplanteo > 0; t++) {
            if (o->tramo[t].planoRepl == NULL) continue;
            c->tramo[t].planoRepl = (double (*)[2])mem_calloc(numPlanosReplanteo, sizeof(double[2]));
            memcpy(c->tramo[t].planoRepl, o->tramo[t].planoRepl, numPlanosReplanteo * sizeof(double[2]));
        }
    }
    return d;
}

void desrot_libera(desrot_t *desrot)
{
    if (desrot == NULL) return;
    for (uint16_t p = 0; p < desrot->numPorticos; p++) {
        desrot_portico_t *c = &desrot->portico[p];
        for (uint16_t t = 0; t < c->numTramos; t++)
            if (c->tramo[t].planoRepl != NULL) mem_free(c->tramo[t].planoRepl);
        if (c->tramo != NULL) mem_free(c->tramo);
    }
    if (desrot->portico != NULL) mem_free(desrot->portico);
    mem_free(desrot);
}
