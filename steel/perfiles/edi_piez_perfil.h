// edi_piez_perfil.h - the profile panel of the member editor: which items
// a description's kind shows, and the events that choose the profile (a
// series and one of its profiles, or an independent type with its default
// data) or open the library list and the series manager.
//
// The panel edits the editor's working description in place: a series
// description keeps its series and profile positions (USHRT_MAX or beyond
// the series held: none yet), an independent one its type and data.
#pragma once

#include <cstdint>

#include "array.h"
#include "descperf.h"
#include "dialogos.h"

enum {
    EDI_PIEZ_BIBLIOTECAS = 0,   // the library list
    EDI_PIEZ_SERIES = 1,        // the series manager
    EDI_PIEZ_SERIE = 2,         // a series chosen
    EDI_PIEZ_PERFIL = 3,        // a profile of the series chosen
    EDI_PIEZ_TIPO = 4           // an independent type chosen
};

// modo: the description's tipo_datos_perfil; the four items of a series
// profile (series pop-up, profile pop-up and their labels) and the two of
// an independent one (type pop-up and label) shown or hidden by it.
void edi_piez_muestra_items(qdlog dlg, int32_t modo, const qitem items_series[4], const qitem items_independiente[2]);
// The description's type becomes `tipo`, with that type's default data.
void edi_piez_datos_por_defecto(descr_perfil_t *perfil, uint16_t tipo);
// modo 1: every family, no material selection, no steel-only import;
// otherwise the family is *material_seleccionado.  nombreFichero: the job's
// file, for the series manager.  *modificado_array_de_series becomes
// CIERTO when the series manager changed the job's series.
void edi_piez_evento_perfil(qdlog dlg, int evento, int modo, BOOL importar_solo_acero, descr_perfil_t *perfil,
                            const char *nombreFichero, array_t **series_perfiles, int *material_seleccionado,
                            BOOL *modificado_array_de_series, qitem item_serie, qitem item_perfil, qitem item_tipo);
