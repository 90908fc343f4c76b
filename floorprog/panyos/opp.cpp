// opp.cpp - the panel operation of the floor mode (opp.h).
#define MODULO_FUENTE "opp (UNIDIR)"

#include "opp.h"

#include <cmath>
#include <cstring>

#include "cap.h"
#include "defectos.h"
#include "dibplant.h"
#include "dibujo.h"
#include "dpa.h"
#include "entestad.h"
#include "gp.h"
#include "iniu.h"
#include "mpa.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "redibuja.h"
#include "tipoforj.h"
#include "veassert.h"
#include "vplan.h"
#include "zonas.h"

static uint8_t s_subopcion = 0;
static BOOL s_mensaje_pendiente = CIERTO;
// Owned by this module: made by opp_datos_panyo_actual and freed by opp_reinicia, after which
// pointers handed out earlier are no longer valid.
static datos_panyo_actual_t *s_datos = NULL;

/* ---------------------------------------------------------------- state */

uint8_t opp_subopcion(void) { return s_subopcion; }
void opp_asigna_subopcion(uint8_t subopcion) { s_subopcion = subopcion; }
void opp_pon_mensaje_pendiente(void) { s_mensaje_pendiente = CIERTO; }

// Reading lowers the flag, so each raising is seen as CIERTO by one caller only; a sub-operation
// that takes it must then write its prompt.
BOOL opp_toma_mensaje_pendiente(void)
{
    const BOOL r = s_mensaje_pendiente;
    s_mensaje_pendiente = FALSO;
    return r;
}

datos_panyo_actual_t *opp_datos_panyo_actual(void)
{
    // A failed creation is not remembered: s_datos stays NULL and the next call tries again.
    if (s_datos == NULL) s_datos = gp_crea_datos_panyo_actual();
    return s_datos;
}

void opp_reinicia(void)
{
    s_subopcion = 0;
    s_mensaje_pendiente = CIERTO;
    if (s_datos != NULL) gp_libera_datos_panyo_actual(s_datos);
    s_datos = NULL;
    mpa_reinicia();
}

// Only one-way panels are looked at, and the first alignment found ends the search. A floor
// without panels gives CIERTO.
BOOL opp_sin_alineaciones(struct planta_uni_t *planta)
{
    lista_t *panyos = pl_panyos(planta);
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_unidir(pa) && l_longitud(pa_alineaciones_viguetas(pa)) > 0) return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- the dialog's choices */

static void copia_nombre(char *destino, const char *origen, size_t tam)
{
    // A name that is not given leaves the earlier default in place instead of emptying it.
    if (origen == NULL) return;
    memset(destino, 0, tam);
    // The last byte stays 0 from the memset, so a longer name is cut but still terminated: with
    // tam 8, at most 7 characters are copied.
    strncpy(destino, origen, tam - 1);
}

// The current panel data into the entry defaults and the floor defaults.
static void toma_datos(const datos_panyo_actual_t *datos, struct planta_uni_t *planta)
{
    // Two destinations are filled: d, the defaults for entering new panels, and the floor defaults
    // behind the def_ functions. Later sub-operations work from these and not from the dialog.
    mpa_defectos_t *d = mpa_defectos();
    switch (datos->tipo_panyo) {
    case PANYO_HUECO: d->tipo_entrada = MPA_ENTRADA_HUECO; break;
    case PANYO_UNIDIR: d->tipo_entrada = MPA_ENTRADA_UNIDIR; break;
    case PANYO_LOSA: d->tipo_entrada = MPA_ENTRADA_LOSA; break;
    case PANYO_RETICULAR: d->tipo_entrada = MPA_ENTRADA_RETICULAR; break;
    case PANYO_LOSA_CIMENTACION: d->tipo_entrada = MPA_ENTRADA_LOSA_TERRENO; break;
    case PANYO_ALVEOPLACA: d->tipo_entrada = MPA_ENTRADA_ALVEOPLACA; break;
    default: ERROR_INTERNO(); break;   // the drop panel is never an entry kind
    }
    if (datos->tipo_panyo == PANYO_UNIDIR && datos->nombre_forjado != NULL) {
        // The locals start from the present defaults and are stored only if the joist floor could
        // be read, so a failed read changes nothing. The values in mins and pps are not used here.
        double ancho = def_panch(), entre = def_pentre(), alto = def_palt();
        float mins[3] = {0, 0, 0}, pps[3] = {0, 0, 0};
        int capa = d->capa;
        if (tfo_lee_forjado(datos->nombre_forjado, &ancho, &entre, &alto, mins, pps, &capa, NULL, NULL, NULL, FALSO,
                            FALSO)) {
            d->capa = capa;
            def_asigna_pentre(entre);
            def_asigna_panch(ancho);
            def_asigna_palt(alto);
        }
    }
    if (datos->tipo_panyo == PANYO_RETICULAR && datos->nombre_caseton != NULL)
        dpa_carga_caseton(datos->nombre_caseton, planta);
    // The direction becomes an angle in radians: 0 gives 0, 1 gives a quarter turn and 2 a half
    // turn.
    switch (datos->sentido) {
    case 0: def_asigna_angulo(0.0); break;
    case 1: def_asigna_angulo(M_PI / 2); break;
    case 2: def_asigna_angulo(M_PI); break;
    default: ERROR_INTERNO(); break;
    }
    // Centimetres to metres, 25 giving 0.25; the floor default is assigned only when it differs.
    const double entrega = datos->entrega_cm / 100.;
    if (entrega != def_entr_vta()) def_asigna_entr_vta(entrega);
    d->canto_losa = datos->canto_cm;
    d->tension_admisible = datos->tension_admisible;
    d->modulo_balasto = datos->modulo_balasto;
    copia_nombre(d->nombre_forjado, datos->nombre_forjado, sizeof d->nombre_forjado);
    copia_nombre(d->nombre_caseton, datos->nombre_caseton, sizeof d->nombre_caseton);
    copia_nombre(d->nombre_alveoplaca, datos->nombre_alveoplaca, sizeof d->nombre_alveoplaca);
}

// The dialog; -1 when the operation ends at once, 0 when a sub-operation
// was chosen.
static int abre(struct planta_uni_t *planta)
{
    datos_panyo_actual_t *datos = opp_datos_panyo_actual();
    if (datos == NULL) return -1;
    // Cleared before the dialog because its buttons set it through opp_asigna_subopcion; if it is
    // still 0 on return, no operation was chosen.
    s_subopcion = 0;
    gp_dialogo_panyos(planta, datos);
    // The data are taken over before the choice is examined, so they become the defaults even when
    // the dialog is closed without a sub-operation.
    toma_datos(datos, planta);
    if (s_subopcion > OPP_NUM_SUBOPCIONES) s_subopcion = 0;   // not an operation of this row
    if (s_subopcion == 0) return -1;
    // Assigning data and copying a panel go ahead only if opc_descartar_resultados agrees;
    // otherwise the choice is dropped and the operation ends.
    if ((s_subopcion == 1 || s_subopcion == 5) && !opc_descartar_resultados(CIERTO, planta)) {
        s_subopcion = 0;
        return -1;
    }
    // Raised for the sub-operation just chosen, which starts with the next event.
    s_mensaje_pendiente = CIERTO;
    return 0;
}

/* ---------------------------------------------------------------- the domes */

static void redibuja(void)
{
    if (dp_hay_pantalla()) ls_redibuja();
}

// The domes are drawn once, while the message is pending, and later events only wait for the
// cancel. Both ways out raise the flag again, so the next display starts by drawing, and redraw
// the plan to remove the domes.
int opp_ver_casetones(char tecla, int estado, struct planta_uni_t *planta)
{
    if (estado == -1) {
        s_mensaje_pendiente = CIERTO;
        s_subopcion = 0;
        redibuja();
        return -1;
    }
    if (s_mensaje_pendiente) {
        if (dp_hay_pantalla()) {
            dv_dibuja_vigas(pl_vigas(planta), 2, 0, planta);
            lista_t *panyos = pl_panyos(planta);
            for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) {
                panyo_t *pa = (panyo_t *)l_dato(n);
                if (!pa_reticular(pa) && !pa_abaco(pa)) continue;
                dp_dibuja_panyo(pa);   // its ribs off the plan, its domes on
                if (dp_capas()->casetones != NULL) dp_capas()->casetones(vplan_salida_actual(), pa, NULL, 1, planta);
            }
        }
        s_mensaje_pendiente = FALSO;
    }
    // The cancel key counts only when pressed over the drawing. The return value is still 1 here;
    // ejecuta sees s_subopcion at 0 and turns it into -1.
    if (tecla == CAP_TECLA_ANULAR && ente_zona_pulsacion() == ENTE_ZONA_DIBUJO) {
        s_mensaje_pendiente = CIERTO;
        s_subopcion = 0;
        redibuja();
    }
    return 1;
}

/* ---------------------------------------------------------------- running a sub-operation */

typedef int (*subopcion_t)(char tecla, int estado, struct planta_uni_t *planta);

// A sub-operation that changes panels: a change marks the floor and draws
// the changed panel again.
static int modifica(subopcion_t f, char tecla, int estado, struct planta_uni_t *planta)
{
    // The sub-operations share a code: -1 ended, 2 a panel was changed, anything else still
    // running. Only 2 marks the floor as changed.
    const int r = f(tecla, estado, planta);
    if (r == -1) return -1;
    if (r == 2) {
        pl_asigna_hayCambios(planta, CIERTO);
        panyo_t *pa = mpa_panyo_cambiado();
        if (pa != NULL && dp_hay_pantalla()) dp_dibuja_panyo(pa);
    }
    return r;
}

// Sends the event to the running sub-operation and reduces its answer to three values: -1 when it
// has ended, 2 after a change, 1 otherwise.
static int ejecuta(char tecla, int estado, struct planta_uni_t *planta)
{
    int r = 1;
    switch (s_subopcion) {
    case 1:
        // The entry kind is looked up at every event: with openings as the current kind, the same
        // sub-operation enters openings instead of panels.
        r = modifica(mpa_defectos()->tipo_entrada == MPA_ENTRADA_HUECO ? mpa_entra_huecos : mpa_entra_panyos, tecla,
                     estado, planta);
        if (r == 2) iniu_menus_planta(planta);
        break;
    case 2: r = modifica(mpa_desplaza_punto, tecla, estado, planta); break;
    case 3: r = modifica(mpa_cambia_angulo, tecla, estado, planta); break;
    case 4: r = dpa_datos_panyos(tecla, estado, planta); break;
    case 5: r = modifica(mpa_copia_panyos, tecla, estado, planta); break;
    case 6: r = opp_ver_casetones(tecla, estado, planta); break;
    case 7: r = modifica(mpa_anyade_alineacion, tecla, estado, planta); break;
    case 8:
        r = modifica(mpa_quita_alineacion, tecla, estado, planta);
        // Once the last alignment is gone there is nothing left to remove, so the sub-operation
        // ends by itself. The caller then gets -1 instead of 2, but modifica has already marked
        // the floor and drawn the panel.
        if (r == 2 && opp_sin_alineaciones(planta)) s_subopcion = 0;
        break;
    case 9: r = dgmomin_panyo(tecla, estado, planta); break;
    case 10: r = opa_op_opciones(tecla, estado, planta); break;
    case 11: r = dgcoemp_operacion(tecla, estado, planta); break;
    default: s_subopcion = 0; return -1;
    }
    // A cancel from outside ends the sub-operation whatever it answered.
    if (r == -1 || estado == -1) s_subopcion = 0;
    return s_subopcion == 0 ? -1 : (r == 2 ? 2 : 1);
}

int opp_operacion_panyos(char tecla, int estado, void *p)
{
    struct planta_uni_t *planta = static_cast<struct planta_uni_t *>(p);
    if (planta == NULL) return -1;
    if (s_subopcion == 0) {
        // A cancel with nothing running must not open the dialog.
        if (estado == -1) return -1;
        // The event that opens the dialog is used up by it; the chosen sub-operation receives its
        // first event in the next call.
        return abre(planta);
    }
    return ejecuta(tecla, estado, planta);
}
