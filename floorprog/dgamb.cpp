// dgamb.cpp - the exposure class of hollow-core panels (dgamb.h).
#define MODULO_FUENTE "dgamb (UNIDIR)"

#include "dgamb.h"

#include "alvplapa.h"
#include "bucledlg.h"
#include "cap.h"
#include "escalas.h"
#include "mensajes.h"
#include "mpa.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "sonido.h"
#include "undoredo.h"
#include "unrece.h"
#include "utildlg.h"
#include "veassert.h"

#define UNDO_AMBIENTE "#1758#"
#define TEXTO_ELIGE "#1759#"

// Item numbers of the dialog. The class radios are consecutive, so class c is item IT_CLASE0 + c:
// class 2 is item 5.
enum { IT_PLANO = 0, IT_TODOS = 1, IT_CANCELAR = 2, IT_CLASE0 = 3 };
enum { MODO_DIALOGO = 0, MODO_PLANO = 1 };
enum { FIN_PLANO = 2 };

static int32_t s_clase = 0;
static int s_modo = MODO_DIALOGO;
static BOOL s_marcados = FALSO;   // the panels of the current class are marked

int32_t dgamb_clase_actual(void) { return s_clase; }
int dgamb_modo(void) { return s_modo; }
void dgamb_reinicia(void)
{
    s_clase = 0;
    s_modo = MODO_DIALOGO;
    s_marcados = FALSO;
}

// NULL for a NULL panel or one of another type, so callers can filter and fetch the data with a
// single test.
static alv_panyo_t *alveoplaca(struct panyo_t *pa)
{
    return pa != NULL && pa_tipo_panyo(pa) == PANYO_ALVEOPLACA ? pa_datos_alveoplaca(pa) : NULL;
}

// The hollow-core panels of the current class, marked or unmarked (the
// marks are exclusive-or drawings).
static void marca_clase(struct planta_uni_t *planta)
{
    if (d_XSIZE() <= 0) return;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        alv_panyo_t *alv = alveoplaca((struct panyo_t *)l_dato(n));
        if (alv != NULL && alv->ambiente == s_clase) mpa_redibuja_panyo((struct panyo_t *)l_dato(n), 1, planta);
    }
}

/* ---------------------------------------------------------------- the dialog */

static int16_t item_plano(qdlog, qitem, qevt)
{
    s_modo = MODO_PLANO;
    dlg_TerminaDlog(FIN_PLANO);
    return 0;
}

static qdlog crea_dialogo(void)
{
    qdlog dlg = res_LeeDialogo(DGAMB_RECURSOS, DGAMB_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    // An out-of-range class falls back to 0, so that the radio marked below exists.
    if (s_clase < 0 || s_clase >= DGAMB_NUM_CLASES) s_clase = 0;
    dlg_MarcaRadioId(dlg, (int16_t)(IT_CLASE0 + s_clase));
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_PLANO), item_plano);
    dlg_IgualaAnchoBotones(dlg, IT_PLANO, IT_TODOS);
    return dlg;
}

// Every hollow-core panel of the floor takes the current class, in one undo
// step; FALSO when none changed.
static BOOL a_todos(struct planta_uni_t *planta)
{
    BOOL alguno = FALSO;
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        alv_panyo_t *alv = alveoplaca((struct panyo_t *)l_dato(n));
        if (alv == NULL || alv->ambiente == s_clase) continue;
        // The undo step opens just before the first real change, while the floor still holds its
        // old classes. With classes 0, 1, 1 and current class 1, only the first panel opens it;
        // with 1, 1, 1 no step is made.
        if (!alguno) unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_AMBIENTE);
        alguno = CIERTO;
        alv->ambiente = s_clase;
    }
    if (alguno) unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_AMBIENTE);
    return alguno;
}

// Returns 1 when picking starts, 2 when some panel changed, and -1 on cancel, on a dialog that
// cannot be read or when every panel already had the class.
static int con_dialogo(struct planta_uni_t *planta)
{
    qdlog dlg = crea_dialogo();
    if (dlg == NULL) return -1;
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    // The radios are read before the dialog is freed, and a cancelled dialog (r is 0) leaves
    // s_clase alone.
    for (int32_t c = 0; c < DGAMB_NUM_CLASES; c++)
        if (r != 0 && dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(IT_CLASE0 + c)))) s_clase = c;
    dlg_LiberaDlog(dlg);
    if (r == 0) return -1;   // cancelled: the option ends
    pl_asigna_hayCambios(planta, CIERTO);
    if (s_modo == MODO_PLANO) {
        marca_clase(planta);
        s_marcados = CIERTO;
        mens_pon_textos(TEXTO_ELIGE, NULL, 7, 11);
        return 1;
    }
    return a_todos(planta) ? 2 : -1;
}

/* ---------------------------------------------------------------- picking */

static void termina_plano(struct planta_uni_t *planta)
{
    if (s_marcados) marca_clase(planta);
    s_marcados = FALSO;
    s_modo = MODO_DIALOGO;
    met_fin_mensaje();
}

// Returns 0 when the event changes nothing, -1 when the cancel key ends picking and 2 when a panel
// took the class.
static int en_plano(char tecla, struct planta_uni_t *planta)
{
    punto_t p;
    if (!cap_punto_evento(&tecla, &p)) return 0;
    if (tecla == CAP_TECLA_ANULAR) {
        termina_plano(planta);
        return -1;
    }
    if (tecla != CAP_TECLA_SELECCION) return 0;
    struct panyo_t *pa = pa_busca_panyo_en_punto(&p, pl_panyos(planta));
    alv_panyo_t *alv = alveoplaca(pa);
    // A panel that already has the class is already marked; drawing it again would erase its mark.
    if (alv == NULL || alv->ambiente == s_clase) return 0;
    unre_antes_de_accion(planta, UNRECE_PLANTA, UNDO_AMBIENTE);
    alv->ambiente = s_clase;
    unre_despues_de_accion(planta, UNRECE_PLANTA, UNDO_AMBIENTE);
    // The changed panel now belongs to the marked set, so it needs its mark too, or termina_plano
    // would draw one instead of removing it.
    if (d_XSIZE() > 0) mpa_redibuja_panyo(pa, 1, planta);   // marked with its new class
    pl_asigna_hayCambios(planta, CIERTO);
    return 2;
}

int dgamb_opcion_ambiente(char tecla, int fila, void *planta_v)
{
    struct planta_uni_t *planta = (struct planta_uni_t *)planta_v;
    if (fila == -1) {
        if (s_modo == MODO_PLANO) termina_plano(planta);
        return -1;
    }
    // Both conditions are needed: picking counts as started only once con_dialogo has drawn the
    // marks.
    if (s_modo == MODO_PLANO && s_marcados) return en_plano(tecla, planta);
    return con_dialogo(planta);
}
