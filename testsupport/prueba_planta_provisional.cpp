// prueba_planta_provisional.cpp - stand-ins of the floor modules of the
// other half of this work, until they are merged (removed then).
#define MODULO_FUENTE "prueba_planta_provisional (PRUEBAS)"

#include "bigpilar.h"
#include "pantuni.h"
#include "velkspy.h"

bigpilar_t *bp_crea(poligono_t *, uint16_t glpilar, int16_t nplanta)
{
    bigpilar_t *bp = (bigpilar_t *)mem_calloc(1, sizeof(bigpilar_t));
    bp->glpilar = glpilar;
    bp->nplanta = nplanta;
    return bp;
}
void bp_libera(bigpilar_t *bp) { mem_free(bp); }
void bp_libera_lista(void *bp) { bp_libera((bigpilar_t *)bp); }
BOOL bp_es_de_pantalla(const bigpilar_t *bp) { return bp->pilarOpantalla == 1; }
void paun_libera(pantalla_uni_t *p, BOOL) { mem_free(p); }
pantalla_uni_t *paun_pantalla_de_viga(const struct viga_t *, const lista_t *, int32_t *) { return NULL; }
pantalla_uni_t *paun_pantalla_de_pilar(const struct bigpilar_t *, struct planta_uni_t *, int32_t *) { return NULL; }
