// selport.cpp - the choice of beam lines per group for envelope and label
// sheets: fresh choice, validation, reading and writing with the job, the
// command and the picking on the plan.  See selport.h.
#include "selport.h"

// Keeps, group by group, which beam alignments go on an envelope or label sheet, and runs the
// command that edits that choice and sends it to the plans environment. selport_opcion drives it
// across several calls: the stored choice is read, the dialogue asks what to do, and the result
// either starts picking on the plan or saves and composes the sheet. A choice is a mode plus, for
// a partial one, 1-based alignment numbers, and it is checked against the alignment counts of the
// floors before use. The command's progress lives in file statics, so one command runs at a time.
// Composing and picking go through a registered services table, and an empty slot there ends in a
// message.
#define MODULO_FUENTE "selport.cpp"

#include <cstring>
#include <vector>

#include "aliviga.h"
#include "array.h"
#include "dgselpor.h"
#include "dibplant.h"
#include "dlginfo.h"
#include "envplano.h"
#include "etiplano.h"
#include "obra.h"
#include "obrapath.h"
#include "ope.h"
#include "planta.h"
#include "selport_lista.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkspy.h"
#include "velkstr.h"

#define SELPORT_NO_DISPONIBLE "Opci\xA2n no disponible en esta versi\xA2n"

static selport_servicios_t s_servicios = {};
static tipo_plano_t *s_tipopl = NULL;
// The last dialogue answer, kept between calls so that later events go on with the same action
// without asking again.
static int16_t s_resultado = 0;
static uint16_t s_grupoSelec = 0;
// Holds pointers to alignments owned by the floor. The list exists while s_libre is FALSO, that
// is, while a picking is under way.
static array_t *s_alisSelec = NULL;
// CIERTO makes the next selport_opcion call open the dialogue; it is cleared after the dialogue
// and set again when a picking ends.
static BOOL s_conDialogo = CIERTO;
static BOOL s_libre = CIERTO;
static BOOL s_avisado = FALSO;

// The table is copied, so the caller's structure need not outlive the call. NULL empties every
// slot, which turns the dependent operations off.
void selport_registra_servicios(const selport_servicios_t *servicios)
{
    s_servicios = servicios != NULL ? *servicios : selport_servicios_t{};
}
const selport_servicios_t *selport_servicios(void) { return &s_servicios; }

void selport_no_disponible(void)
{
    // The box appears once per command, since selport_termina clears the flag. Without it, a
    // failed save followed by a failed composition in lanza would show the same message twice.
    if (s_avisado) return;
    s_avisado = CIERTO;
    di_DlogInfo("%s", SELPORT_NO_DISPONIBLE);
}

void selport_registra(void)
{
    // Starts from the layer table in force and changes one slot, so the other layers stay as they
    // were registered.
    dp_capas_t c = *dp_capas();
    c.porticos = selport_marca_seleccion;
    dp_registra_capas(&c);
}

/* ---------------------------------------------------------------- the choice */

static array_t *alineaciones_de(planta_uni_t *pl) { return pl != NULL ? pl_alivigas(pl) : NULL; }

// Counting may have to switch the current group, so the earlier one is activated again afterwards.
// If no group was current on entry there is nothing to go back to, and the counted group stays
// active.
uint16_t selport_num_alineaciones(uint16_t grupo)
{
    uint16_t actual = 0;
    planta_uni_t *antes = ope_grupo_actual(&actual);
    planta_uni_t *pl = antes != NULL && actual == grupo ? antes : ope_activa_grupo(grupo, 1, FALSO);
    array_t *a = alineaciones_de(pl);
    const uint16_t n = a != NULL ? (uint16_t)arr_GetNumElementos(a) : 0;
    if (antes != NULL && actual != grupo) ope_activa_grupo(actual, 1, FALSO);
    return n;
}

// The alignment counts of groups 0..nGrupos-1, with one pass over the groups.
static uint16_t *cuentas(uint16_t nGrupos)
{
    // At least one element is requested, so a job with zero groups still gives a block that the
    // caller can release with mem_free.
    uint16_t *n = static_cast<uint16_t *>(mem_calloc(nGrupos > 0 ? nGrupos : 1, sizeof(uint16_t)));
    uint16_t actual = 0;
    planta_uni_t *antes = ope_grupo_actual(&actual);
    for (uint16_t g = 0; g < nGrupos; g++) {
        uint16_t ahora = 0;
        planta_uni_t *pl = ope_grupo_actual(&ahora);
        // Activation is skipped when the group is already the current one, and the group found on
        // entry is put back after the loop.
        if (pl == NULL || ahora != g) pl = ope_activa_grupo(g, 1, FALSO);
        array_t *a = alineaciones_de(pl);
        n[g] = a != NULL ? (uint16_t)arr_GetNumElementos(a) : 0;
    }
    if (antes != NULL) {
        uint16_t ahora = 0;
        if (ope_grupo_actual(&ahora) == NULL || ahora != actual) ope_activa_grupo(actual, 1, FALSO);
    }
    return n;
}

void selport_todos(seleccion_grupo_t *s, uint16_t nAlineaciones)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    if (s->elementos != NULL) mem_free(s->elementos);
    s->elementos = NULL;
    s->tipo_seleccion = SEL_GRUPO_TODOS;
    s->nElementos = nAlineaciones;
}

void selport_ninguno(seleccion_grupo_t *s)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return;
    if (s->elementos != NULL) mem_free(s->elementos);
    s->elementos = NULL;
    s->tipo_seleccion = SEL_GRUPO_NINGUNO;
    s->nElementos = 0;
}

static void inicia_con_cuentas(grupos_sel_t *grupos, uint16_t nGrupos, const uint16_t *n)
{
    // Releases what the structure held, so it must arrive either zeroed or properly filled;
    // uninitialised memory would be freed as if it were pointers.
    selport_libera_grupos(grupos);
    grupos->numGruposSel = nGrupos;
    // The zeroed memory matters: selport_todos and selport_ninguno free elementos when it is not
    // NULL.
    grupos->seleccion_en_grupo =
        static_cast<seleccion_grupo_t *>(mem_calloc(nGrupos > 0 ? nGrupos : 1, sizeof(seleccion_grupo_t)));
    for (uint16_t g = 0; g < nGrupos; g++) {
        seleccion_grupo_t *s = &grupos->seleccion_en_grupo[g];
        // A group without alignments is marked as not selectable and gets NINGUNO, the one
        // combination selport_grupo_valido accepts for it.
        s->esPosibleSeleccionar = n[g] > 0 ? 1 : 0;
        if (n[g] > 0) selport_todos(s, n[g]);
        else selport_ninguno(s);
    }
}

void selport_inicia_grupos(grupos_sel_t *grupos, uint16_t nGrupos)
{
    ASERTO_PUNTERO(grupos);
    if (grupos == NULL) return;
    uint16_t *n = cuentas(nGrupos);
    inicia_con_cuentas(grupos, nGrupos, n);
    mem_free(n);
}

void selport_libera_grupos(grupos_sel_t *grupos)
{
    if (grupos == NULL) return;
    if (grupos->seleccion_en_grupo != NULL) {
        // The group count must still match the array here, since it bounds the loop that frees
        // each number list. Both are reset at the end, so a second call does nothing.
        for (uint16_t g = 0; g < grupos->numGruposSel; g++)
            if (grupos->seleccion_en_grupo[g].elementos != NULL) mem_free(grupos->seleccion_en_grupo[g].elementos);
        mem_free(grupos->seleccion_en_grupo);
    }
    grupos->seleccion_en_grupo = NULL;
    grupos->numGruposSel = 0;
}

grupos_sel_t *selport_grupos_de(plano_t *plano)
{
    if (plano == NULL) return NULL;
    // The result points inside the plan's union and is not to be freed. Any type other than labels
    // is taken as an envelope plan, so callers that may hold another type check it first, as
    // selport_plano_valido does.
    return plano->tipo == PLANO_ETIQ_VIGAS ? &plano->u.pl_etiq_vigas.grupos : &plano->u.pl_envol_vigas.grupos;
}

void selport_libera_tipo_plano(tipo_plano_t *tipopl)
{
    if (tipopl == NULL) return;
    tpl_libera_tipo_plano(tipopl);
}

static int16_t tipo_de(int16_t prog) { return prog == PRG_TRABEX_ETIQUETAS ? PLANO_ETIQ_VIGAS : PLANO_ENVOL_VIGAS; }

static void inicia_plano(tipo_plano_t *tipopl, int16_t prog, int32_t escala)
{
    // The previous list goes first, then exactly one zeroed plan is made. The zeroes leave its
    // group selection empty, which selport_inicia_grupos needs because it begins by freeing the
    // old one.
    tpl_libera_tipo_plano(tipopl);
    tipopl->numero = 1;
    tipopl->lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    plano_t *p = tipopl->lista;
    p->tipo = tipo_de(prog);
    if (p->tipo == PLANO_ETIQ_VIGAS) {
        pl_etiq_vigas_t &e = p->u.pl_etiq_vigas;
        // A scale of zero or less asks for the default of the sheet kind; selport_compone_todas
        // passes 0 for that reason.
        e.divEscala = escala > 0 ? escala : SELPORT_ESCALA_ETIQUETAS;
        e.cabeceraEtiqueta = cad_duplica("");
    } else {
        pl_envol_vigas_t &e = p->u.pl_envol_vigas;
        e.divEscala = escala > 0 ? escala : SELPORT_ESCALA_ENVOLVENTES;
        e.tamanyoVertical = SELPORT_ALTO_ENVOLVENTES;
        e.dibujarMomentos = e.dibujarCortantes = e.dibujarTorsores = CIERTO;
        e.porcentajeMomentos = SELPORT_PCT_MOMENTOS;
        e.porcentajeCortantes = SELPORT_PCT_CORTANTES;
    }
}

void selport_inicia(tipo_plano_t *tipopl, int16_t prog, uint16_t nGrupos, int32_t escala)
{
    ASERTO_PUNTERO(tipopl);
    ASERTO_TEXTO(prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS,
                 "prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS");
    if (tipopl == NULL) return;
    inicia_plano(tipopl, prog, escala);
    selport_inicia_grupos(selport_grupos_de(tipopl->lista), nGrupos);
}

BOOL selport_grupo_valido(const seleccion_grupo_t *s, uint16_t n)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return FALSO;
    if ((s->esPosibleSeleccionar != 0 && s->esPosibleSeleccionar != 1) || s->tipo_seleccion < SEL_GRUPO_TODOS || s->tipo_seleccion > SEL_GRUPO_VARIOS)
        return FALSO;
    if (s->esPosibleSeleccionar) {
        if (n == 0) return FALSO;
        switch (s->tipo_seleccion) {
        case SEL_GRUPO_TODOS:
            return s->nElementos == n && s->elementos == NULL;
        case SEL_GRUPO_NINGUNO:
            return s->nElementos == 0 && s->elementos == NULL;
        default:
            break;
        }
        if (s->elementos == NULL || s->nElementos == 0 || s->nElementos > n) return FALSO;
        for (uint16_t i = 0; i < s->nElementos; i++) {
            if (s->elementos[i] < 1 || s->elementos[i] > n) return FALSO;
            for (uint16_t j = 0; j < i; j++)
                if (s->elementos[j] == s->elementos[i]) return FALSO;
        }
        return CIERTO;
    }
    // A group that cannot be selected must be entirely empty, and its floor must really have no
    // alignments; if the floor has gained one since, the choice is refused.
    return s->tipo_seleccion == SEL_GRUPO_NINGUNO && s->nElementos == 0 && s->elementos == NULL && n == 0;
}

static BOOL valido_con_cuentas(plano_t *plano, uint16_t nGrupos, const uint16_t *n)
{
    grupos_sel_t *g = selport_grupos_de(plano);
    if (g->numGruposSel != nGrupos || g->seleccion_en_grupo == NULL) return FALSO;
    for (uint16_t i = 0; i < nGrupos; i++)
        if (!selport_grupo_valido(&g->seleccion_en_grupo[i], n[i])) return FALSO;
    return CIERTO;
}

BOOL selport_plano_valido(plano_t *plano, uint16_t nGrupos)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL) return FALSO;
    // The type is settled before the selection is read, because selport_grupos_de would otherwise
    // interpret the union as an envelope plan.
    if (plano->tipo != PLANO_ENVOL_VIGAS && plano->tipo != PLANO_ETIQ_VIGAS) {
        ASERTO_TEXTO(FALSO, "plano->tipo == PLANO_ENVOL_VIGAS || plano->tipo == PLANO_ETIQ_VIGAS");
        return FALSO;
    }
    uint16_t *n = cuentas(nGrupos);
    const BOOL r = valido_con_cuentas(plano, nGrupos, n);
    mem_free(n);
    return r;
}

// FALSO does not mean failure: the stored choice did not fit and was replaced by a fresh one with
// everything selected. For a non-NULL tipopl the list can be used after either result.
BOOL selport_valida(tipo_plano_t *tipopl, int16_t prog, uint16_t nGrupos, int32_t escala)
{
    ASERTO_PUNTERO(tipopl);
    if (tipopl == NULL) return FALSO;
    // The order of the tests protects the pointer: the type is read only once the list is known to
    // exist.
    const BOOL del_tipo = tipopl->numero == 1 && tipopl->lista != NULL && tipopl->lista->tipo == tipo_de(prog);
    if (del_tipo && selport_plano_valido(tipopl->lista, nGrupos)) return CIERTO;
    selport_inicia(tipopl, prog, nGrupos, escala);
    return FALSO;
}

uint16_t selport_numero_alineacion(const seleccion_grupo_t *s, int16_t indPortico)
{
    ASERTO_PUNTERO(s);
    if (s == NULL) return 0;
    ASERTO_TEXTO(indPortico >= 0 && indPortico < s->nElementos, "indPortico < seleccion_en_grupo->nElementos");
    if (indPortico < 0 || indPortico >= s->nElementos) return 0;
    if (s->tipo_seleccion == SEL_GRUPO_TODOS) return (uint16_t)(indPortico + 1);
    ASERTO_TEXTO(s->tipo_seleccion == SEL_GRUPO_VARIOS && s->elementos != NULL,
                 "seleccion_en_grupo->tipo_seleccion == SEL_GRUPO_VARIOS");
    if (s->tipo_seleccion != SEL_GRUPO_VARIOS || s->elementos == NULL) return 0;
    return s->elementos[indPortico];
}

aliviga_t *selport_alineacion(int16_t grupo, uint16_t numero, planta_uni_t **planta)
{
    uint16_t actual = 0;
    planta_uni_t *pl = ope_grupo_actual(&actual);
    // The requested group is left active on return, unlike in selport_num_alineaciones, so the
    // returned alignment belongs to the current floor.
    if (pl == NULL || actual != (uint16_t)grupo) pl = ope_activa_grupo((uint16_t)grupo, 1, FALSO);
    // Filled in before the number is checked, so the caller receives the floor even when the
    // result is NULL.
    if (planta != NULL) *planta = pl;
    array_t *a = alineaciones_de(pl);
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    ASERTO_TEXTO(numero >= 1 && numero <= n, "alineacion <= numero de alineaciones del grupo");
    if (numero < 1 || numero > n) return NULL;
    return static_cast<aliviga_t *>(arr_GetPuntero(a, numero - 1u));
}

/* ---------------------------------------------------------------- reading and writing */

// The data folder of the open job: from its path (the shell's bare job
// name would make it in the working folder).
static char *carpeta_datos(obra_t *obra)
{
    const char *nombre = obra != NULL && obra->nombre != NULL && obra->nombre[0] != '\0' ? obra->nombre : uni_nombreObra;
    // The string is the caller's to release with cad_libera.
    return opath_fichero_dat(nombre, NULL);
}

BOOL selport_lee(tipo_plano_t *tipopl, int16_t prog, obra_t *obra)
{
    ASERTO_PUNTERO(tipopl);
    if (tipopl == NULL || obra == NULL) return FALSO;
    // One more than numGrupos, because the foundation is group 0: a job with 3 groups has
    // selections 0 to 3, four in all. The list reader below takes the plain numGrupos instead.
    const uint16_t nGrupos = (uint16_t)(obra->numGrupos + 1);
    const int32_t escala = prog == PRG_TRABEX_ETIQUETAS ? SELPORT_ESCALA_ETIQUETAS : SELPORT_ESCALA_ENVOLVENTES;
    char *carpeta = carpeta_datos(obra);
    const BOOL leido = selport_lista_lee(tipopl, prog, carpeta != NULL ? carpeta : "", (int32_t)obra->numGrupos,
                                         (int32_t)obra->numPlantas);
    if (carpeta != NULL) cad_libera(carpeta);
    // A list that was read but holds no plan is treated like one that could not be read, and a
    // fresh choice takes its place.
    if (!leido || tipopl->numero == 0) {
        selport_inicia(tipopl, prog, nGrupos, escala);
        return FALSO;
    }
    return selport_valida(tipopl, prog, nGrupos, escala);
}

BOOL selport_graba(const tipo_plano_t *tipopl, int16_t prog, obra_t *obra)
{
    ASERTO_PUNTERO(tipopl);
    if (tipopl == NULL) return FALSO;
    // Nothing is written unless all three list services are registered; the user is told and the
    // result is FALSO.
    if (s_servicios.tpl_nombre_fichero == NULL || s_servicios.tpl_lee_tipo_plano == NULL ||
        s_servicios.tpl_graba_tipo_plano == NULL) {
        selport_no_disponible();
        return FALSO;
    }
    char *carpeta = carpeta_datos(obra);
    const BOOL r = carpeta != NULL && selport_lista_graba(tipopl, prog, carpeta, obra != NULL ? (int32_t)obra->numGrupos : 0,
                                                          obra != NULL ? (int32_t)obra->numPlantas : 0);
    if (carpeta != NULL) cad_libera(carpeta);
    return r;
}

/* ---------------------------------------------------------------- picking */

static void marca_lista(planta_uni_t *planta)
{
    // Drawing a highlight a second time removes it, so calls must stay paired: one when picking
    // starts and one when the list is let go.
    if (s_alisSelec == NULL || s_servicios.alvi_marca_alineacion == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(s_alisSelec); i++)
        s_servicios.alvi_marca_alineacion(static_cast<aliviga_t *>(arr_GetPuntero(s_alisSelec, i)), planta);
}

void selport_marca_seleccion(vplan_salida_t *salida, planta_uni_t *planta)
{
    (void)salida;
    // Hooked in as the porticos layer by selport_registra. It puts the highlights back when the
    // plan is drawn during a picking, and does nothing at other times.
    if (s_libre || s_alisSelec == NULL) return;
    marca_lista(planta != NULL ? planta : ope_GrupoActual);
}

static void suelta_lista(void)
{
    if (s_alisSelec == NULL) return;
    // Must come before the list is destroyed, since the marks are found by walking it.
    marca_lista(ope_GrupoActual);   // the highlights drawn again go away
    arr_DestruirPunteros(s_alisSelec, [](void *) {});   // the alignments are the floor's
    s_alisSelec = NULL;
}

// 1-based position of alvi in the list a; 0 when it is not there.
static uint16_t posicion(array_t *a, const void *alvi)
{
    const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
    for (uint32_t i = 0; i < n; i++)
        if (arr_GetPuntero(a, i) == alvi) return (uint16_t)(i + 1);
    return 0;
}

// Handles one event of the picking. 0 means it goes on and the function is to be called again with
// the next event; 2 means it finished or could not start. The stored choice changes only when the
// picking finishes.
int16_t selport_elige_porticos(int16_t tecla, grupos_sel_t *grupos, uint16_t grupoSelec)
{
    ASERTO_PUNTERO(grupos);
    if (grupos == NULL) return 2;
    ASERTO_TEXTO(grupoSelec < grupos->numGruposSel, "ngrupoSelec <= grupos->numGruposSel");
    if (grupoSelec >= grupos->numGruposSel) return 2;
    seleccion_grupo_t *s = &grupos->seleccion_en_grupo[grupoSelec];
    ASERTO_TEXTO(s->esPosibleSeleccionar, "seleccion_en_grupo->esPosibleSeleccionar");
    if (!s->esPosibleSeleccionar) return 2;
    if (s_servicios.alvi_elige_alineaciones == NULL) {
        selport_no_disponible();
        s_libre = CIERTO;
        s_conDialogo = CIERTO;
        return 2;
    }
    // First event only: the working list is filled from the stored choice, so the user starts from
    // what was selected before. Later events find s_libre at FALSO and keep the list as edited.
    if (s_libre) {
        planta_uni_t *pl = ope_activa_grupo(grupoSelec, 1, FALSO);
        array_t *a = alineaciones_de(pl);
        const uint32_t n = a != NULL ? arr_GetNumElementos(a) : 0;
        s_alisSelec = arr_Crear(0, elem_PUNTERO, 0);
        if (s->tipo_seleccion == SEL_GRUPO_TODOS) {
            for (uint32_t i = 0; i < n; i++) arr_AnyadirPuntero(s_alisSelec, arr_GetPuntero(a, i));
        } else if (s->tipo_seleccion == SEL_GRUPO_VARIOS && s->elementos != NULL) {
            for (uint16_t i = 0; i < s->nElementos; i++)
                if (s->elementos[i] >= 1 && s->elementos[i] <= n)
                    arr_AnyadirPuntero(s_alisSelec, arr_GetPuntero(a, s->elementos[i] - 1u));
        }
        s_libre = FALSO;
        marca_lista(pl);
        s_grupoSelec = grupoSelec;
    }
    planta_uni_t *pl = ope_GrupoActual;
    // Any answer other than 1 leaves the list and the highlights as they are and waits for the
    // next event.
    if (s_servicios.alvi_elige_alineaciones(tecla, s_alisSelec, pl) != 1) return 0;

    array_t *a = alineaciones_de(pl);
    const uint16_t total = a != NULL ? (uint16_t)arr_GetNumElementos(a) : 0;
    const uint16_t n = (uint16_t)arr_GetNumElementos(s_alisSelec);
    if (n == 0) {
        selport_ninguno(s);
    } else if (n == total) {
        selport_todos(s, n);
    } else {
        // Pointers become 1-based positions in the order of the working list: on a floor of 4, a
        // list holding the third and then the first gives {3, 1}. An alignment no longer found on
        // the floor is left out, so i_elemento is the count to store.
        uint16_t *e = static_cast<uint16_t *>(mem_calloc(n, sizeof(uint16_t)));
        uint16_t i_elemento = 0;
        for (uint16_t i = 0; i < n; i++) {
            const uint16_t p = posicion(a, arr_GetPuntero(s_alisSelec, i));
            if (p != 0) e[i_elemento++] = p;
        }
        ASERTO_TEXTO(i_elemento == n, "i_elemento == seleccion_en_grupo->nElementos");
        // Frees the old number array before the new one is attached; the group then stays at
        // NINGUNO if no position was found.
        selport_ninguno(s);
        if (i_elemento > 0) {
            s->tipo_seleccion = SEL_GRUPO_VARIOS;
            s->nElementos = i_elemento;
            s->elementos = e;
        } else {
            mem_free(e);
        }
    }
    suelta_lista();
    // Closes the picking and has the next selport_opcion call show the dialogue again, where the
    // user can launch the sheet or choose another group.
    s_libre = CIERTO;
    s_conDialogo = CIERTO;
    return 2;
}

/* ---------------------------------------------------------------- the command */

tipo_plano_t *selport_tipo_plano(void) { return s_tipopl; }

// Brings the command back to its starting state from any point, including the middle of a picking,
// whose highlights are removed first. Calling it with nothing open is harmless.
void selport_termina(void)
{
    if (!s_libre) suelta_lista();
    s_libre = CIERTO;
    s_conDialogo = CIERTO;
    if (s_tipopl != NULL) {
        selport_libera_tipo_plano(s_tipopl);
        mem_free(s_tipopl);
        s_tipopl = NULL;
    }
    s_avisado = FALSO;
}

static BOOL hay_composicion(int16_t prog)
{
    const selport_servicios_t &sv = s_servicios;
    const BOOL etiquetas = prog == PRG_TRABEX_ETIQUETAS;
    const BOOL plano = etiquetas ? sv.pln_plano_etiq_vigas != NULL : sv.pln_plano_envol_vigas != NULL;
    // fnc_libera is required as well because compone calls it without a test of its own.
    const BOOL tabla = (etiquetas ? sv.fnc_crea_etiquetas != NULL : sv.fnc_crea_envolventes != NULL) &&
                       sv.fnc_libera != NULL;
    return sv.impr_lanza_planos != NULL && plano && tabla;
}

static BOOL s_enLote = FALSO;   // selport_compone_todas under way

// The folder of the test pass's own list, in the job's data folder.
#define SELPORT_CARPETA_LOTE "SELPORT"

// The composition of the plan of tipopl through the plans entry, with the
// callback table the plans environment builds for the program kind; FALSO
// when it gave none or the test pass's list could not be written.
static BOOL compone(tipo_plano_t *tipopl, int16_t prog)
{
    const selport_servicios_t &sv = s_servicios;
    const BOOL etiquetas = prog == PRG_TRABEX_ETIQUETAS;
    fncPlanos *fnc = NULL;
    // Label sheets need a table of four callbacks, envelope sheets a single one. The four-slot
    // table passes to the table built from it, and is freed here only if none was built.
    if (etiquetas) {
        fncDibujaEtiquetas_t *d = fncplano_crea_tabla4(reinterpret_cast<fncplano_slot_t>(etiplano_numero_vigas_portico_grupo),
                                                       reinterpret_cast<fncplano_slot_t>(etiplano_numero_vigas_grupo),
                                                       reinterpret_cast<fncplano_slot_t>(etiplano_desde_hasta_pl),
                                                       reinterpret_cast<fncplano_slot_t>(etiplano_dibuja_etiquetas_viga_portico));
        fnc = sv.fnc_crea_etiquetas(sv.pln_plano_etiq_vigas, d);
        if (fnc == NULL) mem_free(d);   // no table took it
    } else {
        fnc = sv.fnc_crea_envolventes(sv.pln_plano_envol_vigas,
                                      reinterpret_cast<fncplano_slot_t>(envplano_dibuja_envolventes_portico));
    }
    if (fnc == NULL) return FALSO;
    // the folders of the open job: its path, not the bare name the shell
    // keeps (which made them in the working folder)
    obra_t *obra = &vdefObra;
    const char *nombre = obra->nombre != NULL && obra->nombre[0] != '\0' ? obra->nombre : uni_nombreObra;
    char *carpetaDatos = opath_fichero_dat(nombre, NULL);
    char *carpetaObra = opath_fichero_q8p(nombre, NULL);
    char *carpetaLista = NULL;
    BOOL hecho = carpetaDatos != NULL;
    // In the batch pass the list goes to a separate subfolder. Outside it nothing is written here,
    // because lanza has already saved the choice in the job's data folder.
    if (hecho && s_enLote) {   // a list of the pass's own: the job's stays as it is
        carpetaLista = cad_formato("%s/%s", carpetaDatos, SELPORT_CARPETA_LOTE);
        hecho = vdir_crea_directorio_si_no_existe(carpetaLista) &&
                selport_lista_graba(tipopl, prog, carpetaLista, (int32_t)obra->numGrupos, (int32_t)obra->numPlantas);
    }
    if (hecho) {
        const int16_t numGrupos = (int16_t)obra->numGrupos, numPlantas = (int16_t)obra->numPlantas;
        // Group 0 has no entry: with 3 groups, indexes 0 to 2 hold the floor counts of groups 1 to
        // 3. The minimum size of one keeps data() usable when there are no groups. The vector
        // lives only until this block ends.
        std::vector<int16_t> porGrupo((size_t)(numGrupos > 0 ? numGrupos : 1), 0);   // group g at g - 1
        for (int16_t g = 1; g <= numGrupos; g++)
            porGrupo[(size_t)g - 1] = (int16_t)vdef_numplantas_grupo((uint16_t)g);
        sv.impr_lanza_planos(etiquetas ? "ETIQ" : "ENVOL", uni_nombreObra, NULL, numGrupos, numPlantas,
                             porGrupo.data(), obra->nombre != NULL ? obra->nombre : "", NULL, NULL, prog,
                             carpetaLista != NULL ? carpetaLista : carpetaDatos, s_enLote ? BATCH_COMPONER : BATCH_NO,
                             carpetaObra != NULL && carpetaObra[0] != '\0' ? carpetaObra : NULL, fnc);
    }
    // Reached whether or not the sheet was launched, so the callback table is released on both
    // paths.
    sv.fnc_libera(fnc);
    if (carpetaLista != NULL) {
        // The service supplies the extension for the program kind, and the function of the same
        // name builds the full path from it. The list file is deleted before its folder is
        // removed, also when writing it failed.
        const char *ext = sv.tpl_nombre_fichero != NULL ? sv.tpl_nombre_fichero(prog, NULL, NULL) : NULL;
        char ruta[VELK_MAX_PATH];
        if (ext != NULL && tpl_nombre_fichero(uni_nombreObra, carpetaLista, ext, ruta)) vdir_borra_fichero(ruta);
        vdir_rmdir(carpetaLista);
        cad_libera(carpetaLista);
    }
    if (carpetaDatos != NULL) cad_libera(carpetaDatos);
    if (carpetaObra != NULL) cad_libera(carpetaObra);
    return hecho;
}

static void lanza(int16_t prog)
{
    // Saving comes first because compone hands over the data folder, not the choice in memory,
    // outside the batch pass.
    selport_graba(s_tipopl, prog, &vdefObra);
    if (!hay_composicion(prog) || !compone(s_tipopl, prog)) selport_no_disponible();
}

BOOL selport_en_lote(void) { return s_enLote; }

// Composes a sheet with every alignment of every group at the default scale. It works on a local
// plan, so a choice open in the command is not touched.
BOOL selport_compone_todas(int16_t prog)
{
    ASERTO_TEXTO(prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS,
                 "prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS");
    if ((prog != PRG_TRABEX_ENVOLVENTES && prog != PRG_TRABEX_ETIQUETAS) || !hay_composicion(prog)) return FALSO;
    tipo_plano_t t{};
    selport_inicia(&t, prog, (uint16_t)(vdefObra.numGrupos + 1), 0);
    // Raised only around the composition; compone reads it to pick the separate folder and the
    // BATCH_COMPONER mode.
    s_enLote = CIERTO;
    const BOOL hecho = compone(&t, prog);
    s_enLote = FALSO;
    selport_libera_tipo_plano(&t);
    return hecho;
}

// Called once per event; -1 means the command is over and its state released, while other values
// come from the picking and keep it open. An evento of -1 cancels at any stage.
int16_t selport_opcion(int16_t tecla, int16_t evento, int16_t prog)
{
    ASERTO_TEXTO(prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS,
                 "prog == PRG_TRABEX_ENVOLVENTES || prog == PRG_TRABEX_ETIQUETAS");
    if (evento == -1 || (prog != PRG_TRABEX_ENVOLVENTES && prog != PRG_TRABEX_ETIQUETAS)) {
        selport_termina();
        return -1;
    }
    // The list is read on the first call only and then kept, so picks made in one group survive
    // while the user goes on to another.
    if (s_tipopl == NULL) {
        s_tipopl = static_cast<tipo_plano_t *>(mem_calloc(1, sizeof(tipo_plano_t)));
        selport_lee(s_tipopl, prog, &vdefObra);
    }
    // Skipped while a picking is under way: s_resultado is still 2, so the event goes straight to
    // selport_elige_porticos with the group chosen earlier.
    if (s_conDialogo) {
        s_resultado = dgselpor_dialogo(&vdefObra, selport_grupos_de(s_tipopl->lista), &s_grupoSelec);
        s_conDialogo = FALSO;
    }
    switch (s_resultado) {
    case 0:
        selport_termina();
        return -1;
    case 1:
        lanza(prog);
        selport_termina();
        return -1;
    case 2:
        return selport_elige_porticos(tecla, selport_grupos_de(s_tipopl->lista), s_grupoSelec);
    default:
        ASERTO_TEXTO(FALSO, "resultado del dialogo");
        selport_termina();
        return -1;
    }
}
