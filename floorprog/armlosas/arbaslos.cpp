// arbaslos.cpp - the base reinforcement of two-way panels (arbaslos.h).
#define MODULO_FUENTE "arbaslos (UNIDIR)"
#include "arbaslos.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dpa.h"
#include "fila.h"
#include "herram.h"
#include "herrplan.h"
#include "linestat.h"
#include "listaitm.h"
#include "mensajes.h"
#include "obra.h"
#include "obramat.h"
#include "opcentor.h"
#include "opciones.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "sonido.h"
#include "textuni.h"
#include "undoredo.h"
#include "unrece.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"

// Lets the user choose reinforcement for four layers from a table and write it into two-way
// panels, by a command on the drawing or from the panel data dialogs. The value in s_arm_base and
// the layer switches in s_aplicar outlive the dialog and serve both routes. In the command, a
// picked panel goes to abl_asigna_a_panyo, which decides whether the value still fits or the
// dialog must open, then writes it within an undo step. Panels that match the value carry a mark,
// so marks are cleared before the value changes and drawn after it.
#define TEXTO_ARMADO_BASE "#22#"
#define TEXTO_FUERA_DE_TABLA "#1471#"
#define TEXTO_DESIGNE "#1351#"
#define TEXTO_SIN_ARMADURA 175
#define TEXTO_SEPARACION 197
#define TEXTO_PANYO 323
#define TIPO_PLANTA "struct planta_uni_t *"
#define INDEFINIDO (-1)

// Items 0 to 7 are used by arithmetic and have no names here: layer k has its check box at 2k and
// its text at 2k + 1. Its assign button is 8 + k, so renumbering the resource breaks the layer
// functions.
enum { IT_TABLA = 12, IT_MARCO_CAPAS = 14, IT_MARCO_TABLA = 15, IT_ACEPTAR = 16, IT_PANYO = 17 };

// s_opciones_arm_base
static int16_t s_aplicar[4] = {1, 1, 1, 1};
// Layers 0 and 1 are the upper face and take indNeg of a table row; layers 2 and 3 are the lower
// face and take indPos. A layer is a pair, cada and fi, and counts as undefined when either is -1.
static arm_base_t s_arm_base = {{INDEFINIDO, INDEFINIDO, INDEFINIDO, INDEFINIDO},
                                {INDEFINIDO, INDEFINIDO, INDEFINIDO, INDEFINIDO}};
// dialog state
static int16_t s_canto = 0;
static BOOL s_ablCimentacion = FALSO;
static int32_t s_tipoLosa = 0;
static array_t *s_tabla = NULL;
// The list control gets pointers into these strings, so the vector must not change while the
// dialog is up.
static std::vector<std::string> s_filas;
// command state
static panyo_t *s_paReferencia = NULL;
// 0 means that the command has no agreed value yet, which makes the next two-way panel picked open
// the dialog.
static int16_t s_cantoReferencia = 0;
static panyo_t *s_paMarcado = NULL;

static planta_uni_t *planta_de(void *datos)
{
    // The type text has to be the one abl_opcion_armado_base gives to dgen_crea when it wraps the
    // floor.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

const arm_base_t *abl_armado_base(void) { return &s_arm_base; }
int16_t *abl_aplicar(void) { return s_aplicar; }
int16_t abl_canto_referencia(void) { return s_cantoReferencia; }
panyo_t *abl_panyo_marcado(void) { return s_paMarcado; }

void abl_pon_armado_base(const arm_base_t *arm_base)
{
    ASERTO_TEXTO(arm_base != NULL, "(arm_base) != NULL");
    if (arm_base != NULL) s_arm_base = *arm_base;
}

void abl_reinicia(void)
{
    for (int16_t &a : s_aplicar) a = 1;
    armbasbi_inicia(&s_arm_base);
    if (s_tabla != NULL) loarbas_libera_lista(&s_tabla);
    s_filas.clear();
    // The panels are forgotten without redrawing, so a mark still on the drawing is not taken off
    // here.
    s_paReferencia = s_paMarcado = NULL;
    s_cantoReferencia = 0;
}

/* ---------------------------------------------------------------- tables and texts */

static BOOL es_reticular(int32_t tipo) { return tipo == PANYO_RETICULAR || tipo == PANYO_ABACO; }

// The table of the kind and depth into s_tabla; FALSO for a kind without one.
static BOOL crea_tabla(int32_t tipoLosa, int16_t canto, BOOL ablCimentacion, const char **titulo)
{
    // The pointer is about to be overwritten, so a table left from an earlier call is freed first.
    if (s_tabla != NULL) loarbas_libera_lista(&s_tabla);
    const char *t = NULL;
    switch (tipoLosa) {
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION:
        s_tabla = loarbas_lista_losa(canto, ablCimentacion);
        t = "#739#";
        break;
    case PANYO_RETICULAR:
        s_tabla = loarbas_lista_reticular(canto);
        t = "#740#";
        break;
    case PANYO_ABACO:
        s_tabla = loarbas_lista_abaco(canto);
        t = "#741#";
        break;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
    if (titulo != NULL) *titulo = t;
    return s_tabla != NULL;
}

static int indice_familia(int32_t tipoLosa) { return tipoLosa == PANYO_RETICULAR ? 1 : tipoLosa == PANYO_ABACO ? 2 : 0; }

static const serie_diametros_t *serie(BOOL reticular, BOOL superior, BOOL cimentacion)
{
    // The foundation flag plays no part for the reticular kinds; it only selects among the slab
    // series.
    if (reticular) return superior ? obra_diametros_material(&vdefObra, &vdefObra.acero_sup_forjados)
                                   : obra_diametros_inf_forjados(&vdefObra);
    return superior ? obra_diametros_sup_losas(&vdefObra, cimentacion) : obra_diametros_inf_losas(&vdefObra, cimentacion);
}

// The text of a spacing or count and a diameter name.
static void texto_valor(const char *nombre, int cada, BOOL reticular, char *texto, size_t tam)
{
    // A value of 0 is a real choice, no reinforcement, and differs from the undefined -1, which
    // abl_texto_capa turns into an empty text before it gets here.
    if (cada == 0) {
        snprintf(texto, tam, "%s", tu_texto(TEXTO_SIN_ARMADURA));
        return;
    }
    if (reticular) {
        snprintf(texto, tam, "%d%s", cada, nombre);
        return;
    }
    char sep[16];
    // For slabs cada is a spacing in tenths: 125 shows as 12.5 and 200 as 20, without a decimal.
    // For reticular kinds it is a count put straight before the diameter name.
    if (cada % 10 != 0) snprintf(sep, sizeof sep, "%.1f", cada / 10.0);
    else snprintf(sep, sizeof sep, "%d", (int)std::lround(cada / 10.0));
    const std::string formato = tu_texto(TEXTO_SEPARACION);
    // The text from the table serves as the format, so it has to take two strings, the diameter
    // name first and the spacing second.
    snprintf(texto, tam, formato.empty() ? "%s c/%s" : formato.c_str(), nombre, sep);
}

void abl_texto_capa(int16_t fi, int16_t cada, BOOL reticular, BOOL superior, BOOL cimentacion, char *texto, size_t tam)
{
    if (texto == NULL || tam == 0) return;
    // The buffer is ended before the early exit, so an undefined layer leaves an empty text and
    // not what the caller had there.
    texto[0] = '\0';
    if (fi == INDEFINIDO || cada == INDEFINIDO) return;
    const serie_diametros_t *s = serie(reticular, superior, cimentacion);
    texto_valor(s != NULL ? obra_nombre_diametro(s, (uint16_t)fi) : "", cada, reticular, texto, tam);
}

/* ---------------------------------------------------------------- the check */

BOOL abl_armado_base_valido(int32_t tipoLosa, int16_t canto, const arm_base_t *arm_base, const int16_t aplicar[4],
                            BOOL ablCimentacion)
{
    // The check builds its table in s_tabla and frees it at the end. It must not run while the
    // dialog is up, since the dialog's list and buttons read the same table.
    if (arm_base == NULL || aplicar == NULL || !crea_tabla(tipoLosa, canto, ablCimentacion, NULL)) return FALSO;
    BOOL valido = CIERTO;
    for (int k = 0; k < 4; k++) {
        if (!aplicar[k]) continue;
        BOOL hallada = FALSO;
        for (int i = 1; i <= fil_componentes(s_tabla) && !hallada; i++) {
            const loarbas_candidato_t *c = static_cast<const loarbas_candidato_t *>(fil_componente(s_tabla, i));
            const int16_t ind = k < 2 ? c->indNeg : c->indPos;
            // A negative index marks a face the row does not serve. Without the ind >= 0 test, an
            // undefined fi of -1 could match such a row; with it, cada 150 and fi 3 need a row
            // with exactly 150 and 3 for that face.
            hallada = c->cada == arm_base->cada[k] && ind >= 0 && ind == arm_base->fi[k];
        }
        if (!hallada) valido = FALSO;   // every layer is looked at
    }
    loarbas_libera_lista(&s_tabla);
    return valido;
}

/* ---------------------------------------------------------------- matching and marks */

BOOL abl_panyo_coincide(const panyo_t *pa)
{
    if (pa == NULL || !pa_bidireccional(pa)) return FALSO;
    arm_base_t v;
    armbasbi_efectiva(pa, &v);
    // The panel's effective value is compared, not the stored one, and only in the layers switched
    // on. With all four switched off, every two-way panel matches.
    for (int k = 0; k < 4; k++)
        if (s_aplicar[k] && (v.cada[k] != s_arm_base.cada[k] || v.fi[k] != s_arm_base.fi[k])) return FALSO;
    return CIERTO;
}

static BOOL de_la_familia(const panyo_t *pa, int32_t tipoLosa)
{
    switch (tipoLosa) {
    case PANYO_LOSA:
    // Both slab kinds ask the same question, so the foundation kind is not told apart from the
    // ordinary one when marking.
    case PANYO_LOSA_CIMENTACION: return pa_losa(pa);
    case PANYO_RETICULAR: return pa_reticular(pa);
    case PANYO_ABACO: return pa_abaco(pa);
    default: return FALSO;
    }
}

static void marca(panyo_t *pa, planta_uni_t *planta)
{
    // Callers make this same call where a mark appears and where it goes, so the calls have to
    // stay in pairs; s_paMarcado is cleared right after its mark is taken off.
    if (pa != NULL) mpa_redibuja_panyo(pa, 1, planta);
}

void abl_marca_panyos_iguales(lista_t *panyos, int32_t tipoLosa, planta_uni_t *planta)
{
    // The panels are found by comparing with the current s_arm_base and s_aplicar. To take marks
    // off, call this while both still hold what the marks were drawn with.
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = static_cast<panyo_t *>(l_dato(n));
        if (de_la_familia(pa, tipoLosa) && abl_panyo_coincide(pa)) marca(pa, planta);
    }
}

/* ---------------------------------------------------------------- writing into a panel */

void abl_asigna_armado_base_panyo(panyo_t *pa, BOOL marcar, planta_uni_t *planta)
{
    ASERTO_TEXTO(pa != NULL, "(pa) != NULL");
    if (pa == NULL || !pa_bidireccional(pa)) return;
    // Whether the panel already matches has to be asked before the stored value changes; a panel
    // that did is marked already and is not drawn again at the end.
    const BOOL antes = marcar && abl_panyo_coincide(pa);
    arm_base_t *guardado = pabi_arm_base(pa);
    if (guardado == NULL) return;
    arm_base_t defecto;
    armbasbi_por_defecto(pa, &defecto);
    for (int k = 0; k < 4; k++) {
        if (s_aplicar[k]) {
            guardado->cada[k] = s_arm_base.cada[k];
            guardado->fi[k] = s_arm_base.fi[k];
        } else if (guardado->cada[k] == INDEFINIDO || guardado->fi[k] == INDEFINIDO) {
            guardado->cada[k] = defecto.cada[k];   // no layer stays undefined once one is set
            guardado->fi[k] = defecto.fi[k];
        }
    }
    if (marcar && !antes) marca(pa, planta);
}

/* ---------------------------------------------------------------- the dialog */

static void texto_capa_dialogo(qdlog dlg, int k)
{
    char t[64];
    abl_texto_capa(s_arm_base.fi[k], s_arm_base.cada[k], es_reticular(s_tipoLosa), k < 2, s_ablCimentacion, t, sizeof t);
    qitem it = dlg_GetItem(dlg, (int16_t)(2 * k + 1));
    // An item that was hidden stays hidden; only a visible one is hidden and shown again around
    // the change of text.
    const BOOL visible = dlg_ItemVisible(it);
    if (visible) dlg_OcultaItem(dlg, it);
    dlg_SetTextoItem(dlg, it, t);
    if (visible) dlg_MuestraItem(dlg, it);
}

static const loarbas_candidato_t *fila_seleccionada(qdlog dlg)
{
    qitem it = dlg_GetItem(dlg, IT_TABLA);
    if (fil_componentes(s_tabla) == 0) return NULL;
    // The low 16 bits of the cell hold the row, counted from 0, while the table counts from 1: row
    // 3 is component 4. A value of 65535 lies beyond the rows and gives NULL.
    const int lin = (int)(dlg_LeeCeldaActualLista(it) & 0xFFFF);
    if (lin < 0 || lin >= fil_componentes(s_tabla)) return NULL;
    return static_cast<const loarbas_candidato_t *>(fil_componente(s_tabla, lin + 1));
}

static BOOL valor_en_tabla(void)
{
    return armbasbi_indice_y_num_barras_armadura_validos(s_canto, indice_familia(s_tipoLosa), &s_arm_base,
                                                         s_ablCimentacion);
}

// abl_visibilidad_botones: the layer buttons a row can serve.
static int16_t visibilidad_botones(qdlog dlg, qitem, qevt)
{
    const loarbas_candidato_t *c = fila_seleccionada(dlg);
    // Without a selected row both faces are off and all four buttons are hidden. Buttons 8 and 9
    // follow the upper face, 10 and 11 the lower.
    const BOOL sup = c != NULL && c->indNeg >= 0, inf = c != NULL && c->indPos >= 0;
    for (int16_t id = 8; id <= 11; id++) {
        qitem b = dlg_GetItem(dlg, id);
        const BOOL ver = id < 10 ? sup : inf;
        if (ver && !dlg_ItemVisible(b)) dlg_MuestraItem(dlg, b);
        else if (!ver && dlg_ItemVisible(b)) dlg_OcultaItem(dlg, b);
    }
    return 1;
}

// abl_asigna_capa: the selected row into layer button - 8.
static int16_t asigna_capa(qdlog dlg, qitem it, qevt)
{
    // Button 10 gives layer 2, which takes the row's indPos.
    const int k = dlg_GetIdItem(it) - 8;
    const loarbas_candidato_t *c = fila_seleccionada(dlg);
    if (c == NULL || k < 0 || k > 3) return 1;
    const int16_t indfi = k < 2 ? c->indNeg : c->indPos;
    if (indfi < 0) {   // the row does not serve that face
        sonido_pitido(SONIDO_INFORMACION);
        return 1;
    }
    ASERTO_TEXTO((indfi > -128) && (indfi < 128), "(indfi > -128) && (indfi < 128)");
    ASERTO_TEXTO(c->cada >= 0, "itabas->nbarras >= 0");
    // The asserts only report; this line is what keeps an index of 128 or more, or a negative
    // cada, out of the value.
    if (indfi >= 128 || c->cada < 0) return 1;
    s_arm_base.fi[k] = indfi;
    s_arm_base.cada[k] = c->cada;
    texto_capa_dialogo(dlg, k);
    qitem aceptar = dlg_GetItem(dlg, IT_ACEPTAR);
    // The accept button starts disabled when the value is not in the table. This is where it comes
    // back, as soon as the layers chosen so far make the value valid.
    if (!dlg_ItemHabilitado(aceptar) && valor_en_tabla()) dlg_HabilitaItem(aceptar, CIERTO);
    return 1;
}

static void *dato_fila(int16_t, int16_t lin, int16_t)
{
    static const char vacio[] = "";
    // The text belongs to s_filas or is the static empty one, so the list must not free it. Rows
    // out of range get the empty text.
    return lin >= 0 && (size_t)lin < s_filas.size() ? (void *)s_filas[(size_t)lin].c_str() : (void *)vacio;
}

static qdlog crea_dialogo(int32_t numPa)
{
    const char *titulo = NULL;
    if (!crea_tabla(s_tipoLosa, s_canto, s_ablCimentacion, &titulo)) return NULL;
    ASERTO_TEXTO(titulo != NULL, "tituloDialogo");
    qdlog dlg = res_LeeDialogo(ABL_RECURSOS, ABL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    char *t = msg_expande(titulo != NULL ? titulo : "");
    dlg_SetTitulo(dlg, t);
    msg_libera(t);
    for (int k = 0; k < 4; k++) {
        dlg_MarcaItem(dlg_GetItem(dlg, (int16_t)(2 * k)), s_aplicar[k] ? CIERTO : FALSO);
        texto_capa_dialogo(dlg, k);
        dlg_SetFuncItem(dlg_GetItem(dlg, (int16_t)(8 + k)), asigna_capa);
    }
    s_filas.clear();
    // The rows keep the order of s_tabla; fila_seleccionada depends on it when it turns a row
    // number back into a table entry.
    for (int i = 1; i <= fil_componentes(s_tabla); i++) {
        const loarbas_candidato_t *c = static_cast<const loarbas_candidato_t *>(fil_componente(s_tabla, i));
        char f[64];
        texto_valor(c->texto != NULL ? c->texto : "", c->cada, es_reticular(s_tipoLosa), f, sizeof f);
        s_filas.push_back(f);
    }
    qitem lista = dlg_GetItem(dlg, IT_TABLA);
    li_DefineLineas(lista, (int16_t)s_filas.size(), dato_fila, NULL);
    if (!s_filas.empty()) {
        dlg_PrimeraCeldaLista(lista, 0, 0, CIERTO);
        dlg_PonCeldaActualLista(lista, 0, 0);
    }
    dlg_SetFuncItem(lista, visibilidad_botones);
    // Called once by hand so that the buttons suit the first row before the user touches the list.
    visibilidad_botones(dlg, lista, NULL);
    for (int16_t id : {IT_MARCO_CAPAS, IT_MARCO_TABLA}) {
        dlg_HabilitaItem(dlg_GetItem(dlg, id), FALSO);
        dlg_SetDibujoUserItem(dlg_GetItem(dlg, id), dlg_DibujaMarcoGrupo, FALSO);
    }
    char caption[64];
    snprintf(caption, sizeof caption, "%s %d", msg_texto_actual(TEXTO_PANYO), (int)numPa);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_PANYO), caption);
    return dlg;
}

int16_t abl_dialogo_armado_base(int32_t tipoLosa, int16_t canto, int32_t numPa, BOOL marcar, BOOL ablCimentacion,
                                planta_uni_t *planta)
{
    ASERTO_TEXTO(canto < SHRT_MAX, "canto < SHRT_MAX");
    ASERTO_TEXTO(numPa < INT_MAX, "numPa < INT_MAX");
    if (ablCimentacion) ASERTO_TEXTO(tipoLosa == PANYO_LOSA_CIMENTACION, "tipoLosa == PANYO_LOSA_CIMENTACION");
    s_canto = canto;
    // Asking for a foundation with another panel kind is reported above and then treated as not a
    // foundation.
    s_ablCimentacion = ablCimentacion && tipoLosa == PANYO_LOSA_CIMENTACION;
    s_tipoLosa = tipoLosa;
    // The assign buttons write straight into s_arm_base while the dialog runs, so cancelling needs
    // this copy to go back to.
    const arm_base_t copia = s_arm_base;
    qdlog dlg = crea_dialogo(numPa);
    if (dlg == NULL) {
        // The table is built before the dialog resource is read, so it can be there even though no
        // dialog came out.
        if (s_tabla != NULL) loarbas_libera_lista(&s_tabla);
        return 0;
    }
    if (!valor_en_tabla()) {
        dlg_HabilitaItem(dlg_GetItem(dlg, IT_ACEPTAR), FALSO);
        char *aviso = msg_expande(TEXTO_FUERA_DE_TABLA);
        mens_pon_textos(aviso, NULL, 7, 11);
        msg_libera(aviso);
    }
    const int16_t r = dlg_EjecutaDlog(dlg);
    if (r > 0) {
        // The switches are taken over only on acceptance, and the check boxes have to be read
        // before the dialog is freed. Marking comes after, because it compares by these switches.
        for (int k = 0; k < 4; k++) s_aplicar[k] = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(2 * k))) ? 1 : 0;
        if (marcar && planta != NULL) abl_marca_panyos_iguales(pl_panyos(planta), tipoLosa, planta);
    } else {
        s_arm_base = copia;
    }
    dlg_LiberaDlog(dlg);
    // The table and the row texts go only after the dialog, whose callbacks read them.
    if (s_tabla != NULL) loarbas_libera_lista(&s_tabla);
    s_filas.clear();
    return r > 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- the panel data dialogs */

static int16_t canto_cm(const panyo_t *pa) { return (int16_t)std::lround(pa_canto(NULL, pa) * 100.0); }

void abl_revisa_canto_panyo(panyo_t *pa, int32_t numPa, planta_uni_t *planta)
{
    if (pa == NULL || !pa_bidireccional(pa)) return;
    arm_base_t v;
    armbasbi_efectiva(pa, &v);
    // All four layers are checked here, whatever s_aplicar says, because the question is whether
    // the panel's whole value suits its depth.
    const int16_t todas[4] = {1, 1, 1, 1};
    const int32_t tipo = pa_tipo_panyo(pa);
    const BOOL cim = pa_losa_sobre_terreno(pa);
    if (abl_armado_base_valido(tipo, canto_cm(pa), &v, todas, cim)) return;
    arm_base_t *guardado = pabi_arm_base(pa);
    // The stored value is reset before the dialog opens, so cancelling leaves the panel reset and
    // not with the value that no longer fits.
    if (guardado != NULL) armbasbi_inicia(guardado);
    abl_pide_armado_base(pa, numPa, planta);
}

void abl_pide_armado_base(panyo_t *pa, int32_t numPa, planta_uni_t *planta)
{
    if (pa == NULL || !pa_bidireccional(pa)) return;
    arm_base_t v;
    armbasbi_efectiva(pa, &v);
    // This replaces the value shared with the command. Cancelling brings back the panel's value
    // loaded here, not the one from before this call.
    abl_pon_armado_base(&v);
    if (abl_dialogo_armado_base(pa_tipo_panyo(pa), canto_cm(pa), numPa, FALSO, pa_losa_sobre_terreno(pa), planta))
        abl_asigna_armado_base_panyo(pa, FALSO, planta);
}

/* ---------------------------------------------------------------- the command */

// An undo or redo replaces the floor with a copy: a reference or marked
// panel that is no longer one of the floor's is forgotten (its mark went
// with the old floor's drawing).
static void valida_estado(const planta_uni_t *planta)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    auto vivo = [panyos](const panyo_t *pa) {
        // Only addresses are compared; the pointer asked about may lead to a panel that is gone,
        // so it is not followed.
        for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos))
            if (l_dato(n) == pa) return true;
        return false;
    };
    if (s_paReferencia != NULL && !vivo(s_paReferencia)) s_paReferencia = NULL;
    if (s_paMarcado != NULL && !vivo(s_paMarcado)) s_paMarcado = NULL;
}

static int32_t numero_en_lista(const panyo_t *pa, const planta_uni_t *planta)
{
    // Numbers count from 1, as abl_magnitud_panyo expects them from the user; 0 means that the
    // panel is not in the list.
    int32_t i = 0;
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        i++;
        if (l_dato(n) == pa) return i;
    }
    return 0;
}

// The drop panels joined to pa through their edges, pa first.
static lista_t *abacos_unidos(panyo_t *pa)
{
    lista_t *r = l_crear();
    l_insertar_cola(pa, r);
    // The list grows while it is walked. With panels A, B and C in a row, A adds B and B adds C;
    // l_insertar_unico leaves out those already there, so the walk ends although neighbours point
    // back at each other.
    for (nodo_lista_t *n = l_primero(r); n != NULL; n = l_siguiente(n, r)) {
        lista_t *c = paretis_abacos_contiguos(static_cast<panyo_t *>(l_dato(n)), NULL);
        for (nodo_lista_t *m = l_primero(c); m != NULL; m = l_siguiente(m, c)) l_insertar_unico(l_dato(m), r);
        if (c != NULL) l_destruir(c);
    }
    return r;
}

// The panels the value of pa goes to.
static lista_t *panyos_destino(panyo_t *pa)
{
    lista_t *l = NULL;
    if (pa_reticular(pa)) l = paretis_reticular_completo(pa);
    else if (pa_abaco(pa)) l = abacos_unidos(pa);
    // Slabs, and a panel for which no group was found, go alone. The caller destroys the list in
    // every case.
    if (l == NULL) {
        l = l_crear();
        l_insertar_cola(pa, l);
    }
    return l;
}

void abl_asigna_a_panyo(panyo_t *pa, int32_t numPa, planta_uni_t *planta)
{
    // This has to come first: the lines below read the kind of the reference panel, which may have
    // gone with a replaced floor.
    valida_estado(planta);
    ASERTO_TEXTO(pa != NULL, "(pa) != NULL");
    ASERTO_TEXTO(numPa >= 0 && numPa < INT_MAX, "numPa >= 0 && numPa < INT_MAX");
    if (pa == NULL || planta == NULL) return;
    // The previous kind is read before pa takes over as the reference, because it decides whether
    // the current value can carry on.
    const int32_t tipoAnterior = s_paReferencia != NULL ? pa_tipo_panyo(s_paReferencia) : 0;
    const BOOL cimAnterior = s_paReferencia != NULL && pa_losa_sobre_terreno(s_paReferencia);
    s_paReferencia = pa;
    if (!pa_bidireccional(pa)) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    sonido_pitido(SONIDO_DEFECTO);
    if (s_paMarcado != NULL) marca(s_paMarcado, planta);
    s_paMarcado = NULL;
    const int16_t canto = canto_cm(pa);
    const int32_t tipo = pa_tipo_panyo(pa);
    const BOOL cim = pa_losa_sobre_terreno(pa);
    const BOOL mismoTipo = tipo == tipoAnterior && cim == cimAnterior;
    if (!(canto == s_cantoReferencia && mismoTipo)) {
        // A panel of the same kind but another depth keeps the value if that depth's table has it
        // in the layers switched on. After a panel of 20, one of 25 is written without a dialog
        // when its table holds the value; otherwise the dialog opens.
        const BOOL vale = s_cantoReferencia != 0 && mismoTipo &&
                          abl_armado_base_valido(tipo, canto, &s_arm_base, s_aplicar, cim);
        if (!vale) {
            // The old marks come off while s_arm_base still holds the value they were drawn for;
            // after the next lines they could no longer be found.
            if (s_cantoReferencia != 0 && tipoAnterior != 0)
                abl_marca_panyos_iguales(pl_panyos(planta), tipoAnterior, planta);
            arm_base_t v;
            armbasbi_efectiva(pa, &v);
            s_arm_base = v;
            if (!abl_dialogo_armado_base(tipo, canto, numPa, CIERTO, cim, planta)) {
                // With the depth back at 0, the next two-way panel picked opens the dialog even if
                // it is the same one.
                s_cantoReferencia = 0;
                return;
            }
        }
    }
    s_cantoReferencia = canto;
    pl_asigna_hayCambios(planta, CIERTO);
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_ARMADO_BASE);
    // the floor may have been replaced by the copy the step took
    lista_t *destino = panyos_destino(pa);
    for (nodo_lista_t *n = l_primero(destino); n != NULL; n = l_siguiente(n, destino)) {
        panyo_t *p = static_cast<panyo_t *>(l_dato(n));
        pa_lo_marca_calcular_armar(p);
        // The writing lies between the two undo calls, so one step covers all the panels of the
        // group.
        abl_asigna_armado_base_panyo(p, CIERTO, planta);
    }
    l_destruir(destino);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_ARMADO_BASE);
}

void abl_magnitud_panyo(double magnitud, planta_uni_t *planta)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    const double n = std::floor(magnitud);
    // Written as a negation so that NaN is refused as well. 3.7 picks panel 3 and 0.9 is refused;
    // the upper limit is tested before the number is cast to an integer.
    if (!(n >= 1.0) || n > (double)l_longitud(panyos)) {
        sonido_pitido(SONIDO_INFORMACION);
        return;
    }
    int32_t i = 0;
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos))
        if (++i == (int32_t)n) {
            abl_asigna_a_panyo(static_cast<panyo_t *>(l_dato(nd)), i, planta);
            return;
        }
}

void abl_mueve_puntero(const punto_t *punto, planta_uni_t *planta)
{
    valida_estado(planta);
    if (planta == NULL) return;
    if (punto == NULL) {   // out of the drawing
        if (s_paMarcado != NULL) marca(s_paMarcado, planta);
        s_paMarcado = NULL;
        return;
    }
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    // While the pointer stays within one panel nothing is redrawn.
    if (pa == s_paMarcado) return;
    if (s_paMarcado != NULL) marca(s_paMarcado, planta);
    s_paMarcado = NULL;
    // Once a value is agreed, a matching panel has its mark from that, and a second one for the
    // pointer would upset it. Before that, any two-way panel under the pointer is marked.
    if (pa != NULL && pa_bidireccional(pa) && (s_cantoReferencia == 0 || !abl_panyo_coincide(pa))) {
        marca(pa, planta);
        s_paMarcado = pa;
    }
}

// The command's end: its prompt goes, the next operation starts afresh and
// the orthogonal constraint is suspended.
static void abl_termina(void)
{
    met_fin_mensaje();
    ope_nueva_operacion = 1;
    s_paReferencia = NULL;
    ls_suspende_ortogonal();
}

void abl_termina_orden(planta_uni_t *planta)
{
    valida_estado(planta);
    // The marks are taken off before abl_termina, which clears the reference panel that gives
    // their kind.
    if (s_cantoReferencia != 0 && s_paReferencia != NULL)
        abl_marca_panyos_iguales(pl_panyos(planta), pa_tipo_panyo(s_paReferencia), planta);
    abl_termina();
    if (s_paMarcado != NULL) marca(s_paMarcado, planta);
    s_paMarcado = NULL;
    s_cantoReferencia = 0;
}

void abl_redibuja(planta_uni_t *planta)
{
    valida_estado(planta);
    if (planta == NULL) return;
    // Marks are put back from the state as it stands, which is left unchanged.
    if (s_paMarcado != NULL) marca(s_paMarcado, planta);
    if (s_paReferencia != NULL && s_cantoReferencia != 0)
        abl_marca_panyos_iguales(pl_panyos(planta), pa_tipo_panyo(s_paReferencia), planta);
}

static void inicio(rcpOpc *, vplan_salida_t *, void *, void *)
{
    char *t = msg_expande(TEXTO_DESIGNE);
    mens_pon_textos(t, NULL, 7, 11);
    msg_libera(t);
    // The command starts without an agreed depth, but s_arm_base and s_aplicar keep what they
    // held; the switches are what the dialog's check boxes start from.
    s_cantoReferencia = 0;
}

static int16_t fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    abl_termina_orden(planta_de(datos));
    return 1;
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    if (planta == NULL || punto == NULL) return;
    ls_pon_punto_origen(punto);
    panyo_t *pa = pa_busca_panyo_en_punto(punto, pl_panyos(planta));
    // The number goes along for the dialog, which shows it in its panel caption.
    if (pa != NULL) abl_asigna_a_panyo(pa, numero_en_lista(pa, planta), planta);
}

static void magnitud(rcpOpc *, void *datos, void *, double m) { abl_magnitud_panyo(m, planta_de(datos)); }

static void dibuja_seleccion(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t)
{
    abl_mueve_puntero(punto, planta_de(datos));
}

// abl_reabre_dialogo: the dialog again for the reference panel.
static int16_t reabre_dialogo(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    valida_estado(planta);
    if (s_cantoReferencia == 0 || s_paReferencia == NULL || planta == NULL) return 0;
    // Marks for the present value go before the dialog can change it; on acceptance the dialog
    // draws those of the new one.
    abl_marca_panyos_iguales(pl_panyos(planta), pa_tipo_panyo(s_paReferencia), planta);
    if (s_paMarcado != NULL) marca(s_paMarcado, planta);
    s_paMarcado = NULL;
    panyo_t *pa = s_paReferencia;
    if (!abl_dialogo_armado_base(pa_tipo_panyo(pa), s_cantoReferencia, numero_en_lista(pa, planta), CIERTO,
                                 pa_losa_sobre_terreno(pa), planta)) {
        // Cancelling drops the reference panel and the depth, so the next panel picked starts as
        // the first one did.
        abl_termina();
        s_cantoReferencia = 0;
    }
    return 0;   // the command goes on
}

int abl_opcion_armado_base(char tecla, int opcion, void *planta)
{
    // The wrapper lasts for this call only: the callbacks get it as datos and take the floor out
    // with planta_de, and none of them may keep it.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, inicio, fin, selecciona,
                                          reabre_dialogo, dibuja_seleccion, magnitud, NULL, NULL);
    dgen_libera(&d);
    return r;
}
