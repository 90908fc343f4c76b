// cbv.cpp - giving beams on the plan another section (cbv.h).
#include "va.h"
#include "cbv.h"
#include "opc.h"

#include <cmath>

#include "apoyo.h"
#include "bucledlg.h"
#include "confgce.h"
#include "ctrlmenu.h"
#include "dgarmur.h"
#include "dgmur.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dsvdlg.h"
#include "dibplant.h"
#include "dibvigas.h"
#include "entrviga.h"
#include "esftrian.h"
#include "fmuros.h"
#include "munidos.h"
#include "murobra.h"
#include "listas.h"
#include "lstarm2d.h"
#include "mensajes.h"
#include "murofrnt.h"
#include "mv2.h"
#include "mv2des.h"
#include "obcmbtab.h"
#include "obra.h"
#include "obramat.h"
#include "obrapath.h"
#include "ope.h"
#include "opecalc.h"
#include "procgr.h"
#include "opcentor.h"
#include "opciones.h"
#include "panyo.h"
#include "planta.h"
#include "progreso.h"
#include "recurgen.h"
#include "rv.h"
#include "sonido.h"
#include "trozovig.h"
#include "undoredo.h"
#include "unrece.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "viga.h"
#include "vigageo.h"
#include "vigmuro.h"
#include "vdefobra.h"
#include "vigopc.h"
#include "vplan.h"

#define MODULO_FUENTE "cbv.cpp (UNIDIR)"

#define TIPO_PLANTA "struct planta_uni_t *"
#define TEXTO_CAMBIAR "#76#"
#define TEXTO_EDITAR "#1425#"
#define TEXTO_INDICA_EDITAR "#1427#"
#define TEXTO_MURO_MODIFICADO "#1461#"
#define TEXTO_CIMENTACION_CAMBIADA "#1550#"
#define TEXTO_MURO_NO_REHECHO "#1307#"
#define PLUMA_RESALTE 12
#define TOL_CIMENTACION 0.00005
#define RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define FILTRO_SIN_ABACOS 3
#define FILA_CAMBIAR 10
#define FILA_EDITAR 11

// Whether the change command keeps the sides of a beam when its width changes; it holds 0 or 1 and
// lasts from one run of the command to the next. The edit command does not read it and passes
// CIERTO.
static int16_t s_conservarLados = 1;

// Guards the drawing and the options dialog here, so that the changes themselves also run without
// a display.
static BOOL hay_pantalla(void) { return d_XSIZE() > 0; }

int16_t cbv_conservar_lados(void) { return s_conservarLados; }
void cbv_pon_conservar_lados(int16_t valor) { s_conservarLados = valor != 0 ? 1 : 0; }
void cbv_reinicia(void) { s_conservarLados = 1; }

// Gives vi a copy of the section datos and lets the mv2 calls fit its width, its ends and the
// beams it meets. Returns 1 when changed and 0 when the new width was refused. It opens no undo
// step: the callers do that before, and on 0 they go back to that step.
int16_t cbv_cambia_seccion_viga(const punto_t *punto, viga_t *vi, const datosSeccionViga *datos,
                                BOOL conservarLados, planta_uni_t *planta)
{
    ASERTO(vi != NULL && datos != NULL && planta != NULL);
    if (vi == NULL || datos == NULL || planta == NULL) return 0;
    sonido_pitido(0);
    // Width, state and armable are read before the section changes: the width tells
    // mv2_cambia_ancho_viga where it starts from, the state is needed for going back, and armable
    // is compared afterwards.
    const double anchoAnt = vi_ancho(vi);
    const uint8_t estado = vi_estado(vi);
    const BOOL armable = vi_es_armable(vi);
    lista_t *tocadas = mv2_vigas_tocadas(vi, planta);
    // The beams at both supports are gathered while the supports are still the old ones; the later
    // steps compare and redraw from these lists.
    lista_t *vigasOrg = ap_vigas_del_apoyo(vi_apoyo_origen(vi), pl_vigas(planta));
    lista_t *vigasExt = ap_vigas_del_apoyo(vi_apoyo_extremo(vi), pl_vigas(planta));
    mv2_dibuja_antes(vi, tocadas, vigasOrg, vigasExt, planta);
    datosSeccionViga nueva, anterior;
    vsec_inicia(&nueva);
    vsec_inicia(&anterior);
    vsec_copia(datos, &nueva);
    // anterior receives the section the beam had, which is what the refusal below puts back.
    vi_cambia_seccion(&nueva, vi, &anterior);
    apoyo_t *abO = NULL, *abE = NULL;
    int16_t r = 0;
    // On refusal the beam gets its old section and state again. Whatever else the attempt moved is
    // left to the caller, which restores the floor from its undo step.
    if (!mv2_cambia_ancho_viga(vsec_ancho(&nueva), anchoAnt, punto, vi, conservarLados, &abO, &abE, planta)) {
        vi_cambia_seccion(&anterior, vi, NULL);
        vi_asigna_estado(estado, vi);
    } else {
        mv2_vigas_nuevas_en_extremos(vi, vigasOrg, vigasExt, tocadas, planta);
        mv2_rehace_encuentros(vi, vigasOrg, vigasExt, abO, abE, NULL, planta);
        // A beam that starts or stops being armable has the alivigas marked to be laid again.
        if (armable != vi_es_armable(vi)) pl_asigna_rehacer_alivigas(planta, 1);
        r = 1;
    }
    vsec_libera_datos(&nueva);
    vsec_libera_datos(&anterior);
    // Runs after a refusal too, since mv2_dibuja_antes was called in both cases.
    mv2_dibuja_despues(tocadas, vigasOrg, vigasExt, planta);
    mv2_rehace_panyos_pendientes(planta);
    if (r) {
        rv_separa_viga(vi, pl_vigas(planta), 1, planta);
        pl_asigna_rehacer_alivigas(planta, 1);
        pl_asigna_hayCambios(planta, CIERTO);
        // vi is looked up in the floor's list again after rv_separa_viga, and its panels are
        // marked only if it is still there.
        if (l_buscar(l_condicion_igual, vi, pl_vigas(planta)) != NULL) mv2_marca_panyos_viga(vi, planta);
    }
    return r;
}

// A click that changes nothing closes the step it opened without recording it.
static BOOL sin_cambio(void)
{
    unre_anula_accion();
    return FALSO;
}

// One click of the change command: the nearest beam takes the current section. pplanta is both
// input and output, because a refused change puts another floor record in it. Returns CIERTO only
// when a change was recorded.
BOOL cbv_pulsa_cambiar(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    // The step is opened before the beam is looked for, so each way out from here must close it,
    // through sin_cambio or unre_despues_de_accion.
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_CAMBIAR);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL || vi_tipo(vi) == BABACO) return sin_cambio();
    // The beams of a job wall follow the wall's data, so they take no section here;
    // cbv_pulsa_editar opens the wall instead.
    if (vi_tipo(vi) == VMURO_OBRA) {
        di_DlogError("#1426#", 0);
        return sin_cambio();
    }
    datosSeccionViga *actual = confgce_datos_viga_actual();
    if (actual == NULL || vi_secciones_iguales(vi_seccion(vi), actual)) return sin_cambio();
    // After a refusal the floor comes back from the open step, and neither planta nor vi may be
    // used any more: the caller goes on with *pplanta.
    if (!cbv_cambia_seccion_viga(punto, vi, actual, s_conservarLados, planta)) {
        *pplanta = unrece_vuelve_al_paso_abierto(planta);
        return sin_cambio();
    }
    if (hay_pantalla()) dv_dibuja_viga(vi, 12, 1, planta);
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_CAMBIAR);
    return CIERTO;
}

// Returns 1 in every case; without a screen, without the dialog or when it is not accepted, the
// setting stays as it was.
int16_t cbv_opciones_cambio(void *)
{
    if (!hay_pantalla()) return 1;
    qdlog dlg = res_LeeDialogo(RECURSOS, CBV_DIALOGO_OPCIONES, -2);
    if (dlg == NULL) return 1;
    // Radio item 1 stands for keeping the sides and item 0 for not keeping them, the same numbers
    // as the setting. Reading back needs item 0 only: marked gives 0, unmarked gives 1.
    dlg_MarcaRadio(dlg, dlg_GetItem(dlg, s_conservarLados != 0 ? 1 : 0));
    if (dlg_EjecutaDlog(dlg) == 1) s_conservarLados = dlg_ItemMarcado(dlg_GetItem(dlg, 0)) ? 0 : 1;
    dlg_LiberaDlog(dlg);
    return 1;
}

/* ---------------------------------------------------------------- the command */

static planta_uni_t *planta_de(void *datos)
{
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

// A click may put the floor back from its undo step, which replaces the
// floor record: the command's later callbacks of the same event take the
// new one.
static void deja_planta(void *datos, planta_uni_t *planta)
{
    // Writes into the dgen_t that cbv_cambiar_vigas or cbv_editar_vigas created, which is the one
    // all callbacks of that run receive.
    if (datos != NULL) static_cast<dgen_t *>(datos)->datos = planta;
}

static void resalta_iguales(planta_uni_t *planta)
{
    if (planta != NULL && hay_pantalla())
        dv_resalta_vigas_de_seccion(confgce_datos_viga_actual(), NULL, planta);
}

static void empieza(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    met_info2("#1317#", "");
    // The flag goes on before this drawing, and termina takes it off after its own, so both
    // drawings run with the highlight enabled.
    dv_pon_resaltar_secciones(CIERTO);
    resalta_iguales(planta_de(datos));
}

static int16_t termina(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    resalta_iguales(planta);
    dv_pon_resaltar_secciones(FALSO);
    met_fin_mensaje();
    if (planta != NULL) opc_regenera_panyos_pendientes(planta, CIERTO);
    return 1;
}

static void selecciona(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    // The click works on a local pointer that cbv_pulsa_cambiar may replace, and the result is
    // stored again even when nothing changed.
    planta_uni_t *planta = planta_de(datos);
    cbv_pulsa_cambiar(punto, &planta);
    deja_planta(datos, planta);
}

static int16_t boton2(rcpOpc *, vplan_salida_t *, void *, void *)
{
    cbv_opciones_cambio(NULL);
    return 1;   // the command ends
}

int cbv_cambiar_vigas(char tecla, int opcion, void *planta)
{
    // Started from an option while the current beam is not selected, the command only selects it,
    // notes its own row as the last beam option and activates a menu option; it returns 0 without
    // asking for clicks. An opcion of -1 skips this.
    if (opcion != -1 && !confgce_esta_seleccionada_VigaActual()) {
        confgce_selecciona_VigaActual();
        va_ultima_opcion_viga(FILA_CAMBIAR);
        ctrlm_activa_opcion(0, 6, planta);
        return 0;
    }
    // The wrapper must outlive the selection, since the callbacks read the floor from it and
    // replace it there; it is released once opcsel_opcion_seleccion returns.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza, termina, selecciona,
                                          boton2, NULL, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}

int cbv_op_cambia_vigas(char tecla, int opcion, void *planta)
{
    // Only the edit row has a branch of its own; other values, -1 included, go to the change
    // command.
    if (opcion == FILA_EDITAR) return cbv_editar_vigas(tecla, opcion, planta);
    return cbv_cambiar_vigas(tecla, opcion, planta);
}

/* ---------------------------------------------------------------- job walls */

// Whether the walls differ on floor npl (outside a wall's floors it has
// no data there: equal).
static BOOL datos_planta_distintos(const muro_t *a, const muro_t *b, uint16_t npl)
{
    // A wall's floors run from primeraPlanta + 1 to primeraPlanta + numPlantas: with 2 and 3 these
    // are floors 3, 4 and 5.
    auto tiene = [](const muro_t *m, uint16_t n) {
        return n > m->primeraPlanta && n <= m->primeraPlanta + m->numPlantas;
    };
    const BOOL ta = tiene(a, npl), tb = tiene(b, npl);
    // A floor that only one of the walls reaches counts as different, so a wall made taller or
    // shorter has its beams laid again there. When neither reaches it, the result is equal and
    // mur_igual_planta is not asked.
    if (ta != tb) return CIERTO;
    return ta && !mur_igual_planta(a, b, npl);
}

// The first two values of a wall's foundation (0 without one).
static void vuelos_cimentacion(const muro_t *m, double *izq, double *der)
{
    *izq = *der = 0;
    if (m->cimentacion != NULL) {
        *izq = m->cimentacion->vueloIzquierda;
        *der = m->cimentacion->vueloDerecha;
    }
}

// Whether the wall beams of group g must be laid again for the change from
// muro to nuevo (nuevo NULL: always).
static BOOL grupo_por_rehacer(const muro_t *muro, const muro_t *nuevo, uint16_t g, uint16_t gpi, uint16_t gpf,
                              planta_uni_t *pl)
{
    if (nuevo == NULL) return CIERTO;
    const uint16_t npl = vdef_planta_activa_grupo(g);
    // The lowest group compares the foundation and the wall of the floor above; the groups between
    // compare their own floor and the one above; the top group only its own. With groups 1 to 3,
    // group 2 is laid again if the wall changes at its active floor or at the next one.
    if (g == gpi) {
        double i1 = 0, d1 = 0, i2 = 0, d2 = 0;
        vuelos_cimentacion(muro, &i1, &d1);
        vuelos_cimentacion(nuevo, &i2, &d2);
        // Differences up to the tolerance are taken as rounding: 0.45 against 0.45004 is equal,
        // against 0.4501 it is a change.
        if (std::fabs(i1 - i2) > TOL_CIMENTACION || std::fabs(d1 - d2) > TOL_CIMENTACION) {
            pl_asigna_rehacer_alivigas(pl, 1);
            return CIERTO;
        }
        return datos_planta_distintos(muro, nuevo, (uint16_t)(npl + 1));
    }
    return datos_planta_distintos(muro, nuevo, npl) ||
           (g < gpf && datos_planta_distintos(muro, nuevo, (uint16_t)(npl + 1)));
}

// Lays the beams of one wall again in the groups it crosses. With nuevo, only the groups where the
// two walls differ are done; without it, muro must be marked for redrawing and every group is
// done. copiaMuros is taken over: it is released on the early ways out or handed to
// unrece_termina_edicion_muros. Returns 1 when the work was completed, and *pplanta may then be
// another record.
int16_t cbv_rehace_muro_en_grupos(muro_t *muro, muro_t *nuevo, planta_uni_t **pplanta, obra_t *obra,
                                  const char *msgUndo, array_t *copiaMuros)
{
    planta_uni_t *pl = pplanta != NULL ? *pplanta : NULL;
    ASERTO(muro != NULL && pl != NULL && obra != NULL);
    ASERTO(nuevo != NULL || mur_get_rehacer_dibujo(muro) != 0);
    if (muro == NULL || pl == NULL || obra == NULL || (nuevo == NULL && mur_get_rehacer_dibujo(muro) == 0)) {
        if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
        return 0;
    }
    muro_t *actual = nuevo != NULL ? nuevo : muro;   // the wall in the job
    const uint16_t id = mur_id(actual);
    uint16_t gpi = 0, gpf = 0;
    mur_grupos(actual, &gpi, &gpf);
    // The work has to start in a group the wall crosses; from outside its range the floor is
    // changed to the wall's lowest group.
    if (pl_nGrupo_planta(pl) < gpi || pl_nGrupo_planta(pl) > gpf) {
        pl = ope_cambia_grupo(gpi, pl, FALSO, 0);
        if (pl == NULL) {
            if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
            return 0;
        }
    }
    // Both lists are made before any beam is laid again, so that mun_avisa_muros_desplazados can
    // later set the walls already displaced against the state after the change.
    array_t *tocados = mun_muros_unidos(actual, obra);
    array_t *yaDesplazados = mun_muros_desplazados(tocados, obra);
    if (nuevo == NULL && mur_get_rehacer_dibujo(muro) == REH_POR_VIGAS_DE_MURO) {
        // Only the wall's line moved: its beams follow by their axis.
        ASERTO(msgUndo == NULL && copiaMuros == NULL);
        if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
        punto_t org, ext;
        mur_puntos(&org, &ext, muro);
        const int16_t r = mv_mueve_muro_en_grupos(&org, &ext, id, EJE, EJE, NULL, &pl, FALSO, tocados, yaDesplazados,
                                                  FALSO, CIERTO, NULL);
        if (pplanta != NULL && pl != NULL) *pplanta = pl;
        return r;
    }
    if (msgUndo == NULL) unre_vacia_pila();
    const uint16_t base = pl_nGrupo_planta(pl);
    procgr_inicia(pl, gpi, gpf);
    BOOL ok = procgr_en_curso() != NULL;
    // The starting group first, then the others in order.
    for (uint16_t k = 0; ok && k <= gpf - gpi + 1; k++) {
        // With groups 2 to 4 and a start in 3, k = 0 gives 3 and k = 1, 2, 3 give 2, 3, 4; the
        // second 3 is skipped by the next line. Starting with the group already loaded avoids a
        // change of group before its work.
        const uint16_t g = k == 0 ? base : (uint16_t)(gpi + k - 1);
        if (k > 0 && g == base) continue;
        if (g != pl_nGrupo_planta(pl)) {
            // Changing group gives another floor record, so pl is replaced and noted in the
            // running process. A NULL ends the loop as a failure.
            pl = procgr_cambia_grupo(g, pl);
            if (pl == NULL) {
                ok = FALSO;
                break;
            }
            procgr_anota_planta(pl);
        }
        // A group without differences is still loaded, but its beams are left as they are.
        if (grupo_por_rehacer(muro, nuevo, g, gpi, gpf, pl)) {
            ok = mv2_rehace_vigas_de_muro(actual, pl, USHRT_MAX);
            if (ok) opc_regenera_panyos_pendientes(pl, CIERTO);
        }
    }
    // A true answer here turns the whole operation into a failure, even though every group was
    // laid.
    if (ok && tocados != NULL && mun_avisa_muros_desplazados(tocados, yaDesplazados, pl, obra)) ok = FALSO;
    if (tocados != NULL) arr_DestruirPunteros(tocados, NULL);
    if (yaDesplazados != NULL) arr_DestruirPunteros(yaDesplazados, NULL);
    if (pplanta != NULL) *pplanta = pl;
    // Failure goes through this call as well, so that it can finish the edit with ok false.
    // *pplanta is set before because the call receives it and may change it.
    return unrece_termina_edicion_muros(ok, pplanta, obra, copiaMuros, msgUndo) ? 1 : 0;
}

// Puts nuevo in the place of muro in the job and lays its beams. Once the arguments are valid it
// owns nuevo, which is either kept in the job or released; muro is released only on success, so
// the caller must not use either wall afterwards without looking at the result.
BOOL cbv_sustituye_muro(muro_t *muro, muro_t *nuevo, planta_uni_t **planta, obra_t *obra)
{
    ASERTO(muro != NULL && nuevo != NULL && obra != NULL);
    if (muro == NULL || nuevo == NULL || obra == NULL) return FALSO;
    array_t *muros = obra_muros(obra);
    const int32_t i = mur_indice_muro(mur_id(muro), muros);
    // muro must be the very record in the job's array, not a copy with the same id, since the swap
    // below replaces that pointer.
    ASERTO(i >= 0 && mur_muro(muros, (uint32_t)i) == muro);
    if (i < 0 || mur_muro(muros, (uint32_t)i) != muro) {
        mur_libera(nuevo, obra);
        return FALSO;
    }
    // The copy is made while the old wall is still in the array, so it holds the walls as they
    // were; cbv_rehace_muro_en_grupos takes charge of it.
    array_t *copia = mur_copia_muros(muros, obra);
    // The new wall has to be in the job during the work, because joined walls are looked up
    // through obra. The old one stays allocated until the end, as each group compares the two.
    arr_SetPuntero(muros, (uint32_t)i, nuevo);
    const BOOL ok = cbv_rehace_muro_en_grupos(muro, nuevo, planta, obra, TEXTO_MURO_MODIFICADO, copia) != 0;
    if (ok) {
        mur_libera(muro, obra);
        mur_lee_graba_fichero(obra, CIERTO);
    } else {
        arr_SetPuntero(muros, (uint32_t)i, muro);
        mur_libera(nuevo, obra);
    }
    met_info2(TEXTO_INDICA_EDITAR, "");
    return ok;
}

/* ---------------------------------------------------------------- the wall's reinforcement */

#define TEXTO_SIN_ARMADO 191
#define TEXTO_ESPESOR_RECHAZADO 192
#define TEXTO_SIN_MODELO 193

static const char *texto_armado(uint16_t n)
{
    // A text that is missing becomes an empty string, so the result can be passed straight to a
    // dialog.
    const char *t = msg_texto(DGARMUR_CATALOGO, n);
    return t != NULL ? t : "";
}

// The dialog's callbacks over the working copy of the job's wall.
static double espesores_copia(uint16_t npl, void *muro, double *izq, double *der)
{
    return mur_espesor_planta(npl, (const muro_t *)muro, izq, der);
}
static uint16_t hormigon_copia(void *muro, void *obra, uint16_t npl)
{
    return mur_hormigon_planta((const muro_t *)muro, (const obra_t *)obra, npl);
}
static double altura_copia(void *muro, void *obra, uint16_t npl)
{
    return mur_altura_planta((const muro_t *)muro, (const obra_t *)obra, npl);
}
// New face widths of floor npl, kept only when the wall's rules still hold.
static int16_t pon_espesores_copia(void *m, void *o, uint16_t npl, double *izq, double *der)
{
    muro_t *muro = (muro_t *)m;
    const obra_t *obra = (const obra_t *)o;
    if (muro == NULL || muro->datosPlantas == NULL || npl <= muro->primeraPlanta ||
        npl > muro->primeraPlanta + muro->numPlantas)
        return 0;
    // The floor's place in the wall's data: with primeraPlanta 2, floor 3 is place 0. The range
    // test above keeps it inside the array.
    const uint16_t k = (uint16_t)(npl - muro->primeraPlanta - 1);
    const datos_planta_muro_t antes = muro->datosPlantas[k];
    // The widths go in unchecked because mur_regla_incumplida judges the wall with them already
    // set. If a rule fails, the saved record returns whole and *izq and *der take the old widths,
    // so that the dialog shows what the wall really has.
    mur_asigna_datos_planta_sin_comprobar(muro, k, *izq, *der, antes.tipoApoyoEnMuro, antes.anchoViga,
                                          antes.marcaPlanta);
    if (mur_regla_incumplida(muro, obra) == 0) return 1;
    muro->datosPlantas[k] = antes;
    *izq = antes.anchoIzq;
    *der = antes.anchoDer;
    di_DlogInfo(texto_armado(TEXTO_ESPESOR_RECHAZADO), npl);
    return 0;
}

// Runs the reinforcement dialog on copia with the model and forces the calculation left, and
// returns the dialog's result, or 0 when it could not be opened. c and s are the direction of the
// wall's axis. The job's own wall is not touched.
int16_t cbv_armado_muro(const char *rutaModelo, FILE *fEsfuerzos, muro_t *copia, obra_t *obra, uint16_t muroActual,
                        const array_t *nombres, double c, double s)
{
    ASERTO(rutaModelo != NULL && copia != NULL && obra != NULL);
    if (rutaModelo == NULL || fEsfuerzos == NULL || copia == NULL || obra == NULL || obra->datosCalc == NULL) return 0;
    lista_murofrnt *modelo = murofrnt_lee(rutaModelo);
    if (modelo == NULL) return 0;
    const uint32_t pos = murofrnt_pos_contenedor(modelo, mur_id(copia));
    const contenedor *k = pos != UINT32_MAX ? (const contenedor *)arr_GetPuntero(modelo->contenedores, pos) : NULL;
    const uint32_t n = k != NULL ? arr_GetNumElementos(k->muros) : 0;
    // There must be one design for each floor of the wall, none of them NULL. The loops further on
    // use n as the limit of copia->armados and rely on this.
    BOOL conArmado = copia->armados != NULL && n == copia->numPlantas && n > 0;
    for (uint32_t j = 0; conArmado && j < n; j++) conArmado = copia->armados[j] != NULL;
    if (k == NULL || !conArmado) {
        // the calculation left no model or no design of this wall
        di_DlogInfo(texto_armado(TEXTO_SIN_ARMADO), mur_referencia(copia) != NULL ? mur_referencia(copia) : "");
        murofrnt_libera(modelo);
        return 0;
    }
    progreso_t *p = prg_crea_sin_fichero(NULL, NULL, texto_armado(147), 3, 30, FALSO, FALSO, FALSO);
    // The progress record goes by address, so the call can change it; that is why it is tested
    // again before it is ended.
    array_t *nudos = esftrian_nudos_contenedor(k, fEsfuerzos, obcmb_numHipFrontTotal(obra->datosCalc), nombres, &p);
    if (p != NULL) prg_fin(p);
    int16_t r = 0;
    if (nudos != NULL) {
        // The dialog works on an array of its own holding the copy's design pointers, because it
        // may put other records in their place.
        array_t *armados = arr_Crear(0, elem_PUNTERO, 0);
        for (uint32_t j = 0; j < n; j++) arr_AnyadirPuntero(armados, copia->armados[j]);
        array_t *contornos = murofrnt_contornos_contenedor(k);
        array_t *piezas = murofrnt_contornos_muros(k);
        array_t *hormigones = murofrnt_hormigones_muros(k);
        const datosRes_t *dr = &obra->datosRes;
        const tabla_armado_t *tPil = dr->tablaPil;
        // Without column options the fraction is 1.0. The dialog changes this local value, and it
        // reaches the job's options only when the result is 1.
        double fraccion = dr->opcPil != NULL ? dr->opcPil->porcentaje_area_armado2d : 1.0;
        // Starting from zeros matters: the stirrup diameters, for one, stay at none when neither
        // table below provides them.
        dgarmur_muro_t m{};
        m.posContenedor = (uint16_t)pos;
        m.muroActual = muroActual;
        m.contornosContenedor = contornos;
        m.puntosMuros = piezas;
        m.indicesHormigon = hormigones;
        m.ptosCompEsfContenedor = nudos;
        m.dirX = c;
        m.dirY = s;
        m.datosCalc = obra->datosCalc;
        m.sismo = obra->sismo;
        m.diamPilares = obra_diametros_material(obra, &obra->acero_barras_pilares);
        m.diamEstribos = obra_diametros_material(obra, &obra->acero_estr_pilares);
        m.tablaVertical = dr->tablaPantV;
        m.tablaHorizontal = dr->tablaPantH;
        // The stirrup diameters come from the column table when it lists some, otherwise from the
        // wall's horizontal table.
        if (tPil != NULL && tPil->diamPil.numDiamsEstr > 0) {
            m.numDiamsEstr = tPil->diamPil.numDiamsEstr;
            m.diamsEstr = tPil->diamPil.indDiamEstr;
        } else if (dr->tablaPantH != NULL) {
            m.numDiamsEstr = dr->tablaPantH->diametros.numDiams;
            m.diamsEstr = dr->tablaPantH->diametros.indDiam;
        }
        m.recubrimiento_cm = dr->opcPil != NULL ? dr->opcPil->recubrimiento_geometrico_estribos : 0.0;
        m.porcentajeAsimetria = dr->opcPil != NULL ? dr->opcPil->porcentaje_armado_no_simetrico : 0.0;
        m.indAceroV = obra_indice_acero_barras_pilares(obra);
        m.indAceroEstr = obra_indice_acero_estr_pilares(obra);
        m.fraccion_area_debe_cumplir_armado2d = &fraccion;
        m.armados = armados;
        m.nombres = nombres;
        m.muro = copia;
        m.obra = obra;
        m.referencia = mur_referencia(copia);
        m.nombreObra = obra->nombre;
        m.primeraPlanta = copia->primeraPlanta;
        m.ponEspesores = pon_espesores_copia;
        m.espesores = espesores_copia;
        m.hormigon = hormigon_copia;
        m.altura = altura_copia;
        m.hayEmpujes = empmu_hay_empujes(copia->empujes);
        r = dgarmur_edita_armado_muro(&m);
        // a design replaced records: the copy takes what the dialog left
        for (uint32_t j = 0; j < n; j++) copia->armados[j] = (armado2d_t *)arr_GetPuntero(armados, j);
        arr_DestruirPunteros(armados, NULL);
        if (r == 1 && dr->opcPil != NULL) dr->opcPil->porcentaje_area_armado2d = fraccion;
        murofrnt_libera_contornos(contornos);
        murofrnt_libera_contornos_muros(piezas);
        arr_Destruir(hormigones);
        esftrian_libera_nudos_contenedor(nudos);
    }
    // The model goes last because k points into it and the contours, nodes and grades were
    // obtained from k.
    murofrnt_libera(modelo);
    return r;
}

// The reinforcement of job wall muro on a working copy: 1 accepted (the
// copy changed), 0 otherwise.
static int16_t armado_muro(muro_t *muro, muro_t *copia, obra_t *obra, double c, double s)
{
    char *rutaEsf = opath_fichero_obra_tmp(obra->nombre, ".EHP");
    char *rutaMod = opath_fichero_obra_tmp(obra->nombre, ".MUR");
    FILE *f = rutaEsf != NULL ? lc_fopen_si_existe(rutaEsf, "rb") : NULL;
    int16_t r = 0;
    // Both files of the calculation are needed, the forces and the model; if either is missing the
    // user is told and the result stays 0.
    if (f == NULL || rutaMod == NULL || !vdir_existe_fichero(rutaMod)) {
        di_DlogInfo(texto_armado(TEXTO_SIN_MODELO), mur_referencia(muro) != NULL ? mur_referencia(muro) : "");
    } else {
        const int32_t activa = (int32_t)vdef_planta_activa_grupo(ope_nGrupoActual);
        // The active floor as a place in the wall, counted from 0: floor 4 in a wall with
        // primeraPlanta 2 is place 1. Below the wall's first floor the value would be negative,
        // and the dialog opens on place 0.
        int32_t actual = activa - (int32_t)muro->primeraPlanta - 1;
        if (actual < 0) actual = 0;
        array_t *nombres = lstarm2d_nombres_plantas(muro->primeraPlanta, muro->numPlantas);
        r = cbv_armado_muro(rutaMod, f, copia, obra, (uint16_t)actual, nombres, c, s);
        arr_Destruir(nombres);
    }
    if (f != NULL) lc_fclose(f);
    cad_libera(rutaEsf);
    cad_libera(rutaMod);
    return r;
}

// Edits a job wall through a dialog, its reinforcement when modo is not 0 and its general data
// otherwise. The dialogs change only a copy: a cancelled edit releases it and leaves the job
// alone, an accepted one passes it to cbv_sustituye_muro, which then owns it. Returns 1 when the
// wall was replaced.
int16_t cbv_editar_muro(uint16_t idMuro, planta_uni_t **planta, obra_t *obra, int16_t modo)
{
    if (planta == NULL || *planta == NULL || obra == NULL) return 0;
    muro_t *muro = mur_busca_muro(idMuro, obra_muros(obra));
    if (muro == NULL) return 0;
    punto_t org, ext;
    mur_puntos(&org, &ext, muro);
    const double l = hypot(ext.x - org.x, ext.y - org.y);
    // Unit direction of the wall: from (0, 0) to (3, 4) it is 0.6, 0.8. A wall without length
    // takes the x direction, which avoids dividing by zero.
    const double c = l > 0 ? (ext.x - org.x) / l : 1.0, s = l > 0 ? (ext.y - org.y) / l : 0.0;
    muro_t *copia = mur_copia(muro, obra, CIERTO);
    if (copia == NULL) return 0;
    if (modo != 0) {
        if (!armado_muro(muro, copia, obra, c, s)) {
            mur_libera(copia, obra);
            return 0;
        }
        return cbv_sustituye_muro(muro, copia, planta, obra) ? 1 : 0;
    }
    // Read before the dialog, which works on this same copy and would overwrite it.
    const int32_t cimAntes = mur_tipo_cimentacion(copia);
    if (!dgmur_edita_muro(obra, &copia, FALSO, FALSO, CIERTO, FALSO, c, s)) {
        mur_libera(copia, obra);
        return 0;
    }
    const int32_t cimDespues = mur_tipo_cimentacion(copia);
    // This only informs; the edit goes on.
    if ((cimAntes == MURO_ZAPATA_CORRIDA || cimAntes == MURO_CON_VINCULACION_EXTERIOR) && copia->cimentacion != NULL &&
        (cimDespues == MURO_VIGA_CIMENTACION || cimDespues == MURO_SIN_VINCULACION_EXTERIOR))
        di_DlogError(TEXTO_CIMENTACION_CAMBIADA, 0);
    // Another type of wall needs the agreement of opc_deja_calculo; without it the copy is dropped
    // and the wall stays.
    if (mur_tipo_muro(copia) != mur_tipo_muro(muro) && !opc_deja_calculo(CIERTO, *planta)) {
        mur_libera(copia, obra);
        return 0;
    }
    return cbv_sustituye_muro(muro, copia, planta, obra) ? 1 : 0;
}

void cbv_rehace_muros_pendientes(planta_uni_t **planta, obra_t *obra)
{
    if (planta == NULL || *planta == NULL || obra == NULL) return;
    // The array and its count are asked for again on each turn, since laying a wall can change the
    // job's walls.
    for (uint32_t i = 0; i < arr_GetNumElementos(obra_muros(obra)); i++) {
        muro_t *m = mur_muro(obra_muros(obra), i);
        if (m == NULL || mur_get_rehacer_dibujo(m) == 0) continue;
        // The mark is removed and the file written only after success. A wall that fails keeps its
        // mark for a later call, and the loop goes on with the next one.
        if (cbv_rehace_muro_en_grupos(m, NULL, planta, obra, NULL, NULL)) {
            mur_anula_rehacer_dibujo(m);
            mur_lee_graba_fichero(obra, CIERTO);
            continue;
        }
        di_DlogInfo(TEXTO_MURO_NO_REHECHO, mur_referencia(m) != NULL ? mur_referencia(m) : "", "");
    }
}

/* ---------------------------------------------------------------- the edit command */

static viga_t *s_posible_viga_a_editar = NULL;

static void resalta(viga_t *vi, planta_uni_t *planta)
{
    if (vi != NULL && planta != NULL && hay_pantalla()) dv_dibuja_viga(vi, PLUMA_RESALTE, 1, planta);
}

// The highlighted beam, when it is still one of the floor's.
static viga_t *viga_a_editar(planta_uni_t *planta)
{
    // The remembered pointer may belong to a floor record already replaced, so it is compared with
    // the floor's beams before it is used, never read first. If it is not found, or there is no
    // floor, it is forgotten.
    if (s_posible_viga_a_editar != NULL &&
        (planta == NULL || l_buscar(l_condicion_igual, s_posible_viga_a_editar, pl_vigas(planta)) == NULL))
        s_posible_viga_a_editar = NULL;
    return s_posible_viga_a_editar;
}

// Draws the highlighted beam in its normal way, if the floor still has it, and forgets it in any
// case.
static void quita_resalte(planta_uni_t *planta)
{
    viga_t *vi = viga_a_editar(planta);
    if (vi != NULL && hay_pantalla()) dv_dibuja_viga_bas(vi, planta);
    s_posible_viga_a_editar = NULL;
}

void cbv_redibuja_viga_a_editar(planta_uni_t *planta) { resalta(viga_a_editar(planta), planta); }
viga_t *cbv_viga_a_editar(void) { return s_posible_viga_a_editar; }

void cbv_senyala_viga(const punto_t *punto, planta_uni_t *planta)
{
    viga_t *vi = punto != NULL && planta != NULL ? vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS)
                                                 : NULL;
    if (vi != NULL && vi_tipo(vi) == BABACO) vi = NULL;
    // The pointer is still over the same beam, or still over none: leaving here avoids drawing
    // again at each movement.
    if (vi == viga_a_editar(planta)) return;
    // This comes before the new beam is stored because it clears the stored pointer.
    quita_resalte(planta);
    s_posible_viga_a_editar = vi;
    resalta(vi, planta);
}

// One click of the edit command. A job wall's beam opens the wall dialog; another beam opens the
// section dialog on its own section, and the accepted section is applied to it. As in
// cbv_pulsa_cambiar, *pplanta may be replaced and the result tells whether something changed.
BOOL cbv_pulsa_editar(const punto_t *punto, planta_uni_t **pplanta)
{
    planta_uni_t *planta = *pplanta;
    if (punto == NULL || planta == NULL) return FALSO;
    unre_antes_de_accion(planta, UNRECE_PLANTA, TEXTO_EDITAR);
    viga_t *vi = vi_viga_mas_cercana(punto, pl_vigas(planta), FILTRO_SIN_ABACOS);
    if (vi == NULL || vi_tipo(vi) == BABACO) return sin_cambio();
    // A floor that gives no job works with the global one.
    obra_t *obra = pl_obra(planta) != NULL ? pl_obra(planta) : &vdefObra;
    if (vi_tipo(vi) == VMURO_OBRA) {
        // The highlight goes first, while planta is still the current record; editing the wall may
        // replace it.
        quita_resalte(planta);
        // A wall changed records its own wall step, which closes this one.
        if (cbv_editar_muro(vi_id_muro(vi), pplanta, obra, 0) != 0) return CIERTO;
        return sin_cambio();
    }
    datosSeccionViga *actual = confgce_datos_viga_actual();
    if (actual == NULL) return sin_cambio();
    // The dialog edits the current beam's record itself. What it held is released and the clicked
    // beam's section copied in, so the current section follows the beam being edited.
    vsec_libera_datos(actual);
    vsec_copia(vi_seccion(vi), actual);
    const punto_t *o = vi_punto_origen(vi), *e = vi_punto_extremo(vi);
    const double l = hypot(e->x - o->x, e->y - o->y);
    const double dx = l > 0 ? (e->x - o->x) / l : 1.0, dy = l > 0 ? (e->y - o->y) / l : 0.0;
    if (dsv_selecciona_tipo_viga(obra->normaHorm, obra, actual, FALSO, CIERTO, dx, dy) != 1) return sin_cambio();
    quita_resalte(planta);
    // Accepting the dialog without touching the section records no step.
    if (vi_secciones_iguales(vi_seccion(vi), actual)) return sin_cambio();
    // The sides are kept here whatever the options of the change command say.
    if (!cbv_cambia_seccion_viga(punto, vi, actual, CIERTO, planta)) {
        *pplanta = unrece_vuelve_al_paso_abierto(planta);
        return sin_cambio();
    }
    unre_despues_de_accion(planta, UNRECE_PLANTA, TEXTO_EDITAR);
    return CIERTO;
}

static void empieza_editar(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    // Drops a beam still remembered from an earlier run before the first movement of the pointer.
    quita_resalte(planta_de(datos));
    met_info2(TEXTO_INDICA_EDITAR, "");
}

static int16_t termina_editar(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    planta_uni_t *planta = planta_de(datos);
    met_fin_mensaje();
    // The highlight is removed before the panels are made again, while the beam can still be found
    // in the floor.
    quita_resalte(planta);
    if (planta != NULL) opc_regenera_panyos_pendientes(planta, CIERTO);
    return 1;
}

static void selecciona_editar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    planta_uni_t *planta = planta_de(datos);
    cbv_pulsa_editar(punto, &planta);
    deja_planta(datos, planta);
}

static void senyala(void *datos, void *, vplan_salida_t *, const punto_t *punto, int16_t borrar)
{
    planta_uni_t *planta = planta_de(datos);
    // A request to erase does nothing: the highlight is a beam drawn on the plan, and it goes when
    // another beam is pointed at or the command ends.
    if (borrar) return;
    cbv_senyala_viga(punto, planta);
}

int cbv_editar_vigas(char tecla, int opcion, void *planta)
{
    // Unlike the change command, this one does not need the current beam to be selected, because
    // it starts from the clicked beam's section. It adds senyala to follow the pointer and has no
    // second button action.
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza_editar, termina_editar,
                                          selecciona_editar, NULL, senyala, NULL, NULL, NULL);
    dgen_libera(&d);
    return r;
}
