// parecs.cpp - rebuilding the stored contours of a panel from its beam
// pieces.  Kept apart from the walks so that a program can answer it with
// its own while it links them.
#define MODULO_FUENTE "parecs (LOSAS)"

#include "cadena.h"
#include "panyo.h"
#include "rpa.h"

static void libera_vls(void *l) { rpa_libera_vls((lista_t *)l); }

BOOL pa_rehace_recs(panyo_t *pa, struct planta_uni_t *planta)
{
    if (pa == NULL) return FALSO;
    if (pa->vertices != NULL) {
        l_destruir_con_datos(libera_vls, (lista_t *)pa->vertices);
        pa->vertices = NULL;
    }
    uint16_t n = 0;
    lista_t **recs = pa_obtiene_recs(&n, pa, 0, planta);
    if (recs == NULL || n == 0 || recs[0] == NULL) {
        pa_libera_array_recs(recs, n);
        return FALSO;
    }
    pa_asigna_recs(recs, n, pa, CIERTO);
    return CIERTO;
}
