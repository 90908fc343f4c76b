// dgedpiez.cpp - the steel member editor (dgedpiez.h).
#include "dgedpiez.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "ayuda.h"
#include "bibperf.h"
#include "bucledlg.h"
#include "carpeta.h"
#include "ctlcompu.h"
#include "datmater.h"
#include "defperf.h"
#include "dgcarpav.h"
#include "dgcarpsl.h"
#include "dgcarpsv.h"
#include "dgedperf.h"
#include "dibperf.h"
#include "dlginfo.h"
#include "edi_piez.h"
#include "edi_piez_perfil.h"
#include "escalas.h"
#include "herram.h"
#include "herrplan.h"
#include "perdefec.h"
#include "popupitm.h"
#include "pzmetdib.h"
#include "pzmetlst.h"
#include "pzmetopr.h"
#include "recurgen.h"
#include "rsprf2.h"
#include "serperf.h"
#include "utilbmp.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"
#include "vplan_atributos.h"
#include "vplan_primitivas.h"
#include "vplpanta.h"

// Runs the modal editor of one steel member: the user picks a profile, a member type and the
// attributes that pair admits, and an accepted dialog replaces the caller's member. The working
// state sits in one dgedpiez_parametros_t hung on the dialog, from which the callbacks fetch it. A
// change of profile runs through refresca, which rebuilds the pop-ups, then the member types, then
// the tabs, then the drawings, each step reading what the one before it left. The preview and the
// accept step build the member with the same function, dgedpiez_pieza_del_dialogo. The job's
// series are reached through the caller's own pointer and are not copied, while the member's
// profile and attributes are worked on as copies.
#define MODULO_FUENTE "dgedpiez (PIEZAMET)"

#define NINGUNO USHRT_MAX        // no series or profile position
#define TIPO_INDEPENDIENTE_DEFECTO 10
#define MAX_NOMBRE_TIPO 35
#define FILAS_TIPOS 10
#define TXT_PREGUNTA_SIN_SERIES 66
#define TXT_PREGUNTA_SIN_FAMILIA 67
#define TXT_PREGUNTA_PLATABANDAS 10
#define TXT_PIEZA_RECHAZADA 104
#define TIPO_PLATABANDA 9
#define PANDEO_LATERAL "\\usr\\velk\\bralden\\pand_lat.mmn"
#define PANDEO_FLEXION "\\usr\\velk\\bralden\\pand_i_f.mmn"
#define TXT_AMPLIADO_INDEPENDIENTE 69
#define TXT_AMPLIADO_SERIE 70
#define TXT_AYUDA_DIBUJO 74
#define TXT_AYUDA_PANDEO_LATERAL 54
#define TXT_AYUDA_PANDEO_FLEXION 55

// These three tables are indexed by the ATR_ constants, so a new attribute needs its entry at the
// same position in each of them, besides a case in muestra_pagina and in evento_panel.
static const uint16_t s_titulos[NUM_ATRIBUTOS] = {42, 43, 44, 45, 46, 47, 48, 49, 97, 98};
static const int16_t s_primero[NUM_ATRIBUTOS] = {IT_DGEDPIEZ_CARTELAS,   IT_DGEDPIEZ_CANTO,      IT_DGEDPIEZ_SEPARACION,
                                                 IT_DGEDPIEZ_RIGIDIZADORES, IT_DGEDPIEZ_SOLDADURA, IT_DGEDPIEZ_PLATABANDA,
                                                 IT_DGEDPIEZ_UNION,      IT_DGEDPIEZ_PRESILLAS,  IT_DGEDPIEZ_LOSA,
                                                 IT_DGEDPIEZ_HORMIGON};
// An attribute's items are the consecutive ids from s_primero[a] to s_primero[a] + s_num_items[a]
// - 1. Both the folder pages and the routing of events rely on those runs being unbroken and not
// overlapping.
static const int16_t s_num_items[NUM_ATRIBUTOS] = {DGCARPCA_NUM_ITEMS, DGCARP_PAR_NUM_ITEMS, DGCARP_PAR_NUM_ITEMS,
                                                   DGCARPRA_NUM_ITEMS, DGCARPSL_NUM_ITEMS,   DGCARPPU_NUM_ITEMS,
                                                   DGCARPUG_NUM_ITEMS, DGCARPPR_NUM_ITEMS,   DGCARPLH_NUM_ITEMS,
                                                   DGCARPMH_NUM_ITEMS};

// A NULL list counts as empty, so the loops and range checks built on this need no NULL test of
// their own.
static uint32_t num_series(const array_t *series) { return series != NULL ? arr_GetNumElementos(series) : 0; }
// The index is not checked here; callers compare it with num_series first.
static const serie_t *serie_en(const array_t *series, uint32_t i) { return (const serie_t *)arr_GetPuntero(series, i); }
static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

/* ---------------------------------------------------------------- the working profile */

static descr_perfil_t *perfil_nuevo(void) { return (descr_perfil_t *)mem_calloc(1, sizeof(descr_perfil_t)); }

static BOOL es_de_series(const descr_perfil_t *p) { return p->tipo_datos_perfil == DESCPERF_DE_SERIES; }

// A series description that designates a profile of the job's series.
static BOOL serie_valida(const descr_perfil_t *p, const array_t *series)
{
    // The order of the tests matters: the series index is checked before serie_en reads that
    // series. NINGUNO (65535) as series index fails the second test for a list of any smaller
    // size, so a description without a series is simply not valid.
    return es_de_series(p) && p->indice_serie < num_series(series) &&
           p->indice_perfil < serperf_num_perfiles(serie_en(series, p->indice_serie));
}

// The profile type the working description stands for.
static uint16_t tipo_perfil(const dgedpiez_parametros_t *p)
{
    // For a series profile the type comes from the series itself, since the copy in the
    // description may be behind until refresca updates it. An independent profile, or a series
    // index out of range, falls back to the type in the description.
    if (es_de_series(p->perfil) && p->perfil->indice_serie < num_series(*p->series_perfiles))
        return serie_en(*p->series_perfiles, p->perfil->indice_serie)->tipo_perfil;
    return p->perfil->tipo_perfil;
}

// A checked description of the working profile (a new one), NULL while it
// designates nothing.
static descr_perfil_t *perfil_real(const dgedpiez_parametros_t *p)
{
    // The result belongs to the caller, who releases it with descperf_libera. NULL is an ordinary
    // answer here, given for a series or profile index out of range or an independent profile
    // without data, and callers test for it.
    if (es_de_series(p->perfil))
        return serie_valida(p->perfil, *p->series_perfiles)
                   ? descperf_crea_de_serie(p->perfil->indice_serie, p->perfil->indice_perfil, *p->series_perfiles)
                   : NULL;
    if (p->perfil->datos_perfil == NULL) return NULL;
    return descperf_crea(p->perfil->tipo_perfil, DESCPERF_INDEPENDIENTE, NINGUNO, NINGUNO, NULL, p->perfil->datos_perfil,
                         *p->series_perfiles);
}

// The first series of a steel family that can start a series profile.
static BOOL primera_serie_de_acero(const array_t *series)
{
    // Just series 0 is examined: a list whose first series is of another family gives FALSO even
    // if steel series follow. The empty list is turned away first because the next line reads
    // element 0.
    if (num_series(series) == 0) return FALSO;
    const int f = defperf_familia_tipo_perfil(serie_en(series, 0)->tipo_perfil);
    return f == DEFPERF_FAMILIA_LAMINADO || f == DEFPERF_FAMILIA_ARMADO || f == DEFPERF_FAMILIA_CONFORMADO;
}

// Asks series by series whether the series pop-up would list it for this family, so the answer
// agrees with what rsprf2_popup_series is filled by. An empty or NULL list gives FALSO.
static BOOL familia_con_series(const array_t *series, int familia)
{
    for (uint32_t i = 0; i < num_series(series); i++)
        if (rsprf2_esta_la_serie_en_el_popup(series, i, familia)) return CIERTO;
    return FALSO;
}

static BOOL familia_con_independientes(int familia)
{
    for (uint16_t t = 0; t < DEFPERF_NUM_TIPOS_PERFIL; t++)
        if (rsprf2_esta_tipo_perfil_en_el_popup(t, familia)) return CIERTO;
    return FALSO;
}

/* ---------------------------------------------------------------- member types */

array_t *dgedpiez_lista_tipos(const descr_perfil_t *perfil, const array_t *series_perfiles, int tipo_seccion)
{
    ASERTO_PUNTERO(perfil);
    // The type is taken from the series when the index is in range. Otherwise the description's
    // own type is used, and that type must admit independent profiles; a series description with a
    // bad index also ends in that assertion.
    uint16_t tipo = perfil->tipo_perfil;
    if (perfil->tipo_datos_perfil == DESCPERF_DE_SERIES && perfil->indice_serie < num_series(series_perfiles))
        tipo = serie_en(series_perfiles, perfil->indice_serie)->tipo_perfil;
    else
        ASERTO(descperf_tipo_perfil_admite_independiente(tipo));
    // The caller owns the returned array. Types are added in rising order of their code and each
    // at most once, so a type is found again by comparing values, while its position changes with
    // the profile.
    array_t *tipos = arr_Crear(0, elem_U_SHORT, 0);
    for (uint16_t t = 0; t < PIEZAMET_NUM_TIPOS; t++) {
        if (!pzmetdef_tipo_perfil_y_pieza_compatibles(tipo, t)) continue;
        // A member of constant section cannot take a type that carries cartelas or presillas, and
        // dgedpiez_verifica_salida asserts the former again on accepting. Just those two flags are
        // requested; the other attributes are passed as NULL.
        if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE) {
            BOOL cartelas = FALSO, presillas = FALSO;
            pzmetdef_atributos_compatibles(tipo, t, &cartelas, NULL, NULL, NULL, NULL, NULL, NULL, &presillas, NULL,
                                           NULL);
            if (cartelas || presillas) continue;
        }
        arr_AnyadirUShort(tipos, t);
    }
    ASERTO_TEXTO(arr_GetNumElementos(tipos) > 0, "arr_GetNumElementos(arrTipos) > 0");
    return tipos;
}

static uint16_t tipo_pieza(const dgedpiez_parametros_t *p)
{
    // The selection is a position in arrTipos, not a type code, so arrTipos must exist before this
    // is called. A position past the end asserts and then falls back to PIEZAMET_SIMPLE.
    ASERTO_TEXTO(p->tipologia_seleccionada < arr_GetNumElementos(p->arrTipos), "j < numElementos");
    return p->tipologia_seleccionada < arr_GetNumElementos(p->arrTipos)
               ? arr_GetUShort(p->arrTipos, p->tipologia_seleccionada)
               : PIEZAMET_SIMPLE;
}

// The member type pop-up for the working profile, keeping the type chosen
// when the profile still admits it.
static void llena_tipos(qdlog dlg, dgedpiez_parametros_t *p)
{
    // The chosen type code is read before the old list is destroyed, because the position alone
    // means nothing in the new list. On a first call without a list, PIEZAMET_SIMPLE is the type
    // looked for.
    const BOOL habia = p->arrTipos != NULL && arr_GetNumElementos(p->arrTipos) > 0;
    const uint16_t actual = habia ? tipo_pieza(p) : PIEZAMET_SIMPLE;
    // This is a shallow copy made to carry the effective type into dgedpiez_lista_tipos. Its
    // pointers still belong to p->perfil, so the copy must not be released.
    descr_perfil_t d = *p->perfil;
    d.tipo_perfil = tipo_perfil(p);
    if (p->arrTipos != NULL) arr_Destruir(p->arrTipos);
    p->arrTipos = dgedpiez_lista_tipos(&d, *p->series_perfiles, p->tipo_seccion);
    const uint32_t n = arr_GetNumElementos(p->arrTipos);
    // Position 0 is the fallback when the new profile does not admit the old type. For example, if
    // the old type was 4 and the new list is {0, 2, 4}, the loop sets position 2; with {0, 2} it
    // stays at 0.
    p->tipologia_seleccionada = 0;
    char **textos = (char **)mem_calloc(n > 0 ? n : 1, sizeof(char *));
    for (uint32_t i = 0; i < n; i++) {
        const uint16_t t = arr_GetUShort(p->arrTipos, i);
        if (t == actual) p->tipologia_seleccionada = (uint16_t)i;
        textos[i] = cad_abrevia(pzmetlst_nombre_tipo(t), MAX_NOMBRE_TIPO + 1, FALSO);
    }
    // The last argument is the number of types capped at FILAS_TIPOS: 4 types give 4, 14 types
    // give 10.
    h_LlenaPopUp(dlg, item(dlg, IT_DGEDPIEZ_TIPO_PIEZA), textos, (int16_t)n, (int16_t)p->tipologia_seleccionada, 0,
                 (int16_t)(n < FILAS_TIPOS ? n : FILAS_TIPOS));
    for (uint32_t i = 0; i < n; i++) mem_free(textos[i]);
    mem_free(textos);
}

/* ---------------------------------------------------------------- tabs */

static void carried(const dgedpiez_parametros_t *p, BOOL lleva[NUM_ATRIBUTOS])
{
    // Needs arrTipos to be filled, since tipo_pieza reads it. The flags are passed by position, so
    // their order here must follow the parameters of pzmetdef_atributos_compatibles; they are all
    // of one type and the compiler would not notice a swap.
    pzmetdef_atributos_compatibles(tipo_perfil(p), tipo_pieza(p), &lleva[ATR_CARTELAS], &lleva[ATR_CANTO],
                                   &lleva[ATR_SEPARACION], &lleva[ATR_RIGIDIZADORES], &lleva[ATR_SOLDADURA],
                                   &lleva[ATR_PLATABANDA], &lleva[ATR_UNION], &lleva[ATR_PRESILLAS], &lleva[ATR_LOSA],
                                   &lleva[ATR_HORMIGON]);
}

// Applies when tipo_seccion is DGEDPIEZ_SIN_LONGITUD. Just the tab is dropped:
// dgedpiez_pieza_del_dialogo still calls the creation function of these attributes with their
// working values.
static BOOL sin_pestanya_en_modo_2(int atributo)
{
    return atributo == ATR_RIGIDIZADORES || atributo == ATR_SOLDADURA || atributo == ATR_UNION ||
           atributo == ATR_PRESILLAS;
}

static int16_t muestra_pagina(qdlog dlg, qitem, int16_t idDesde, int16_t)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    if (p == NULL) return 0;
    // The folder identifies a page by its first item, so the attribute is found by looking idDesde
    // up in s_primero. The return is 1 when a page was handled and 0 when the id starts no
    // attribute or the dialog has no parameters.
    for (int a = 0; a < NUM_ATRIBUTOS; a++) {
        if (s_primero[a] != idDesde) continue;
        const int16_t id0 = s_primero[a];
        switch (a) {
        case ATR_CARTELAS: dgcarpca_items(dlg, id0, p->tipo_seccion, &p->ca); break;
        case ATR_CANTO: dgcarpav_items(dlg, id0, p->tipo_seccion); break;
        case ATR_SEPARACION: dgcarpsv_items(dlg, id0, p->tipo_seccion); break;
        case ATR_RIGIDIZADORES: dgcarpra_items(dlg, id0); break;
        case ATR_SOLDADURA: dgcarpsl_items(dlg, id0); break;
        case ATR_PLATABANDA: dgcarppu_items(dlg, id0); break;
        case ATR_UNION: dgcarpug_items(dlg, id0); break;
        case ATR_PRESILLAS: dgcarppr_items(dlg, id0, &p->pr); break;
        case ATR_LOSA: dgcarplh_items(dlg, id0, p->tipo_seccion); break;
        case ATR_HORMIGON: dgcarpmh_items(dlg, id0); break;
        default: break;
        }
        return 1;
    }
    return 0;
}

// The tabs of the attributes the pair carries; the folder goes without any.
static void lenguetas(qdlog dlg, dgedpiez_parametros_t *p)
{
    qitem carpeta = item(dlg, IT_DGEDPIEZ_CARPETA);
    // The old folder is released before a new one is created, and con_carpeta records whether one
    // exists. dgedpiez_edita reads the same flag when the dialog ends, so the flag must be right
    // on the early return below too.
    if (p->con_carpeta) car_LiberaCarpeta(carpeta);
    p->con_carpeta = FALSO;
    // The items of every attribute are hidden first; otherwise the panel of an attribute the new
    // pair does not carry would stay on screen with no tab to leave it by.
    dlg_MuestraItems(dlg, IT_DGEDPIEZ_CARTELAS, (int16_t)(IT_DGEDPIEZ_NUM_ITEMS - 1), FALSO);
    BOOL lleva[NUM_ATRIBUTOS] = {};
    carried(p, lleva);
    pagina_t paginas[NUM_ATRIBUTOS];
    int16_t n = 0;
    for (int a = 0; a < NUM_ATRIBUTOS; a++) {
        // lenguetas[a] maps an attribute to its tab, or to -1 when it has none. If the pair
        // carries just canto and platabanda, canto gets tab 0, platabanda tab 1 and the other
        // attributes -1.
        p->lenguetas[a] = -1;
        if (!lleva[a] || (p->tipo_seccion == DGEDPIEZ_SIN_LONGITUD && sin_pestanya_en_modo_2(a))) continue;
        paginas[n].idDesde = s_primero[a];
        // idHasta is inclusive, hence the -1: a panel of 5 items starting at id 40 spans 40 to 44.
        paginas[n].idHasta = (int16_t)(s_primero[a] + s_num_items[a] - 1);
        std::snprintf(paginas[n].titulo, sizeof(paginas[n].titulo), "%s", dgcarp_texto(s_titulos[a]));
        p->lenguetas[a] = n++;
    }
    if (n == 0) {
        dlg_OcultaItem(dlg, carpeta);
        return;
    }
    car_CreaCarpeta(dlg, carpeta, muestra_pagina, paginas, n);
    p->con_carpeta = CIERTO;
    dlg_MuestraItem(dlg, carpeta);
    car_SetLengueta(dlg, carpeta, 0);
}

/* ---------------------------------------------------------------- the profile's items */

static void items_perfil(qdlog dlg, dgedpiez_parametros_t *p)
{
    const qitem series[4] = {item(dlg, IT_DGEDPIEZ_SERIE), item(dlg, IT_DGEDPIEZ_PERFIL),
                             item(dlg, IT_DGEDPIEZ_ETQ_SERIE), item(dlg, IT_DGEDPIEZ_ETQ_PERFIL)};
    const qitem independiente[2] = {item(dlg, IT_DGEDPIEZ_TIPO_PERFIL), item(dlg, IT_DGEDPIEZ_ETQ_TIPO_PERFIL)};
    edi_piez_muestra_items(dlg, p->perfil->tipo_datos_perfil, series, independiente);
}

// The pop-ups of the working profile: the kind, the family, and the series
// and profile or the independent type.
static void llena_perfil(qdlog dlg, dgedpiez_parametros_t *p)
{
    rsprf2_popup_tipos_descripcion(dlg, item(dlg, IT_DGEDPIEZ_DESCRIPCION), p->perfil->tipo_datos_perfil);
    rsprf2_popup_tipos_material(dlg, item(dlg, IT_DGEDPIEZ_FAMILIA), p->tipo_material, 1);
    if (es_de_series(p->perfil)) {
        // A series profile that designates nothing leaves the series and profile pop-ups as they
        // were, because filling them would need a valid series index.
        if (serie_valida(p->perfil, *p->series_perfiles)) {
            rsprf2_popup_series(dlg, item(dlg, IT_DGEDPIEZ_SERIE), p->perfil->indice_serie, *p->series_perfiles,
                                p->tipo_material);
            rsprf2_popup_perfiles(dlg, item(dlg, IT_DGEDPIEZ_PERFIL), p->perfil->indice_perfil, *p->series_perfiles,
                                  p->perfil->indice_serie);
        }
    } else if (familia_con_independientes(p->tipo_material)) {
        rsprf2_popup_tipos_perfil(dlg, item(dlg, IT_DGEDPIEZ_TIPO_PERFIL), p->perfil->tipo_perfil, p->tipo_material);
    }
    items_perfil(dlg, p);
}

static void redibuja(qdlog dlg)
{
    dlg_RedibujaItem(dlg, item(dlg, IT_DGEDPIEZ_DIBUJO));
    dlg_RedibujaItem(dlg, item(dlg, IT_DGEDPIEZ_VISTA));
}

// After a change of profile: its pop-ups, the member types, the tabs, the drawings.
static void refresca(qdlog dlg, dgedpiez_parametros_t *p)
{
    // The description's own type is brought level with its series first, so that code reading
    // p->perfil->tipo_perfil directly sees the type the series has.
    if (es_de_series(p->perfil)) p->perfil->tipo_perfil = tipo_perfil(p);
    // The order is binding: llena_tipos chooses the member types for the new profile, and
    // lenguetas decides the tabs from the profile and the member type together. Swapping the two
    // would build tabs for the old type list.
    llena_perfil(dlg, p);
    llena_tipos(dlg, p);
    lenguetas(dlg, p);
    redibuja(dlg);
}

/* ---------------------------------------------------------------- the member */

// The ten attributes of a record that holds no profile (each may be NULL).
static void libera_atributos(miembro_metalico_t *a, const double *longitud_pieza)
{
    cartela_libera(a->cartelas, longitud_pieza);
    cantovar_libera(a->canto);
    separvar_libera(a->separacion);
    rigalma_libera(a->rigid_alma);
    if (a->sold_longit != NULL) mem_free(a->sold_longit);   // the weld has no release of its own
    plataban_libera(a->platabanda);
    uniongen_libera(a->union_generica);
    presilla_libera(a->presillas);
    losahorm_libera(a->losa);
    methorm_libera(a->hormigon);
}

miembro_metalico_t *dgedpiez_pieza_del_dialogo(qdlog dialogo, dgedpiez_parametros_t *p)
{
    ASERTO_PUNTERO(p);
    if (p == NULL) return NULL;
    // The reason is cleared before anything is built, because a non-NULL dgcarp_motivo() is how a
    // refusal is recognised below. One left from an earlier attempt would make good values look
    // refused.
    dgcarp_motivo_limpia();
    descr_perfil_t *real = perfil_real(p);
    if (real == NULL) {
        dgcarp_motivo_pon("perfil de la pieza");
        return NULL;
    }
    // The checked description served just to prove that the profile exists; the member is created
    // below from the series indices or the independent data.
    descperf_libera(&real);
    const uint16_t tp = tipo_perfil(p), tz = tipo_pieza(p);
    miembro_metalico_t a = {};
    a.cartelas = dgcarpca_crea(tp, tz, p->tipo_seccion, p->longitud_pieza, &p->ca);
    a.canto = dgcarpav_crea(tp, tz, p->tipo_seccion, &p->av);
    a.separacion = dgcarpsv_crea(tp, tz, p->tipo_seccion, &p->sv);
    a.rigid_alma = dgcarpra_crea(tp, tz, &p->ra);
    // Here the member type goes before the profile type, the reverse of the neighbouring calls.
    // Both are uint16_t, so a swap would compile without a word.
    a.sold_longit = dgcarpsl_crea(tz, tp, dgcarpsl_continua(dialogo, IT_DGEDPIEZ_SOLDADURA));
    a.platabanda = dgcarppu_crea(tp, tz, &p->pu);
    a.union_generica = dgcarpug_crea(tp, tz, &p->ug);
    a.presillas = dgcarppr_crea(dialogo, IT_DGEDPIEZ_PRESILLAS, tp, tz, &p->pr);
    a.losa = dgcarplh_crea(tp, tz, &p->lh);
    a.hormigon = dgcarpmh_crea(tp, tz, &p->mh);
    // A NULL attribute does not by itself mean a refusal, since the pair may not carry it; the
    // recorded reason is what tells the two apart. All ten are created before the test, so one
    // release covers whichever of them exist.
    if (dgcarp_motivo() != NULL) {   // an attribute refused: none reaches a member
        libera_atributos(&a, p->longitud_pieza);
        return NULL;
    }
    // From here the attributes go to the new member and are not released in this function. The
    // member itself belongs to the caller: dibuja_vista releases it after drawing and dgedpiez_fin
    // keeps it as the result.
    if (es_de_series(p->perfil))
        return pzmetstr_crea_de_series(tz, *p->series_perfiles, p->perfil->indice_serie, p->perfil->indice_perfil,
                                       a.cartelas, a.canto, a.separacion, a.rigid_alma, a.sold_longit, a.platabanda,
                                       a.union_generica, a.presillas, a.losa, a.hormigon);
    return pzmetstr_crea_independiente(tp, tz, p->perfil->datos_perfil, a.cartelas, a.canto, a.separacion, a.rigid_alma,
                                       a.sold_longit, a.platabanda, a.union_generica, a.presillas, a.losa, a.hormigon,
                                       *p->series_perfiles);
}

int dgedpiez_integridad_longitud_cartelas(qdlog, const dgedpiez_parametros_t *p)
{
    return dgcarpca_longitudes_compatibles(&p->ca, p->tipo_seccion, p->longitud_pieza);
}

double dgedpiez_posicion_vista(miembro_metalico_t *pieza, const double *longitud_pieza)
{
    // With a length the section is taken at mid-span, so 6.0 gives 3.0. Without one there is no
    // position to interpolate at, so both ends of canto and separacion are overwritten with their
    // mean: 0.2 and 0.4 become 0.3 and 0.3, and position 0 shows that average. The member passed
    // in is changed, so it should be a temporary one.
    if (longitud_pieza != NULL) return *longitud_pieza / 2.0;
    if (pieza->canto != NULL)
        pieza->canto->canto_inicial = pieza->canto->canto_final =
            (pieza->canto->canto_inicial + pieza->canto->canto_final) / 2.0;
    if (pieza->separacion != NULL)
        pieza->separacion->separacion_inicial = pieza->separacion->separacion_final =
            (pieza->separacion->separacion_inicial + pieza->separacion->separacion_final) / 2.0;
    return 0.0;
}

// Whether the flange plate's thickness suits the working profile, when the
// pair carries flange plates (text 50 when it does not).
static BOOL espesor_platabanda_admitido(dgedpiez_parametros_t *p)
{
    BOOL lleva[NUM_ATRIBUTOS] = {};
    carried(p, lleva);
    if (!lleva[ATR_PLATABANDA]) return CIERTO;
    descr_perfil_t *real = perfil_real(p);
    // A profile that designates nothing passes this check; dgedpiez_pieza_del_dialogo refuses it
    // afterwards with its own reason.
    if (real == NULL) return CIERTO;
    // The check takes the list of types and a position in it, not a type code, so arrTipos and
    // tipologia_seleccionada must belong together when this runs.
    const BOOL bien = dgcarppu_VerificaEspesorPlatabanda(p->arrTipos, p->tipologia_seleccionada, real,
                                                         *p->series_perfiles, p->pu.espesor);
    descperf_libera(&real);
    return bien;
}

BOOL dgedpiez_verifica_salida(qdlog dialogo, dgedpiez_parametros_t *p)
{
    BOOL lleva[NUM_ATRIBUTOS] = {};
    carried(p, lleva);
    const BOOL bien = espesor_platabanda_admitido(p);
    ASERTO(bien);
    // These are consistency assertions on values the panels have already accepted; the return
    // value reports just the plate thickness. At constant section both ends must agree within
    // 0.00001, so 0.30 and 0.30 pass while 0.30 and 0.31 assert.
    if (p->tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE) {
        ASERTO(!lleva[ATR_CARTELAS]);
        if (lleva[ATR_SEPARACION]) ASERTO(std::fabs(p->sv.final - p->sv.inicial) <= 0.00001);
        if (lleva[ATR_CANTO]) ASERTO(std::fabs(p->av.final - p->av.inicial) <= 0.00001);
    } else if (lleva[ATR_CARTELAS]) {
        ASERTO(dgedpiez_integridad_longitud_cartelas(dialogo, p) == 1);
    }
    return bien;
}

/* ---------------------------------------------------------------- drawings */

static void linea(void *salida, double x1, double y1, double x2, double y2)
{
    // Adapter to the line callback of pzmetdib_dibuja, which hands its output channel over as an
    // untyped pointer; salida must therefore be a vplan_salida_t.
    vplan_linea((vplan_salida_t *)salida, x1, y1, x2, y2);
}

// The user item's pixels mapped onto the model rectangle, a screen channel
// drawing there: dibuja(salida) draws, and the scales come back after it.
template <typename F>
static void dibuja_en_item(qitem it, vplan_salida_t *salida, double xmin, double ymin, double xmax, double ymax,
                           F &&dibuja)
{
    // This function takes over the channel and closes it on each path, so callers must not use or
    // close it afterwards. A NULL channel means nothing is drawn.
    if (salida == NULL) return;
    // Written as a negated comparison so that a NaN limit is rejected along with an empty or
    // inverted rectangle; xmax <= xmin would be false for NaN and let it through.
    if (!(xmax > xmin) || !(ymax > ymin)) {
        vplan_cierra_salida(salida);
        return;
    }
    rect_metros_t vm, ant;
    rect_pixels_t vp;
    double asp = 0, esc = 0;
    // The scales are shared by whatever else draws through the e0_ functions, so window, viewport
    // and current channel are saved before they are changed. Without the restore below, later
    // drawing would use this item's small window.
    e0_GetEstado(&vm, &vp, &ant, &asp, &esc);
    const int16_t antes = e0_Salida();
    // Bottom is passed before top so that the lower left pixel corner pairs with (xmin, ymin) in
    // the next call and the model's y axis points up on the screen.
    e0_VentanaPixels(it->ritem.left, it->ritem.bottom, it->ritem.right, it->ritem.top, 0);
    e0_VentanaMetros(xmin, ymin, xmax, ymax, 1);
    e0_SetSalida(salida, e0_USERITEM);
    e0_Borra();
    e0_Clip();
    dibuja(salida);
    e0_SetEstado(&vm, &vp, &ant, &asp, &esc);
    // The previous channel is made current again before this one is closed, so that the scales are
    // not left pointing at a closed channel.
    e0_SetSalida(salida, antes);
    vplan_cierra_salida(salida);
    dlg_RestauraClip();
}

// The section preview: the member built from the current values, its
// polygons one by one, on layer "dibujo" at scale 1.
static void dibuja_vista(qdlog dlg, qitem it)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    if (p == NULL) return;
    miembro_metalico_t *pieza = dgedpiez_pieza_del_dialogo(dlg, p);
    // A refusal while drawing is silent: the preview is left empty and the reason dropped. The
    // user is told on accepting, when dgedpiez_fin builds the member again.
    dgcarp_motivo_limpia();
    if (pieza == NULL) return;
    // Called before the extension is measured, because without a length it averages the ends of
    // the member. Measuring first would fit the view to a different section from the one drawn.
    const double posicion = dgedpiez_posicion_vista(pieza, p->longitud_pieza);
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    pzmetdib_extension(pieza, *p->series_perfiles, p->longitud_pieza, posicion, 1.0, 0.0, FALSO, 0.0, 0.0, &xmin,
                       &xmax, &ymin, &ymax);
    vplan_salida_t *salida = vplpanta_abre(1);
    if (salida != NULL) vplan_pon_capa(salida, vplan_define_capa(salida, 255, "dibujo", 1, 15, 0, 0));
    dibuja_en_item(it, salida, xmin, ymin, xmax, ymax, [&](vplan_salida_t *s) {
        pzmetdib_dibuja(s, pieza, *p->series_perfiles, p->longitud_pieza, posicion, 1.0, 0.0, FALSO, 0.0, 0.0, linea,
                        FALSO);
    });
    pzmetstr_libera(pieza);
}

// The working profile with its dimensions.
static void dibuja_perfil(qdlog dlg, qitem it)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    if (p == NULL) return;
    descr_perfil_t *real = perfil_real(p);
    if (real == NULL) return;
    double ox = 0, oy = 0, ex = 0, ey = 0;
    edi_piez_limites(real, *p->series_perfiles, FALSO, &ox, &oy, &ex, &ey);
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *salida = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    dibuja_en_item(it, salida, ox, oy, ex, ey, [&](vplan_salida_t *s) {
        edi_piez_dibuja(s, real, *p->series_perfiles, capa_cotas, capa_perfil);
    });
    descperf_libera(&real);
}

/* ---------------------------------------------------------------- the enlarged profile */

// The enlarged view works on a copy of the profile's data: an independent
// profile's dimensions are edited there by a click on their lines, and
// only an accepted view hands them back.
typedef struct {
    uint16_t tipo_perfil;
    array_t *datos;        // owned copy
    BOOL editable;         // an independent profile
    // Set by raton_ampliado once a click has altered a datum and not cleared again, so typing the
    // old value back in a later click still counts as a change.
    BOOL cambiado;
} ampliado_t;

static int16_t limites_ampliado(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const ampliado_t *a = (const ampliado_t *)datos;
    // Returns 0 when there is nothing to measure, leaving the limits untouched.
    if (a == NULL || a->datos == NULL) return 0;
    dibperf_extension_con_cotas(a->tipo_perfil, a->datos, xmin, ymin, xmax, ymax);
    return 1;
}

static void dibuja_ampliado(qdlog, qitem, void *datos)
{
    const ampliado_t *a = (const ampliado_t *)datos;
    if (a == NULL || a->datos == NULL) return;
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *salida = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    if (salida == NULL) return;
    dibperf_dibuja_cotas(salida, a->tipo_perfil, a->datos, NULL, capa_cotas);
    dibperf_dibuja_perfil(salida, a->tipo_perfil, a->datos, capa_perfil);
    vplan_cierra_salida(salida);
}

// A click with the select button on a dimension of an independent
// profile edits that datum; the view is fitted and drawn again.
static int16_t raton_ampliado(qdlog dlg, qitem it, qevt evt)
{
    ampliado_t *a = (ampliado_t *)dlg_GetDatosExtraDlog(dlg);
    // Events other than the select button, and any click on a series profile, are ignored; a
    // series profile's dimensions belong to the series and are not edited from this view.
    if (a == NULL || !a->editable || evt == NULL || evt->boton != '1') return 1;
    // The position packs x in the low 16 bits and y in the high 16. Each half goes through int16_t
    // to keep its sign: 0x00200010 gives x = 16 and y = 32, while a low half of 0xFFFF gives x =
    // -1 and not 65535.
    const double x = (int16_t)(evt->posicion & 0xFFFF), y = (int16_t)(evt->posicion >> 16);
    // dgedperf_edita_cota returns nothing, so a change is detected by comparing with a copy taken
    // beforehand. Exact comparison of doubles fits here, since an untouched value keeps its bits.
    array_t *antes = arr_Copiar(a->datos);
    BYTE capa_perfil = 0, capa_cotas = 0;
    vplan_salida_t *salida = edi_piez_abre_dibujo(&capa_perfil, &capa_cotas);
    dgedperf_edita_cota(x, y, a->tipo_perfil, a->datos, capa_cotas);
    if (salida != NULL) vplan_cierra_salida(salida);
    for (uint32_t i = 0; i < arr_GetNumElementos(a->datos); i++)
        if (arr_GetDouble(a->datos, i) != arr_GetDouble(antes, i)) a->cambiado = CIERTO;
    arr_Destruir(antes);
    ctl_plano_t *plano = ctl_PlanoDeItem(it);
    // New dimensions change the extension of the drawing, so the view is fitted again after the
    // edit.
    if (plano != NULL && plano->ui != NULL) mui_AjustaVista(plano->ui);
    return 1;
}

// The working profile enlarged, titled as independent or series profile;
// the dimensions an accepted view edited replace the working data.
static int16_t amplia_perfil(qdlog dlg, qitem, qevt)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    if (p == NULL) return 1;
    descr_perfil_t *real = perfil_real(p);
    if (real == NULL) return 1;
    ampliado_t a = {};
    a.tipo_perfil = tipo_perfil(p);
    // The view's data is obtained before the checked description is released, and from then on it
    // is held in a.datos. It is destroyed at the end unless the working profile takes it over.
    a.datos = descperf_datos(real, *p->series_perfiles);
    descperf_libera(&real);
    if (a.datos == NULL) return 1;
    a.editable = !es_de_series(p->perfil) && descperf_tipo_perfil_admite_independiente(a.tipo_perfil);
    const char *titulo = dgcarp_texto(a.editable ? TXT_AMPLIADO_INDEPENDIENTE : TXT_AMPLIADO_SERIE);
    int16_t resultado = 0;
    ctl_DlogPlano(FALSO, titulo, dibuja_ampliado, limites_ampliado, raton_ampliado, &a, &resultado);
    if (resultado == 1 && a.editable && a.cambiado) {
        // a depth that no longer holds the flange plate is refused, as the
        // plate's panel refuses a plate too thick for the depth
        array_t *antes = p->perfil->datos_perfil;
        // The edited data is put in place before it has been accepted, because
        // espesor_platabanda_admitido reads the profile from p. On refusal the old pointer goes
        // back and the edited copy falls to the release at the end.
        p->perfil->datos_perfil = a.datos;
        if (espesor_platabanda_admitido(p)) {
            if (antes != NULL) arr_Destruir(antes);
            // Ownership has passed to the working profile; clearing the pointer keeps the final
            // release from destroying data still in use.
            a.datos = NULL;
            redibuja(dlg);
        } else {
            p->perfil->datos_perfil = antes;
        }
    }
    if (a.datos != NULL) arr_Destruir(a.datos);
    return 1;
}

/* ---------------------------------------------------------------- events */

static void evento_perfil(qdlog dlg, dgedpiez_parametros_t *p, int evento)
{
    // The family goes through a local copy, handed over just when modo_series is not 1. In mode 1
    // NULL is passed, the local stays as it was and the assignment below changes nothing.
    int material = p->tipo_material;
    edi_piez_evento_perfil(dlg, evento, p->modo_series, FALSO, p->perfil, p->clave_obra, p->series_perfiles,
                           p->modo_series == 1 ? NULL : &material, &p->series_modificadas, item(dlg, IT_DGEDPIEZ_SERIE),
                           item(dlg, IT_DGEDPIEZ_PERFIL), item(dlg, IT_DGEDPIEZ_TIPO_PERFIL));
    p->tipo_material = material;
    // Runs after each event, whether or not the profile changed, because the event may have
    // altered the series list itself and with it the pop-ups and admitted types.
    refresca(dlg, p);
}

static void abre_series(qdlog dlg, dgedpiez_parametros_t *p) { evento_perfil(dlg, p, EDI_PIEZ_SERIES); }

static void cambia_descripcion(qdlog dlg, dgedpiez_parametros_t *p)
{
    const int16_t s = pop_GetSeleccion(dlg, IT_DGEDPIEZ_DESCRIPCION);
    // The pop-up position is compared directly with the description constants, so its rows must
    // keep the order of those constants. A negative position means no selection.
    if (s == p->perfil->tipo_datos_perfil || s < 0) return;
    if (s == DESCPERF_DE_SERIES) {
        if (!primera_serie_de_acero(*p->series_perfiles) && !familia_con_series(*p->series_perfiles, p->tipo_material)) {
            // The user has already moved the pop-up, so it is put back to the kind still in force
            // before the question is asked. Opening the series then goes through the usual profile
            // event.
            pop_SetSeleccion(dlg, IT_DGEDPIEZ_DESCRIPCION, (int16_t)p->perfil->tipo_datos_perfil);
            if (di_DlogSiNo(dgcarp_texto(TXT_PREGUNTA_SIN_SERIES)) == 1) abre_series(dlg, p);
            return;
        }
        p->perfil->tipo_datos_perfil = DESCPERF_DE_SERIES;
        // A series position kept from before is reused when it still designates a profile; the
        // search runs just when it does not.
        if (!serie_valida(p->perfil, *p->series_perfiles)) {
            // the first series of the family, or the first of all
            uint32_t i = 0;
            while (i < num_series(*p->series_perfiles) &&
                   !rsprf2_esta_la_serie_en_el_popup(*p->series_perfiles, i, p->tipo_material))
                i++;
            // No series belongs to the current family, so the first one is taken and the family
            // follows it. Element 0 exists here: an empty list has already returned above, since
            // both tests there fail for it.
            if (i == num_series(*p->series_perfiles)) {
                i = 0;
                p->tipo_material = defperf_familia_tipo_perfil(serie_en(*p->series_perfiles, 0)->tipo_perfil);
            }
            p->perfil->indice_serie = (uint16_t)i;
            p->perfil->indice_perfil = 0;
        }
    } else {
        const uint16_t t = tipo_perfil(p);
        // Going from a series to an independent profile starts from that series profile's own
        // dimensions, so the shape on screen does not jump. This needs a type that may be
        // independent. Without that, and with no earlier independent data, the default type is
        // loaded.
        if (serie_valida(p->perfil, *p->series_perfiles) && descperf_tipo_perfil_admite_independiente(t)) {
            descr_perfil_t *real = perfil_real(p);
            array_t *datos = real != NULL ? descperf_datos(real, *p->series_perfiles) : NULL;
            descperf_libera(&real);
            // The previous independent data is destroyed after the new data has been obtained and
            // before its pointer is overwritten, which would otherwise leak it.
            if (p->perfil->datos_perfil != NULL) arr_Destruir(p->perfil->datos_perfil);
            p->perfil->datos_perfil = datos;
            p->perfil->tipo_perfil = t;
        } else if (p->perfil->datos_perfil == NULL) {
            edi_piez_datos_por_defecto(p->perfil, TIPO_INDEPENDIENTE_DEFECTO);
        }
        p->perfil->tipo_datos_perfil = DESCPERF_INDEPENDIENTE;
        // The family must follow the new type before refresca, because llena_perfil fills the type
        // pop-up for p->tipo_material.
        p->tipo_material = defperf_familia_tipo_perfil(p->perfil->tipo_perfil);
    }
    refresca(dlg, p);
}

static void cambia_familia(qdlog dlg, dgedpiez_parametros_t *p)
{
    const int16_t f = pop_GetSeleccion(dlg, IT_DGEDPIEZ_FAMILIA);
    if (f < 0 || f == p->tipo_material) return;
    if (!es_de_series(p->perfil)) {
        if (!familia_con_independientes(f)) {
            // A family without independent types is refused by putting the pop-up back; the
            // working profile is left as it was.
            pop_SetSeleccion(dlg, IT_DGEDPIEZ_FAMILIA, (int16_t)p->tipo_material);
            return;
        }
        p->tipo_material = f;
        // The pop-up must be filled before its selection is read, since the next line takes the
        // new type from the selected row. The -1 stands in place of a type because the old one
        // belongs to another family.
        rsprf2_popup_tipos_perfil(dlg, item(dlg, IT_DGEDPIEZ_TIPO_PERFIL), -1, f);
        edi_piez_datos_por_defecto(p->perfil, rsprf2_tipo_perfil_seleccionado(dlg, item(dlg, IT_DGEDPIEZ_TIPO_PERFIL), f));
        refresca(dlg, p);
        return;
    }
    if (!familia_con_series(*p->series_perfiles, f)) {   // the family and series they were
        pop_SetSeleccion(dlg, IT_DGEDPIEZ_FAMILIA, (int16_t)p->tipo_material);
        if (di_DlogSiNo(dgcarp_texto(TXT_PREGUNTA_SIN_FAMILIA)) == 1) abre_series(dlg, p);
        return;
    }
    p->tipo_material = f;
    // Same order as for independent types: fill the series pop-up for the new family, then read
    // which series is selected. The profile index returns to 0 because the old one counted
    // positions in another series.
    rsprf2_popup_series(dlg, item(dlg, IT_DGEDPIEZ_SERIE), -1, *p->series_perfiles, f);
    p->perfil->indice_serie = rsprf2_serie_seleccionada(dlg, item(dlg, IT_DGEDPIEZ_SERIE), *p->series_perfiles, f);
    p->perfil->indice_perfil = 0;
    refresca(dlg, p);
}

static BOOL hay_series_platabandas(const array_t *series)
{
    for (uint32_t i = 0; i < num_series(series); i++)
        if (rsprf2_esta_la_serie_presilla_en_popup(series, i)) return CIERTO;
    return FALSO;
}

static void evento_panel(qdlog dlg, dgedpiez_parametros_t *p, int atributo, int evento)
{
    // evento is the item's offset within its panel, as computed by dgedpiez_evento. The upper
    // limits in the cases below drop the panel's later items, which have no handling here.
    const int16_t id0 = s_primero[atributo];
    switch (atributo) {
    case ATR_CARTELAS: dgcarpca_evento(dlg, id0, evento, p->tipo_seccion, p->longitud_pieza, &p->ca); break;
    case ATR_CANTO:
        if (evento <= DGCARP_PAR_FINAL) dgcarpav_evento(dlg, id0, evento, p->tipo_seccion, &p->av);
        break;
    case ATR_SEPARACION:
        if (evento <= DGCARP_PAR_FINAL)
            dgcarpsv_evento(dlg, id0, evento, p->tipo_seccion, tipo_perfil(p), tipo_pieza(p), &p->sv);
        break;
    case ATR_RIGIDIZADORES:
        if (evento <= DGCARPRA_SEPARACION) dgcarpra_evento(dlg, id0, evento, &p->ra);
        break;
    case ATR_SOLDADURA: break;   // the engine marks the buttons
    case ATR_PLATABANDA:
        if (evento != DGCARPPU_ESPESOR) break;
        // checked against the profile and member type chosen now
        p->pu.arrTipos = p->arrTipos;
        p->pu.tipologia_seleccionada = &p->tipologia_seleccionada;
        p->pu.perfil = &p->perfil;
        p->pu.series_perfiles = p->series_perfiles;
        dgcarppu_evento(dlg, id0, evento, &p->pu);
        break;
    case ATR_UNION:
        if (evento <= DGCARPUG_DISTANCIA) dgcarpug_evento(dlg, id0, evento, &p->ug);
        break;
    case ATR_PRESILLAS:
        if (evento > DGCARPPR_SEPARACION) break;
        // The panel's handler stands first in the condition so that it runs for each accepted
        // event. The question follows just when it returned 0, the item was the type and no series
        // could serve as presilla.
        if (!dgcarppr_evento(dlg, id0, evento, *p->series_perfiles, &p->pr) && evento == DGCARPPR_TIPO &&
            !hay_series_platabandas(*p->series_perfiles) &&
            di_DlogSiNo(dgcarp_texto(TXT_PREGUNTA_PLATABANDAS), defperf_nombre_tipo_perfil(TIPO_PLATABANDA)) == 1)
            abre_series(dlg, p);
        break;
    case ATR_LOSA:
        if (evento <= DGCARPLH_INFO_FRACCION) dgcarplh_evento(dlg, id0, evento, &p->lh);
        break;
    case ATR_HORMIGON:
        if (evento <= DGCARPMH_INFO) dgcarpmh_evento(dlg, id0, evento, &p->mh);
        break;
    default: break;
    }
    // Both drawings are refreshed after any panel event, even one the cases ignored, since the
    // preview is built from the panels' current values.
    redibuja(dlg);
}

static int16_t dgedpiez_evento(qdlog dlg, qitem it, qevt)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    if (p == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_DGEDPIEZ_SERIES: abre_series(dlg, p); return 1;
    case IT_DGEDPIEZ_BIBLIOTECAS: evento_perfil(dlg, p, EDI_PIEZ_BIBLIOTECAS); return 1;
    case IT_DGEDPIEZ_SERIE: evento_perfil(dlg, p, EDI_PIEZ_SERIE); return 1;
    case IT_DGEDPIEZ_PERFIL: evento_perfil(dlg, p, EDI_PIEZ_PERFIL); return 1;
    case IT_DGEDPIEZ_TIPO_PERFIL: evento_perfil(dlg, p, EDI_PIEZ_TIPO); return 1;
    case IT_DGEDPIEZ_DESCRIPCION: cambia_descripcion(dlg, p); return 1;
    case IT_DGEDPIEZ_FAMILIA: cambia_familia(dlg, p); return 1;
    case IT_DGEDPIEZ_TIPO_PIEZA: {
        const int16_t s = pop_GetSeleccion(dlg, IT_DGEDPIEZ_TIPO_PIEZA);
        // The pop-up rows follow arrTipos one to one, so the row is stored as the position. With
        // no valid row the old type stays and the tabs are simply rebuilt.
        if (s >= 0 && (uint32_t)s < arr_GetNumElementos(p->arrTipos)) p->tipologia_seleccionada = (uint16_t)s;
        lenguetas(dlg, p);
        redibuja(dlg);
        return 1;
    }
    default: break;
    }
    // Any other id is matched against the runs of attribute items. The ranges are half open: with
    // first item 40 and 5 items, 44 belongs to the panel as event 4 and 45 does not.
    for (int a = 0; a < NUM_ATRIBUTOS; a++)
        if (id >= s_primero[a] && id < s_primero[a] + s_num_items[a]) {
            evento_panel(dlg, p, a, id - s_primero[a]);
            return 1;
        }
    return 1;
}

// Accept builds the member: an attribute refused keeps the dialog open.
static int16_t dgedpiez_fin(qdlog dlg, int16_t resultado)
{
    dgedpiez_parametros_t *p = dgedpiez_parametros(dlg);
    // The return value decides whether the dialog may end: 1 lets it close, 0 keeps it open.
    // Results other than 1 close it without building anything, so p->resultado stays as it was.
    if (p == NULL || resultado != 1) return 1;
    // a profile that no longer holds the flange plate (a shallower one
    // chosen after the plate was set) is said (text 50) and the dialog
    // stays open, as the plate's own panel refuses it
    if (!espesor_platabanda_admitido(p)) return 0;
    miembro_metalico_t *pieza = dgedpiez_pieza_del_dialogo(dlg, p);
    if (pieza == NULL) {
        // The text is used before dgcarp_motivo_limpia drops it. The reason may be NULL, as when
        // the creation of the member itself fails, and then an empty text is shown.
        const char *motivo = dgcarp_motivo();
        di_DlogInfo(dgcarp_texto(TXT_PIEZA_RECHAZADA), motivo != NULL ? motivo : "");
        dgcarp_motivo_limpia();
        return 0;
    }
    dgedpiez_verifica_salida(dlg, p);
    // The member is stored in p, not in the caller's variable; dgedpiez_edita hands it over once
    // the dialog has gone.
    if (p->resultado != NULL) pzmetstr_libera(p->resultado);
    p->resultado = pieza;
    return 1;
}

/* ---------------------------------------------------------------- opening */

dgedpiez_parametros_t *dgedpiez_parametros(qdlog dialogo)
{
    // Gives NULL for a dialog without parameters as well as for a NULL dialog, which is why the
    // callbacks test the result before using it.
    return dialogo != NULL ? (dgedpiez_parametros_t *)dlg_GetDatosExtraDlog(dialogo) : NULL;
}

// The ten working records: the member's copies, or the defaults.
static void registros_de_trabajo(dgedpiez_parametros_t *p, const miembro_metalico_t *m)
{
    // An attribute the member lacks still gets a record with default values, because the user may
    // switch to a type that carries it and its panel then needs something to show. These are
    // copies or new records, so cancelling leaves the member as it was.
    p->atributos.cartelas = m->cartelas != NULL ? cartela_copia(m->cartelas)
                                      : cartela_crea(cartela_SIN_CARTELA, 0, cartela_SIN_CARTELA, 0,
                                                     cartela_SIN_CARTELA, 0, cartela_SIN_CARTELA, 0, NULL);
    p->atributos.canto = m->canto != NULL ? cantovar_copia(m->canto) : cantovar_crea(0.1, 0.1);
    p->atributos.separacion = m->separacion != NULL ? separvar_copia(m->separacion) : separvar_crea(0.1, 0.1);
    p->atributos.rigid_alma = m->rigid_alma != NULL ? rigalma_copia(m->rigid_alma) : rigalma_crea(FALSO, 0.0);
    p->atributos.sold_longit = m->sold_longit != NULL ? soldlong_copia(m->sold_longit) : soldlong_crea(FALSO);
    p->atributos.platabanda = m->platabanda != NULL ? plataban_copia(m->platabanda) : plataban_crea(0.01);
    p->atributos.union_generica = m->union_generica != NULL ? uniongen_copia(m->union_generica)
                                                  : uniongen_crea(UNIONGEN_SOLO_EXTREMOS, 0.0);
    // The default presillas need a rolled steel from the job's materials, so the default steel's
    // index is checked against the list first. Without one the record stays NULL and
    // muestra_paneles skips that panel; hormigon is treated the same way when there are no
    // concretes.
    const uint16_t acero = DatMater.acero_laminado_defecto;
    p->atributos.presillas = m->presillas != NULL ? presilla_copia(m->presillas)
                   : DatMater.aceros_laminados != NULL && acero < arr_GetNumElementos(DatMater.aceros_laminados)
                       ? presilla_crea(PRESILLA_GENERICA, USHRT_MAX, CIERTO, acero, 0.0)
                       : NULL;
    p->atributos.losa = m->losa != NULL ? losahorm_copia(m->losa) : losahorm_crea(2.0, 2.0, 0.3, 0.0, 1.0);
    p->atributos.hormigon = m->hormigon != NULL           ? methorm_copia(m->hormigon)
                  : DatMater.numHorms > 0 ? methorm_crea_por_defecto()
                                          : NULL;
}

static void libera_registros(dgedpiez_parametros_t *p)
{
    // Runs on accepting and on cancelling alike. An accepted member escapes the release below
    // because dgedpiez_edita has set p->resultado to NULL after handing it over.
    libera_atributos(&p->atributos, NULL);
    descperf_libera(&p->perfil);
    if (p->arrTipos != NULL) arr_Destruir(p->arrTipos);
    if (p->resultado != NULL) pzmetstr_libera(p->resultado);
}

// The working description: a series profile keeps its series and
// position; an independent one its own data, with a starting series for a
// switch to a series profile.
static void perfil_de_trabajo(dgedpiez_parametros_t *p, const miembro_metalico_t *m)
{
    p->perfil = perfil_nuevo();
    const descr_perfil_t *d = m->perfil;
    p->perfil->tipo_datos_perfil = d->tipo_datos_perfil;
    p->perfil->tipo_perfil = d->tipo_perfil;
    if (d->tipo_datos_perfil == DESCPERF_DE_SERIES) {
        p->perfil->indice_serie = d->indice_serie;
        p->perfil->indice_perfil = d->indice_perfil;
        if (d->nombre_perfil_debug != NULL) p->perfil->nombre_perfil_debug = cad_duplica(d->nombre_perfil_debug);
        // tipo_perfil reads the series through p, so p->series_perfiles and the series index must
        // be set before this line.
        p->tipo_material = defperf_familia_tipo_perfil(tipo_perfil(p));
        return;
    }
    ASERTO_TEXTO(d->indice_serie == USHRT_MAX, "parametros->perfil->indice_serie == USHRT_MAX");
    ASERTO_TEXTO(d->indice_perfil == USHRT_MAX, "parametros->perfil->indice_perfil == USHRT_MAX");
    // The data is copied so that edits in the dialog do not reach the caller's member before it is
    // accepted.
    p->perfil->datos_perfil = arr_Copiar(d->datos_perfil);
    p->tipo_material = defperf_familia_tipo_perfil(d->tipo_perfil);
    const BOOL hay = primera_serie_de_acero(*p->series_perfiles);
    // Position 0 of series 0 is just a starting point for a later switch to a series profile. With
    // NINGUNO instead, serie_valida fails and cambia_descripcion searches for a series.
    p->perfil->indice_serie = hay ? 0 : NINGUNO;
    p->perfil->indice_perfil = hay ? 0 : NINGUNO;
}

static void muestra_paneles(qdlog dlg, dgedpiez_parametros_t *p)
{
    dgcarpca_muestra(dlg, IT_DGEDPIEZ_CARTELAS, p->tipo_seccion, p->longitud_pieza, p->atributos.cartelas, &p->ca);
    dgcarpav_muestra(dlg, IT_DGEDPIEZ_CANTO, p->tipo_seccion, p->atributos.canto, &p->av);
    dgcarpsv_muestra(dlg, IT_DGEDPIEZ_SEPARACION, p->tipo_seccion, p->atributos.separacion, &p->sv);
    dgcarpra_muestra(dlg, IT_DGEDPIEZ_RIGIDIZADORES, p->atributos.rigid_alma, &p->ra);
    dgcarpsl_muestra(dlg, IT_DGEDPIEZ_SOLDADURA, p->atributos.sold_longit);
    dgcarppu_muestra(dlg, IT_DGEDPIEZ_PLATABANDA, p->atributos.platabanda, &p->pu);
    descr_perfil_t *real = perfil_real(p);
    dgcarpug_muestra(dlg, IT_DGEDPIEZ_UNION, p->atributos.union_generica, real, *p->series_perfiles, &p->ug);
    descperf_libera(&real);
    // registros_de_trabajo leaves this record NULL when the job has no usable rolled steel, so the
    // panel is filled just when there is one.
    if (p->atributos.presillas != NULL) dgcarppr_muestra(dlg, IT_DGEDPIEZ_PRESILLAS, p->atributos.presillas, *p->series_perfiles, &p->pr);
    dgcarplh_muestra(dlg, IT_DGEDPIEZ_LOSA, p->tipo_seccion, p->atributos.losa, &p->lh);
    if (p->atributos.hormigon != NULL) dgcarpmh_muestra(dlg, IT_DGEDPIEZ_HORMIGON, p->atributos.hormigon, &p->mh);
}

static qdlog crea_dialogo(dgedpiez_parametros_t *p)
{
    qdlog dlg = res_LeeDialogo(DGEDPIEZ_RECURSOS, DGEDPIEZ_DIALOGO, res_IdiomaActual());
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // Must come before any panel or pop-up is filled: the callbacks find the working state through
    // the dialog's extra data and do nothing while it is NULL.
    dlg_SetDatosExtraDlog(dlg, p);
    // Accept and cancel are left to the dialog engine. User items are skipped as well, since the
    // profile drawing gets its own click function below and the preview gets none.
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (it->tipo != _BotonOK && it->tipo != _BotonCancel && it->tipo != _UserItem) dlg_SetFuncItem(it, dgedpiez_evento);
    rsprf2_texto_boton_series(dlg, item(dlg, IT_DGEDPIEZ_SERIES));
    rsprf2_texto_boton_bibliotecas(dlg, item(dlg, IT_DGEDPIEZ_BIBLIOTECAS));
    dlg_SetDibujoUserItem(item(dlg, IT_DGEDPIEZ_DIBUJO), dibuja_perfil, CIERTO);
    dlg_SetFuncItem(item(dlg, IT_DGEDPIEZ_DIBUJO), amplia_perfil);
    dlg_SetDibujoUserItem(item(dlg, IT_DGEDPIEZ_VISTA), dibuja_vista, FALSO);
    // the buckling pictures, only where the member has every option
    const BOOL pictures = p->tipo_seccion == DGEDPIEZ_TODAS_OPCIONES;
    if (pictures) {
        bmc_ItemImagenMMN(dlg, item(dlg, IT_DGEDPIEZ_PANDEO_LATERAL), PANDEO_LATERAL);
        bmc_ItemImagenMMN(dlg, item(dlg, IT_DGEDPIEZ_PANDEO_FLEXION), PANDEO_FLEXION);
    }
    dlg_HabilitaItem(item(dlg, IT_DGEDPIEZ_PANDEO_LATERAL), FALSO);
    dlg_HabilitaItem(item(dlg, IT_DGEDPIEZ_PANDEO_FLEXION), FALSO);
    dlg_VisibilidadItem(item(dlg, IT_DGEDPIEZ_PANDEO_LATERAL), pictures);
    dlg_VisibilidadItem(item(dlg, IT_DGEDPIEZ_PANDEO_FLEXION), pictures);
    static const hlp_par_t ayudas[] = {{IT_DGEDPIEZ_DIBUJO, TXT_AYUDA_DIBUJO},
                                       {IT_DGEDPIEZ_PANDEO_LATERAL, TXT_AYUDA_PANDEO_LATERAL},
                                       {IT_DGEDPIEZ_PANDEO_FLEXION, TXT_AYUDA_PANDEO_FLEXION}};
    hlp_AyudaDlog(dlg, ayudas, (int16_t)(sizeof ayudas / sizeof ayudas[0]), PIEZAMET_CATALOGO);
    // The panels are loaded before the tabs are built because muestra_pagina passes p->ca and
    // p->pr on to the panels. The types must precede the tabs too, as lenguetas asks for the
    // chosen member type.
    muestra_paneles(dlg, p);
    llena_perfil(dlg, p);
    llena_tipos(dlg, p);
    lenguetas(dlg, p);
    return dlg;
}

// Returns CIERTO just when the user accepted and a member was built; then *pieza is released and
// replaced and *modificado set. On cancelling or failure *pieza keeps its value, NULL included.
// The series list may have changed in either case, since the dialog works on the caller's own.
BOOL dgedpiez_edita(miembro_metalico_t **pieza, array_t **series_perfiles, int tipo_seccion,
                    const double *longitud_pieza, BOOL *modificado, int modo_series, const char *clave_obra)
{
    ASERTO_TEXTO(pieza != NULL, "(pieza) != NULL");
    ASERTO_TEXTO(series_perfiles != NULL, "(series_perfiles) != NULL");
    ASERTO_TEXTO(clave_obra != NULL, "(clave_obra) != NULL");
    if (modificado != NULL) *modificado = FALSO;
    if (pieza == NULL || series_perfiles == NULL || clave_obra == NULL) return FALSO;
    // The length and the section mode go together: DGEDPIEZ_SIN_LONGITUD requires a NULL length
    // and the other modes require one. The pointer is kept, not its value, so it must stay valid
    // while the dialog runs.
    if (tipo_seccion == DGEDPIEZ_SIN_LONGITUD) ASERTO(longitud_pieza == NULL);
    else ASERTO(longitud_pieza != NULL);
    // Done before the seed is created, so that a default member can start from the series just
    // loaded. The list may still be empty afterwards, and the seed must then be an independent
    // profile.
    if (num_series(*series_perfiles) == 0) bibperf_series_obra(series_perfiles, NULL, NULL, NULL);
    const BOOL hay_pieza_inicial = *pieza != NULL;
    miembro_metalico_t *semilla = NULL;
    if (hay_pieza_inicial) {
        ASERTO(pzmetstr_verifica_pieza_con_series(*pieza, *series_perfiles));
    } else {
        semilla = pzmetstr_crea_por_defecto(*series_perfiles);
        if (num_series(*series_perfiles) == 0)
            ASERTO_TEXTO(semilla->perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE,
                         "perfil->tipo_datos_perfil == DESCPERF_INDEPENDIENTE");
    }
    const miembro_metalico_t *m = hay_pieza_inicial ? *pieza : semilla;
    // Zeroed memory matters here: con_carpeta starts false, resultado NULL and
    // tipologia_seleccionada 0, and the code below reads all three without setting them first.
    dgedpiez_parametros_t *p = (dgedpiez_parametros_t *)mem_calloc(1, sizeof(dgedpiez_parametros_t));
    p->series_perfiles = series_perfiles;
    p->tipo_seccion = tipo_seccion;
    p->longitud_pieza = longitud_pieza;
    p->clave_obra = clave_obra;
    p->modo_series = modo_series;
    registros_de_trabajo(p, m);
    perfil_de_trabajo(p, m);
    p->arrTipos = NULL;
    {   // the member type it has stays chosen
        // The list is built here, ahead of llena_tipos, so that the member's own type is already
        // selected when llena_tipos looks for the type to keep. If the section mode excludes that
        // type, position 0 stays.
        descr_perfil_t d = *p->perfil;
        d.tipo_perfil = tipo_perfil(p);
        p->arrTipos = dgedpiez_lista_tipos(&d, *series_perfiles, tipo_seccion);
        for (uint32_t i = 0; i < arr_GetNumElementos(p->arrTipos); i++)
            if (arr_GetUShort(p->arrTipos, i) == m->tipo_pieza) p->tipologia_seleccionada = (uint16_t)i;
    }
    // The working records are copies, so the seed can go before the dialog opens. From here on m
    // may point to released memory and must not be read.
    if (semilla != NULL) pzmetstr_libera(semilla);
    qdlog dlg = crea_dialogo(p);
    BOOL aceptado = FALSO;
    if (dlg != NULL) {
        // Both conditions are needed: the dialog must have ended with accept, and dgedpiez_fin
        // must have stored a member.
        aceptado = hlp_EjecutaDlogAyuda(dlg, dgedpiez_fin) == 1 && p->resultado != NULL;
        // The folder is released while its item still exists, that is, before dlg_LiberaDlog
        // destroys the dialog.
        if (p->con_carpeta) car_LiberaCarpeta(item(dlg, IT_DGEDPIEZ_CARPETA));
        hlp_LiberaAyuda(dlg);
        dlg_LiberaDlog(dlg);
    }
    if (aceptado) {
        if (tipo_seccion == DGEDPIEZ_SECCION_CONSTANTE)
            ASERTO_TEXTO(pzmetopr_seccion_constante(p->resultado) == CIERTO, "pzmetopr_seccion_constante(*pieza) == CIERTO");
        // The old member is released just now, after the new one is complete, so no failure on the
        // way can leave the caller without a member.
        if (*pieza != NULL) pzmetstr_libera(*pieza);
        *pieza = p->resultado;
        // Ownership is now the caller's; without this line libera_registros would release the
        // member just handed over.
        p->resultado = NULL;
        if (modificado != NULL) *modificado = CIERTO;
    }
    libera_registros(p);
    mem_free(p);
    return aceptado;
}
