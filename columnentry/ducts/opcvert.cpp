// opcvert.cpp - the vertical ducts of the job (opcvert.h).
#include "opcvert.h"

#include "cotacond.h"
#include "obra.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "opcvert.cpp (ENTPIL2)"

// punto: the point reference, the index in the low half and 1 in the high
// half for a base point.
void opcvert_quita_elementos_en_punto(uint32_t punto, uint16_t grupo, obra_t *obra)
{
    const cota_ref_t p = cota_ref((uint16_t)(punto & 0xFFFF), (punto >> 16) != 0 ? CIERTO : FALSO);
    ASERTO(obra->puntos != NULL && grupo < obra->puntos->numAsoc);
    if (obra->puntos == NULL || grupo >= obra->puntos->numAsoc) return;
    cota_segmentos_t *s = &obra->puntos->SegAsoc[grupo];
    for (uint16_t k = 0; k < s->numero; k++) {
        cond_seccion_horz_t *h = (cond_seccion_horz_t *)s->lista[k].datos;
        if (h == NULL) continue;
        int e = -1;
        if (cota_mismo_punto(s->lista[k].origen, p)) e = 0;
        else if (cota_mismo_punto(s->lista[k].extremo, p)) e = 1;
        if (e < 0) continue;
        mem_free(h->valor[e].valor);
        h->valor[e].tipo = 0;
        h->valor[e].valor = NULL;
    }
}
