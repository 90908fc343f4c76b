// optrmop.cpp - the numbering and grouping operation of the floor mode:
// fixed numbers of solid slabs, groups of one-way and hollow-core panels,
// removal from a group, showing a group, and moving a panel's label; every
// change one undo step (see optramad.h).
//
// Departures:
//   - a floor holding 255 groups refuses a new group text with a warning
//     and the panel keeps its group;
//   - a label dropped outside its panel goes back to its automatic place
//     (it would not be drawn there);
//   - a typed next number is read as a decimal integer and clamped to
//     1..999 both when it is typed and when the dialog is accepted.
#include "optramad.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "bucledlg.h"
#include "calc2.h"
#include "cap.h"
#include "dialogos.h"
#include "dibplant.h"
#include "entestad.h"
#include "mensajes.h"
#include "panyo.h"
#include "planta.h"
#include "recintos.h"
#include "recurgen.h"
#include "refbroch.h"
#include "sonido.h"
#include "tramada.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "vikpixel.h"
#include "defectos.h"
#include "escalas.h"
#include "primitiv.h"
#include "vplan.h"
#include "vplan_primitivas.h"

#define MODULO_FUENTE "optramad.c (TRABEX)"
#define OPTRM_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define OPTRM_DIALOGO 2533
#define UNDO_BANDAS "#18#"
#define UNDO_ETIQUETA "#1488#"
#define TEXTO_NUMERO_REPETIDO "#648#"
#define TEXTO_SIN_GRUPOS "#1489#"

// Values 1 to 4 are the dialog's action item ids 4 to 7 minus 3, so their order is tied to the
// resource. EST_ASIGNANDO lies outside that range: it is reached only after a group text has been
// assigned to a panel.
enum { EST_ASIGNA = 1, EST_QUITA = 2, EST_MUESTRA = 3, EST_MUEVE = 4, EST_NADA = 5, EST_ASIGNANDO = 11 };

// Non-NULL while the operation is running: the handler creates the dialog on its first call and
// termina frees it.
static qdlog s_dlg = NULL;
// Values below 1 (0 at the start, -1 after a state ends) make the handler run the dialog before
// the next event is dispatched.
static int8_t s_estado = 0;
static int16_t s_siguiente = 1;
// 1 when the group is drawn normally, 0 while it is highlighted; muestra_grupo flips it.
static int8_t s_muestra = 1;
// Panel picked for a label move, or NULL; it points into the plan's own panels and is not freed
// here.
static panyo_t *s_elegido = NULL;
// True while the moving label is on screen at s_goma. That exact point is needed to erase it, so
// the two change together.
static BOOL s_hayGoma = FALSO;
static punto_t s_goma = {0., 0.};
static int8_t s_modoDialogo = 0;   // the mode radio chosen in the dialog (0 positions, 1 groups)

int16_t optrm_siguiente_numero(void) { return s_siguiente; }
// Out-of-range values are clamped, not refused: 0 becomes 1 and 1200 becomes 999.
void optrm_pon_siguiente_numero(int16_t n) { s_siguiente = (int16_t)(n < 1 ? 1 : (n > 999 ? 999 : n)); }
int optrm_estado_operacion(void) { return s_estado; }
void optrm_pon_estado_operacion(int estado) { s_estado = (int8_t)estado; }

// Guards the drawing helpers, so the operation can still change the plan when there is no display.
static BOOL hay_pantalla(void) { return vplan_salida_actual() != NULL && d_XSIZE() > 0; }

static void etiqueta(panyo_t *pa, planta_uni_t *pl)
{
    // The same call draws and erases, so calls come in pairs around a change: once while the panel
    // still has its old data, once with the new.
    if (hay_pantalla()) optrm_dibuja_etiqueta_panyo(pa, CIERTO, pl, FALSO, NULL, 1);
}
static void etiquetas(planta_uni_t *pl)
{
    if (hay_pantalla()) optrm_dibuja_etiquetas(pl, FALSO);
}

// The event as the states read it: a typed point is the select button at
// that point; otherwise the pointer's point in the drawing zone.
static BOOL lee_evento(char *tecla, punto_t *p) { return cap_punto_evento(tecla, p); }

/* ---------------------------------------------------------------- the dialog */

static int16_t item_modo(qdlog dlg, qitem it, qevt)
{
    s_modoDialogo = dlg_GetIdItem(it) == 1 ? 1 : 0;
    // The group text can be edited only in groups mode.
    dlg_HabilitaItem(dlg_GetItem(dlg, 2), s_modoDialogo == 1);
    for (int16_t id = 4; id <= 6; id++) dlg_HabilitaItem(dlg_GetItem(dlg, id), CIERTO);
    return 1;
}

static void muestra_numero(qdlog dlg)
{
    char t[8];
    snprintf(t, sizeof t, "%3d", (int)s_siguiente);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 3), t);
}

static void lee_numero(qdlog dlg)
{
    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, 3));
    // Text without leading digits gives 0 from strtol, which the clamp turns into 1.
    optrm_pon_siguiente_numero((int16_t)(t != NULL ? std::strtol(t, NULL, 10) : 1));
}

static int16_t item_numero(qdlog dlg, qitem, qevt)
{
    // Writing the number back shows the user the clamped value: typing 0 leaves 1 in the field.
    lee_numero(dlg);
    muestra_numero(dlg);
    return 1;
}

static int16_t item_accion(qdlog, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    s_estado = (int8_t)(id - 3);   // 4 assign, 5 remove, 6 show, 7 move
    // Choosing assign keeps the dialog open, so the text and number can still be edited; the other
    // three actions close it at once with result 2.
    if (id != 4) dlg_TerminaDlog(2);
    return 1;
}

static int16_t item_fin(qdlog, qitem, qevt)
{
    // Leaves s_estado as last chosen, which is assign if no action was touched.
    dlg_TerminaDlog(2);
    return 1;
}

struct dialogo_t *optrm_crea_dialogo(void)
{
    qdlog dlg = res_LeeDialogo(OPTRM_RECURSOS, OPTRM_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    // On failure the caller gets NULL; otherwise it owns the dialog and must free it with
    // dlg_LiberaDlog.
    if (dlg == NULL) return NULL;
    dlg_MuestraItems(dlg, 8, 8, FALSO);
    dlg_HabilitaItem(dlg_GetItem(dlg, 8), FALSO);
    for (int16_t id : {0, 1}) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_modo);
    dlg_SetFuncItem(dlg_GetItem(dlg, 3), item_numero);
    for (int16_t id = 4; id <= 7; id++) dlg_SetFuncItem(dlg_GetItem(dlg, id), item_accion);
    dlg_SetFuncItem(dlg_GetItem(dlg, 9), item_fin);
    return dlg;
}

int16_t optrm_ejecuta_dialogo(qdlog dlg, planta_uni_t *pl)
{
    if (dlg == NULL || pl == NULL) return 0;
    // The chosen mode stays in s_modoDialogo and is not applied here, because the handler must
    // first erase the labels under the old mode.
    s_modoDialogo = optrm_modo_grupos() ? 1 : 0;
    dlg_MarcaRadioId(dlg, s_modoDialogo);
    dlg_HabilitaItem(dlg_GetItem(dlg, 2), s_modoDialogo == 1);
    // A state outside 1 to 4 marks item 4. The handler sets -1 before calling, so from there the
    // dialog opens on assign.
    dlg_MarcaRadioId(dlg, (int16_t)(s_estado >= 1 && s_estado <= 4 ? s_estado + 3 : 4));
    char texto[4];
    snprintf(texto, sizeof texto, "%.3s", pl_textoTramada(pl));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, 2), texto);
    muestra_numero(dlg);
    // Must follow the radio marking above, which reads the previous state, and precede the dialog,
    // whose items overwrite it.
    s_estado = EST_ASIGNA;
    const int16_t r = dlg_EjecutaDlog(dlg);
    if (r <= 0) return 0;
    const char *t = dlg_GetTextoItem(dlg_GetItem(dlg, 2));
    char *destino = pl_textoTramada(pl);
    // Group texts hold three characters plus the terminator: "ABCD" is stored as "ABC", and an
    // empty field becomes "A".
    snprintf(destino, 4, "%.3s", t != NULL && t[0] != '\0' ? t : "A");
    // Read again on acceptance, in case the number was edited without its item function having
    // run.
    lee_numero(dlg);
    return r;
}

/* ---------------------------------------------------------------- assign and remove */

static BOOL asignable(const panyo_t *pa)
{
    if (pa == NULL) return FALSO;
    if (pa_losa(pa) || pa_es_alveoplaca(pa)) return CIERTO;
    // One-way panels take a group only in groups mode; solid and hollow-core ones pass in either
    // mode. NULL, a click outside any panel, is refused above.
    return pa_unidir(pa) && optrm_modo_grupos() ? CIERTO : FALSO;
}

// Handles one event of the assign and remove states. Returns -1 when the operation is being ended,
// 0 to go on waiting, 1 when the ending button closes the state and 2 when the plan was changed.
int optrm_asigna_tramada(char tecla, int arg, planta_uni_t *pl)
{
    if (arg == -1) return -1;
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_SELECCION) {
        panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
        if (!asignable(pa)) {
            sonido_pitido(2);
            return 0;
        }
        // Opens the undo step before anything is touched. No path returns between here and
        // unre_despues_de_accion, so the pair stays balanced.
        unre_antes_de_accion(pl, UNRECE_PLANTA, UNDO_BANDAS);
        sonido_pitido(0);
        // Kept in a variable so that erasing and redrawing take the same branch: all labels for a
        // solid slab, just the panel's own otherwise.
        const BOOL losa = pa_losa(pa);
        if (losa) etiquetas(pl);
        else etiqueta(pa, pl);
        // 0 means no group; the remove state skips the block below and stores it as is.
        BYTE id = 0;
        if (s_estado != EST_QUITA) {
            if (pl->tramadas == NULL) pl->tramadas = arr_Crear(0, elem_PUNTERO, 0);
            if (losa) {
                char t[8];
                snprintf(t, sizeof t, "%d", (int)s_siguiente);
                if (tram_numero_de_texto(t, pl) != 0) {
                    aviso_interno(TEXTO_NUMERO_REPETIDO, FALSO, (int)s_siguiente);
                    id = pa_id_tramada(pa);   // keeps its group
                } else if (tram_cuenta(pl) >= 255) {
                    // Identifiers are a BYTE with 0 reserved, which leaves 1 to 255.
                    aviso_interno(TEXTO_SIN_GRUPOS, FALSO);
                    id = pa_id_tramada(pa);
                } else {
                    id = tram_numero(t, pl->tramadas, CIERTO);
                }
                // Advances even when the number was refused: if 12 is taken, the slab keeps its
                // group and the next click tries 13. At 999 it stays put.
                if (s_siguiente < 999) s_siguiente++;
            } else if (tram_numero_de_texto(pl_textoTramada(pl), pl) == 0 && tram_cuenta(pl) >= 255) {
                aviso_interno(TEXTO_SIN_GRUPOS, FALSO);   // no identifier left: the panel stays as it was
                id = pa_id_tramada(pa);
            } else {
                id = tram_numero(pl_textoTramada(pl), pl->tramadas, CIERTO);
                ASERTO_TEXTO(id > 0, "idTramada > 0");
                // The click also places the label, so the point picked inside the panel becomes
                // its text position.
                pa_asigna_punto_texto(&p, pa);
                // Further clicks go on assigning the same group; the state only records that the
                // text has been used.
                s_estado = EST_ASIGNANDO;
            }
        }
        pl_asigna_hayCambios(pl, CIERTO);
        pa_asigna_id_tramada(id, pa);
        if (losa) etiquetas(pl);
        else etiqueta(pa, pl);
        unre_despues_de_accion(pl, UNRECE_PLANTA, UNDO_BANDAS);
        return 2;
    }
    if (tecla == CAP_TECLA_ANULAR) {
        sonido_pitido(1);
        c2_reinicia();
        // Once the text has been given to a panel, it is advanced so the dialog proposes a
        // different one next time. If nothing was assigned, it stays.
        if (s_estado == EST_ASIGNANDO) {
            char *t = pl_textoTramada(pl);
            rb_incrementa_referencia(t, 3);
        }
        return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- show a group */

static void muestra_grupo(planta_uni_t *pl)
{
    // Flipped even without a display, so the highlight and restore calls remain matched.
    s_muestra = (int8_t)(s_muestra ? 0 : 1);
    if (!hay_pantalla()) return;
    const BYTE id = tram_numero_de_texto(pl_textoTramada(pl), pl);
    const dp_capas_t *c = dp_capas();
    const lista_t *panyos = pl_panyos(pl);
    // An id of 0 means no group has this text, and the loop does not run.
    for (nodo_lista_t *n = l_primero(panyos); n != NULL && id != 0; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_id_tramada(pa) != id) continue;
        if (c->redibuja_panyo != NULL) c->redibuja_panyo(pa, s_muestra ? 0 : 1, pl);
        else dp_resalta_contorno_panyo(pa);
    }
}

int optrm_muestra_tramada(char tecla, int arg, planta_uni_t *pl)
{
    // The first event highlights the group and leaves s_muestra at 0, so later events do not
    // toggle it again. Ending by either route restores it.
    if (s_muestra == 1 && arg != -1) muestra_grupo(pl);
    if (arg == -1) {
        if (s_muestra == 0) muestra_grupo(pl);
        return -1;
    }
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        if (s_muestra == 0) muestra_grupo(pl);
        return 1;
    }
    return 0;
}

/* ---------------------------------------------------------------- move a label */

// The label of the picked panel drawn at q with its line from the centroid.
static void goma(planta_uni_t *pl, const punto_t &q)
{
    if (s_elegido == NULL || !hay_pantalla()) return;
    const char *t = optrm_texto_canto(s_elegido, pl);
    char numero[OPTRM_TAM_TEXTO];
    // The edge text has priority; the panel's number is composed only when there is none.
    if (t == NULL && optrm_texto_numero_panyo(s_elegido, NULL, pl_panyos(pl), optrm_incluir_grupo(), pl, numero,
                                              sizeof numero))
        t = numero;
    // Drawn in XOR, so a second call with the same q erases the first. Callers must repeat the old
    // point before moving on.
    optrm_inicia_xor(9);
    float unidir = 0.2f, otros = 0.2f, arm = 0.1f;
    optrm_alturas_etiquetas(&unidir, &otros, &arm);
    optrm_dibuja_etiqueta(t, NULL, pl, &q, FALSO, CIERTO, FALSO, FALSO, 0., pa_unidir(s_elegido) ? unidir : otros,
                          NULL, 1);
    const lista_t *rec = pa_contorno_exterior(s_elegido);
    if (rec != NULL) {
        punto_t c;
        r_area(rec, &c);
        vplan_salida_t *s = vplan_salida_actual();
        if (s != NULL) vplan_linea(s, c.x, c.y, q.x, q.y);
    }
    optrm_fin_xor();
}

static BOOL con_textos(panyo_t *pa, planta_uni_t *pl)
{
    if (pa == NULL || pa_hueco(pa)) return FALSO;
    return optrm_texto_canto(pa, pl) != NULL || optrm_con_numero(pa, NULL, pl) ? CIERTO : FALSO;
}

int optrm_mueve_etiqueta(char tecla, int arg, int textoUndo, planta_uni_t *pl)
{
    // Ended midway: the moving label is erased and the normal one redrawn where it was, since the
    // panel's position has not been changed yet.
    if (arg == -1) {
        met_fin_mensaje();
        if (s_hayGoma) goma(pl, s_goma), etiqueta(s_elegido, pl);
        s_hayGoma = FALSO;
        s_elegido = NULL;
        return -1;
    }
    punto_t p;
    if (!lee_evento(&tecla, &p)) return 0;
    if (tecla != CAP_TECLA_SELECCION && tecla != CAP_TECLA_ANULAR) {   // the pointer moved
        if (s_elegido != NULL && con_textos(s_elegido, pl)) {
            if (!s_hayGoma) {
                etiqueta(s_elegido, pl);   // erased at its place
                s_hayGoma = CIERTO;
                s_goma = p;
                goma(pl, s_goma);
            } else if (!p_igual(&p, &s_goma)) {
                goma(pl, s_goma);
                s_goma = p;
                goma(pl, s_goma);
            }
        }
        return 0;
    }
    // The first click only picks the panel. Nothing changes in the plan, so no undo step is opened
    // and the result is 0.
    if (tecla == CAP_TECLA_SELECCION && s_elegido == NULL) {
        panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
        if (con_textos(pa, pl)) {
            s_elegido = pa;
            sonido_pitido(0);
        }
        return 0;
    }
    if (tecla == CAP_TECLA_SELECCION) {
        const char *texto = textoUndo == 0 ? UNDO_BANDAS : UNDO_ETIQUETA;
        unre_antes_de_accion(pl, UNRECE_PLANTA, texto);
        // Erases whichever image is on screen: if the pointer did not move between the two clicks,
        // the label is still at its own place.
        if (s_hayGoma) goma(pl, s_goma);
        else etiqueta(s_elegido, pl);
        s_hayGoma = FALSO;
        pl_asigna_hayCambios(pl, CIERTO);
        // A stored position of 0, 0 stands for automatic placement.
        if (pa_punto_dentro(&p, s_elegido)) pa_asigna_punto_texto(&p, s_elegido);
        else s_elegido->pos_texto[0] = s_elegido->pos_texto[1] = 0, sonido_pitido(2);   // outside: automatic
        etiqueta(s_elegido, pl);
        s_elegido = NULL;
        unre_despues_de_accion(pl, UNRECE_PLANTA, texto);
        return 2;
    }
    // the ending button
    sonido_pitido(1);
    if (s_hayGoma) {
        goma(pl, s_goma);
        s_hayGoma = FALSO;
        s_elegido->pos_texto[0] = s_elegido->pos_texto[1] = 0;   // back to its automatic place
        etiqueta(s_elegido, pl);
    }
    // With a panel picked, the ending button only drops the pick and the state goes on; pressed
    // again with none, it returns 1.
    if (s_elegido != NULL) {
        s_elegido = NULL;
        return 0;
    }
    return 1;
}

/* ---------------------------------------------------------------- the handler */

static void termina(planta_uni_t *pl)
{
    // Matches the drawing of all labels done when the operation started.
    etiquetas(pl);   // erased
    s_muestra = 1;
    if (s_dlg != NULL) dlg_LiberaDlog(s_dlg);
    s_dlg = NULL;
    s_estado = 0;
}

int optrm_numerar_y_agrupar(char tecla, int arg, planta_uni_t *pl)
{
    if (pl == NULL) return -1;
    if (s_dlg == NULL) {
        if (arg == -1) return -1;
        etiquetas(pl);
        s_dlg = optrm_crea_dialogo();
        if (s_dlg == NULL) {
            etiquetas(pl);
            return -1;
        }
        s_estado = 0;
    }
    // After the dialog, the same event goes on to the chosen state below. With arg -1 the dialog
    // is skipped, so ending the operation never opens it.
    if (arg != -1 && s_estado < 1) {
        s_estado = -1;
        const BOOL antes = optrm_modo_grupos();
        const int16_t r = optrm_ejecuta_dialogo(s_dlg, pl);
        if (r <= 0) {
            s_estado = -1;
            termina(pl);
            return -1;
        }
        if ((s_modoDialogo == 1) != (antes != FALSO)) {
            def_marca_cambiado();   // the mode is saved with the drawing parameters
            // The labels depend on the mode, so they are erased under the old one and drawn again
            // under the new.
            etiquetas(pl);
            optrm_pon_modo_grupos(s_modoDialogo == 1);
            etiquetas(pl);
        }
        // Makes the first call of the show state highlight the group.
        if (s_estado == EST_MUESTRA) s_muestra = 1;
    }
    int r;
    switch (s_estado) {
    case EST_ASIGNA:
    case EST_QUITA:
    case EST_ASIGNANDO: r = optrm_asigna_tramada(tecla, arg, pl); break;
    case EST_MUESTRA: r = optrm_muestra_tramada(tecla, arg, pl); break;
    case EST_MUEVE: r = optrm_mueve_etiqueta(tecla, arg, 0, pl); break;
    case EST_NADA: r = 1; break;
    default: r = -1; break;
    }
    // A finished state does not end the operation: the next call runs the dialog again. Only -1
    // frees it.
    if (r == 1) s_estado = -1;
    if (r == -1) termina(pl);
    return r;
}

int dib_op_bandas(char tecla, int opcion, void *planta)
{
    return optrm_numerar_y_agrupar(tecla, opcion, static_cast<planta_uni_t *>(planta));
}
