// dgdatalv_panyo.cpp - the data dialog of a hollow-core panel opened on a
// panel of the floor (see dgdatalv.h): the type read again from the job's
// data folder, its manufacturer looked up in the job's library.
#define MODULO_FUENTE "dgdatalv (UNIDIR)"

#include "dgdatalv.h"

#include "alvfab.h"
#include "alvplapa.h"
#include "obra.h"
#include "obramat.h"
#include "panyo.h"
#include "veassert.h"

BOOL dgdatalv_entrada_de_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta, dgdatalv_entrada_t *e)
{
    ASERTO_PUNTERO(pa);
    ASERTO_PUNTERO(e);
    if (pa == NULL || e == NULL || !pa_es_alveoplaca(pa) || pa->datos_tipo_panyo == NULL) return FALSO;
    alv_panyo_t *alv = (alv_panyo_t *)pa->datos_tipo_panyo;
    // The type as the job's data folder holds it now.
    alveopla_libera_tablas(&alv->datos_alv);
    alvplapa_carga_datos(alv, &vdefObra);
    const uint16_t norma = (uint16_t)vdefObra.normaHorm;
    *e = dgdatalv_entrada_t{};
    e->alveoplaca = &alv->datos_alv;
    e->fabricante =
        alv->nombre_alveoplaca != NULL ? alveopla_fabricante_de_alveoplaca(alv->nombre_alveoplaca, &norma, NULL) : NULL;
    e->clave = alv->nombre_alveoplaca;
    e->mom_min_panyo = &alv->momentos_minimos;
    e->mom_min_obra = obra_momentos_minimos_obra(&vdefObra);
    e->planta = planta;
    e->numero = (uint16_t)(numero > 0 && numero <= 65535 ? numero : 0);
    e->ambiente = &alv->ambiente;
    e->desnivel = &pa->desnivel;
    e->coeficiente = &pa->coefEmpotramiento;
    return e->mom_min_obra != NULL;
}

int16_t dgdatalv_datos_panyo(panyo_t *pa, int32_t numero, struct planta_uni_t *planta)
{
    dgdatalv_entrada_t e{};
    const int16_t r = dgdatalv_entrada_de_panyo(pa, numero, planta, &e) ? dgdatalv_dialogo(&e) : 0;
    if (e.fabricante != NULL) alveopla_libera_fabricante((fabricante_t *)e.fabricante);
    return r;
}
