// edi_piez_perfil.cpp - the profile panel of the member editor (edi_piez_perfil.h).
#include "edi_piez_perfil.h"

#include <climits>

#include "defperf.h"
#include "dgbiblio.h"
#include "dgseries.h"
#include "perdefec.h"
#include "popupitm.h"
#include "rsprf2.h"
#include "serperf.h"
#include "veassert.h"

// Handles the profile panel by changing the caller's description in place, one event per call. A
// series choice sets two positions, while an independent type replaces the data array that the
// description owns. After the series manager has changed the job's series, the stored series
// position is checked against the new count before the pop-up is filled again.
#define MODULO_FUENTE "edi_piez (PERFIL2)"

#define SERIES_OBRA_SOLO_ACERO dgseries_SERIES_OBRA_SOLO_ACERO
#define SERIES_OBRA dgseries_SERIES_OBRA
#define TODAS_LAS_FAMILIAS 3

void edi_piez_muestra_items(qdlog dlg, int32_t modo, const qitem items_series[4], const qitem items_independiente[2])
{
    BOOL series;
    if (modo == DESCPERF_DE_SERIES)
        series = CIERTO;
    else if (modo == DESCPERF_INDEPENDIENTE)
        series = FALSO;
    else {
        ERROR_INTERNO();
        return;
    }
    // Visibility is settled for all six items before the first redraw, so no item is redrawn while
    // the two groups are half switched.
    for (int i = 0; i < 4; i++) dlg_VisibilidadItem(items_series[i], series);
    for (int i = 0; i < 2; i++) dlg_VisibilidadItem(items_independiente[i], !series);
    for (int i = 0; i < 4; i++) dlg_RedibujaItem(dlg, items_series[i]);
    for (int i = 0; i < 2; i++) dlg_RedibujaItem(dlg, items_independiente[i]);
}

// A NULL array counts as zero series, so every stored position is then out of range.
static uint32_t num_series(const array_t *series) { return series != NULL ? arr_GetNumElementos(series) : 0; }

void edi_piez_datos_por_defecto(descr_perfil_t *perfil, uint16_t tipo)
{
    array_t *datos = NULL, *def = NULL;
    perdefec_perfil_por_defecto(tipo, &datos, &def);
    // Only the data stay with the description; the default flags that come with them are destroyed
    // here. The old data go just before the new pointer is stored, so the description keeps a
    // single owned array.
    arr_Destruir(def);
    if (perfil->datos_perfil != NULL) arr_Destruir(perfil->datos_perfil);
    perfil->datos_perfil = datos;
    perfil->tipo_perfil = tipo;
}

void edi_piez_evento_perfil(qdlog dlg, int evento, int modo, BOOL importar_solo_acero, descr_perfil_t *perfil,
                            const char *nombreFichero, array_t **series_perfiles, int *material_seleccionado,
                            BOOL *modificado_array_de_series, qitem item_serie, qitem item_perfil, qitem item_tipo)
{
    ASERTO_PUNTERO(perfil);
    ASERTO_PUNTERO(series_perfiles);
    if (perfil == NULL || series_perfiles == NULL) return;
    if (modo == 1) ASERTO(material_seleccionado == NULL && !importar_solo_acero);
    // Read once on entry. The series manager branch may change *material_seleccionado later, which
    // is why it reads the family again before filling the pop-up.
    const int familia = modo == 1 || material_seleccionado == NULL ? TODAS_LAS_FAMILIAS : *material_seleccionado;
    switch (evento) {
    case EDI_PIEZ_BIBLIOTECAS:
        dglsbib_lista_bibliotecas();
        return;
    case EDI_PIEZ_SERIES: {
        const int16_t tipo = material_seleccionado != NULL && importar_solo_acero ? SERIES_OBRA_SOLO_ACERO : SERIES_OBRA;
        BOOL modificado = FALSO;
        dgseries_edita_series(nombreFichero, tipo, series_perfiles, &modificado);
        if (!modificado) return;
        // Only ever set, not cleared, so a caller can collect changes over several events.
        if (modificado_array_de_series != NULL) *modificado_array_de_series = CIERTO;
        ASERTO(num_series(*series_perfiles) > 0);
        if (num_series(*series_perfiles) == 0) return;
        // The stored position no longer exists, for example position 5 when 2 series remain. With
        // a material selection the family follows series 0 and the position is read back from the
        // refilled pop-up; without one it becomes USHRT_MAX, none chosen.
        if (perfil->indice_serie >= num_series(*series_perfiles) && perfil->tipo_datos_perfil == DESCPERF_DE_SERIES) {
            // the description's first series: the first the pop-up offers
            perfil->indice_perfil = 0;
            if (material_seleccionado != NULL) {
                *material_seleccionado =
                    defperf_familia_tipo_perfil(((const serie_t *)arr_GetPuntero(*series_perfiles, 0))->tipo_perfil);
                if (rsprf2_popup_series(dlg, item_serie, -1, *series_perfiles, *material_seleccionado))
                    perfil->indice_serie = rsprf2_serie_seleccionada(dlg, item_serie, *series_perfiles,
                                                                     *material_seleccionado);
            } else {
                perfil->indice_serie = USHRT_MAX;
            }
        }
        // Skipped when the position is still out of range, as after USHRT_MAX.
        if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES && perfil->indice_serie < num_series(*series_perfiles)) {
            const int f = material_seleccionado != NULL ? *material_seleccionado : familia;
            rsprf2_popup_series(dlg, item_serie, perfil->indice_serie, *series_perfiles, f);
        }
        return;
    }
    case EDI_PIEZ_SERIE:
        ASERTO(perfil->tipo_datos_perfil == DESCPERF_DE_SERIES);
        perfil->indice_serie = rsprf2_serie_seleccionada(dlg, item_serie, *series_perfiles, familia);
        // A profile position has meaning only inside its series, so a new series starts at its
        // first profile.
        perfil->indice_perfil = 0;
        return;
    case EDI_PIEZ_PERFIL: {
        ASERTO(perfil->tipo_datos_perfil == DESCPERF_DE_SERIES);
        const int16_t s = pop_GetSeleccion(dlg, dlg_GetIdItem(item_perfil));
        // A negative selection leaves the previous profile in place.
        if (s >= 0) perfil->indice_perfil = (uint16_t)s;
        return;
    }
    case EDI_PIEZ_TIPO:
        ASERTO(perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE);
        edi_piez_datos_por_defecto(perfil, rsprf2_tipo_perfil_seleccionado(dlg, item_tipo, familia));
        return;
    default: ERROR_INTERNO(); return;
    }
}
