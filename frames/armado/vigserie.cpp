// vigserie.cpp - steel and diameters of a bar kind in a beam series (vigserie.h).
#include "vigserie.h"

#include "barra.h"
#include "datmater.h"
#include "obra.h"
#include "portdef.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define MODULO_FUENTE "vigserie.cpp (PORTICO)"

// The steel slot of the kind in the series; NULL after a failed check.
static const material_t *acero_de(const obra_t *obra, uint16_t serie, BOOL cimentacion, int32_t tipo)
{
    // The slot is returned as a pointer into the job's own record, not as a copy, so it lasts only
    // as long as the job's series list.
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return NULL;
    const lista_series_vigas_t *l = cimentacion ? &obra->datosRes.VigasCimentacion : &obra->datosRes.VigasNormales;
    // The same condition is tested again below because execution can go on after a failed ASERTO,
    // and serie would then index past the list.
    ASERTO(serie < l->numSeries && l->serie != NULL);
    if (serie >= l->numSeries || l->serie == NULL) return NULL;
    const serie_vigas_t *s = &l->serie[serie];
    switch (tipo) {
    case BARRA_POS: return &s->acero_pos_vigas;
    case BARRA_NEG: return &s->acero_neg_vigas;
    case BARRA_MONTAJE: return &s->acero_montaje_vigas;
    case BARRA_ESTR: return &s->acero_estr_vigas;
    case BARRA_ALMA: return &s->acero_alma_vigas;
    default: ERROR_INTERNO(); return NULL;
    }
}

uint16_t vig_acero_tipo_barra(const struct obra_t *obra, uint16_t serie, BOOL cimentacion, int32_t tipo)
{
    const material_t *m = acero_de(obra, serie, cimentacion, tipo);
    return m != NULL ? m->indice : 0;
}

uint16_t vig_diametros_tipo_barra(const struct obra_t *obra, uint16_t serie, BOOL cimentacion, uint16_t acero,
                                  int32_t tipo, char ***nombres)
{
    ASERTO_PUNTERO(nombres);
    if (nombres == NULL) return 0;
    *nombres = NULL;
    const material_t *m = acero_de(obra, serie, cimentacion, tipo);
    if (m == NULL) return 0;
    // acero serves only as a cross-check: the slot is found from serie and tipo, and a mismatch is
    // reported while the slot's own bar series is still used.
    ASERTO(m->indice == acero);
    const BOOL hay = m->serie < obra->datosRes.numSeries && obra->datosRes.serie != NULL;
    ASERTO_TEXTO(hay, "serie de diametros de la obra");
    const serie_diametros_t *d = hay ? &obra->datosRes.serie[m->serie] : NULL;
    const uint16_t n = d != NULL ? d->numDiams : 0;
    ASERTO(n >= 1);
    // Without diameters *nombres stays NULL, which vig_libera_nombres_diametros accepts.
    if (n == 0) return 0;
    char **t = (char **)mem_calloc(n, sizeof *t);
    // A missing name becomes a copy of "", so the array has a string of its own at each index and
    // positions match the diameter indices.
    for (uint16_t i = 0; i < n; i++) t[i] = cad_duplica(d->diam[i].nombre != NULL ? d->diam[i].nombre : "");
    *nombres = t;
    return n;
}

void vig_libera_nombres_diametros(char **nombres, uint16_t numero)
{
    if (nombres == NULL) return;
    // numero must be the count returned with the array: a smaller one leaks names, a larger one
    // reads past the end.
    for (uint16_t i = 0; i < numero; i++) cad_libera(nombres[i]);
    mem_free(nombres);
}
