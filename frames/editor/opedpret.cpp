// opedpret.cpp - the prestressed-beam option of the frame editor (opedpret.h).
#include "opedpret.h"

#include <vector>

#include "bucledlg.h"
#include "dgedpret.h"
#include "dibport.h"
#include "dlgport.h"
#include "estribo.h"
#include "opcomun.h"
#include "opeditor.h"
#include "p_barra.h"
#include "p_viga.h"
#include "portico.h"
#include "punto.h"
#include "rcpselec.h"
#include "tramo.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "vigconv.h"
#include "vigdatos.h"
#include "vigtramo.h"

// Changes the prestressed piece of the span under the cursor. captura offers only spans accepted
// by opmodp_EsPretensado, and a click runs opmodp_Seleccionar, which asks for family and type,
// changes the span and then brings the drawing into line with it. A change of section calls for
// rebuilding the span, its nodes, bars and stirrups before everything is placed again. The
// callbacks share one opmodp_datos_t, whose span selection is dropped after a successful change.
#define MODULO_FUENTE "opedpret (PORTICO)"

static opmodp_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opmodp_datos_t *)dgen_datos((const dgen_t *)datosK, OPMODP_TIPO) : NULL;
}

// Leaves portico and dialogo in place, so another span can be picked while the option runs.
static void suelta(opmodp_datos_t *d)
{
    d->tramo.objetos = NULL;
    d->tramo.viga = NULL;
}

// Serves as the capture filter: a span with no drawing or no frame data behind it is not
// prestressed.
BOOL opmodp_EsPretensado(const tramo_dib_t *t)
{
    const struct tramo *r = t != NULL && t->bandas != NULL ? vig_tramo_portico(t->bandas->port, trn_GetIndPort(t)) : NULL;
    return r != NULL && r->tipoVigaEx == vig_PRETENSADA;
}

BOOL opmodp_Seleccionar(opmodp_datos_t *d)
{
    if (d == NULL || d->tramo.viga == NULL || d->tramo.portico == NULL) return FALSO;
    dlg_portico_t *dlgp = d->tramo.dialogo;
    dib_portico_t *dib = d->tramo.portico;
    const uint16_t t = trn_GetIndPort(d->tramo.viga);
    struct portico *vp = dibp_vig_port(dib);
    struct tramo *tr = vig_tramo_portico(vp, t);
    const struct obra_t *obra = dibp_obra(dib);
    ASERTO(tr != NULL && tr->tipoVigaEx == vig_PRETENSADA && tr->numTaconesPretensados == 1);
    // Only the first prestressed piece is read below, so the span must have exactly one.
    if (tr == NULL || tr->tipoVigaEx != vig_PRETENSADA || tr->numTaconesPretensados != 1 || tr->taconPretensado == NULL) {
        suelta(d);
        return FALSO;
    }
    // The dialog edits these copies, so cancelling it leaves the span and the selection unchanged.
    uint16_t familia = tr->taconPretensado[0].familia, tipo = tr->taconPretensado[0].tipo;
    if (!edpret_dialogo(obra, &familia, &tipo)) return FALSO;
    // Without a callback the adjustment is the centred one. The callback counts spans from 1, so
    // span 0 is passed as 1.
    const int16_t ajuste = d->func_edita_pretensado != NULL
                               ? d->func_edita_pretensado(obra, dlgp_grupo(dlgp), dlgp_ind_portico(dlgp), (uint16_t)(t + 1))
                               : vig_AJUSTE_CENTRO;
    ASERTO(ajuste == vig_AJUSTE_CENTRO);
    // Any other adjustment ends the operation before the span has been touched.
    if (ajuste != vig_AJUSTE_CENTRO) {
        suelta(d);
        return FALSO;
    }
    BOOL cambio_seccion = FALSO;
    // Fills cambio_seccion, which decides how much has to be rebuilt; a refusal keeps the
    // selection.
    if (!vig_cambia_pretensado_tramo(tr, familia, tipo, ajuste, obra, &cambio_seccion)) return FALSO;
    dlgp_marca_tramo_pretensado(dlgp, t);
    if (cambio_seccion) {
        // The span's objects are rebuilt before the nodes, because the nodes are adjusted to those
        // spans.
        dlgp_rehace_tramo(dlgp, t);
        obj_RehaceViga(dibp_objetos(dib), &dib->bandas, t);
        array_t *tramos = NULL, *pilares = NULL, *brochales = NULL;
        dlgp_objetos_portico(dlgp, &tramos, &pilares, &brochales);
        if (tramos != NULL) vig_ajusta_nudos_a_tramos(vp, tramos);
        // The columns and trimmers beside the span take the new top and bottom.
        obj_RehaceNudos(dibp_objetos(dib));
    }
    dibp_rehace_preten(dib);
    if (cambio_seccion) {
        const opc_portico_t *op = dibp_opciones(dib);
        // The section drawing is rebuilt here only when sections are not drawn on the right and
        // one exists.
        if (op != NULL && !op->dibujar_secciones_derecha && dibp_secciones_viga(dib) != NULL)
            secv_RehaceSeccion(dibp_secciones_viga(dib), t);
        // Bars and stirrup zones of the span are marked as modified, since the section they were
        // made for has changed.
        std::vector<barra_dib_t *> barras;
        if (dibp_armado(dib) != NULL) arm_BarrasTramo(dibp_armado(dib), t, barras);
        for (barra_dib_t *b : barras) ba_MarcaModificada(b);
        // An array of plain pointers to collect the span's zones; it stays empty when there are no
        // stirrups.
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0);
        if (dibp_estribos(dib) != NULL) est_EstribosTramo(dibp_estribos(dib), t, zonas);
        for (uint32_t i = 0; i < arr_GetNumElementos(zonas); i++)
            be_MarcaModificado((barraest_t *)arr_GetPuntero(zonas, i));
        arr_DestruirPunteros(zonas, NULL);   // the zones are the band's
    }
    // Placement comes after the rebuilding and marking, so that it works on the new objects.
    dibp_recoloca(dib);
    // The dialog is asked for anew on each call, because opedit_dialogo gives NULL unless the
    // editor is the running dialog.
    dlgp_marca_guardar(opedit_dialogo(), dlgp);
    dlgp_marca_calcular(opedit_dialogo(), dlgp);
    dlgp_repinta(opedit_dialogo());
    suelta(d);
    return CIERTO;
}

/* ---------------------------------------------------------------- receiver */

static void inicio(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmodp_datos_t *d = datos_de(datosK);
    if (d != NULL) opselm_Inicia(&d->tramo, OPMODP_TXT_PROMPT);
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmodp_datos_t *d = datos_de(datosK);
    if (d != NULL) opselm_Termina(&d->tramo);
    return 1;
}

static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opmodp_datos_t *d = datos_de(datosK);
    // Without a record the point is returned as a plain copy, and nothing is selected.
    return d != NULL ? opselm_CapturaTramo(&d->tramo, punto, opmodp_EsPretensado)
                     : (punto != NULL ? p_copia(punto) : NULL);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opmodp_datos_t *d = datos_de(datosK);
    opselm_ResaltaTramo(d != NULL ? &d->tramo : NULL, salida);
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *, void *datosK, const punto_t *)
{
    opmodp_Seleccionar(datos_de(datosK));
}

// Drops only the selected span and returns 0; the option's own closing work is left to fin.
static int16_t escape(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opmodp_datos_t *d = datos_de(datosK);
    if (d != NULL) suelta(d);
    return 0;
}

static void libera(void **datos) { opcom_libera_datos(datos, OPMODP_TIPO); }

// func may be NULL, in which case the centred adjustment is used.
rcpOpc *opmodp_Crear(int16_t identificador, dlg_portico_t *dlgp, port_edita_pretensado_t func)
{
    opmodp_datos_t *d = (opmodp_datos_t *)mem_calloc(1, sizeof *d);
    d->tramo.dialogo = dlgp;
    d->func_edita_pretensado = func;
    // The record is handed over under the OPMODP_TIPO tag, which datos_de and libera both rely on.
    return rcpselec_Crear(identificador, dgen_crea(d, OPMODP_TIPO), inicio, fin, selecciona, escape, dibuja, NULL,
                          captura, libera);
}
