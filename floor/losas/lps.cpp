// lps.cpp - the column records of a group: one for every column line of
// the job that stands in it.
#define MODULO_FUENTE "lps (LOSAS)"

#include "lps.h"

#include "bigpilar.h"
#include "obra.h"

void lps_pilares_de_grupo(uint16_t grupo, uint16_t nplanta, lista_t *lista)
{
    if (lista == NULL) return;
    for (uint16_t i = 0; i < vdefObra.numPilares; i++) {
        const pilar_t *p = &vdefObra.pilar[i];
        // A line that starts and ends in the group only has its foot there.
        if (p->gpi == grupo && p->gpf == grupo) continue;
        if (p->gpi <= grupo && grupo <= p->gpf) l_insertar_cola(bp_crea(NULL, (uint16_t)(i + 1), (int16_t)nplanta), lista);
    }
}
