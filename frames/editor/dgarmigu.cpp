// dgarmigu.cpp - the equal reinforcement record and its dialog (dgarmigu.h).
#include "dgarmigu.h"

#include <cmath>
#include <initializer_list>

#include "barra.h"
#include "bucledlg.h"
#include "herram.h"
#include "popupitm.h"
#include "portdef.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

#define MODULO_FUENTE "dgarmigu.cpp (PORTICO)"

/* ---------------------------------------------------------------- picture */

int16_t armigu_imagen(int32_t tipo, int32_t tipo_extendido, BOOL cimentacion, BOOL pata_org, BOOL pata_ext)
{
    // The clip has a picture of its own and never looks at the hooks or the foundation. The
    // default reinforcement dialog takes its picture numbers from this function too.
    if (tipo == BARRA_ALMA && tipo_extendido == vig_PIEL_GRAMPO) return 7;
    BOOL inferior = FALSO;
    switch (tipo) {
    // In a foundation the faces change over: BARRA_POS uses the lower pictures outside a
    // foundation, BARRA_NEG and BARRA_MONTAJE inside one.
    case BARRA_POS: inferior = !cimentacion; break;
    case BARRA_NEG:
    case BARRA_MONTAJE: inferior = cimentacion; break;
    case BARRA_ALMA:
        if (tipo_extendido != vig_PIEL_NORMAL) {
            ERROR_INTERNO();
            return 6;
        }
        ASERTO(!pata_org && !pata_ext);
        return 6;
    default: ERROR_INTERNO(); return 6;
    }
    // Pictures 0 to 2 are the upper face and 3 to 5 the lower one, each in the order both hooks,
    // origin only, end only. A BARRA_NEG in a foundation with just its end hook gives 5; without
    // hooks both faces share 6.
    if (pata_org && pata_ext) return inferior ? 3 : 0;
    if (pata_org) return inferior ? 4 : 1;
    if (pata_ext) return inferior ? 5 : 2;
    return 6;
}

/* ---------------------------------------------------------------- the record */

static uint16_t a_cm(double m) { return (uint16_t)std::lround(m * 100.0); }

// Takes the kind as plain values because it serves both a bar of the model and the kind kept in
// s_d.
static BOOL es_grampo(int32_t tipo, int32_t ext) { return tipo == BARRA_ALMA && ext == vig_PIEL_GRAMPO ? CIERTO : FALSO; }

armado_igual_t *armigu_crea(const struct portico *portico, const struct barra *barra)
{
    ASERTO_PUNTERO(barra);
    // The record starts zeroed, and fields not set below rely on it. Without a bar the caller
    // still gets a record, all zero, which it has to release with armigu_libera.
    armado_igual_t *a = (armado_igual_t *)mem_calloc(1, sizeof *a);
    if (barra == NULL) return a;
    a->indAcero = barra->barra.indAcero;
    a->indDiam = barra->barra.indDiam;
    a->numero = barra->numBarrasIguales;
    a->igualar_numero = a->igualar_diametro = CIERTO;
    double recta = 0, org = 0, ext = 0;
    // The lengths come in metres and the record keeps whole centimetres. a_cm rounds to the
    // nearest: 0.29 * 100 falls just under 29 in floating point, and plain truncation would give
    // 28.
    vig_longitudes_barra(barra, &recta, &org, &ext);
    a->long_pata_org_cm = a_cm(org);
    a->long_pata_ext_cm = a_cm(ext);
    // The model bar's hook lengths are copied, but neither hook starts as wished.
    a->pata_org = a->pata_ext = FALSO;
    if (es_grampo(barra->tipo, barra->tipo_extendido)) {
        a->igualar_pata_org = a->igualar_pata_ext = FALSO;
        a->separacion_inf_cm = a_cm(vig_altura_grampo(portico, barra));
        a->igualar_separacion_inf = CIERTO;
        // A spacing needs at least two clips. With a single one separacion_cm stays 0 and its flag
        // off, the case armigu_dialogo looks for when it opens.
        if (a->numero >= 2) {
            a->separacion_cm = a_cm(vig_separacion_grampos(barra));
            a->igualar_separacion = CIERTO;
        }
    } else {
        a->igualar_pata_org = a->igualar_pata_ext = CIERTO;
    }
    return a;
}

void armigu_libera(armado_igual_t **armado)
{
    // Takes the address of the caller's pointer so as to clear it, and a second call then finds
    // NULL and frees nothing.
    ASERTO(armado != NULL && *armado != NULL);
    if (armado == NULL || *armado == NULL) return;
    mem_free(*armado);
    *armado = NULL;
}

/* ---------------------------------------------------------------- the dialog */

// Items of dialog 3337.
#define CB_IGUALAR_NUMERO 0
#define ET_NUMERO 1
#define CB_IGUALAR_DIAMETRO 2
#define POP_DIAMETRO 3
#define IT_IMAGEN 4
// Several names repeat those of dialog 3336 with other numbers, the end hook being 12 here and 11
// there. The ranges 5 to 14 and 15 to 20 are hidden as blocks by armigu_crea_dialogo.
#define IT_PATA_ORG 7
#define CB_PATA_ORG 8
#define CB_IGUALAR_PATA_ORG 9
#define IT_PATA_EXT 12
#define CB_PATA_EXT 13
#define CB_IGUALAR_PATA_EXT 14
#define IT_SEPARACION 16
#define CB_IGUALAR_SEPARACION 17
#define IT_SEPARACION_INF 19
#define CB_IGUALAR_SEPARACION_INF 20
#define IT_CENTRADO 21

// armigu_datos_t: the limits, the model bar's kind and the record (not owned).
typedef struct {
    armcom_limites_t lim;
    int32_t tipo, tipo_extendido;
    armado_igual_t *armado_igual;
} armigu_datos_t;

// What the item handlers work on, since they receive only the dialog, the item and the event. They
// use armado_igual without testing it, so they may run only between the filling and the emptying
// done in armigu_dialogo.
static armigu_datos_t s_d;

static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }
static BOOL grampo(void) { return es_grampo(s_d.tipo, s_d.tipo_extendido); }
// Whether a hook counts: its flag and its wish set.
static BOOL cuenta_org(const armado_igual_t *a) { return a->igualar_pata_org && a->pata_org ? CIERTO : FALSO; }
static BOOL cuenta_ext(const armado_igual_t *a) { return a->igualar_pata_ext && a->pata_ext ? CIERTO : FALSO; }

static void pon_imagen(qdlog d)
{
    const armado_igual_t *a = s_d.armado_igual;
    // The picture shows the hooks that count and not just those wished: with the flag off, a
    // wished hook disappears from it while its wish stays in the record.
    armcom_pon_imagen(d, item(d, IT_IMAGEN),
                      armigu_imagen(s_d.tipo, s_d.tipo_extendido, s_d.lim.cimentacion, cuenta_org(a), cuenta_ext(a)));
}

static void armigu_llena_diametros(qdlog d)
{
    armcom_llena_diametros(d, POP_DIAMETRO, &s_d.lim, s_d.tipo, s_d.armado_igual->indDiam);
}

// The items a flag governs follow it.
static void habilita(qdlog d)
{
    const armado_igual_t *a = s_d.armado_igual;
    dlg_HabilitaItem(item(d, ET_NUMERO), a->igualar_numero ? CIERTO : FALSO);
    dlg_HabilitaItem(item(d, POP_DIAMETRO), a->igualar_diametro ? CIERTO : FALSO);
    if (grampo()) {
        // A spacing item needs both its flag and a range with more than one value. With limits 20
        // and 20 it stays disabled even when the flag is set.
        const BOOL rango = armcom_rango_editable(s_d.lim.separacion_min_cm, s_d.lim.separacion_max_cm);
        dlg_HabilitaItem(item(d, IT_SEPARACION), a->igualar_separacion && rango ? CIERTO : FALSO);
        dlg_HabilitaItem(item(d, IT_SEPARACION_INF), a->igualar_separacion_inf && rango ? CIERTO : FALSO);
    } else {
        // A flag governs the hook's length and its mark together. The flag's own check box is left
        // enabled, so the user can always turn it on again.
        for (int16_t id : {IT_PATA_ORG, CB_PATA_ORG}) dlg_HabilitaItem(item(d, id), a->igualar_pata_org ? CIERTO : FALSO);
        for (int16_t id : {IT_PATA_EXT, CB_PATA_EXT}) dlg_HabilitaItem(item(d, id), a->igualar_pata_ext ? CIERTO : FALSO);
    }
}

static void armigu_crea_dialogo(qdlog d)
{
    const armado_igual_t *a = s_d.armado_igual;
    armcom_muestra_valor(d, ET_NUMERO, a->numero);
    armigu_llena_diametros(d);
    pon_imagen(d);
    if (!grampo()) {
        armcom_muestra_valor(d, IT_PATA_ORG, a->long_pata_org_cm);
        armcom_muestra_valor(d, IT_PATA_EXT, a->long_pata_ext_cm);
        dlg_MarcaItem(item(d, CB_PATA_ORG), a->pata_org ? CIERTO : FALSO);
        dlg_MarcaItem(item(d, CB_PATA_EXT), a->pata_ext ? CIERTO : FALSO);
        dlg_MarcaItem(item(d, CB_IGUALAR_PATA_ORG), a->igualar_pata_org ? CIERTO : FALSO);
        dlg_MarcaItem(item(d, CB_IGUALAR_PATA_EXT), a->igualar_pata_ext ? CIERTO : FALSO);
        // Only the rows that suit the kind stay visible. The kind cannot change while this dialog
        // is open, so this is done once.
        dlg_MuestraItems(d, 15, 20, FALSO);
    } else {
        dlg_MuestraItems(d, 5, 14, FALSO);
        armcom_muestra_valor(d, IT_SEPARACION, a->separacion_cm);
        armcom_muestra_valor(d, IT_SEPARACION_INF, a->separacion_inf_cm);
        dlg_MarcaItem(item(d, CB_IGUALAR_SEPARACION), a->igualar_separacion ? CIERTO : FALSO);
        dlg_MarcaItem(item(d, CB_IGUALAR_SEPARACION_INF), a->igualar_separacion_inf ? CIERTO : FALSO);
    }
    // Comes last, when the values and marks are already in the items; from here on each flag
    // handler calls it again.
    habilita(d);
}

// The title line across the dialog; the rest keeps the resource's places.
static void armigu_coloca_items(qdlog d) { dlg_CentraItem(d, item(d, IT_CENTRADO)); }

static void armigu_numero(qdlog d, qitem it)
{
    // Holds because habilita disables the item while its flag is off; the hook, diameter and
    // spacing handlers count on the same.
    ASERTO(s_d.armado_igual->igualar_numero);
    armcom_lee_numero(d, it, s_d.tipo, s_d.tipo_extendido, &s_d.armado_igual->numero);
}

// The record as the hook and diameter items see it.
static armcom_barra_t barra_de(armado_igual_t *a)
{
    // The diameter, lengths and wishes go as pointers, so an edit lands straight in the record.
    // What counts and the flags are copies of this moment, so the handlers build a new one for
    // each event and never keep it.
    armcom_barra_t b = {s_d.tipo, s_d.tipo_extendido, &a->indDiam, &a->long_pata_org_cm, &a->long_pata_ext_cm,
                        &a->pata_org, &a->pata_ext, cuenta_org(a), cuenta_ext(a),
                        (BOOL)(a->igualar_pata_org != 0), (BOOL)(a->igualar_pata_ext != 0)};
    return b;
}

static void armigu_long_pata(qdlog d, qitem it, BOOL origen)
{
    armado_igual_t *a = s_d.armado_igual;
    ASERTO(origen ? a->igualar_pata_org : a->igualar_pata_ext);
    const armcom_barra_t b = barra_de(a);
    armcom_edita_pata(d, it, &s_d.lim, &b, origen);
}

static void armigu_pata(qdlog d, qitem it, BOOL origen)
{
    armado_igual_t *a = s_d.armado_igual;
    ASERTO(origen ? a->igualar_pata_org : a->igualar_pata_ext);
    const armcom_barra_t b = barra_de(a);
    // The picture is drawn again only when the mark routine returns true.
    if (armcom_marca_pata(d, it, &s_d.lim, &b, origen)) pon_imagen(d);
}

static void armigu_diametro(qdlog d)
{
    armado_igual_t *a = s_d.armado_igual;
    ASERTO(a->igualar_diametro);
    const armcom_barra_t b = barra_de(a);
    armcom_cambia_diametro(d, POP_DIAMETRO, IT_PATA_ORG, IT_PATA_EXT, &s_d.lim, &b);
}

static void armigu_separacion(qdlog d, qitem it, BOOL inferior)
{
    armado_igual_t *a = s_d.armado_igual;
    ASERTO(grampo());
    ASERTO(inferior ? a->igualar_separacion_inf : a->igualar_separacion);
    uint16_t *v = inferior ? &a->separacion_inf_cm : &a->separacion_cm;
    // armigu_dialogo sees to this before opening: a lone clip, recorded with spacing 0, has been
    // given the minimum by then.
    ASERTO(*v >= s_d.lim.separacion_min_cm && *v <= s_d.lim.separacion_max_cm);
    armcom_lee_separacion(d, it, s_d.lim.separacion_min_cm, s_d.lim.separacion_max_cm,
                          inferior ? ARMCOM_TXT_SEPARACION_INF : ARMCOM_TXT_SEPARACION, v);
}

static void armigu_igualar_numero(qdlog d, qitem it)
{
    // The count has no part in the picture, so refreshing the enabled items is enough.
    s_d.armado_igual->igualar_numero = dlg_ItemMarcado(it) ? CIERTO : FALSO;
    habilita(d);
}

static void armigu_igualar_diametro(qdlog d, qitem it)
{
    s_d.armado_igual->igualar_diametro = dlg_ItemMarcado(it) ? CIERTO : FALSO;
    habilita(d);
}

static void armigu_igualar_pata(qdlog d, qitem it, BOOL origen)
{
    uint16_t *f = origen ? &s_d.armado_igual->igualar_pata_org : &s_d.armado_igual->igualar_pata_ext;
    *f = dlg_ItemMarcado(it) ? CIERTO : FALSO;
    habilita(d);
    // The flag decides whether the hook counts, so the picture may change although the wish did
    // not.
    pon_imagen(d);
}

static void armigu_igualar_separacion(qdlog d, qitem it, BOOL inferior)
{
    uint16_t *f = inferior ? &s_d.armado_igual->igualar_separacion_inf : &s_d.armado_igual->igualar_separacion;
    *f = dlg_ItemMarcado(it) ? CIERTO : FALSO;
    habilita(d);
}

static int16_t armigu_item(qdlog d, qitem it, qevt)
{
    // One handler serves every item of the dialog; ids without a case, such as the picture and the
    // title, do nothing.
    switch (dlg_GetIdItem(it)) {
    case CB_IGUALAR_NUMERO: armigu_igualar_numero(d, it); break;
    case ET_NUMERO: armigu_numero(d, it); break;
    case CB_IGUALAR_DIAMETRO: armigu_igualar_diametro(d, it); break;
    case POP_DIAMETRO: armigu_diametro(d); break;
    case IT_PATA_ORG: armigu_long_pata(d, it, CIERTO); break;
    case IT_PATA_EXT: armigu_long_pata(d, it, FALSO); break;
    case CB_PATA_ORG: armigu_pata(d, it, CIERTO); break;
    case CB_PATA_EXT: armigu_pata(d, it, FALSO); break;
    case CB_IGUALAR_PATA_ORG: armigu_igualar_pata(d, it, CIERTO); break;
    case CB_IGUALAR_PATA_EXT: armigu_igualar_pata(d, it, FALSO); break;
    case IT_SEPARACION: armigu_separacion(d, it, FALSO); break;
    case IT_SEPARACION_INF: armigu_separacion(d, it, CIERTO); break;
    case CB_IGUALAR_SEPARACION: armigu_igualar_separacion(d, it, FALSO); break;
    case CB_IGUALAR_SEPARACION_INF: armigu_igualar_separacion(d, it, CIERTO); break;
    default: break;
    }
    return 1;
}

BOOL armigu_dialogo(armado_igual_t *armado, int32_t tipo, int32_t tipo_extendido, struct obra_t *obra,
                    uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje, uint16_t ind_anclaje_cim,
                    BOOL acciones_dinamicas, uint16_t longMaxBarras_cm, uint16_t separacion_min_cm,
                    uint16_t separacion_max_cm)
{
    // Edits the record in place. CIERTO means the dialog ended with a nonzero result; FALSO covers
    // a cancelled dialog, a missing record and a dialog that could not be read. Edits made before
    // a FALSO are not undone here.
    ASERTO_PUNTERO(armado);
    if (armado == NULL) return FALSO;
    ASERTO(separacion_min_cm <= separacion_max_cm);
    s_d.lim = armcom_limites_t{obra,          indSerieViga,      cimentacion,       ind_anclaje,       ind_anclaje_cim,
                               acciones_dinamicas, longMaxBarras_cm, separacion_min_cm, separacion_max_cm};
    s_d.tipo = tipo;
    s_d.tipo_extendido = tipo_extendido;
    s_d.armado_igual = armado;
    uint16_t ancl = 0, lmin = 0;
    // Needs s_d.lim filled above and uses the diameter already in the record.
    armcom_anclaje(&s_d.lim, tipo, armado->indDiam, &ancl, &lmin);
    // The model bar may have shorter hooks than the anchorage asks for, or none, so both lengths
    // are raised before they are shown: 0 becomes 40 with an anchorage of 40. Skin bars are left
    // out and keep their lengths.
    if (tipo != BARRA_ALMA) {
        if (armado->long_pata_org_cm < ancl) armado->long_pata_org_cm = ancl;
        if (armado->long_pata_ext_cm < ancl) armado->long_pata_ext_cm = ancl;
    }
    if (es_grampo(tipo, tipo_extendido)) {
        ASERTO(armado->separacion_inf_cm >= separacion_min_cm && armado->separacion_inf_cm <= separacion_max_cm);
        ASERTO(armado->separacion_cm <= separacion_max_cm);
        // A lone clip has no spacing to copy and arrives with 0, below the allowed range. It takes
        // the minimum, so that the item opens on a value armigu_separacion accepts.
        if (armado->numero == 1) {
            ASERTO(armado->separacion_cm == 0);
            armado->separacion_cm = separacion_min_cm;
        } else {
            ASERTO(armado->separacion_cm >= separacion_min_cm);
        }
    } else {
        // In this record a spacing that does not apply is 0, while the default reinforcement table
        // marks it with ARMCOM_SIN_SEPARACION; the two must not be mixed.
        ASERTO(armado->separacion_cm == 0 && armado->separacion_inf_cm == 0);
    }
    qdlog d = res_LeeDialogo(ARMIGU_RECURSOS, ARMIGU_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    BOOL aceptado = FALSO;
    if (d != NULL) {
        // The handlers are attached before the items are filled and the dialog runs.
        for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, armigu_item);
        armigu_crea_dialogo(d);
        armigu_coloca_items(d);
        aceptado = dlg_EjecutaDlog(d) != 0 ? CIERTO : FALSO;
        dlg_LiberaDlog(d);
    }
    // Forgets the caller's record and job. The record stays with the caller, who releases it with
    // armigu_libera.
    s_d = armigu_datos_t{};
    return aceptado;
}
