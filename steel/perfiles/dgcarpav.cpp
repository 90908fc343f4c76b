// dgcarpav.cpp - the panel of the variable web depth of a built-up section (dgcarpav.h).
#include "dgcarpav.h"

#include "pzmetdef.h"
#include "veassert.h"

// Adapts the shared start and end pair panel to the web depth: display and events pass one common
// rule set to dgcarp_par, and dgcarpav_crea turns the values into a new record.
#define MODULO_FUENTE "dgcarpav (PIEZAMET)"

static const dgcarp_par_reglas_t s_reglas = {RG_AV_INF, RG_AV_SUP, RG_AV_INF, 0.0, 38, 12, 38, 39, 0};

void dgcarpav_muestra(qdlog dlg, int16_t id0, int tipo_seccion, const alma_variable_t *canto, dgcarp_par_t *v)
{
    ASERTO_TEXTO(canto != NULL, "(canto) != NULL");
    if (canto == NULL) return;
    dgcarp_par_muestra(dlg, id0, tipo_seccion, canto->canto_inicial, canto->canto_final, &s_reglas, v);
}

void dgcarpav_items(qdlog dlg, int16_t id0, int tipo_seccion) { dgcarp_par_items(dlg, id0, tipo_seccion); }

BOOL dgcarpav_evento(qdlog dlg, int16_t id0, int evento, int tipo_seccion, dgcarp_par_t *v)
{
    return dgcarp_par_evento(dlg, id0, evento, tipo_seccion, &s_reglas, v);
}

alma_variable_t *dgcarpav_crea(uint16_t tipo_perfil, uint16_t tipo_pieza, int tipo_seccion, const dgcarp_par_t *v)
{
    BOOL con = FALSO;
    pzmetdef_atributos_compatibles(tipo_perfil, tipo_pieza, NULL, &con, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL);
    // NULL thus means either that these types take no variable web or that the values were
    // refused.
    if (!con) return NULL;
    if (!dgcarp_par_valido(tipo_seccion, v, RG_AV_INF, RG_AV_SUP)) return NULL;
    // Unless all options are open the start value serves both ends: a start of 400 gives 400 and
    // 400, whatever v->final holds.
    return cantovar_crea(v->inicial, tipo_seccion == DGEDPIEZ_TODAS_OPCIONES ? v->final : v->inicial);
}
