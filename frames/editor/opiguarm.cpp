// opiguarm.cpp - the equal-reinforcement option of the frame editor (opiguarm.h).
#include "opiguarm.h"

#include <algorithm>
#include <cmath>

#include "barra.h"
#include "cursores.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "opmodarm.h"
#include "p_barra.h"
#include "p_despba.h"
#include "p_restri.h"
#include "portico.h"
#include "rcplinea.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "vigbarra.h"
#include "vigconv.h"
#include "vigopc.h"

// Turns one picked bar into a model and copies its ticked values to bars clicked later. The line
// receiver made by opigua_Crear drives it: captura keeps the bar under the cursor in d->comun,
// primer_punto builds the model and runs the dialog, and segundo_punto applies it through
// opigua_IgualaBarra, refusing the point so that the same model serves again. The model and the
// flag es_grampo_modelo are set together and steer both the filter and the copying. The diameter
// is copied before the hooks, since the hook check reads the diameter just set.
#define MODULO_FUENTE "opiguarm (PORTICO)"

#define TXT_DIAMETRO_NO 126
#define TXT_MAS_LARGA 127
#define TXT_NUMERO 128
#define TXT_CANCELADO 129
#define TXT_PATA_LARGA 136
#define TXT_APLICA 152
#define TXT_MODELO 171
#define TXT_NADA 172
#define TXT_PATA_CORTA 173

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

// Rounds rather than cuts, so 0.2999999 m gives 30 and not 29; the comparisons with the model's
// whole centimetres depend on it.
static int32_t cm(double m) { return (int32_t)std::lround(m * 100); }

static opigua_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opigua_datos_t *)dgen_datos((const dgen_t *)datosK, OPIGUA_TIPO) : NULL;
}

static BOOL es_grampo(const struct barra *b) { return b->tipo == BARRA_ALMA && b->tipo_extendido == vig_PIEL_GRAMPO; }

// Forgets the selection only: the three pointers are borrowed, so nothing is freed here, and the
// model and its flag stay.
static void suelta(opigua_datos_t *d)
{
    d->comun.armado = NULL;
    d->comun.despiece = NULL;
    d->comun.barra = NULL;
}

/* ---------------------------------------------------------------- capture */

BOOL opigua_Filtro(const barra_dib_t *barra, const void *datos)
{
    const opigua_datos_t *d = (const opigua_datos_t *)datos;
    const struct barra *b = barra != NULL ? ba_GetBarraPort(barra) : NULL;
    if (b == NULL) return FALSO;
    // Before a model exists a bar of any steel and class passes, which is how the first click can
    // take the model itself.
    if (d == NULL || d->armado_igual == NULL) return CIERTO;
    if (b->barra.indAcero != d->armado_igual->indAcero) return FALSO;
    return es_grampo(b) == d->es_grampo_modelo ? CIERTO : FALSO;
}

// Tries the change of selection dry first (FALSO) and applies it only when something would change,
// so a cursor resting on the same bar gets its own point back. The same filter goes into both
// passes; without it the dry pass could announce a bar that the real one refuses.
static punto_t *captura(void *, void *datosK, const punto_t *punto, int16_t)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d == NULL || punto == NULL) return punto != NULL ? p_copia(punto) : NULL;
    const double x = p_x(punto), y = p_y(punto);
    const opcoma_eleccion_t e = {opigua_Filtro, NULL, d};
    if (!opcoma_deselecciona(&d->comun, x, y, FALSO) && !opcoma_selecciona_con(&d->comun, x, y, FALSO, &e))
        return p_copia(punto);
    // The old bar has to be let go first, as both calls work on the one record d->comun.
    opcoma_deselecciona(&d->comun, x, y, CIERTO);
    opcoma_selecciona_con(&d->comun, x, y, CIERTO, &e);
    return opcom_punto(d->comun.barra != NULL ? ba_GetLimites(d->comun.barra, 0) : NULL, punto);
}

static void dibuja(void *, void *datosK, vplan_salida_t *salida, const punto_t *, int16_t)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d != NULL) opcom_resalta(d->comun.dlg, salida, d->comun.barra != NULL ? ba_GetLimites(d->comun.barra, 0) : NULL);
}

static void dibuja_con_punto(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *, const punto_t *punto,
                             int16_t borrar)
{
    dibuja(datos, datosK, salida, punto, borrar);
}

/* ---------------------------------------------------------------- applying the model */

BOOL opigua_CambiaPata(barra_dib_t *barra, BOOL origen, int32_t nueva, BOOL crear, int32_t presente, int32_t ancl,
                       int32_t maxima)
{
    // An existing hook. With presente 20, ancl 15 and maxima 60, a nueva of 40 is set, 20 is no
    // change, 70 is refused as too long and 10 as too short.
    if (presente > 0) {
        ASERTO(presente >= ancl);
        if (presente < ancl) return FALSO;
        if (nueva == presente) return FALSO;
        // The upper limit is tested only when the hook grows, so one already over it can still be
        // shortened: from 80 to 65 passes with maxima 60.
        if (nueva > presente && nueva > maxima) {
            di_DlogError(texto(TXT_PATA_LARGA), 0, (unsigned)nueva);
            return FALSO;
        }
        if (nueva < presente && nueva < ancl) {
            di_DlogError(texto(TXT_PATA_CORTA), 0, (unsigned)nueva, (unsigned)ancl);
            return FALSO;
        }
        return ba_CambiaPata(barra, origen, nueva);
    }
    // No hook here yet. Without crear the bar is left alone and no box appears; with it the new
    // hook has to lie between ancl and maxima, both included.
    if (!crear) return FALSO;
    if (nueva < ancl) {
        di_DlogError(texto(TXT_PATA_CORTA), 0, (unsigned)nueva, (unsigned)ancl);
        return FALSO;
    }
    if (nueva > maxima) {
        di_DlogError(texto(TXT_PATA_LARGA), 0, (unsigned)nueva);
        return FALSO;
    }
    return ba_AnyadePata(barra, origen, nueva);
}

// The hooks of the model on a bar that is not a clip.
static BOOL iguala_patas(opigua_datos_t *d, barra_dib_t *ba, const struct opciones *oc, BOOL cim)
{
    const armado_igual_t *m = d->armado_igual;
    struct barra *b = ba_GetBarraPort(ba);
    if (b->tipo == BARRA_ALMA) return FALSO;   // skin bars have no hooks
    uint8_t ancl = 0, long_min = 0;
    // The minimum comes from the bar's present diameter, so one copied earlier by
    // opigua_IgualaBarra already counts here.
    vig_anclaje_minimo(b->tipo, b->barra.indAcero, b->barra.indDiam, oc->indHormigon, oc->indHormigon_cim,
                       oc->acciones_dinamicas, cim, &ancl, &long_min);
    double recta = 0, po = 0, pe = 0;
    vig_longitudes_barra(b, &recta, &po, &pe);
    int32_t org = cm(po), ext = cm(pe);
    const int32_t maximo = cm(oc->LongMaxBarras);
    // The lengths are handed on as unsigned 16-bit values; a bare cast would turn -1 into 65535.
    const auto clamp16 = [](int32_t v) { return (uint16_t)std::clamp<int32_t>(v, 0, UINT16_MAX); };
    BOOL cambia = FALSO;
    if (m->igualar_pata_org) {
        const int32_t largo = rst_LongMaxPata(b->tipo, b->tipo_extendido, clamp16(cm(recta)), clamp16(org),
                                              clamp16(ext), long_min, ancl, clamp16(maximo), CIERTO);
        if (opigua_CambiaPata(ba, CIERTO, m->long_pata_org_cm, m->pata_org, org, ancl, largo)) {
            // The second hook's limit has to be worked out with the new first hook: if the origin
            // goes from 20 to 40, the next rst_LongMaxPata call must see 40, or it would reckon
            // with a bar shorter than the real one.
            org = m->long_pata_org_cm;
            cambia = CIERTO;
        }
    }
    if (m->igualar_pata_ext) {
        const int32_t largo = rst_LongMaxPata(b->tipo, b->tipo_extendido, clamp16(cm(recta)), clamp16(org),
                                              clamp16(ext), long_min, ancl, clamp16(maximo), FALSO);
        if (opigua_CambiaPata(ba, FALSO, m->long_pata_ext_cm, m->pata_ext, ext, ancl, largo)) cambia = CIERTO;
    }
    return cambia;
}

BOOL opigua_IgualaBarra(opigua_datos_t *d, vplan_salida_t *salida)
{
    if (d == NULL || d->comun.barra == NULL || d->armado_igual == NULL || d->comun.dlg == NULL) return FALSO;
    barra_dib_t *ba = d->comun.barra;
    struct barra *b = ba_GetBarraPort(ba);
    const armado_igual_t *m = d->armado_igual;
    const struct portico *p = d->comun.dlg->vig_port;
    const struct opciones *oc = dlgp_opc_calc(d->comun.dlg);
    // Steel and class have to match the model, and the ticks have to suit the class: a clip model
    // carries no hook ticks, any other model no spacing or height ticks. This is settled before
    // the first change, so a failure leaves the bar untouched.
    const BOOL bien = b != NULL && p != NULL && oc != NULL && b->barra.indAcero == m->indAcero &&
                      es_grampo(b) == d->es_grampo_modelo &&
                      (d->es_grampo_modelo ? !m->igualar_pata_org && !m->igualar_pata_ext
                                           : !m->igualar_separacion && !m->igualar_separacion_inf);
    ASERTO(bien);
    if (!bien) {
        suelta(d);
        return FALSO;
    }
    const BOOL cim = p->esCimentacion;
    BOOL recolocar = FALSO, cambia = FALSO;
    // the count, when the bar can take it
    if (m->igualar_numero && m->numero != b->numBarrasIguales) {
        BOOL par = FALSO;
        // A bar without points has no span to read, and -1 is passed in place of an index.
        const int32_t viga = b->barra.numPuntos > 0 ? b->barra.punto[0].viga : -1;
        const uint16_t minimo = rst_NumeroMinimo(p, viga, b->tipo, b->tipo_extendido, &par);
        // With a least count of 2 and par set, a model of 3 is refused and one of 4 passes. A
        // refusal skips just the count; the steps below still run.
        if (m->numero < minimo || (par && m->numero % 2 != 0))
            di_DlogError("%s", 0, texto(TXT_NUMERO));
        else {
            recolocar = ba_CambiaNumBarras(ba, m->numero, d->es_grampo_modelo ? m->separacion_cm : 0, CIERTO, salida);
            cambia = CIERTO;
        }
    }
    // the diameter, the short hooks grown to its anchorage
    if (m->igualar_diametro && m->indDiam != b->barra.indDiam &&
        opmoda_CambiaDiametroBarra(ba, m->indDiam, oc, cim, salida, &recolocar))
        cambia = CIERTO;
    if (d->es_grampo_modelo) {
        // One clip alone has no spacing. The test comes after the count step, so a clip just
        // raised from 1 to 3 is judged with its new count.
        if (m->igualar_separacion && b->numBarrasIguales > 1 && cm(vig_separacion_grampos(b)) != m->separacion_cm) {
            // The call has to stand left of the ||; the other way round, a recolocar already set
            // would skip the change itself.
            recolocar = ba_CambiaSeparacionGrampo(ba, m->separacion_cm, !recolocar, salida) || recolocar;
            cambia = CIERTO;
        }
        if (m->igualar_separacion_inf && cm(vig_altura_grampo(p, b)) != m->separacion_inf_cm) {
            ba_CambiaCota(ba, m->separacion_inf_cm, !recolocar, salida);
            cambia = CIERTO;
        }
    } else if ((m->igualar_pata_org || m->igualar_pata_ext) && iguala_patas(d, ba, oc, cim)) {
        // iguala_patas reports only that something changed, not what has to be placed again, so
        // any hook change sets recolocar.
        recolocar = cambia = CIERTO;
    }
    if (cambia)
        opcoma_cambio_hecho(&d->comun, d->comun.despiece, recolocar);
    else
        suelta(d);
    return cambia;
}

/* ---------------------------------------------------------------- the receiver */

static void principio(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d == NULL) return;
    // Saves the cursor that fin puts back with cur_Repone; the two calls have to stay paired.
    cur_Guarda();
    cur_PonCursor(CUR_CRUZ);
    opcoma_reinicia(&d->comun, opcom_portico(d->comun.dlg));
    d->es_grampo_modelo = FALSO;
    ASERTO(d->armado_igual == NULL);
    opcom_mensaje(d->comun.dlg, texto(TXT_MODELO));
}

// Ends the option from either state, with a model held or without one, and leaves armado_igual
// ready for the assertion at the next start.
static int16_t fin(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    opcoma_reinicia(&d->comun, NULL);
    if (d->armado_igual != NULL) armigu_libera(&d->armado_igual);
    d->es_grampo_modelo = FALSO;
    opcom_mensaje_inicial(d->comun.dlg);
    cur_Repone();
    return CIERTO;
}

// Answer 0 refuses the point, so the option goes on waiting for a model; answer 1 holds it, and
// later clicks reach segundo_punto.
static int16_t primer_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK, const punto_t *)
{
    opigua_datos_t *d = datos_de(datosK);
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_IGUAL_ARM);
    if (d == NULL || d->comun.barra == NULL || d->comun.dlg == NULL) return 0;
    ASERTO(d->armado_igual == NULL);
    if (d->armado_igual != NULL) armigu_libera(&d->armado_igual);
    struct dlg_portico_t *g = d->comun.dlg;
    const struct opciones *oc = dlgp_opc_calc(g);
    const struct barra *b = ba_GetBarraPort(d->comun.barra);
    if (oc == NULL || g->vig_port == NULL || b == NULL) return 0;
    d->armado_igual = armigu_crea(g->vig_port, b);
    // Taken from the same bar as the model, because opigua_Filtro and opigua_IgualaBarra compare
    // candidates with both.
    d->es_grampo_modelo = es_grampo(b);
    const uint16_t maximo = (uint16_t)std::clamp(cm(oc->LongMaxBarras), 0, (int32_t)UINT16_MAX);
    const BOOL aceptado = armigu_dialogo(d->armado_igual, b->tipo, b->tipo_extendido, g->obra, b->indSerieVigas,
                                         g->vig_port->esCimentacion, oc->indHormigon, oc->indHormigon_cim,
                                         oc->acciones_dinamicas, maximo,
                                         (uint16_t)std::max(1, cm(oc->sepVerMin)), maximo);
    // The model bar is let go only after the dialog has used its kind and series. The next target
    // then needs a fresh capture, which runs through the filter with the model in place.
    suelta(d);
    const armado_igual_t *m = d->armado_igual;
    // Accepting without a single tick counts as having no model, since it could change no bar; it
    // differs from a cancel only in the text shown.
    if (aceptado && (m->igualar_numero || m->igualar_diametro || m->igualar_pata_org || m->igualar_pata_ext ||
                     m->igualar_separacion || m->igualar_separacion_inf)) {
        opcom_mensaje(g, texto(TXT_APLICA));
        return 1;
    }
    d->es_grampo_modelo = FALSO;
    armigu_libera(&d->armado_igual);
    if (aceptado)
        di_DlogError("%s", 0, texto(TXT_NADA));
    else
        opcom_mensaje(g, texto(TXT_CANCELADO));   // a cancelled dialog copies nothing
    return 0;
}

static int16_t segundo_punto(rcpOpc *, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opigua_datos_t *d = datos_de(datosK);
    ASERTO(d == NULL || d->armado_igual != NULL);
    if (d == NULL || d->armado_igual == NULL) return 0;
    // A click beside the bars applies nothing, and the model goes on waiting.
    if (d->comun.barra != NULL) {
        opigua_IgualaBarra(d, salida);
        opcom_mensaje(d->comun.dlg, texto(TXT_APLICA));
    }
    return 0;   // the model stays for the next bar
}

static int16_t cancela(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d == NULL) return FALSO;
    suelta(d);
    d->es_grampo_modelo = FALSO;
    ASERTO(d->armado_igual == NULL);
    opcom_mensaje(d->comun.dlg, texto(TXT_MODELO));
    return FALSO;   // the option stays on
}

static int16_t cancela_punto(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opigua_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    suelta(d);
    d->es_grampo_modelo = FALSO;
    // The model has to go here, because primer_punto expects to start without one.
    if (d->armado_igual != NULL) armigu_libera(&d->armado_igual);
    opcom_mensaje(d->comun.dlg, texto(TXT_MODELO));
    return CIERTO;   // the model is dropped
}

static void libera(void **datos)
{
    opigua_datos_t *d = datos != NULL ? datos_de(*datos) : NULL;
    if (d != NULL) {
        ASERTO(d->armado_igual == NULL);
        // Covers a receiver destroyed while a model is still held. The model goes before the
        // record, which holds the pointer to it.
        if (d->armado_igual != NULL) armigu_libera(&d->armado_igual);
    }
    opcom_libera_datos(datos, OPIGUA_TIPO);
}

rcpOpc *opigua_Crear(int16_t identificador, struct dlg_portico_t *dialogo)
{
    ASERTO(identificador == opc_IGUAL_ARM);
    // Zeroed memory means no bar, no model and no clip flag, the state the filter and principio
    // expect. The receiver is given libera, which frees the record.
    opigua_datos_t *d = (opigua_datos_t *)mem_calloc(1, sizeof *d);
    d->comun.dlg = dialogo;
    return rcplinea_Crear(identificador, dgen_crea(d, OPIGUA_TIPO), principio, fin, captura, primer_punto,
                          segundo_punto, dibuja, dibuja_con_punto, cancela, cancela_punto, libera);
}
