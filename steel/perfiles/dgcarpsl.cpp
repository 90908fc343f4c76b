// dgcarpsl.cpp - the panel of the longitudinal weld of a welded pair (dgcarpsl.h).
#include "dgcarpsl.h"

#include "dgcarpcm.h"
#include "pzmetdef.h"
#include "veassert.h"

// Shows and reads the choice between a continuous and a discontinuous weld. There is no record of
// values: the radio buttons hold the state, dgcarpsl_continua reads it, and the caller passes it
// to dgcarpsl_crea.
#define MODULO_FUENTE "dgcarpsl (PIEZAMET)"

void dgcarpsl_muestra(qdlog dlg, int16_t id0, const soldadura_t *soldadura)
{
    ASERTO_TEXTO(soldadura != NULL, "(soldadura) != NULL");
    if (soldadura == NULL) return;
    dlg_MarcaRadio(dlg, dgcarp_item(dlg, id0, soldadura->continua ? DGCARPSL_CONTINUA : DGCARPSL_DISCONTINUA));
}

void dgcarpsl_items(qdlog dlg, int16_t id0) { dlg_MuestraItems(dlg, id0, (int16_t)(id0 + DGCARPSL_NUM_ITEMS - 1), CIERTO); }

BOOL dgcarpsl_continua(qdlog dlg, int16_t id0) { return dlg_ItemMarcado(dgcarp_item(dlg, id0, DGCARPSL_CONTINUA)); }

// tipo_pieza comes before tipo_perfil here, the reverse of the other panels; both are uint16_t, so
// the compiler does not notice a swap.
soldadura_t *dgcarpsl_crea(uint16_t tipo_pieza, uint16_t tipo_perfil, BOOL continua)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, NULL, NULL, NULL, &con, NULL, NULL, NULL, NULL, NULL);
    return con ? soldlong_crea(continua) : NULL;
}
