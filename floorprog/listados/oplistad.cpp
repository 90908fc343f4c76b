// oplistad.cpp - the listings row of the floor mode (see oplistad.h).
#define MODULO_FUENTE "oplistad (TRABEX)"
#include "oplistad.h"
#include "ovt.h"

#include <cstdio>
#include <vector>

#include "acciones.h"
#include "aliviga.h"
#include "array.h"
#include "avi.h"
#include "datcalc.h"
#include "defectos.h"
#include "dlgimpr.h"
#include "dlginfo.h"
#include "estab.h"
#include "etiqvig.h"
#include "gammaz.h"
#include "impresio.h"
#include "liscpart.h"
#include "lisplacp.h"
#include "listforj.h"
#include "listchor.h"
#include "lstdatos.h"
#include "lsma.h"
#include "lstarfce.h"
#include "alvplapa.h"
#include "alialvpl.h"
#include "oplserv.h"
#include "panyo.h"
#include "lstpil.h"
#include "medivig.h"
#include "mvg.h"
#include "obrapath.h"
#include "ope.h"
#include "opldlg.h"
#include "oplisten.h"
#include "piezas.h"
#include "planta.h"
#include "plantesp.h"
#include "selport.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "vigfich.h"
#include "vigincl.h"

// Runs the listings option as a small state machine driven by one call per user event. In the box
// state it builds the rows that the job's data can support, lets the user choose one and
// dispatches its code. Most codes do their work and come back at once, while the envelope,
// reinforcement and label listings can leave a state behind so that later events go to them and
// not to the box. The pending output, label file and picked alignments live in module variables
// between events, and opl_fin_operacion is the one place that releases them and returns to the box
// state. A result of 0 keeps the option running and -1 ends it.
#define OPL_CATALOGO_U "/usr/VELK/BRALDEN/UNIDIR"
#define OPL_CATALOGO_E "/usr/VELK/Q8W/ENTPIL2"
#define OPL_CATALOGO_I "/usr/VELK/BRALDEN/INFO_LIS"
#define OPL_CATALOGO_ENTORNO "/usr/VELK/BRALDEN/ENTORNO"
#define OPL_TITULO 291

static int s_opl_estado = OPL_CAJA;
// Owned here only while the listing is pending. It is cleared when handed to the run that closes
// it, so the clean-up cannot close it twice.
static vimpr_salida_t *s_opl_salida;         // state 2: the output of the beam listing
static FILE *s_opl_fichero_etiquetas;        // state 4: the label file
static BOOL s_opl_solo_etiquetas;            // state 4: the dialog's labels-only mark
static BOOL s_opl_con_info;                  // state 2: the information note asked for
// Besides holding the picks, a list that is not NULL marks that picking has begun, even while it
// is empty.
static array_t *s_lista_seleccion;           // the alignments picked (avi's list), NULL when not picking
static planta_uni_t *s_planta_seleccion;     // the floor they were picked on
// Raised on each event that enters the option and lowered only by opl_fin_operacion, so it stays
// up between events.
static BOOL s_listando;                      // the listing-in-progress flag

int opl_estado(void) { return s_opl_estado; }
BOOL opl_listado_en_curso(void) { return s_listando; }

/* ---------------------------------------------------------------- availability */

BOOL oplistad_hay_listados_pilares(obra_t *obra)
{
    // Without a finished calculation and its results neither columns nor walls are offered; with
    // them, walls alone are enough.
    if (!obra->calculada || !obra->con_resultados) return FALSO;
    if (lstpil_hay_pilares_o_pantallas(obra)) return CIERTO;
    array_t *m = obra_muros(obra);
    return m != NULL && arr_GetNumElementos(m) > 0;
}

BOOL oplistad_hay_viento(const obra_t *obra) { return obra->viento.viento != VNT_NINGUNO; }

static BOOL existe_tmp(const obra_t *obra, const char *fichero)
{
    char *ruta = opath_fichero_tmp(obra->nombre != NULL ? obra->nombre : "", fichero);
    // A path that could not be built counts as a missing file.
    const BOOL r = ruta != NULL && vdir_existe_fichero(ruta);
    cad_libera(ruta);
    return r;
}

BOOL oplistad_hay_pesos_vigas(const obra_t *obra)
{
    const BOOL barra = existe_tmp(obra, "barra.pes");
    // the two files are written together: one without the other is a
    // half-written set, not offered
    return barra && existe_tmp(obra, "entrebar.pes");
}

// Some alignment of the floor is listable: its first beam is no wall beam
// on a strip footing.
static BOOL alineacion_listable(planta_uni_t *pl)
{
    array_t *a = pl != NULL ? pl_alivigas(pl) : NULL;
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const aliviga_t *al = (const aliviga_t *)arr_GetPuntero(a, i);
        // One listable alignment settles the answer, so the rest are not looked at. An empty slot
        // is skipped.
        if (al != NULL && !alvi_de_zapata_corrida(al, pl)) return CIERTO;
    }
    return FALSO;
}

// The floor of group g for a question, without making it current (the
// selector's held floor; in the one-group mode a copy, freed by suelta).
planta_uni_t *oplistad_planta_grupo(uint16_t g)
{
    // The current floor is answered first, so it is available even when the group selector has not
    // been started. Other groups need the selector, and the result is NULL without it.
    if (ope_GrupoActual != NULL && ope_nGrupoActual == g) return ope_GrupoActual;
    return ple_modo() == MODO_PLANTESP_NO_INICIADO ? NULL : ple_grupo_numero(g);
}

void oplistad_suelta_planta(planta_uni_t *pl)
{
    // The current floor is excluded by pointer: oplistad_planta_grupo may have returned it instead
    // of a copy, and deleting it would destroy the floor in use. Each floor obtained from that
    // function is handed back here.
    if (pl != NULL && pl != ope_GrupoActual && ple_modo() == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);
}

BOOL oplistad_hay_alineaciones(void)
{
    if (ope_GrupoActual == NULL) return FALSO;
    BOOL hay = FALSO;
    // Starts at 0, so the foundation counts. The test on hay comes round only after the floor has
    // been released, so stopping early leaks no copy.
    for (uint16_t g = 0; g <= vdefObra.numGrupos && !hay; g++) {
        planta_uni_t *pl = oplistad_planta_grupo(g);
        hay = alineacion_listable(pl);
        oplistad_suelta_planta(pl);
    }
    return hay;
}

BOOL oplistad_hay_mallas(void)
{
    if (ope_GrupoActual == NULL) return FALSO;
    int r = 0;
    // Starts at 1, unlike the alignments question: the foundation group is not asked for mesh
    // results.
    for (uint16_t g = 1; g <= vdefObra.numGrupos && r == 0; g++) {
        planta_uni_t *pl = oplistad_planta_grupo(g);
        if (pl != NULL) r = lsma_hay_resultados_mallas(pl);
        oplistad_suelta_planta(pl);
    }
    // Only 1 means yes. Another nonzero answer stops the walk too, but gives FALSO.
    return r == 1;
}

BOOL oplistad_hay_panyos(planta_uni_t *planta)
{
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    // A single panel that is not an opening is enough; a floor with no panel list, or with
    // openings only, gives FALSO.
    for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos))
        if (!pa_hueco((const panyo_t *)l_dato(n))) return CIERTO;
    return FALSO;
}

// The hollow-core state of the job, over the groups' floors in one walk:
// some hollow-core panel and every one with a plate type for each of its
// pieces; some hollow-core alignment and every one with its negative bars.
typedef struct {
    // The fields go in pairs, a "some" flag and an "every" flag. An "every" flag means nothing by
    // itself, as it stays CIERTO when there was nothing to check.
    BOOL panyos, tipados, alineaciones, barras;
} alveoplacas_obra_t;

static alveoplacas_obra_t alveoplacas_obra(void)
{
    // "Some" flags start FALSO and are raised by the first find; "every" flags start CIERTO and
    // are dropped by the first failure. Two hollow-core panels of which one lacks a plate type end
    // as panyos CIERTO and tipados FALSO.
    alveoplacas_obra_t r = {FALSO, CIERTO, FALSO, CIERTO};
    // With no current floor all four flags are cleared, including the two that otherwise start
    // CIERTO.
    if (ope_GrupoActual == NULL) return alveoplacas_obra_t{};
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = oplistad_planta_grupo(g);
        lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
        for (nodo_lista_t *n = panyos != NULL ? l_primero(panyos) : NULL; n != NULL; n = l_siguiente(n, panyos)) {
            const panyo_t *pa = (const panyo_t *)l_dato(n);
            if (!pa_es_alveoplaca(pa)) continue;
            r.panyos = CIERTO;
            const alv_panyo_t *alv = pa_datos_alveoplaca(pa);
            // A hollow-core panel with no plate data at all counts as untyped, and one such panel
            // on any floor withholds the listing for the whole job.
            if (alv == NULL || !alvplapa_elementos_asignados(alv)) r.tipados = FALSO;
        }
        array_t *a = pl != NULL ? pl_alineaciones_alveoplacas(pl) : NULL;
        for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
            alineacion_alveoplaca_t *al = (alineacion_alveoplaca_t *)arr_GetPuntero(a, i);
            if (al == NULL) continue;
            r.alineaciones = CIERTO;
            if (alialvpl_ali_forjado(al)->armado_negativos == NULL) r.barras = FALSO;
        }
        oplistad_suelta_planta(pl);
    }
    return r;
}

BOOL oplistad_hay_alveoplacas(void)
{
    const alveoplacas_obra_t r = alveoplacas_obra();
    // Both flags are needed: a job without hollow-core panels still has tipados CIERTO.
    return r.panyos && r.tipados;
}

BOOL oplistad_hay_negativos_alveoplacas(void)
{
    const alveoplacas_obra_t r = alveoplacas_obra();
    return r.alineaciones && r.barras;
}

// The slab results listings are there and the job's results complete.
BOOL oplistad_hay_resultados_losas(const obra_t *obra)
{
    const opl_servicios_t *s = opl_servicios();
    // The services are function pointers that may be NULL, so all three are tested before the last
    // one is called.
    return s->losas_alineaciones != NULL && s->losas_mallas != NULL && s->losas_resultados_completos != NULL &&
           s->losas_resultados_completos(obra);
}

BOOL oplistad_hay_participacion(const obra_t *obra)
{
    return obra->datosCalc != NULL && obra->datosCalc->coefParticipacion_calculados &&
           obra->datosCalc->coefParticipacion != NULL;
}

BOOL oplistad_hay_estabilidad(const obra_t *obra)
{
    return obra->datosCalc != NULL && obra->datosCalc->estab_global != NULL &&
           obra->datosCalc->estab_global->hay_resultados;
}

BOOL oplistad_hay_pilares_acero(const obra_t *obra)
{
    for (uint16_t i = 0; obra->pilar != NULL && i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        // Only columns marked 'C' that have storeys are looked at, and each is judged by the piece
        // of its first storey. A column that is steel only higher up does not bring the row.
        if (p->cimentacion_o_apeo != 'C' || p->numPlantas == 0 || p->planta == NULL) continue;
        if (p->planta[0].pieza != NULL && descpiez_tipo(p->planta[0].pieza) == DESCPIEZ_METALICA) return CIERTO;
    }
    return FALSO;
}

BOOL oplistad_hay_vigas_inclinadas(const obra_t *obra)
{
    char *ruta = vinc_fichero_texto(obra->nombre != NULL ? obra->nombre : "");
    const BOOL r = ruta != NULL && vdir_existe_fichero(ruta);
    cad_libera(ruta);
    return r;
}

/* ---------------------------------------------------------------- the rows */

static void anyade(opl_filas_t *f, const char *catalogo, uint16_t texto, int16_t codigo)
{
    // A full table drops the row silently, so OPL_MAX_FILAS must cover the largest set of rows
    // that opl_filas_listados can add.
    if (f->numFilas >= OPL_MAX_FILAS) return;
    snprintf(f->texto[f->numFilas], sizeof f->texto[0], "%s", msg_texto(catalogo, texto));
    // Text and code share the index, and the count grows only after both are stored.
    f->codigo[f->numFilas++] = codigo;
}

void opl_filas_listados(obra_t *obra, opl_filas_t *filas)
{
    *filas = opl_filas_t{};
    // Added without a condition, so the box has at least one row. The order of these calls is the
    // order on screen; the code, not the position, identifies a listing, so rows can be moved
    // without touching the dispatch.
    anyade(filas, OPL_CATALOGO_U, 289, 8);
    const BOOL porticos = vig_hay_porticos_obra(obra);
    int alineaciones = -1;   // asked once, and only when a row needs it
    auto hay_alineaciones = [&] {
        // -1 stands for not asked yet. The question can walk every floor of the job, and two rows
        // depend on it, so the first answer is kept for the second.
        if (alineaciones < 0) alineaciones = oplistad_hay_alineaciones() ? 1 : 0;
        return alineaciones == 1;
    };
    // The file test comes first because it is cheaper: when a weights file is missing, the floors
    // are not walked for this row.
    if (oplistad_hay_pesos_vigas(obra) && hay_alineaciones()) anyade(filas, OPL_CATALOGO_U, 282, 1);
    if (porticos) {
        anyade(filas, OPL_CATALOGO_U, 657, 2);
        anyade(filas, OPL_CATALOGO_U, 308, 11);
    }
    if (oplistad_hay_panyos(ope_GrupoActual)) anyade(filas, OPL_CATALOGO_U, 960, 12);
    const alveoplacas_obra_t alv = alveoplacas_obra();   // the groups read once for both rows
    if (alv.panyos && alv.tipados) {
        anyade(filas, OPL_CATALOGO_I, LISTFORJ_T_TITULO_ALVEOPLACAS, 21);
        // Nested in the panel test, so this row asks for more than
        // oplistad_hay_negativos_alveoplacas does: the panels must be complete as well.
        if (alv.alineaciones && alv.barras) anyade(filas, OPL_CATALOGO_I, 102, 22);
    }
    if (porticos) {
        if (hay_alineaciones()) anyade(filas, OPL_CATALOGO_U, 284, 3);
        if (obra->numGrupos > 0) anyade(filas, OPL_CATALOGO_U, 285, 4);
    }
    if (oplistad_hay_mallas()) anyade(filas, OPL_CATALOGO_U, 287, 6);
    // the slab results are read from the job's slab files alone: a floor
    // whose panels carry no mesh number (a whole calculation leaves them as
    // the user did) still has them
    if (oplistad_hay_resultados_losas(obra)) {
        anyade(filas, OPL_CATALOGO_U, 1408, 17);
        anyade(filas, OPL_CATALOGO_U, 1409, 18);
        const int32_t n = obra->normaHorm;
        // Outside 1 to 7 the internal error is raised and no row is added. Inside, 3, 5, 6 and 7
        // bring the extra row if its service is present, while 1, 2 and 4 do not.
        if (n < 1 || n > 7) ERROR_INTERNO();
        else if (n != 1 && n != 2 && n != 4 && opl_servicios()->losas_alineaciones_norma != NULL)
            anyade(filas, OPL_CATALOGO_U, 1536, 20);
    }
    if (porticos) anyade(filas, OPL_CATALOGO_U, 288, 7);
    if (porticos) anyade(filas, OPL_CATALOGO_U, 512, 13);
    if (oplistad_hay_listados_pilares(obra)) anyade(filas, OPL_CATALOGO_E, 462, 10);
    if (oplistad_hay_viento(obra)) anyade(filas, OPL_CATALOGO_E, 1250, 14);
    if (oplistad_hay_participacion(obra)) anyade(filas, OPL_CATALOGO_E, 1447, 15);
    if (oplistad_hay_estabilidad(obra)) anyade(filas, OPL_CATALOGO_E, 839, 16);
    if (oplistad_hay_pilares_acero(obra)) anyade(filas, OPL_CATALOGO_U, 1433, 19);
    if (oplistad_hay_vigas_inclinadas(obra)) anyade(filas, OPL_CATALOGO_U, 1560, 5);
}

/* ---------------------------------------------------------------- the box */

int opl_elige_listado(void *)
{
    opl_filas_t f;
    opl_filas_listados(&vdefObra, &f);
    const char *textos[OPL_MAX_FILAS];
    // These point into f, so f has to outlive the dialog call.
    for (int16_t i = 0; i < f.numFilas; i++) textos[i] = f.texto[i];
    char titulo[100];
    snprintf(titulo, sizeof titulo, "%s", msg_texto(OPL_CATALOGO_U, OPL_TITULO));
    const int16_t r = di_DlogOpciones(titulo, f.numFilas, textos);
    // The dialog counts rows from 1 and the table from 0, so answer 2 reads codigo[1]. An answer
    // outside the rows counts as a cancel and becomes -1, which no listing code uses.
    if (r < 1 || r > f.numFilas) return -1;
    return f.codigo[r - 1];
}

/* ---------------------------------------------------------------- the inclined beams */

BOOL opl_imprime_vigas_inclinadas(const obra_t *obra)
{
    const char *nombre = obra->nombre != NULL ? obra->nombre : "";
    char *defecto = opath_fichero_tmp(nombre, "ESFVINC.TXT");
    char *fichero = vinc_fichero_texto(nombre);
    BOOL impreso = FALSO;
    // Both paths are needed, one as the proposed output name and the other as the text to print.
    // Every branch runs on to the two releases at the end.
    if (defecto != NULL && fichero != NULL) {
        if (!vdir_existe_fichero(fichero)) {   // gone since the box was built
            di_DlogInfo("%s %s", msg_texto(OPL_CATALOGO_U, OPL_TEXTO_FALTA_FICHERO), fichero);
        } else {
            char nombreDef[DGI_MAX_RUTA + 1];
            snprintf(nombreDef, sizeof nombreDef, "%s", defecto);
            vimpr_datos_t datos;
            vimpr_datos_defecto(&datos);
            vimpr_salida_t *salida = im_SeleccionaSalida(&datos, FALSO, nombreDef);
            // No output chosen leaves impreso FALSO, so a cancel and a missing file give the
            // caller the same answer.
            if (salida != NULL) impreso = im_ImprimeFichero(salida, &datos, fichero, CIERTO);
        }
    }
    cad_libera(defecto);
    cad_libera(fichero);
    return impreso;
}

/* ---------------------------------------------------------------- the codes that end at once */

static void participacion(obra_t *obra)
{
    ASERTO(oplistad_hay_participacion(obra));
    // The condition is tested again here because the following lines dereference the job's
    // calculation data and its participation coefficients.
    if (!oplistad_hay_participacion(obra)) return;
    char *nombre = opath_fichero_tmp(obra->nombre, msg_texto(OPL_CATALOGO_ENTORNO, 766));
    liscpart_listado(obra->datosCalc->coefParticipacion, obra_sismo(obra), FALSO, obra->titulo_1, obra->titulo_2,
                     nombre);
    cad_libera(nombre);
}

static void estabilidad(obra_t *obra)
{
    if (!oplistad_hay_estabilidad(obra)) return;
    char *nombre = opath_fichero_tmp(obra->nombre, msg_texto(OPL_CATALOGO_ENTORNO, 766));
    gammaz_listado(obra->datosCalc, obra_sismo(obra), nombre);
    cad_libera(nombre);
}

/* ---------------------------------------------------------------- picking and listing */

static void quita_lista(void)
{
    if (s_lista_seleccion == NULL) return;
    // The highlights are redrawn only if the floor of the picks is still the current one. The list
    // holds pointers into that floor's alignments, so following them after a floor change could
    // reach freed memory.
    if (s_planta_seleccion != NULL && s_planta_seleccion == ope_GrupoActual)   // highlights off
        for (uint32_t i = 0; i < arr_GetNumElementos(s_lista_seleccion); i++)
            avi_dibuja((aliviga_t *)arr_GetPuntero(s_lista_seleccion, i), s_planta_seleccion);
    arr_DestruirSiExiste(s_lista_seleccion);
    // Clearing both variables makes a second call harmless and lets the next picking start afresh.
    s_lista_seleccion = NULL;
    s_planta_seleccion = NULL;
}

static void cierra_estado(void)
{
    // Closes only what is still held: a listing that ran has already cleared its variable, so this
    // serves the cancelled or abandoned ones.
    if (s_opl_salida != NULL) vimpr_cierra_salida(s_opl_salida);
    s_opl_salida = NULL;
    if (s_opl_fichero_etiquetas != NULL) fclose(s_opl_fichero_etiquetas);
    s_opl_fichero_etiquetas = NULL;
}

void opl_fin_operacion(void)
{
    // The highlights go first, while the picked floor is still recorded. Each step copes with
    // nothing being held, so this can be called from any state.
    quita_lista();
    cierra_estado();
    s_listando = FALSO;
    s_opl_estado = OPL_CAJA;
}

// The floor the operation is on: the current one.
static planta_uni_t *planta_actual(void *planta)
{
    // The argument is only a fallback for when there is no current floor.
    return ope_GrupoActual != NULL ? ope_GrupoActual : (planta_uni_t *)planta;
}

// The listing of state 2 or 4 over the groups chosen in the dialog (the
// option ends) or over the picked alignments (the box comes back).
static int lista_pendiente(planta_uni_t *pl, const uint16_t *numeros, int16_t n)
{
    // The reinforcement run answers with the floor it ends on, which may not be the one it was
    // given; the label branch leaves this unchanged.
    planta_uni_t *final = pl;
    if (s_opl_estado == OPL_ARMADO_PENDIENTE) {
        vimpr_salida_t *salida = s_opl_salida;
        // Cleared before the run starts, so a clean-up reached during it would not find the output
        // still held here.
        s_opl_salida = NULL;   // the run closes it
        // A NULL numeros selects the groups mode, where the selection flags are passed. Otherwise
        // the n picked numbers are passed and the flags are NULL.
        final = opl_listado_armado_vigas(n, numeros, numeros == NULL ? oplisten_seleccion_grupos() : NULL, salida,
                                         s_opl_con_info, pl);
    } else {
        if (numeros == NULL) etiq_escribe_codigos(oplisten_seleccion_grupos(), FALSO, s_opl_fichero_etiquetas, pl);
        else etiq_escribe_alineaciones(numeros, n, FALSO, s_opl_fichero_etiquetas, pl);
        // Closed and cleared here, so opl_fin_operacion below finds no file to close.
        fclose(s_opl_fichero_etiquetas);
        s_opl_fichero_etiquetas = NULL;
    }
    if (final != pl) di_DlogInfo("%s", msg_texto(OPL_CATALOGO_U, OPL_TEXTO_PLANTA_CAMBIADA));
    opl_fin_operacion();
    // Three picked alignments on an unchanged floor give 0. The same picks ending on a different
    // floor give -1, as the caller's floor is no longer the one in use.
    return numeros == NULL || final != pl ? -1 : 0;
}

// States 2 and 4: the groups at once, or one event of the picking.
void opl_dibuja_seleccion(vplan_salida_t *, planta_uni_t *planta)
{
    // Draws the picks only on the floor they belong to; a drawing of any other floor leaves them
    // out.
    if (s_lista_seleccion == NULL || planta == NULL || planta != s_planta_seleccion) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(s_lista_seleccion); i++)
        avi_dibuja((aliviga_t *)arr_GetPuntero(s_lista_seleccion, i), planta);
}

static int pendiente(char tecla, planta_uni_t *pl)
{
    // With no floor there is nothing to list or pick on, and ending here also closes the output or
    // label file already opened.
    if (pl == NULL) {
        opl_fin_operacion();
        return -1;
    }
    // Done ahead of both paths below, since group listing and picking alike work on the floor's
    // beam alignments.
    if (ovt_estado(pl) == OVT_ALIVIGAS_FUERA) ovt_intercambia_alivigas_viguetas(pl);
    // Groups marked in the dialog take precedence: the listing runs within this same event and no
    // picking starts.
    if (oplisten_hay_grupos_seleccionados()) return lista_pendiente(pl, NULL, 0);
    if (s_lista_seleccion == NULL) {
        // rebuilt once, before anything is picked: the list holds pointers
        // into the floor's alignments
        if (pl_rehacer_alivigas(pl) && pl_alivigas(pl) != NULL && arr_GetNumElementos(pl_alivigas(pl)) > 0) {
            avi_rehacer_alineaciones(pl, 0);
            // The mark is cleared after the rebuild, so the next question about this floor does
            // not rebuild again and replace the alignments the list will point to.
            pl_asigna_rehacer_alivigas(pl, 0);
        }
        s_lista_seleccion = arr_Crear(0, elem_PUNTERO, 0);
        s_planta_seleccion = pl;
    }
    if (pl != s_planta_seleccion) {   // the floor changed under the picking
        // Forgetting the floor first keeps quita_lista from drawing through pointers that belong
        // to the floor left behind.
        s_planta_seleccion = NULL;
        opl_fin_operacion();
        return -1;
    }
    // Any answer but 1 means that picking goes on, and the state is kept for the next event.
    if (avi_evento_lista_alineaciones(avi_evento_lista_t{tecla, s_lista_seleccion, pl}) != 1) return 0;
    const uint32_t n = arr_GetNumElementos(s_lista_seleccion);
    if (n == 0) return 0;   // nothing picked: picking goes on
    std::vector<uint16_t> numeros;
    for (uint32_t i = 0; i < n; i++) {
        const int k = avi_numero_alineacion((aliviga_t *)arr_GetPuntero(s_lista_seleccion, i), pl);
        // Valid numbers start at 1, so an alignment no longer found on the floor is left out and
        // the others are still listed.
        if (k > 0) numeros.push_back((uint16_t)k);
    }
    if (numeros.empty()) return 0;   // none of them on the floor any more: picking goes on
    // The numbers have been copied out by now, so the list and its pointers are no longer needed.
    quita_lista();   // highlights off before the listing draws its own
    return lista_pendiente(pl, numeros.data(), (int16_t)numeros.size());
}

/* ---------------------------------------------------------------- dispatch */

int opl_ejecuta_listado(int codigo, char tecla, struct planta_uni_t *pl)
{
    obra_t *obra = &vdefObra;
    switch (codigo) {
    case 1:
    case 3: {
        // Set before the call, because a selection still open after it gets its next events
        // through this state. If it ends at once with -1, the box state is put back.
        s_opl_estado = codigo == 1 ? OPL_SEL_ENVOLVENTES : OPL_SEL_ETIQUETAS;
        const int16_t r = selport_opcion(tecla, 0, codigo == 1 ? PRG_TRABEX_ENVOLVENTES : PRG_TRABEX_ETIQUETAS);
        if (r == -1) s_opl_estado = OPL_CAJA;
        return 0;
    }
    case 2: {
        vimpr_salida_t *salida = NULL;
        // A cancelled dialog opened nothing and the state is still the box, so 0 simply offers the
        // box again on the next event.
        if (!opl_dialogo_armado_vigas(&salida)) return 0;
        s_opl_salida = salida;
        // Read after the dialog was accepted, since accepting is what stores the listing defaults.
        s_opl_con_info = lst_opcion_19() != 0;
        s_opl_estado = OPL_ARMADO_PENDIENTE;
        // The event that accepted the dialog goes straight on: it either lists the chosen groups
        // or sets up the picking, with no further event needed.
        return pendiente(tecla, pl);
    }
    case 4: {
        BOOL solo = FALSO;
        FILE *f = NULL;
        if (!opl_dialogo_etiquetas(&solo, &f)) return 0;
        // From here the module owns the file: it is closed after the listing, or by
        // opl_fin_operacion if the picking is abandoned.
        s_opl_fichero_etiquetas = f;
        s_opl_solo_etiquetas = solo;
        s_opl_estado = OPL_ETIQUETAS_PENDIENTES;
        return pendiente(tecla, pl);
    }
    case 5: opl_imprime_vigas_inclinadas(obra); return 0;
    case 6: lsma_opcion_listado(pl); return 0;
    case 7: medivig_operacion_listado(pl); return 0;
    case 8: lstdatos_listado(obra); return 0;
    case 10: lstpil_listados(obra); return 0;
    case 11: mvg_ListadoMedicionVigas(obra); return 0;
    case 13: medivig_tabla_mediciones(pl); return 0;
    case 14: listchor_listado_viento(obra, &obra->viento, obra->planta); return 0;
    case 15: participacion(obra); return 0;
    case 16: estabilidad(obra); return 0;
    case 19: lisplacp_listado(obra); return 0;
    case 12: listforj_listado_medicion(LISTFORJ_MEDICION_VIGUETAS, obra, pl); return 0;
    case 21: listforj_listado_medicion(LISTFORJ_MEDICION_ALVEOPLACAS, obra, pl); return 0;
    case 22: lstarfce_menu_alveoplacas(); return 0;
    case 17:
    case 18:
    case 20: {
        const opl_servicios_t *s = opl_servicios();
        void (*listado)(void *) = codigo == 17 ? s->losas_alineaciones
                                  : codigo == 18 ? s->losas_mallas
                                                 : s->losas_alineaciones_norma;
        // The three slab listings come from the services table, where an entry may be NULL; such a
        // code then does nothing.
        if (listado != NULL) listado(pl);
        return 0;
    }
    default:   // a code the box does not offer
        // Code 9, for instance, is in no row. After the internal error the column listings are run
        // as a fallback, and the option stays open.
        ERROR_INTERNO();
        lstpil_listados(obra);
        return 0;
    }
}

int opl_operacion_listados(char tecla, int fila, void *planta)
{
    planta_uni_t *pl = planta_actual(planta);
    if (fila == -1) {   // the user leaves the option
        // The selector is told with -1 to close its own work. This has to come before
        // opl_fin_operacion, which resets the state that tells which of the two programs is
        // running.
        if (s_opl_estado == OPL_SEL_ENVOLVENTES) selport_opcion(tecla, -1, PRG_TRABEX_ENVOLVENTES);
        if (s_opl_estado == OPL_SEL_ETIQUETAS) selport_opcion(tecla, -1, PRG_TRABEX_ETIQUETAS);
        opl_fin_operacion();
        return -1;
    }
    s_listando = CIERTO;
    switch (s_opl_estado) {
    case OPL_SEL_ENVOLVENTES:
    case OPL_SEL_ETIQUETAS:
        // When the selection ends, this event only restores the box state; the box itself opens on
        // the next call.
        if (selport_opcion(tecla, 0, s_opl_estado == OPL_SEL_ENVOLVENTES ? PRG_TRABEX_ENVOLVENTES
                                                                         : PRG_TRABEX_ETIQUETAS) == -1)
            s_opl_estado = OPL_CAJA;
        return 0;
    case OPL_ARMADO_PENDIENTE:
    case OPL_ETIQUETAS_PENDIENTES: return pendiente(tecla, pl);
    default: break;
    }
    // Reached only in the box state, since the pending states have returned above.
    const int codigo = opl_elige_listado(pl);
    if (codigo < 0) {
        opl_fin_operacion();
        return -1;
    }
    return opl_ejecuta_listado(codigo, tecla, pl);
}
