// lscsm.cpp - editing a view's annotations from the status line.
#define MODULO_FUENTE "lscsm (ENTORNO)"
#include "lscsm.h"

#include "csmserv.h"
#include "dgcsm.h"
#include "dlginfo.h"
#include "entestad.h"
#include "linestat.h"
#include "opcentor.h"
#include "rcpopc.h"
#include "velkdgen.h"
#include "veassert.h"
#include "vplan.h"

// Holds the one annotation record under edit and passes keys to a single option receiver that is
// built at registration and reused for each edit. ls_comienza_edicion_csm and
// ls_termina_edicion_csm bracket an edit; between them the button switches the entry mode kept by
// linestat, and ls_evento_csm sends keys on while that mode is active. Dialogs, detail checks and
// drawing can all change the record, and those changes gather in s_modificada until the edit ends.
// The annotation subsystem is reached through the csm_servicios() table, whose entries are tested
// for NULL before each call.
#define TIPO_COSMETICA "struct cosmetica_t *"

// Being non-NULL is what "editing" means throughout this module. The record is borrowed and is not
// freed here.
static cosmetica_t *lsv_datos_cosmetica = NULL;
// Stays at 1 once set; starting an edit, ending it or releasing the module clears it.
static int16_t s_modificada = 0;
static ls_prepara_csm_t s_func_prepara_edicion = NULL;
static rcpOpc *s_rcpOpc = NULL;
static ls_biblio_actualiza_t s_biblio_actualiza = NULL;
static ls_biblio_en_uso_t s_biblio_en_uso = NULL;

/* ---------------------------------------------------------------- the receiver's entries */

// The details check of the annotation services; 0 when it is not there.
static int16_t filtra_detalles(cosmetica_t *cosmetica)
{
    return csm_servicios()->filtra_detalles != NULL ? csm_servicios()->filtra_detalles(cosmetica) : 0;
}

// The defaults entry of the receiver: the defaults dialog on the event's record.
static BOOL edita_defecto(void *datos, int16_t *tipo)
{
    // The record is unwrapped under the same type tag that ls_opcion_csm wraps it with, so both
    // places must go on using the one macro.
    cosmetica_t *cosmetica = (cosmetica_t *)dgen_datos((const dgen_t *)datos, TIPO_COSMETICA);
    ASERTO_PUNTERO(cosmetica);
    // A cancelled dialog leaves both tipo and the modified flag as they were.
    if (cosmetica == NULL || !dgcsm_DlogDefecto(cosmetica)) return FALSO;
    if (tipo != NULL && csm_servicios()->tipo_actual != NULL) *tipo = csm_servicios()->tipo_actual(cosmetica);
    // ls_opcion_csm accepts any record, but the flag speaks for the edited one alone, hence the
    // comparison.
    if (cosmetica == lsv_datos_cosmetica) s_modificada = 1;
    return CIERTO;
}

static int16_t detalles_cambiados(void)
{
    if (lsv_datos_cosmetica == NULL) return 0;
    if (!filtra_detalles(lsv_datos_cosmetica)) return 0;
    s_modificada = 1;
    return 1;
}

// Answers the library and, when the detail is in use, also tells the user. The NULL tests come
// first because ls_detalle_usado_csm asserts both values.
static int16_t detalle_en_uso(const char *nombre)
{
    if (lsv_datos_cosmetica == NULL || nombre == NULL) return 0;
    if (!ls_detalle_usado_csm(nombre)) return 0;
    di_DlogInfoEntorno("#1879#", nombre);
    return 1;
}

/* ---------------------------------------------------------------- registration and lifecycle */

void ls_registra_edicion_csm(ls_prepara_csm_t prepara)
{
    ASERTO_TEXTO(s_func_prepara_edicion == NULL, "s_func_prepara_edicion == NULL");
    ASERTO_PUNTERO(prepara);
    s_func_prepara_edicion = prepara;
    ls_registra_funciones_biblio(detalles_cambiados, detalle_en_uso);
    // Without crea_menu there is no receiver; the mode can still be entered, but ls_opcion_csm
    // then answers 0 to each key and -1 to the cancel.
    if (s_rcpOpc == NULL && csm_servicios()->crea_menu != NULL)
        s_rcpOpc = csm_servicios()->crea_menu(edita_defecto, ente_radio_captura(), dgcsm_DlogArco, dgcsm_DlogCota,
                                              dgcsm_DlogDetalle, dgcsm_DlogLinea, dgcsm_DlogTexto);
}

void ls_libera_csm(void)
{
    if (s_rcpOpc != NULL) rcpopc_Libera(&s_rcpOpc);
    s_func_prepara_edicion = NULL;
    s_biblio_actualiza = NULL;
    s_biblio_en_uso = NULL;
    lsv_datos_cosmetica = NULL;
    s_modificada = 0;
}

void ls_comienza_edicion_csm(cosmetica_t *cosmetica)
{
    ASERTO_TEXTO(lsv_datos_cosmetica == NULL, "lsv_datos_cosmetica == NULL");
    ASERTO_PUNTERO(cosmetica);
    ASERTO_TEXTO(!ls_entrando_csm(), "!ls_entrando_csm()");
    ASERTO_TEXTO(s_func_prepara_edicion != NULL, "s_func_prepara_edicion != NULL");
    // Stored before the callback runs, so that the callback can already use ls_datos_csm and
    // ls_marca_modificada_csm, which assert a record.
    lsv_datos_cosmetica = cosmetica;
    s_modificada = 0;
    ls_entrada_csm_off();
    if (s_func_prepara_edicion == NULL) return;
    int16_t cambiada = 0;
    s_func_prepara_edicion(cosmetica, &cambiada);
    // The pointer is compared again in case the callback ended this edit or began another; the
    // change would then not belong to the current record.
    if (cambiada && lsv_datos_cosmetica == cosmetica) s_modificada = 1;
}

void ls_termina_edicion_csm(cosmetica_t *cosmetica, int16_t *modificada)
{
    ASERTO_TEXTO(lsv_datos_cosmetica != NULL, "lsv_datos_cosmetica != NULL");
    ASERTO_TEXTO(cosmetica == lsv_datos_cosmetica, "cosmetica == lsv_datos_cosmetica");
    ls_entrada_csm_termina();   // a running annotation action is cancelled on the record first
    lsv_datos_cosmetica = NULL;
    // Read after the cancel above, so a change made while cancelling still reaches the caller, and
    // before the flag is cleared.
    if (modificada != NULL) *modificada = s_modificada;
    s_modificada = 0;
}

void ls_comprueba_fin_csm(void) { ASERTO_TEXTO(lsv_datos_cosmetica == NULL, "lsv_datos_cosmetica == NULL"); }
BOOL ls_editando_csm(void) { return lsv_datos_cosmetica != NULL ? CIERTO : FALSO; }
BOOL ls_edicion_csm_registrada(void) { return s_func_prepara_edicion != NULL ? CIERTO : FALSO; }

cosmetica_t *ls_datos_csm(void)
{
    ASERTO_TEXTO(lsv_datos_cosmetica != NULL, "lsv_datos_cosmetica != NULL");
    return lsv_datos_cosmetica;
}

void ls_marca_modificada_csm(void)
{
    ASERTO_TEXTO(lsv_datos_cosmetica != NULL, "lsv_datos_cosmetica != NULL");
    s_modificada = 1;
}

/* ---------------------------------------------------------------- events */

void ls_boton_csm(void)
{
    if (lsv_datos_cosmetica == NULL) return;
    if (ls_entrando_csm()) ls_entrada_csm_termina();
    else if (!ls_entrada_csm_activa()) ls_entrada_csm_on();   // suspended by a zoom or an origin entry: wait
}

// Returns -1 when the receiver finishes on a key or answers the cancel. The button results 1 and 2
// of ls_opcion_csm are folded into 0, meaning that the mode goes on.
int ls_evento_csm(int tecla)
{
    if (!ls_entrada_csm_activa() || lsv_datos_cosmetica == NULL) return 0;
    const int r = ls_opcion_csm(vplan_salida_actual(), tecla, lsv_datos_cosmetica);
    if (r != -1) return 0;
    // Finished on an ordinary event: leave the mode without a second cancel.
    if (tecla != -1) ls_entrada_csm_off();
    return -1;
}

void ls_evento_csm_entorno(int tecla) { (void)ls_evento_csm(tecla); }

int ls_opcion_csm(vplan_salida_t *salida, int tecla, cosmetica_t *cosmetica)
{
    ASERTO_PUNTERO(cosmetica);
    // Even with no receiver a cancel is reported as finished, so leaving the mode does not wait
    // for an answer.
    if (s_rcpOpc == NULL || cosmetica == NULL) return tecla == -1 ? -1 : 0;
    dgen_t *datos = dgen_crea(cosmetica, TIPO_COSMETICA);
    evtOpc *e = opc_crea_evento(salida, tecla == -1 ? -1 : 0, datos, static_cast<char>(tecla), FALSO);
    const int r = rcpopc_TratarEvento(s_rcpOpc, e);
    // The wrapper and the event live for this one call. The event was built on datos, so it is
    // released first.
    evtopc_Libera(e);
    dgen_libera(&datos);
    // The receiver numbers its results differently: its 1 becomes 2 (first button), its 2 becomes
    // 1 (second button) and its 3 becomes -1 (finished).
    switch (r) {
    case 0: return 0;
    case 1: return 2;
    case 2: return 1;
    case 3: return -1;
    default: ERROR_INTERNO(); return 0;
    }
}

/* ---------------------------------------------------------------- drawing and extents */

void ls_dibuja_csm(vplan_salida_t *salida)
{
    if (lsv_datos_cosmetica == NULL || !ls_csm_visibles()) return;
    int16_t cambiada = 0;
    if (csm_servicios()->dibuja_pantalla == NULL) return;
    // Drawing can itself change the record and reports it in cambiada, so a mere redraw may mark
    // the edit as modified.
    csm_servicios()->dibuja_pantalla(salida, lsv_datos_cosmetica, ente_radio_captura(), &cambiada, 1);
    if (cambiada) s_modificada = 1;
}

// On 0 the four limits may be unset, so callers must test the result before reading them.
int16_t ls_limites_csm(vplan_salida_t *salida, double *xmin, double *ymin, double *xmax, double *ymax, int16_t margen)
{
    if (lsv_datos_cosmetica == NULL || !ls_csm_visibles()) return 0;
    if (csm_servicios()->limites == NULL) return 0;
    return csm_servicios()->limites(salida, lsv_datos_cosmetica, xmin, ymin, xmax, ymax, margen) ? 1 : 0;
}

/* ---------------------------------------------------------------- details */

void ls_actualiza_detalles_csm(cosmetica_t *cosmetica)
{
    // Works on any record, edited or not; only a change to the edited one touches the flag.
    ASERTO_PUNTERO(cosmetica);
    if (cosmetica == NULL) return;
    if (filtra_detalles(cosmetica) && cosmetica == lsv_datos_cosmetica) s_modificada = 1;
}

void ls_actualiza_detalles_edicion_csm(void)
{
    if (lsv_datos_cosmetica != NULL) ls_actualiza_detalles_csm(lsv_datos_cosmetica);
}

int16_t ls_detalle_usado_csm(const char *nombreDetalle)
{
    ASERTO_TEXTO(lsv_datos_cosmetica != NULL, "(cosmetica) != NULL");
    ASERTO_TEXTO(nombreDetalle != NULL, "(nombreDetalle) != NULL");
    if (lsv_datos_cosmetica == NULL || nombreDetalle == NULL) return 0;
    if (csm_servicios()->usa_detalle == NULL) return 0;
    return csm_servicios()->usa_detalle(lsv_datos_cosmetica, nombreDetalle) ? 1 : 0;
}

// Replaces both hooks at once. NULL is accepted for either, and its query below then answers 0.
void ls_registra_funciones_biblio(ls_biblio_actualiza_t actualiza, ls_biblio_en_uso_t enUso)
{
    s_biblio_actualiza = actualiza;
    s_biblio_en_uso = enUso;
}

int16_t ls_biblio_actualiza(void) { return s_biblio_actualiza != NULL ? s_biblio_actualiza() : 0; }
int16_t ls_biblio_detalle_en_uso(const char *nombre) { return s_biblio_en_uso != NULL ? s_biblio_en_uso(nombre) : 0; }
