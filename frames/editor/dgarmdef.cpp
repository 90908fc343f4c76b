// dgarmdef.cpp - the default reinforcement table and its dialog (dgarmdef.h).
#include "dgarmdef.h"

#include <cstdlib>

#include "barra.h"
#include "bucledlg.h"
#include "dgarmigu.h"
#include "herram.h"
#include "popupitm.h"
#include "portdef.h"
#include "p_restri.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "vigbarra.h"

#define MODULO_FUENTE "dgarmdef.cpp (PORTICO)"

// Items of dialog 3336.
#define POP_TIPO_BARRA 1
#define ET_NUMERO 2
#define POP_DIAMETRO 3
#define IT_IMAGEN 4
// Items 5 to 12 are the hook columns and 15 to 18 the spacing rows; muestra_entrada shows and
// hides them by those ranges, so a renumbered item has to stay inside its own range.
#define IT_PATA_ORG 7
#define CB_PATA_ORG 8
#define IT_PATA_EXT 11
#define CB_PATA_EXT 12
#define IT_SEPARACION 16
#define IT_SEPARACION_INF 18
#define CB_COLOCAR_POR_DEFECTO 19

// Positions in the table. They must agree with the rows of tipos in armdef_tipo_de_indice; the
// handling of the default mark also tests IND_NEG and IND_MONTAJE directly.
#define IND_POS 0
#define IND_NEG 1
#define IND_MONTAJE 2
#define IND_PIEL 3
#define IND_GRAMPO 4

/* ---------------------------------------------------------------- the table */

int16_t armdef_indice_tipo(int32_t tipo, int32_t tipo_extendido)
{
    // Only BARRA_ALMA needs the extended kind to pick an entry. The other kinds ignore it, so
    // BARRA_MONTAJE gives 2 with extended kind 0 as well as with 1.
    switch (tipo) {
    case BARRA_POS: return IND_POS;
    case BARRA_NEG: return IND_NEG;
    case BARRA_MONTAJE: return IND_MONTAJE;
    case BARRA_ALMA:
        if (tipo_extendido == vig_PIEL_NORMAL) return IND_PIEL;
        if (tipo_extendido == vig_PIEL_GRAMPO) return IND_GRAMPO;
        // A BARRA_ALMA with neither of the two skin kinds leaves the switch here and ends in the
        // internal error, like an unknown kind.
        break;
    default: break;
    }
    ERROR_INTERNO();
    return IND_POS;
}

void armdef_tipo_de_indice(int16_t indice, int32_t *tipo, int32_t *tipo_extendido)
{
    // One row per entry in the order of the IND_ constants. Each row must lead back to its own
    // index through armdef_indice_tipo: index 4 gives BARRA_ALMA with vig_PIEL_GRAMPO, which gives
    // 4 again.
    static const int32_t tipos[ARMDEF_NUM_ENTRADAS][2] = {
        {BARRA_POS, 0}, {BARRA_NEG, 0}, {BARRA_MONTAJE, 1}, {BARRA_ALMA, vig_PIEL_NORMAL}, {BARRA_ALMA, vig_PIEL_GRAMPO}};
    ASERTO(indice >= 0 && indice < ARMDEF_NUM_ENTRADAS);
    // A bad index falls back to the first row, so the reads below stay inside the array even when
    // execution goes on after the assertion.
    if (indice < 0 || indice >= ARMDEF_NUM_ENTRADAS) indice = IND_POS;
    // Either output may be NULL for a caller that wants only the other.
    if (tipo != NULL) *tipo = tipos[indice][0];
    if (tipo_extendido != NULL) *tipo_extendido = tipos[indice][1];
}

armado_defecto_t *armdef_entrada(const array_t *tabla, int16_t indice)
{
    // The sign is tested before the cast to unsigned. A missing table or an index outside it gives
    // NULL after the assertion, which is why the callers test the result before they use it.
    const BOOL vale = tabla != NULL && indice >= 0 && (uint32_t)indice < arr_GetNumElementos(tabla);
    ASERTO(vale);
    return vale ? (armado_defecto_t *)arr_GetPuntero(tabla, (uint32_t)indice) : NULL;
}

static armcom_limites_t limites(struct obra_t *obra, uint16_t serie, BOOL cimentacion, uint16_t ind_anclaje,
                                uint16_t ind_anclaje_cim, BOOL acciones_dinamicas, uint16_t longMax_cm,
                                uint16_t sep_min_cm, uint16_t sep_max_cm)
{
    // The initialiser goes by position, so its order must be that of the fields of
    // armcom_limites_t. Several neighbours share the type uint16_t, and swapping two of them would
    // compile without complaint.
    armcom_limites_t l = {obra, serie, cimentacion, ind_anclaje, ind_anclaje_cim, acciones_dinamicas, longMax_cm,
                          sep_min_cm, sep_max_cm};
    return l;
}

// True for the clip as well as for the normal skin bar. Code that treats the clip apart has to ask
// es_grampo too.
static BOOL es_piel(const armado_defecto_t *e) { return e->tipo == BARRA_ALMA ? CIERTO : FALSO; }
static BOOL es_grampo(const armado_defecto_t *e)
{
    return e->tipo == BARRA_ALMA && e->tipo_extendido == vig_PIEL_GRAMPO ? CIERTO : FALSO;
}

array_t *armdef_crea(struct obra_t *obra, uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje,
                     uint16_t ind_anclaje_cim, BOOL acciones_dinamicas, uint16_t longMaxBarras_cm,
                     uint16_t separacion_min_cm)
{
    // There is no maximum spacing among the parameters, so the minimum fills both limits; the
    // entries made here take no other spacing from them.
    const armcom_limites_t lim = limites(obra, indSerieViga, cimentacion, ind_anclaje, ind_anclaje_cim,
                                         acciones_dinamicas, longMaxBarras_cm, separacion_min_cm, separacion_min_cm);
    array_t *tabla = arr_Crear(ARMDEF_NUM_ENTRADAS, elem_PUNTERO, 0);
    for (int16_t i = 0; i < ARMDEF_NUM_ENTRADAS; i++) {
        // The zeroed memory is part of the result: no hook is wished in any entry, and skin
        // entries keep hook lengths of 0, as armdef_ajusta later asserts.
        armado_defecto_t *e = (armado_defecto_t *)mem_calloc(1, sizeof *e);
        int32_t tipo = 0, ext = 0;
        armdef_tipo_de_indice(i, &tipo, &ext);
        e->tipo = tipo;
        e->tipo_extendido = (uint16_t)ext;
        e->indDiam = 0;
        e->numero = rst_NumeroMinimo(NULL, -1, tipo, ext, NULL);
        uint16_t ancl = 0, lmin = 0;
        armcom_anclaje(&lim, tipo, 0, &ancl, &lmin);
        // Even with both hooks at the anchorage minimum the bar has to fit. With a minimum length
        // of 100 and an anchorage of 40 that is 2 * 40 + 100 = 180 cm.
        ASERTO(2 * ancl + lmin <= longMaxBarras_cm);
        if (es_piel(e)) {
            // Both spacings start equal: the minimum for the clip, the "does not apply" mark for
            // the normal skin bar.
            e->separacion_cm = e->separacion_inf_cm = es_grampo(e) ? separacion_min_cm : ARMCOM_SIN_SEPARACION;
        } else {
            e->long_pata_org_cm = e->long_pata_ext_cm = ancl;
            e->separacion_cm = e->separacion_inf_cm = ARMCOM_SIN_SEPARACION;
        }
        // Just one entry of the negative and top-mounting pair starts marked; armdef_colocar keeps
        // the pair opposite from then on.
        e->colocar_por_defecto = i == IND_NEG ? CIERTO : FALSO;
        arr_SetPuntero(tabla, (uint32_t)i, e);
    }
    return tabla;
}

// A correction of armdef_ajusta, reported in a test run only.
static void corrige(const char *que)
{
    if (getenv(CONF_ENPRUEBA) != NULL) aviso_interno("%s", FALSO, que);
}

// Brings *v into [min, max], both ends included, and reports which side it was on. With 10 to 30,
// a 5 becomes 10 with the text pequenya, a 45 becomes 30 with grande, and 10 or 30 stay as they
// are. It needs min <= max, which armdef_ajusta asserts first.
static void acota(uint16_t *v, uint16_t min, uint16_t max, const char *pequenya, const char *grande)
{
    if (*v < min) {
        *v = min;
        corrige(pequenya);
    } else if (*v > max) {
        *v = max;
        corrige(grande);
    }
}

void armdef_ajusta(array_t *tabla, struct obra_t *obra, uint16_t indSerieViga, BOOL cimentacion,
                   uint16_t ind_anclaje, uint16_t ind_anclaje_cim, BOOL acciones_dinamicas,
                   uint16_t longMaxBarras_cm, uint16_t separacion_min_cm, uint16_t separacion_max_cm)
{
    ASERTO(separacion_min_cm <= separacion_max_cm);
    const armcom_limites_t lim = limites(obra, indSerieViga, cimentacion, ind_anclaje, ind_anclaje_cim,
                                         acciones_dinamicas, longMaxBarras_cm, separacion_min_cm, separacion_max_cm);
    for (int16_t i = 0; i < ARMDEF_NUM_ENTRADAS; i++) {
        armado_defecto_t *e = armdef_entrada(tabla, i);
        if (e == NULL) continue;
        uint16_t ancl = 0, lmin = 0;
        // The anchorage depends on the diameter stored in the entry, so it is asked for again for
        // each one, unlike in armdef_crea, where every entry has diameter 0.
        armcom_anclaje(&lim, e->tipo, e->indDiam, &ancl, &lmin);
        ASERTO(2 * ancl + lmin <= longMaxBarras_cm);
        if (es_piel(e)) {
            // Hooks of skin entries are checked and not repaired: armdef_crea leaves them at zero
            // and the dialog's handlers refuse to set them.
            ASERTO(e->long_pata_org_cm == 0 && e->long_pata_ext_cm == 0 && !e->pata_org && !e->pata_ext);
            if (e->tipo_extendido == vig_PIEL_NORMAL) {
                ASERTO(e->separacion_cm == ARMCOM_SIN_SEPARACION && e->separacion_inf_cm == ARMCOM_SIN_SEPARACION);
            } else if (e->tipo_extendido == vig_PIEL_GRAMPO) {
                // The text is split after the escape because "a" is itself a hexadecimal digit and
                // would otherwise be read as part of \xa4.
                acota(&e->separacion_cm, separacion_min_cm, separacion_max_cm, "separacion demasiado peque\xa4" "a",
                      "separacion demasiado grande");
                acota(&e->separacion_inf_cm, separacion_min_cm, separacion_max_cm,
                      "separacion inferior demasiado peque\xa4" "a", "separacion inferior demasiado grande");
            } else {
                ERROR_INTERNO();
            }
        } else {
            ASERTO(e->separacion_cm == ARMCOM_SIN_SEPARACION && e->separacion_inf_cm == ARMCOM_SIN_SEPARACION);
            // The lengths are raised even when the hook is not wished, so that a hook marked later
            // starts from a valid length. This has to come before the sum below, which uses the
            // raised values.
            if (e->long_pata_org_cm < ancl) e->long_pata_org_cm = ancl;
            if (e->long_pata_ext_cm < ancl) e->long_pata_ext_cm = ancl;
        }
        // The origin hook is tried first and so wins when only one fits. With a minimum length of
        // 100, hooks of 600 each and a maximum of 1200, the origin gives 700 and stays; the end
        // hook would give 1300 and is dropped.
        int32_t largo = lmin;
        if (e->pata_org) {
            if (largo + e->long_pata_org_cm > longMaxBarras_cm) {
                // Only the wish is cleared. The length stays in the entry for the next time the
                // hook is marked.
                e->pata_org = FALSO;
                corrige("pata origen demasiado larga");
            } else {
                largo += e->long_pata_org_cm;
            }
        }
        if (e->pata_ext) {
            if (largo + e->long_pata_ext_cm > longMaxBarras_cm) {
                e->pata_ext = FALSO;
                corrige("pata extremo demasiado larga");
            } else {
                largo += e->long_pata_ext_cm;
            }
        }
        ASERTO(largo <= longMaxBarras_cm);
    }
}

void armdef_libera(array_t *tabla)
{
    if (tabla == NULL) return;
    ASERTO(arr_GetNumElementos(tabla) == ARMDEF_NUM_ENTRADAS);
    // The entries came from mem_calloc, so mem_free goes along to release them with the array. The
    // caller's own pointer is not cleared and must not be used again.
    arr_DestruirPunteros(tabla, mem_free);
}

/* ---------------------------------------------------------------- the dialog */

// armdef_datos_t: the limits, the table (not owned) and the current entry.
typedef struct {
    armcom_limites_t lim;
    array_t *tabla;
    int16_t tipo_inicial;
} armdef_datos_t;

// The item handlers receive only the dialog, the item and the event, so they find the table and
// the limits here. It is filled by armdef_dialogo before the dialog is built and emptied after it
// closes; one dialog at a time can use it.
static armdef_datos_t s_d;

// The entry being edited, looked up again at each call because tipo_inicial follows the kind
// pop-up. NULL when the table has no such entry.
static armado_defecto_t *actual(void) { return armdef_entrada(s_d.tabla, s_d.tipo_inicial); }
static qitem item(qdlog d, int16_t id) { return dlg_GetItem(d, id); }

static int16_t armdef_imagen(const armado_defecto_t *e)
{
    return armigu_imagen(e->tipo, e->tipo_extendido, s_d.lim.cimentacion, e->pata_org, e->pata_ext);
}

// The items of the current entry: hook columns or spacing rows, the count,
// the diameter, the default mark and the picture.
static void muestra_entrada(qdlog d)
{
    const armado_defecto_t *e = actual();
    if (e == NULL) return;
    const BOOL grampo = es_grampo(e);
    // Hooks and spacings exclude each other on screen. The normal skin bar also gets the hook
    // columns, and its handlers answer any edit there with a warning.
    dlg_MuestraItems(d, 5, 12, !grampo);
    dlg_MuestraItems(d, 15, 18, grampo);
    if (grampo) {
        armcom_muestra_valor(d, IT_SEPARACION, e->separacion_cm);
        armcom_muestra_valor(d, IT_SEPARACION_INF, e->separacion_inf_cm);
        // Equal limits, such as 20 and 20, leave nothing to choose: the values are still shown,
        // but both items are disabled.
        const BOOL editable = armcom_rango_editable(s_d.lim.separacion_min_cm, s_d.lim.separacion_max_cm);
        dlg_HabilitaItem(item(d, IT_SEPARACION), editable);
        dlg_HabilitaItem(item(d, IT_SEPARACION_INF), editable);
    } else {
        armcom_muestra_valor(d, IT_PATA_ORG, e->long_pata_org_cm);
        armcom_muestra_valor(d, IT_PATA_EXT, e->long_pata_ext_cm);
        dlg_MarcaItem(item(d, CB_PATA_ORG), e->pata_org ? CIERTO : FALSO);
        dlg_MarcaItem(item(d, CB_PATA_EXT), e->pata_ext ? CIERTO : FALSO);
    }
    armcom_muestra_valor(d, ET_NUMERO, e->numero);
    pop_SetSeleccion(d, POP_DIAMETRO, (int16_t)e->indDiam);
    // The default mark has a meaning only between the negative and top-mounting entries, so it is
    // hidden for the other kinds.
    const BOOL par = s_d.tipo_inicial == IND_NEG || s_d.tipo_inicial == IND_MONTAJE;
    qitem cb = item(d, CB_COLOCAR_POR_DEFECTO);
    if (par) {
        dlg_MuestraItem(d, cb);
        dlg_MarcaItem(cb, e->colocar_por_defecto ? CIERTO : FALSO);
    } else {
        dlg_OcultaItem(d, cb);
    }
    armcom_pon_imagen(d, item(d, IT_IMAGEN), armdef_imagen(e));
}

static void armdef_llena_tipos(qdlog d)
{
    ASERTO(s_d.tipo_inicial >= 0 && s_d.tipo_inicial < ARMDEF_NUM_ENTRADAS);
    const char *nombres[ARMDEF_NUM_ENTRADAS];
    for (int16_t i = 0; i < ARMDEF_NUM_ENTRADAS; i++) {
        int32_t tipo = 0, ext = 0;
        armdef_tipo_de_indice(i, &tipo, &ext);
        const char *t = vig_texto_tipo_barra(tipo, ext);
        // A kind without a text still takes its place with an empty name, since the position in
        // the pop-up is the table index that armdef_tipo reads back.
        nombres[i] = t != NULL ? t : "";
    }
    h_LlenaPopUp(d, item(d, POP_TIPO_BARRA), nombres, ARMDEF_NUM_ENTRADAS, s_d.tipo_inicial, 0, ARMDEF_NUM_ENTRADAS);
}

static void armdef_tipo(qdlog d)
{
    const int16_t i = pop_GetSeleccion(d, POP_TIPO_BARRA);
    ASERTO(i >= 0);
    // Choosing the kind already shown changes nothing. For another kind there is nothing to save
    // first, as each handler has already written its edit into the entry.
    if (i < 0 || i >= ARMDEF_NUM_ENTRADAS || i == s_d.tipo_inicial) return;
    s_d.tipo_inicial = i;
    muestra_entrada(d);
}

static void armdef_numero(qdlog d, qitem it)
{
    armado_defecto_t *e = actual();
    if (e != NULL) armcom_lee_numero(d, it, e->tipo, e->tipo_extendido, &e->numero);
}

static void armdef_long_pata(qdlog d, qitem it, BOOL origen)
{
    armado_defecto_t *e = actual();
    if (e == NULL) return;
    uint16_t *pata = origen ? &e->long_pata_org_cm : &e->long_pata_ext_cm;
    if (es_piel(e)) {
        if (e->tipo_extendido != vig_PIEL_NORMAL) ERROR_INTERNO();
        armcom_aviso(ARMCOM_TXT_PIEL_SIN_PATAS, NULL);
        // Puts the stored length back in the item, over whatever was typed.
        h_SetValorItem(d, it, *pata, 0);
        return;
    }
    uint16_t ancl = 0, lmin = 0;
    armcom_anclaje(&s_d.lim, e->tipo, e->indDiam, &ancl, &lmin);
    const int32_t otra = origen ? e->long_pata_ext_cm : e->long_pata_org_cm;
    const BOOL otra_puesta = origen ? e->pata_ext : e->pata_org;
    // The other hook takes room only if it is placed, while the recommended limit leaves room for
    // it anyway. With a maximum of 1200, a minimum length of 100 and the other hook 300 long but
    // not placed, the limit is 1100 and the recommendation 800; once it is placed both are 800.
    // The casts keep a negative remainder negative.
    const int32_t maximo = (int32_t)s_d.lim.longMaxBarras_cm - lmin - (otra_puesta ? otra : 0);
    const int32_t recomendado = (int32_t)s_d.lim.longMaxBarras_cm - lmin - otra;
    armcom_lee_pata(d, it, ancl, maximo, recomendado, origen ? ARMCOM_TXT_PATA_ORG : ARMCOM_TXT_PATA_EXT, pata);
}

static void armdef_pata(qdlog d, qitem it, BOOL origen)
{
    armado_defecto_t *e = actual();
    if (e == NULL) return;
    const BOOL marcada = dlg_ItemMarcado(it);
    uint16_t *deseo = origen ? &e->pata_org : &e->pata_ext;
    if (es_piel(e)) {
        // The mark is taken off again at each attempt, so a click on a skin bar can only set it.
        ASERTO(marcada);
        armcom_aviso(ARMCOM_TXT_PIEL_SIN_PATAS, NULL);
        dlg_MarcaItem(it, FALSO);
        return;
    }
    if (marcada) {
        uint16_t ancl = 0, lmin = 0;
        armcom_anclaje(&s_d.lim, e->tipo, e->indDiam, &ancl, &lmin);
        // Sums the bar as it stands; if this hook was already wished it is taken out again, so
        // that the test below counts it once. With 100 of minimum length, an end hook of 700
        // placed and an origin hook of 500 being marked, 800 + 500 = 1300 is refused under a
        // maximum of 1200.
        int32_t largo = lmin + (e->pata_org ? e->long_pata_org_cm : 0) + (e->pata_ext ? e->long_pata_ext_cm : 0);
        if (*deseo) largo -= origen ? e->long_pata_org_cm : e->long_pata_ext_cm;
        if (largo + (origen ? e->long_pata_org_cm : e->long_pata_ext_cm) > s_d.lim.longMaxBarras_cm) {
            armcom_aviso(ARMCOM_TXT_PATA_LARGA, NULL);
            dlg_MarcaItem(it, FALSO);
            *deseo = FALSO;
        } else {
            *deseo = CIERTO;
        }
    } else {
        *deseo = FALSO;
    }
    // Reached after a refusal too, so the picture always matches the wishes just stored.
    armcom_pon_imagen(d, item(d, IT_IMAGEN), armdef_imagen(e));
}

static void armdef_diametro(qdlog d)
{
    armado_defecto_t *e = actual();
    const int16_t sel = pop_GetSeleccion(d, POP_DIAMETRO);
    ASERTO(sel >= 0);
    if (e == NULL || sel < 0 || sel == e->indDiam) return;
    // The clip has neither hooks nor a length test here, so the new diameter is stored at once.
    if (es_grampo(e)) {
        e->indDiam = (uint16_t)sel;
        return;
    }
    uint16_t ancl = 0, lmin = 0;
    armcom_anclaje(&s_d.lim, e->tipo, (uint16_t)sel, &ancl, &lmin);
    // The new hook lengths are worked out in locals and the entry is left alone until the bar is
    // known to fit. A larger anchorage raises short hooks: with 40, a hook of 30 becomes 40 and
    // one of 55 stays.
    uint16_t org = 0, ext = 0;
    if (es_piel(e)) {
        ASERTO(e->long_pata_org_cm == 0 && e->long_pata_ext_cm == 0);
    } else {
        org = e->long_pata_org_cm < ancl ? ancl : e->long_pata_org_cm;
        ext = e->long_pata_ext_cm < ancl ? ancl : e->long_pata_ext_cm;
    }
    // Only hooks that are placed count towards the length, though both lengths are raised.
    const int32_t largo = lmin + (e->pata_org ? org : 0) + (e->pata_ext ? ext : 0);
    if (largo > s_d.lim.longMaxBarras_cm) {
        armcom_aviso(ARMCOM_TXT_DIAM_LARGA, armcom_texto(ARMCOM_TXT_DIAM_LARGA_ARG));
        // The entry still has the old diameter, so the pop-up is set back to it.
        pop_SetSeleccion(d, POP_DIAMETRO, (int16_t)e->indDiam);
        return;
    }
    e->long_pata_org_cm = org;
    e->long_pata_ext_cm = ext;
    e->indDiam = (uint16_t)sel;
    if (!es_piel(e)) {
        armcom_muestra_valor(d, IT_PATA_ORG, org);
        armcom_muestra_valor(d, IT_PATA_EXT, ext);
    }
}

static void armdef_separacion(qdlog d, qitem it, BOOL inferior)
{
    armado_defecto_t *e = actual();
    ASERTO(e != NULL && es_grampo(e));
    if (e == NULL || !es_grampo(e)) return;
    // The limits asserted next hold because armdef_ajusta has brought both spacings of the clip
    // within them before the dialog opens.
    uint16_t *v = inferior ? &e->separacion_inf_cm : &e->separacion_cm;
    ASERTO(*v >= s_d.lim.separacion_min_cm && *v <= s_d.lim.separacion_max_cm);
    armcom_lee_separacion(d, it, s_d.lim.separacion_min_cm, s_d.lim.separacion_max_cm,
                          inferior ? ARMCOM_TXT_SEPARACION_INF : ARMCOM_TXT_SEPARACION, v);
}

static void armdef_colocar(qitem it)
{
    const BOOL marca = dlg_ItemMarcado(it);
    ASERTO(s_d.tipo_inicial == IND_NEG || s_d.tipo_inicial == IND_MONTAJE);
    if (s_d.tipo_inicial != IND_NEG && s_d.tipo_inicial != IND_MONTAJE) return;
    // The two marks are always written as opposites: unmarking the negative entry marks the
    // top-mounting one, and the other way round. Both entries are needed, so nothing is written if
    // either is missing.
    armado_defecto_t *e = actual(), *otra = armdef_entrada(s_d.tabla, s_d.tipo_inicial == IND_NEG ? IND_MONTAJE : IND_NEG);
    if (e == NULL || otra == NULL) return;
    e->colocar_por_defecto = marca ? CIERTO : FALSO;
    otra->colocar_por_defecto = marca ? FALSO : CIERTO;
}

static int16_t armdef_item(qdlog d, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case POP_TIPO_BARRA: armdef_tipo(d); break;
    case ET_NUMERO: armdef_numero(d, it); break;
    case POP_DIAMETRO: armdef_diametro(d); break;
    case IT_PATA_ORG: armdef_long_pata(d, it, CIERTO); break;
    case IT_PATA_EXT: armdef_long_pata(d, it, FALSO); break;
    case CB_PATA_ORG: armdef_pata(d, it, CIERTO); break;
    case CB_PATA_EXT: armdef_pata(d, it, FALSO); break;
    case IT_SEPARACION: armdef_separacion(d, it, FALSO); break;
    case IT_SEPARACION_INF: armdef_separacion(d, it, CIERTO); break;
    case CB_COLOCAR_POR_DEFECTO: armdef_colocar(it); break;
    default: break;
    }
    return 1;
}

// The picture's column between the hook columns; the default mark over it.
static void armdef_coloca_items(qdlog d)
{
    dlg_CentraItemSobre(d, item(d, CB_COLOCAR_POR_DEFECTO), item(d, IT_IMAGEN));
}

static void armdef_crea_dialogo(qdlog d)
{
    // Every item gets the same handler, which tells them apart by id; those without a case do
    // nothing.
    for (qitem it = d->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, armdef_item);
    armdef_llena_tipos(d);
    const armado_defecto_t *e = actual();
    // The pop-up needs its diameters before muestra_entrada selects one of them.
    if (e != NULL) armcom_llena_diametros(d, POP_DIAMETRO, &s_d.lim, e->tipo, e->indDiam);
    muestra_entrada(d);
    armdef_coloca_items(d);
}

void armdef_dialogo(array_t *tabla, int32_t tipo, int32_t tipo_extendido, struct obra_t *obra,
                    uint16_t indSerieViga, BOOL cimentacion, uint16_t ind_anclaje, uint16_t ind_anclaje_cim,
                    BOOL acciones_dinamicas, uint16_t longMaxBarras_cm, uint16_t separacion_min_cm,
                    uint16_t separacion_max_cm)
{
    ASERTO_PUNTERO(tabla);
    if (tabla == NULL) return;
    // The limits, table and current index must be in place before armdef_crea_dialogo, which reads
    // all three.
    s_d.lim = limites(obra, indSerieViga, cimentacion, ind_anclaje, ind_anclaje_cim, acciones_dinamicas,
                      longMaxBarras_cm, separacion_min_cm, separacion_max_cm);
    s_d.tabla = tabla;
    s_d.tipo_inicial = armdef_indice_tipo(tipo, tipo_extendido);
    qdlog d = res_LeeDialogo(ARMDEF_RECURSOS, ARMDEF_DIALOGO, res_IdiomaActual());
    ASERTO_PUNTERO(d);
    if (d != NULL) {
        armdef_crea_dialogo(d);
        dlg_EjecutaDlog(d);
        dlg_LiberaDlog(d);
    }
    // Drops the pointers to the caller's table and job, so none outlives the call. The table
    // itself is not freed here.
    s_d = armdef_datos_t{};
}
