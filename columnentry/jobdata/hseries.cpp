// hseries.cpp - the reinforcing steels of a job's uses (hseries.h).
#include "hseries.h"

#include "obramat.h"
#include "veassert.h"

#define MODULO_FUENTE "hseries.cpp (ENTPIL2)"

int16_t hseries_cambia_material(material_t *material, uint16_t indice)
{
    ASERTO_PUNTERO(material);
    if (material == NULL || material->indice == indice) return 0;
    obra_cambia_material(material, indice);
    return material->indice == indice ? 1 : 0;   // an index past the catalogue is refused there
}

void hseries_carga_slots(int32_t slots[HSERIES_NUM_SLOTS], const serie_vigas_t *serie)
{
    ASERTO_PUNTERO(serie);
    if (slots == NULL || serie == NULL) return;
    const material_t *m[5] = {&serie->acero_neg_vigas, &serie->acero_pos_vigas, &serie->acero_montaje_vigas,
                              &serie->acero_alma_vigas, &serie->acero_estr_vigas};
    for (int k = 0; k < 5; k++) slots[HSERIES_PRIMER_SLOT_SERIE + k] = m[k]->indice;
}
