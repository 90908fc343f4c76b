// indpa.h - an index of the boxes of a list of panels, for asking many
// points for their panel: it answers as pa_busca_panyo_en_punto does (the
// smallest panel containing the point, the earlier one on equal areas)
// without scanning every panel.
//
// The index is a uniform grid over the panels' boxes (pa_caja); each cell
// lists, in list order, the panels whose box meets it.  It holds the
// panels' pointers and their outer areas as they were when it was made:
// rebuild it after the contours change.  The caller frees it.
#pragma once

#include "listas.h"
#include "punto.h"

typedef struct panyo_t panyo_t;
typedef struct indice_panyos_t indice_panyos_t;

indice_panyos_t *indpa_crea(const lista_t *panyos);
void indpa_libera(indice_panyos_t *ind);
panyo_t *indpa_busca_panyo_en_punto(const indice_panyos_t *ind, const punto_t *p);
