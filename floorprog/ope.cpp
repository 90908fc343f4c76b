// ope.cpp - the current floor group of the floor-entry mode (ope.h).
//
// Fault mended: saving only a changed floor tested the floor's changes
// before the annotation editing's changes were folded into them, so a
// group whose annotations alone changed was not saved and its changes
// were lost (and the group's release then failed its check); the fold
// comes first, and the question about changed groups folds them too.
// Fault mended: a one-shot row (saving, another group) started the load
// operation it had ended again at its dialog, which opened by itself; the
// operation resumes the entry the user was in (mc_reanuda_operacion).
#include "modarml.h"
#include "ope.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "acciones.h"
#include "array.h"
#include "compplan.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "datosobr.h"
#include "defectos.h"
#include "dgselgr.h"
#include "dibujo.h"
#include "dlginfo.h"
#include "entorno.h"
#include "fichplan.h"
#include "iniu.h"
#include "lscsm.h"
#include "mc.h"
#include "mcent.h"
#include "mensajes.h"
#include "murgrup.h"
#include "obra.h"
#include "opciones.h"
#include "odib.h"
#include "plantesp.h"
#include "planta.h"
#include "plat_caja.h"
#include "progvar.h"
#include "textuni.h"
#include "undoredo.h"
#include "uni.h"
#include "veassert.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "zonas.h"
#include "vigincl.h"
#include "aliviga.h"
#include "alviact.h"
#include "feav.h"
#include "opc.h"
#include "rv.h"

#define MODULO_FUENTE "ope.cpp (UNIDIR)"
#define OPE_TECLA_ANULAR '2'   // the environment's cancel character (second button)

planta_uni_t *ope_GrupoActual = NULL;
uint16_t ope_nGrupoActual = USHRT_MAX;
uint16_t ope_grupoRotulos = USHRT_MAX;
uint8_t ope_nueva_operacion = 0;
void *estGen = NULL;

static BOOL s_cargasFueraCCE = FALSO;     // the user kept loads beyond the job's CCE
static BOOL s_cambiandoGrupo = FALSO;     // the group-change command runs
static BOOL s_noEscrito = FALSO;          // the last save could not write a file
static ope_pregunta_t s_pregunta = NULL;
static BYTE s_cosmeticaActivada = 0;      // the annotation editing runs on the current floor

static struct cosmetica_t *s_cosmeticaEditada = NULL;   // the record handed to the environment
static BOOL s_cosmeticaArrancada = FALSO;                // the editing was switched on at the first group

// The floor's annotations are handed to the environment's annotation
// editing (the status line's annotation button) while the floor is the
// current group, and taken back before it is saved, replaced or left.
// Nothing is handed while the environment has no annotation editing
// registered (before it starts, in programs without it).
static void comienza_cosmetica(planta_uni_t *planta)
{
    if (s_cosmeticaEditada != NULL || planta == NULL || !ls_edicion_csm_registrada()) return;
    struct cosmetica_t *c = pl_cosmetica(planta);
    if (c == NULL) return;
    ls_comienza_edicion_csm(c);
    s_cosmeticaEditada = c;
}

static void termina_cosmetica(int16_t *cambiada)
{
    *cambiada = 0;
    if (s_cosmeticaEditada == NULL) return;
    ls_termina_edicion_csm(s_cosmeticaEditada, cambiada);
    s_cosmeticaEditada = NULL;
}

void ope_pon_pregunta(ope_pregunta_t pregunta) { s_pregunta = pregunta; }
static ope_si_no_t s_siNo = NULL;
void ope_pon_si_no(ope_si_no_t siNo) { s_siNo = siNo; }
// Whether the loads of a CCE the job no longer has are to be dropped.
static BOOL quitar_cargas_fuera_de_cce(void)
{
    return s_siNo != NULL ? s_siNo("#835#") : (di_DlogSiNo("#835#") ? CIERTO : FALSO);
}

void ope_reinicia(void)
{
    ope_GrupoActual = NULL;
    ope_nGrupoActual = USHRT_MAX;
    ope_grupoRotulos = USHRT_MAX;
    estGen = NULL;
    s_cargasFueraCCE = FALSO;
    s_cambiandoGrupo = FALSO;
    s_pregunta = NULL;
    s_siNo = NULL;
    s_cosmeticaActivada = 0;
    s_cosmeticaEditada = NULL;
    s_cosmeticaArrancada = FALSO;
}

static BOOL grupo_valido(uint16_t n) { return n != USHRT_MAX && n <= vdefObra.numGrupos; }

/* ---------------------------------------------------------------- texts */

BOOL ope_formato_admite(const char *formato, const char *conversiones)
{
    if (formato == NULL || conversiones == NULL) return FALSO;
    const char *c = conversiones;
    for (const char *p = formato; *p != '\0'; p++) {
        if (*p != '%') continue;
        p++;
        if (*p == '%') continue;
        while (*p == '-') p++;
        while (*p >= '0' && *p <= '9') p++;
        if (*p == '\0' || *c == '\0' || *p != *c) return FALSO;
        c++;
    }
    return *c == '\0';
}

// The expanded catalog text n, at most max characters (a longer one is cut
// at max); owned by the caller's buffer.
static void texto_catalogo(uint16_t n, char *buffer, size_t tam)
{
    char clave[16];
    snprintf(clave, sizeof clave, "#%u#", n);
    char *t = msg_expande(clave);
    snprintf(buffer, tam, "%s", t != NULL ? t : "");
    if (t != NULL) msg_libera(t);
}

static void mensaje(uint16_t n1, uint16_t n2)
{
    char a[128], b[128];
    texto_catalogo(n1, a, sizeof a);
    texto_catalogo(n2, b, sizeof b);
    met_info2(a, b);
}

static void pon_prompt(void)
{
    char texto[UNI_MAX_NOMBRE_OBRA + 128];
    const char *t1 = tu_texto(1), *t2 = tu_texto(2);
    snprintf(texto, sizeof texto, "%s %s %2d", uni_nombreObra, t2 != NULL ? t2 : "", (int)ope_nGrupoActual);
    mens_pon_textos(t1 != NULL ? t1 : "", texto, 7, 11);
}

/* ---------------------------------------------------------------- label data */

void ope_abre_rotulos_grupo(uint16_t ngr)
{
    ASERTO(ngr <= vdefObra.numGrupos);
    if (ope_grupoRotulos != USHRT_MAX) {
        ASERTO(ope_grupoRotulos == ngr);
        return;
    }
    ope_grupoRotulos = ngr;
}

void ope_guarda_rotulos_grupo(uint16_t ngr)
{
    if (ope_grupoRotulos == USHRT_MAX) return;
    ASERTO(ope_grupoRotulos == ngr);
    ope_grupoRotulos = USHRT_MAX;
}

void ope_eliminar_datos_rotulos_guardados(uint16_t ngr)
{
    if (ope_grupoRotulos == USHRT_MAX) return;
    ASERTO(ope_grupoRotulos == ngr);
    ope_grupoRotulos = USHRT_MAX;
}

/* ---------------------------------------------------------------- current group */

void ope_libera_grupo_actual(BOOL comprobar)
{
    if (s_cosmeticaActivada) {
        int16_t hayCambiosEnCosmetica = 0;
        termina_cosmetica(&hayCambiosEnCosmetica);
        if (comprobar) ASERTO_TEXTO(!hayCambiosEnCosmetica, "!hayCambiosEnCosmetica");
        if (hayCambiosEnCosmetica && ope_GrupoActual != NULL) pl_asigna_hayCambios(ope_GrupoActual, 1);
    }
    ope_GrupoActual = NULL;
    ope_nGrupoActual = USHRT_MAX;
    estGen = NULL;
}

void ope_fija_grupo_actual(uint16_t nGrupo, planta_uni_t *planta)
{
    ASERTO_TEXTO(grupo_valido(nGrupo), "nGrupo != USHRT_MAX && nGrupo <= vdefObra.numGrupos");
    ope_libera_grupo_actual(CIERTO);
    // The annotation editing runs from the first group shown in the
    // environment that edits annotations (the plans environment switches it
    // off and on around its work).
    // Once only: a group shown while the plans environment has it off
    // leaves it off for the plans environment to switch on again.
    if (!s_cosmeticaArrancada && !s_cosmeticaActivada && ls_edicion_csm_registrada()) {
        s_cosmeticaActivada = 1;
        s_cosmeticaArrancada = CIERTO;
    }
    if (s_cosmeticaActivada && planta != NULL) comienza_cosmetica(planta);
    ope_GrupoActual = planta;
    estGen = planta;
    ope_nGrupoActual = nGrupo;
}

/* ---------------------------------------------------------------- annotation editing */

void ope_desactiva_cosmetica(void)
{
    ASERTO_TEXTO(s_cosmeticaActivada, "s_cosmeticaActivada");
    if (!s_cosmeticaActivada) return;
    int16_t hayCambiosEnCosmetica = 0;
    termina_cosmetica(&hayCambiosEnCosmetica);
    ASERTO_TEXTO(!hayCambiosEnCosmetica, "!hayCambiosEnCosmetica");
    if (hayCambiosEnCosmetica && ope_GrupoActual != NULL) pl_asigna_hayCambios(ope_GrupoActual, 1);   // kept for the save
    s_cosmeticaActivada = 0;
}

void ope_activa_cosmetica(void)
{
    ASERTO_TEXTO(!s_cosmeticaActivada, "!s_cosmeticaActivada");
    if (s_cosmeticaActivada) return;
    if (ope_GrupoActual != NULL) comienza_cosmetica(ope_GrupoActual);
    s_cosmeticaActivada = 1;
}

BOOL ope_cosmetica_activada(void) { return s_cosmeticaActivada ? CIERTO : FALSO; }

planta_uni_t *ope_grupo_actual(uint16_t *nGrupo)
{
    if (nGrupo != NULL) *nGrupo = ope_nGrupoActual;
    return ope_GrupoActual;
}

// Before the main window is laid out there is nothing to draw on.
static void muestra(planta_uni_t *pl, int16_t modo)
{
    const BOOL ventana = d_XSIZE() > 0;
    switch (modo) {
    case 0:
        break;
    case 1:
        if (ventana) ent_ventana_total();
        iniu_menus_planta(pl);
        break;
    case 2:
        if (ventana) ent_redibuja_dibujo();
        break;
    case 3:
        dv_pon_rotulos_vigas(CIERTO);
        if (ventana) ent_redibuja_dibujo();
        dv_pon_rotulos_vigas(FALSO);
        break;
    default:
        ERROR_INTERNO();
    }
}

// The job's number of CCE, or -1 when the floor has no job or assignment.
static int cce_de_la_obra(const planta_uni_t *pl)
{
    const obra_t *obra = pl != NULL ? pl_obra(pl) : NULL;
    return obra != NULL && obra->asigCCE != NULL ? (int)obra->asigCCE->numCCE : -1;
}

// Whether the floor holds loads of a CCE beyond the job's number of CCE.
static BOOL hay_cargas_fuera_de_cce(planta_uni_t *pl)
{
    const int n = cce_de_la_obra(pl);
    return n >= 0 && !fpl_cargas_en_hipotesis((uint16_t)n, pl);
}

static void quita_cargas_fuera_de_cce(planta_uni_t *pl)
{
    const int n = cce_de_la_obra(pl);
    if (n >= 0) mc_ajusta_cargas_a_cce(n, CIERTO, pl);
}

planta_uni_t *ope_activa_grupo(uint16_t nGrupo, int16_t modo, BOOL cambiosPendientes)
{
    (void)cambiosPendientes;
    ASERTO_TEXTO(grupo_valido(nGrupo), "nGrupo != USHRT_MAX && nGrupo <= vdefObra.numGrupos");
    if (!grupo_valido(nGrupo)) return ope_GrupoActual;
    dv_borra_marca_referencias_pilares();
    mensaje(1343, 1346);
    planta_uni_t *pl = ple_grupo_numero(nGrupo);
    if (pl == NULL) {
        met_fin_mensaje();
        return ope_GrupoActual;
    }
    ope_fija_grupo_actual(nGrupo, pl);
    mal_al_cargar_grupo(pl);   // slab reinforcement changes an interrupted run left
    odib_vista_grupo(&vdefObra, nGrupo);   // the job's plan follows the group shown
    vinc_comprueba_apoyos(pl_apoyosInc(pl), pl);   // its inclined-beam supports against the job's beams
    feav_lee_errores_grupo(nGrupo, &pl->errAV);    // the beam errors the calculation left for the group
    pon_prompt();
    met_fin_mensaje();
    muestra(pl, modo);
    if (hay_cargas_fuera_de_cce(pl)) {
        if (quitar_cargas_fuera_de_cce()) {
            quita_cargas_fuera_de_cce(pl);
            s_cargasFueraCCE = FALSO;
        } else {
            s_cargasFueraCCE = CIERTO;
        }
    }
    return pl;
}

/* ---------------------------------------------------------------- saving */

// The floor's beam alignments rebuilt from its beams: an alignment read
// from the file names its beams by position only, and those positions are
// what a marked edit may have left stale; each alignment takes the beams
// its positions name now, and the update dissolves those that no longer
// make a chain, keeps and renumbers the rest and forms new ones from the
// beams left free.
static void rehace_alineaciones(planta_uni_t *planta)
{
    array_t *a = pl_alivigas(planta);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        aliviga_t *al = (aliviga_t *)arr_GetPuntero(a, i);
        if (alvi_punteros_vigas(al) == NULL) arr_DestruirPunteros(alvi_resuelve_vigas(al, pl_vigas(planta), CIERTO), NULL);
    }
    alvi_actualiza(pl_vigas(planta), a, NULL, planta);
}

// The annotation editing's changes on the current floor marked as the
// floor's; the editing goes on.
static void recoge_cambios_cosmetica(planta_uni_t *planta)
{
    if (!s_cosmeticaActivada || planta == NULL || planta != ope_GrupoActual) return;
    int16_t cambiada = 0;
    termina_cosmetica(&cambiada);
    if (cambiada) pl_asigna_hayCambios(planta, 1);
    comienza_cosmetica(planta);
}

int16_t ope_graba_planta(planta_uni_t *planta, BOOL soloSiCambios, BOOL verificar)
{
    ASERTO_PUNTERO(planta);
    s_noEscrito = FALSO;
    if (planta == NULL) return 0;
    // the annotations' changes count as the floor's (before the test of
    // changes: a floor whose annotations alone changed is saved too)
    if (!pln_dibujando_plantas()) recoge_cambios_cosmetica(planta);
    if (soloSiCambios) {
        ASERTO(ope_GrupoActual == planta);
        if (!pl_hayCambios(planta) && vdefCambiosArmLos != 2) return 1;
    }
    if (pln_dibujando_plantas()) return 1;
    cur_Espera();
    // Alignments marked stale are rebuilt before the floor is written (the
    // mark is not stored: a floor read back would keep them as they are).
    // Outside the floor-entry mode the alignments keep no beams to rebuild
    // from, and the mark stays for the next save that can.
    const array_t *alineaciones = pl_alivigas(planta);
    const BOOL conAlineaciones = alineaciones != NULL && arr_GetNumElementos(alineaciones) > 0;
    const BOOL rehacer = pl_rehacer_alivigas(planta) && conAlineaciones;
    if (rehacer && progEje == PUNIDIR) rehace_alineaciones(planta);
    uint16_t ngr = pl_nGrupo_planta(planta);
    ope_eliminar_datos_rotulos_guardados(ngr);
    char grabando[30], grupo[60], comprobando[30], exportando[30];
    texto_catalogo(1344, grabando, sizeof grabando);
    texto_catalogo(1346, grupo, sizeof grupo);
    texto_catalogo(1519, comprobando, sizeof comprobando);
    texto_catalogo(1345, exportando, sizeof exportando);
    if (progEje == PUNIDIR || !rehacer) pl_asigna_rehacer_alivigas(planta, 0);
    dv_borra_marca_referencias_pilares();
    int16_t resultado = 1;
    if (verificar) {
        met_info2(comprobando, grupo);
        if (!fpl_comprueba_planta(planta, CIERTO, s_cambiandoGrupo, mpa_redibuja_panyo, NULL, FALSO)) resultado = 0;
    }
    met_info2(grabando, grupo);
    vinc_actualiza_coordenadas(&vdefObra);   // the inclined beams' ends, for the job data file
    pl_asigna_hayCambios(planta, 0);
    // A save of the floor-entry mode keeps the floor's beam alignments (their
    // numbers and equal-reinforcement groups, the calculated alignments):
    // the writer keeps them while the mode's flag is up, which the shell
    // did not raise, so the first save lost them.
    // (A floor without alignments is written as before, without the block.)
    const BOOL entrada = vdefEntradaPlanta;
    if (progEje == PUNIDIR && conAlineaciones) vdefEntradaPlanta = CIERTO;
    BOOL escrito = fpl_graba_planta(ngr, planta);
    vdefEntradaPlanta = entrada;
    if (mainobra != NULL) uni_graba_datos_obra();
    if (!escrito) {
        resultado = 0;
        s_noEscrito = CIERTO;
    }
    // A floor that failed its check (or could not be written) stays changed:
    // the group switch and the exit ask about it again.
    pl_asigna_hayCambios(planta, resultado ? 0 : 1);
    met_info2(exportando, grupo);
    // A floor whose export file could not be written was saved, but the save
    // says it failed: the reinforcement mode would draw an old floor.
    if (escrito) mal_borra_copias(planta);   // the slab reinforcement's changes kept with the group
    if (escrito && !fus_graba_grupo(ngr, planta)) {
        resultado = 0;
        s_noEscrito = CIERTO;
    }
    met_fin_mensaje();
    cur_Restaura();
    return resultado;
}

void ope_sustituye_planta_actual(planta_uni_t *nueva)
{
    ASERTO_TEXTO(ple_grupo_numero_bas(ope_nGrupoActual) == ope_GrupoActual,
                 "ple_grupo_numero_bas(ope_nGrupoActual) == ope_GrupoActual");
    ASERTO_PUNTERO(nueva);
    if (nueva == NULL || ope_GrupoActual == NULL || !grupo_valido(ope_nGrupoActual)) return;
    planta_uni_t *vieja = ope_GrupoActual;
    const uint16_t ngr = ope_nGrupoActual;
    if (s_cosmeticaActivada) {
        int16_t cambiada = 0;
        termina_cosmetica(&cambiada);
    }
    ple_asigna_grupo(nueva, ngr);
    ope_GrupoActual = nueva;
    estGen = nueva;
    if (vieja != nueva) pl_libera(vieja);
    if (s_cosmeticaActivada) comienza_cosmetica(nueva);
    opc_regenera_panyos_pendientes(nueva, CIERTO);
    iniu_menus_planta(nueva);
    if (d_XSIZE() > 0) ent_redibuja_dibujo();
}

void ope_rehace_vigas_con_alas(planta_uni_t *planta)
{
    const uint16_t inicial = ope_nGrupoActual;
    planta_uni_t *pl = planta;
    for (uint32_t g = 0; g <= vdefObra.numGrupos; g++) {
        pl = ope_cambia_grupo(static_cast<uint16_t>(g), pl, FALSO, 0);
        if (pl != NULL) rv_rehacer_vigas_con_alas(pl);
    }
    planta_uni_t *plActual = inicial != USHRT_MAX ? ope_cambia_grupo(inicial, pl, FALSO, 0) : pl;
    ASERTO_TEXTO(planta == plActual, "planta == plActual");
}

BOOL ope_grabacion_no_escrita(void) { return s_noEscrito; }

planta_uni_t *ope_cambia_grupo(uint16_t nGrupo, planta_uni_t *grupoActual, BOOL pararSiFalla, int16_t modo)
{
    ASERTO(pl_nGrupo_planta(grupoActual) == ope_nGrupoActual);
    if (nGrupo == ope_nGrupoActual && !pln_dibujando_plantas()) return grupoActual;
    s_cargasFueraCCE = FALSO;
    int16_t r = grupoActual != NULL ? ope_graba_planta(grupoActual, CIERTO, CIERTO) : 1;
    if (!r && pararSiFalla) return grupoActual;
    return ope_activa_grupo(nGrupo, modo, FALSO);
}

/* ---------------------------------------------------------------- changed groups */

int16_t ope_pregunta_caja(uint16_t n, uint16_t grupo)
{
    (void)grupo;
    char formato[256], grupos[128], texto[512];
    texto_catalogo(257, formato, sizeof formato);
    texto_catalogo(n > 1 ? 259 : 258, grupos, sizeof grupos);
    if (ope_formato_admite(formato, "ds"))
        snprintf(texto, sizeof texto, formato, (int)n, grupos);
    else
        snprintf(texto, sizeof texto, "%s", formato);
    if (n > 1) {
        char t260[64], t261[64];
        texto_catalogo(260, t260, sizeof t260);
        texto_catalogo(261, t261, sizeof t261);
        const char *botones[4] = {t260, di_TextoSi(-1), di_TextoNo(-1), t261};
        int16_t r = di_DlogBotones(NULL, 2, "%s", 4, botones, FALSO, texto);
        return r >= 0 && r <= 3 ? r : static_cast<int16_t>(OPE_PARAR);
    }
    const char *botones[2] = {di_TextoSi(-1), di_TextoNo(-1)};
    int16_t r = di_DlogBotones(NULL, 2, "%s", 2, botones, FALSO, texto);
    return r == 0 ? OPE_GRABAR_ESTE : OPE_SALTAR;
}

static uint16_t siguiente_cambiado(uint16_t desde)
{
    for (uint32_t g = desde; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(static_cast<uint16_t>(g));
        if (pl != NULL && pl_hayCambios(pl)) return static_cast<uint16_t>(g);
    }
    return USHRT_MAX;
}

void ope_pregunta_grupos_cambiados(BOOL preguntar, planta_uni_t *planta)
{
    (void)planta;
    recoge_cambios_cosmetica(ope_GrupoActual);
    uint16_t n = 0;
    for (uint32_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = ple_grupo_numero_bas(static_cast<uint16_t>(g));
        if (pl != NULL && pl_hayCambios(pl)) n++;
    }
    uint16_t i = siguiente_cambiado(0);
    while (n > 0 && i != USHRT_MAX) {
        int16_t respuesta = OPE_GRABAR_TODOS;
        if (preguntar) {
            ope_activa_grupo(i, 1, FALSO);
            respuesta = s_pregunta != NULL ? s_pregunta(n, i) : ope_pregunta_caja(n, i);
        }
        if (respuesta == OPE_GRABAR_TODOS) {
            for (uint16_t g = i; g != USHRT_MAX; g = g < vdefObra.numGrupos ? siguiente_cambiado(g + 1) : USHRT_MAX) {
                planta_uni_t *pl = ple_grupo_numero_bas(g);
                ope_fija_grupo_actual(g, pl);
                ope_graba_planta(pl, CIERTO, CIERTO);
            }
            return;
        }
        if (respuesta == OPE_PARAR) return;
        if (respuesta == OPE_GRABAR_ESTE) ope_graba_planta(ple_grupo_numero_bas(i), FALSO, CIERTO);
        n--;
        i = i < vdefObra.numGrupos ? siguiente_cambiado(i + 1) : USHRT_MAX;
    }
}

/* ---------------------------------------------------------------- menu rows */

static ope_selector_t s_selector = NULL;
void ope_pon_selector(ope_selector_t selector) { s_selector = selector; }

// The job's group dialog on the current group, titled by the message.
static uint16_t ope_selecciona_grupo_dialogo(uint16_t actual, uint16_t titulo, BOOL conCero)
{
    uint16_t g = actual;
    if (!dgselgr_selecciona_grupo(&vdefObra, &g, tu_clave_mensaje(titulo), conCero)) return USHRT_MAX;
    return g;
}

static uint16_t elige_grupo(uint16_t titulo)
{
    BOOL conCero = def_grupo_cimentacion() ? CIERTO : FALSO;
    uint16_t g = s_selector != NULL ? s_selector(ope_nGrupoActual, titulo, conCero)
                                    : ope_selecciona_grupo_dialogo(ope_nGrupoActual, titulo, conCero);
    if (g != USHRT_MAX && !conCero) ASERTO_TEXTO(g > 0, "ngr > 0");
    if (g != USHRT_MAX && g > vdefObra.numGrupos) return USHRT_MAX;
    return g;
}

// The option this one-shot row ended starts again; the load operation
// resumes what it was doing rather than opening its dialog.
static int reactiva(void)
{
    if (!ctrlm_reactiva_anterior(NULL)) return -1;
    int m = -1, i = -1;
    ctrlm_opcion_actual(&m, &i);
    if (m >= 0 && m <= 1 && i >= 0 && i < MENU_NUMOPS && menus[m][i].funcion == vkc_op_cargas) mc_reanuda_operacion();
    return 1;
}

int ope_op_cambia_grupo(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    s_cambiandoGrupo = CIERTO;
    int r = -1;
    uint16_t g = elige_grupo(255);
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (g != USHRT_MAX && g != ope_nGrupoActual && pl != NULL) {
        unre_vacia_pila();
        if (s_cargasFueraCCE && hay_cargas_fuera_de_cce(pl)) {
            if (quitar_cargas_fuera_de_cce()) {
                quita_cargas_fuera_de_cce(pl);
                s_cargasFueraCCE = FALSO;
            }
        } else {
            ope_cambia_grupo(g, pl, CIERTO, 1);
            r = reactiva();
        }
    }
    s_cambiandoGrupo = FALSO;
    return r;
}

// The job's walls that lie on group ngr, by identifier; NULL when none.
static array_t *muros_del_grupo(uint16_t ngr) { return mur_muros_en_grupo(ngr, &vdefObra); }

static muro_t *muro_de(const array_t *ids, uint32_t i)
{
    return mur_busca_muro(arr_GetUShort(ids, i), obra_muros(&vdefObra));
}

// Every job wall on the destination can stand on a copy of the source;
// "#1246#" at the first that cannot.  A test that could not run (it said
// why) refuses the copy as well: nothing is copied over a wall unchecked.
static BOOL muros_compatibles(uint16_t destino, uint16_t origen)
{
    array_t *ids = muros_del_grupo(destino);
    int16_t r = 1;
    for (uint32_t i = 0; ids != NULL && r > 0 && i < arr_GetNumElementos(ids); i++) {
        const muro_t *m = muro_de(ids, i);
        if (m != NULL) r = mur_compatible_con_grupo(m, origen, &vdefObra);
    }
    if (ids != NULL) arr_Destruir(ids);
    if (r == 0) di_DlogError("#1246#", 0, (int)destino, (int)origen);
    return r > 0;
}

// The wall beams of the destination's job walls laid again on the copied
// floor, the source as reference group; "#1247#" at the first that fails.
static BOOL rehace_muros(planta_uni_t *nueva, uint16_t destino, uint16_t origen)
{
    array_t *ids = muros_del_grupo(destino);
    BOOL bien = CIERTO;
    for (uint32_t i = 0; ids != NULL && bien && i < arr_GetNumElementos(ids); i++) {
        muro_t *m = muro_de(ids, i);
        if (m == NULL || mv2_rehace_vigas_de_muro(m, nueva, origen)) continue;
        di_DlogError("#1247#", 0, mur_referencia(m) != NULL ? mur_referencia(m) : "", (int)destino);
        bien = FALSO;
    }
    if (ids != NULL) arr_Destruir(ids);
    return bien;
}

int ope_op_copia_grupo(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    planta_uni_t *destino = static_cast<planta_uni_t *>(planta);
    uint16_t origen = elige_grupo(256);
    if (origen == USHRT_MAX || destino == NULL) return -1;
    ASERTO(origen > 0 || def_grupo_cimentacion());
    uint16_t ngr = ope_nGrupoActual;
    if (origen == ngr) return -1;
    if (!muros_compatibles(ngr, origen)) return -1;
    BOOL seguir;
    if (pl_apoyosInc(destino) != NULL && arr_GetNumElementos(pl_apoyosInc(destino)) > 0)
        seguir = di_DlogSiNo("#300#") != 0;
    else if (!pl_es_planta_vacia(destino))
        seguir = di_DlogSiNo("#516#", (int)origen, (int)ngr) != 0;
    else
        seguir = CIERTO;
    if (!seguir) return -1;
    unre_vacia_pila();
    ope_libera_grupo_actual(FALSO);
    ope_abre_rotulos_grupo(ngr);
    pl_asigna_hayCambios(destino, 1);
    mensaje(1343, 1346);
    lista_t *pilares = fpl_crea_pilares_grupo(ngr);
    planta_uni_t *nueva = fpl_carga_planta(origen, pilares, ngr, CARGA_PLANTA_COPIA);
    if (nueva != NULL) {
        char *leido = pl_asigna_datos(ngr, pl_nombre(destino) != NULL ? cad_duplica(pl_nombre(destino)) : NULL,
                                      pl_numplantas(destino), 0.0, pl_canto(destino), nueva);
        if (leido != NULL) cad_libera(leido);   // the source's name, replaced by the destination's
        pl_borra(destino);
        ple_asigna_grupo(nueva, ngr);
        if (rehace_muros(nueva, ngr, origen)) {
            opc_regenera_panyos_pendientes(nueva, CIERTO);
            pl_asigna_hayCambios(nueva, 1);
        } else {
            nueva = NULL;   // still held for the group: the reload below frees it
        }
    }
    if (nueva == NULL) {
        plat_pitido(2);
        mensaje(1347, 1346);
        nueva = ple_recarga_grupo(ngr);
    }
    met_fin_mensaje();
    if (nueva == NULL) return -1;
    iniu_menus_planta(nueva);
    ope_fija_grupo_actual(ngr, nueva);
    pon_prompt();
    ent_ventana_total();
    mc_muestra_cargas(nueva);
    return reactiva();
}

int ope_op_graba_grupo(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    ASERTO_TEXTO(opcion == GRAB_PLAN, "numop == GRAB_PLAN");
    planta_uni_t *pl = static_cast<planta_uni_t *>(planta);
    if (pl == NULL) return -1;
    ope_graba_planta(pl, FALSO, CIERTO);
    iniu_menus_planta(pl);
    return reactiva();
}

int ope_op_recarga_grupo(char tecla, int opcion, void *planta)
{
    if (opcion == -1 || tecla == OPE_TECLA_ANULAR) return -1;
    if (planta == NULL || ope_nGrupoActual == USHRT_MAX) return -1;
    if (di_DlogSiNo("#1348#")) {
        uint16_t g = ope_nGrupoActual;
        unre_vacia_pila();
        ope_guarda_rotulos_grupo(g);
        mal_restaura_copias(static_cast<planta_uni_t *>(planta));   // its slab reinforcement as saved
        ope_libera_grupo_actual(FALSO);
        ple_recarga_grupo(g);
        ope_activa_grupo(g, 1, CIERTO);
        met_fin_mensaje();
    }
    return reactiva();
}
