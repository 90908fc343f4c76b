// armvialn.cpp - the release of a beam alignment's reinforcement record.
#define MODULO_FUENTE "armvialn (ceGEN)"

#include "armvialn.h"

#include "veassert.h"
#include "velkspy.h"

rvi_t *rvi_libera(rvi_t *rvi)
{
    ASERTO_PUNTERO(rvi);
    if (rvi == NULL) return NULL;
    rvi_t *sig = rvi->sig;
    mem_free(rvi);
    return sig;
}

arv_elemento_t *arv_libera_elemento(arv_elemento_t *elemento)
{
    if (elemento == NULL) return NULL;
    arv_elemento_t *sig = elemento->sig;
    for (void *a : elemento->arrays)
        if (a != NULL) mem_free(a);
    mem_free(elemento);
    return sig;
}

void arv_libera(armado_t *armado)
{
    ASERTO_PUNTERO(armado);
    if (armado == NULL) return;
    for (rvi_t *lista : armado->barras)
        for (rvi_t *r = lista; r != NULL;) r = rvi_libera(r);
    for (arv_elemento_t *e = armado->elementos; e != NULL;) e = arv_libera_elemento(e);
    mem_free(armado);
}
