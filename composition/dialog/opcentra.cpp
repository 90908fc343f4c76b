// opcentra.cpp - centring the drawings of the composition's sheets (opcomp.h).
#include "opcomp.h"

#include "cplano.h"
#include "cursores.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlgselec.h"
#include "planarray.h"
#include "polidibu.h"
#include "rcpselec.h"
#include "sonido.h"
#include "superpla.h"

// Centres drawings on their sheets, for the whole composition or for the sheet the user clicks.
// The operation starts by unmarking the sheets and asking all or some; cancelling ends it, and
// otherwise it stays active for clicks. Both ways lead to opcentra_centra_plano, which has
// cplano_reparte do the placing and flags the composition as changed if something moved.
static BOOL tiene_visibles(const cplano_t *p)
{
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++)
            if (!dibujos_poligono(d, k)->oculto) return CIERTO;
    }
    return FALSO;
}

BOOL opcentra_centra_plano(DlgLumbra_t *d, uint32_t i)
{
    if (d == NULL || d->array_de_planos == NULL || i >= planarray_num_planos(d->array_de_planos)) return FALSO;
    cplano_t *p = d->array_de_planos->planos[i];
    // Hidden polygons do not count, so a sheet with nothing but hidden ones is left alone and
    // gives FALSO.
    if (!tiene_visibles(p)) {   // nothing to centre
        sonido_pitido(1);
        return FALSO;
    }
    sonido_pitido(0);
    const uint32_t movidos = cplano_reparte(p, d->c->contornos, d->array_de_formatos, d->array_de_formatos_falsos,
                                            &d->c->composicion->cont_de_planos, d->c->entorno->directorio,
                                            d->c->aviso);
    // A sheet already in place moves nothing: it is neither redrawn nor flagged as changed.
    if (movidos > 0) {
        d->cambiada = CIERTO;
        dlgcomp_redibuja(d);
    }
    sonido_pitido(1);
    return movidos > 0 ? CIERTO : FALSO;
}

uint32_t opcentra_centra_todos(DlgLumbra_t *d)
{
    uint32_t n = 0;
    if (d == NULL || d->array_de_planos == NULL) return 0;
    // Counts the sheets where something moved, not the sheets visited; each of those is redrawn in
    // its turn.
    for (uint32_t i = 0; i < planarray_num_planos(d->array_de_planos); i++)
        if (opcentra_centra_plano(d, i)) n++;
    return n;
}

// Start: every sheet unmarked, then all or some; cancelled, the operation ends.
static void centra_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosK)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL && d->array_de_planos != NULL)
        for (cplano_t *p : d->array_de_planos->planos) cplano_marca(p, 0);
    cur_PonCursor(1);
    // The question opens with all the sheets marked.
    int16_t todos = 1;
    // Finalising here returns before opcomp_comienzo, so the operation is never noted as the
    // current one.
    if (d == NULL || !dlgselec_pide_seleccion(&todos)) {
        rcpopc_Finalizar(rcp);
        return;
    }
    if (todos) opcentra_centra_todos(d);
    opcomp_comienzo(rcp, salida, datos, datosK);   // picks centre single sheets from now on
}

static void centra_uno(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d == NULL || punto == NULL || d->array_de_planos == NULL) return;
    uint32_t i = PLANARRAY_NINGUNO;
    if (!planarray_plano_en_punto(d->array_de_planos, punto->x, punto->y, &i, CIERTO, d->array_de_formatos,
                                  d->array_de_formatos_falsos))
        return;
    // The result is dropped: a click on a sheet with nothing to centre just sounds.
    opcentra_centra_plano(d, i);
}

rcpOpc *opcentra_crea(void)
{
    return rcpselec_Crear(OPC_CENTRAR, NULL, centra_comienza, opcomp_fin, centra_uno, NULL, NULL, NULL, NULL, NULL);
}
