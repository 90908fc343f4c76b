// cotafunc.cpp - the data hooks of a dimension geometry called through a
// table that may be absent (cotas.h).
//
// The read hook gets the version of the enclosing file, so that an owner's
// data can change their layout; the write hook's result is handed back
// (without a table nothing is written and 0 is answered).  Freeing no data
// calls nothing, so a table without a free slot serves elements without
// data.
#define MODULO_FUENTE "cotafunc (COTAS)"

#include "cotas.h"
#include "veassert.h"

void cfunc_inic_datos(const cota_ganchos_t *pfunc, void **pdatos, void *argumento)
{
    *pdatos = NULL;
    if (pfunc == NULL) return;
    ASERTO_PUNTERO(pfunc->inic_datos);
    if (pfunc->inic_datos != NULL) pfunc->inic_datos(pdatos, argumento);
}

void cfunc_asigna_datos(const cota_ganchos_t *pfunc, void **pdatos, void *psrc)
{
    if (pfunc != NULL && pfunc->asigna_datos != NULL) {
        pfunc->asigna_datos(pdatos, psrc);
        return;
    }
    ASERTO(psrc == NULL);
    *pdatos = NULL;
}

void cfunc_copia_datos(const cota_ganchos_t *pfunc, void **pdatos, const void *psrc)
{
    if (pfunc != NULL && pfunc->copia_datos != NULL) {
        pfunc->copia_datos(pdatos, psrc);
        return;
    }
    ASERTO(psrc == NULL);
    *pdatos = NULL;
}

void cfunc_libera_datos(const cota_ganchos_t *pfunc, void *pdatos)
{
    if (pfunc == NULL) {
        ASERTO(pdatos == NULL);
        return;
    }
    if (pdatos == NULL) return;   // no data: nothing to free, whatever the table holds
    ASERTO_PUNTERO(pfunc->libera_datos);
    if (pfunc->libera_datos != NULL) pfunc->libera_datos(pdatos);
}

// With a table the hook reads into what the element holds (a geometry's
// data are made at its creation and read into).
void cfunc_lee_datos(const cota_ganchos_t *pfunc, void **pdatos, FILE *fichero, uint16_t version)
{
    if (pfunc == NULL) {
        *pdatos = NULL;
        return;
    }
    ASERTO_PUNTERO(pfunc->lee_datos);
    if (pfunc->lee_datos != NULL) pfunc->lee_datos(pdatos, fichero, version);
}

int32_t cfunc_graba_datos(const cota_ganchos_t *pfunc, const void *pdatos, FILE *fichero)
{
    if (pfunc == NULL) {
        ASERTO(pdatos == NULL);
        return 0;
    }
    ASERTO_PUNTERO(pfunc->graba_datos);
    return pfunc->graba_datos != NULL ? pfunc->graba_datos(pdatos, fichero) : 0;
}

void *cfunc_interpola_datos(const cota_ganchos_t *pfunc, double t, const void *pdatos1, const void *pdatos2,
                            const void *datos_geo)
{
    if (pfunc == NULL) {
        ASERTO(pdatos1 == NULL && pdatos2 == NULL);
        return NULL;
    }
    ASERTO_PUNTERO(pfunc->interpola_datos);
    return pfunc->interpola_datos != NULL ? pfunc->interpola_datos(t, pdatos1, pdatos2, datos_geo) : NULL;
}
