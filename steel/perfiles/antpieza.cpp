// antpieza.cpp - the profiles and pieces that job files and archive jobs
// from before the piece library name: each goes through the member an old
// reference gives (pzmetold), or the member of its one profile.  Kept apart
// from the old-table conversion so that a link that brings its own pieces
// does not take these with the conversion.
#define MODULO_FUENTE "antpieza (PIEZAMET)"

#include "antperf.h"
#include "defperf.h"
#include "descpiez.h"
#include "piezas.h"
#include "pzmetold.h"
#include "pzmetstr.h"
#include "veassert.h"

// The profile of the member an old reference gives, as a new reference.
static descr_perfil_t *perfil_de_miembro(miembro_metalico_t *m, const array_t *series)
{
    if (m == NULL) return NULL;
    descr_perfil_t *p = descperf_copia(m->perfil, series);
    pzmetstr_libera(m);
    return p;
}

descr_perfil_t *perfil_de_tablas_antiguas(array_t *series, uint16_t serie_antigua, uint16_t perfil,
                                    antperf_datos_t *tablas, int a, int b, int c)
{
    (void)a, (void)b, (void)c;
    ASERTO_PUNTERO(tablas);
    if (tablas == NULL) return NULL;
    array_t *s = series;   // the tables of a job file are its series: nothing is added
    return perfil_de_miembro(pzmetold_crea_de_tabla_antigua(&s, serie_antigua, perfil, tablas, NULL, NULL, NULL), s);
}

descr_perfil_t *pzmet_de_perfil_antiguo(array_t **series, uint16_t numero, uint16_t tipo_tabla, antperf_datos_t **tablas)
{
    ASERTO(series != NULL && tablas != NULL);
    if (series == NULL || tablas == NULL || tipo_tabla == 0) return NULL;   // tables count from 1
    if (*tablas == NULL) *tablas = antperf_inicia_conversion_tablas(FALSO, CIERTO, series);
    return perfil_de_miembro(pzmetold_crea_de_tabla_antigua(series, tipo_tabla, numero, *tablas, NULL, NULL, NULL),
                             *series);
}

// The member of one profile: its single arrangement with the attributes it
// carries (a variable depth equal to the profile's web plus a millimetre,
// web stiffeners none).  NULL for a profile that is no member's.
static miembro_metalico_t *miembro_de_perfil(const descr_perfil_t *perfil, const array_t *series)
{
    BOOL compatible = FALSO, canto = FALSO, rigid = FALSO;
    pzmetdef_atributos(perfil->tipo_perfil, PIEZAMET_SIMPLE, &compatible, NULL, &canto, NULL, &rigid, NULL, NULL,
                       NULL, NULL, NULL, NULL);
    if (!compatible) return NULL;
    alma_variable_t *c = NULL;
    if (canto) {
        const double e =
            descperf_valor_dato(perfil, series, defperf_indice_tipo_dato_real(perfil->tipo_perfil, 2)) + 0.001;
        c = cantovar_crea(e, e);
    }
    return pzmetstr_crea(PIEZAMET_SIMPLE, descperf_copia(perfil, series), NULL, c, NULL,
                         rigid ? rigalma_crea(FALSO, 0.0) : NULL, NULL, NULL, NULL, NULL, NULL, NULL);
}

descpiez_t *descpiez_crea_metalica(const descr_perfil_t *perfil, const array_t *series_perfiles, BOOL traspuesto)
{
    ASERTO_PUNTERO(perfil);
    miembro_metalico_t *m = perfil != NULL ? miembro_de_perfil(perfil, series_perfiles) : NULL;
    return m != NULL ? descpiez_crea_metalica(m, traspuesto) : NULL;
}
