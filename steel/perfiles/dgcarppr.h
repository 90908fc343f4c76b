// dgcarppr.h - the member editor's panel of the batten plates of a
// separated pair: the rolled steel, the kind (generic, or plates of a
// series of flat plates of the job) and the spacing (automatic or given).
//
// Items from id0 (events first): 0 the steel pop-up, 1 the kind pop-up, 2
// the plate-series pop-up, 3 and 4 the radio buttons of the automatic and
// of the given spacing, 5 the spacing; then 6 the series' label, 7 the
// spacing's unit, 8 and 9 the labels of the steel and of the kind.
#pragma once

#include <cstdint>

#include "array.h"
#include "dialogos.h"
#include "presilla.h"

enum {
    DGCARPPR_ACERO = 0, DGCARPPR_TIPO = 1, DGCARPPR_SERIE = 2, DGCARPPR_SEP_DEFECTO = 3, DGCARPPR_SEP_DADA = 4,
    DGCARPPR_SEPARACION = 5, DGCARPPR_ETQ_SERIE = 6, DGCARPPR_UD_SEPARACION = 7, DGCARPPR_ETQ_ACERO = 8,
    DGCARPPR_ETQ_TIPO = 9, DGCARPPR_NUM_ITEMS = 10
};

typedef struct {
    uint16_t indice_acero;   // in DatMater.aceros_laminados
    uint16_t tipo;           // PRESILLA_GENERICA or PRESILLA_DE_SERIE_PLATABANDAS
    uint16_t indice_serie;   // a plate series of the job (kind 1), else SHRT_MAX
    double separacion;       // 0: automatic
} dgcarppr_valores_t;

// The two kinds' names, `tipo` selected (negative counts as 0).
void dgcarppr_popup_tipos(qdlog dlg, qitem item, int tipo);
void dgcarppr_muestra(qdlog dlg, int16_t id0, const presilla_t *presillas, const array_t *series_perfiles,
                      dgcarppr_valores_t *v);
void dgcarppr_items(qdlog dlg, int16_t id0, const dgcarppr_valores_t *v);
// FALSO when the event was refused (kind 1 with no series of plates).
BOOL dgcarppr_evento(qdlog dlg, int16_t id0, int evento, const array_t *series_perfiles, dgcarppr_valores_t *v);
presilla_t *dgcarppr_crea(qdlog dlg, int16_t id0, uint16_t tipo_perfil, uint16_t tipo_pieza,
                          const dgcarppr_valores_t *v);
