// dgdatuni_panyo.cpp - the data dialog of a one-way panel opened on a panel
// of the floor (see dgdatuni.h).
#define MODULO_FUENTE "dgdatuni (UNIDIR)"

#include "dgdatuni.h"

#include "listas.h"
#include "obra.h"
#include "opcpanyo.h"
#include "panyo.h"
#include "veassert.h"

// Fills the dialog's entry from a one-way panel and runs the dialog on it. Dimensions and counts
// are copied, but the option byte, bearing, offset and coefficient go in as addresses inside the
// panel, so the panel must stay alive until the dialog ends.
BOOL dgdatuni_entrada_de_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta, dgdatuni_entrada_t *e)
{
    ASERTO_PUNTERO(pa);
    ASERTO_PUNTERO(e);
    if (pa == NULL || e == NULL || !pa_unidir(pa) || pa->datos_tipo_panyo == NULL) return FALSO;
    *e = dgdatuni_entrada_t{};
    e->forjado = pa_nombre_forjado(pa);
    e->ancho_cm = pa->ancho;
    e->entre_cm = pa->entre;
    e->canto_cm = pa->alto;
    e->capa_cm = pa->capaComp;
    // Numbers outside 1..65535 become 0 instead of wrapping: 70000 would otherwise show as 4464.
    e->numero = (uint16_t)(numero > 0 && numero <= 65535 ? numero : 0);
    e->viguetas = (uint32_t)l_longitud(pa_viguetas(pa));
    e->mom_min_panyo = pa_datos_unidir(pa);
    // Without the job's options this stays NULL, and the last line then returns FALSO although the
    // entry is already filled.
    e->mom_min_obra = vdefObra.datosRes.opcPanyos != NULL ? &vdefObra.datosRes.opcPanyos->momentos_minimos_obra : NULL;
    e->planta = planta;
    e->parte = &pa->parte;
    e->entrega_cm = &pa->entrVta;
    e->desnivel = &pa->desnivel;
    e->coeficiente = &pa->coefEmpotramiento;
    return e->mom_min_panyo != NULL && e->mom_min_obra != NULL;
}

int16_t dgdatuni_dialogo(panyo_t *panyo, int32_t numero, struct planta_uni_t *planta)
{
    dgdatuni_entrada_t e{};
    return dgdatuni_entrada_de_panyo(panyo, numero, planta, &e) ? dgdatuni_dialogo_entrada(&e) : 0;
}
