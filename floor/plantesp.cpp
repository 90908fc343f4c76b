// plantesp.cpp - the floor-group selector (see plantesp.h).
#define MODULO_FUENTE "plantesp"

#include "plantesp.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "defectos.h"
#include "fichplan.h"
#include "obra.h"
#include "obrafich.h"
#include "obranom.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "textuni.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

// Longest list of names in the group-name text; past it "..." ends it.
#define PLE_MAX_NOMBRES 243

// Decides who owns the records handed out: with several groups permitted they stay in s_pleGrupos,
// with a single group each request reads a new one that the caller must free.
static int s_modo = MODO_PLANTESP_NO_INICIADO;
// Indexed by group number and owner of its records. A NULL slot is a group not loaded at the
// moment.
static planta_uni_t **s_pleGrupos = NULL;
static uint16_t s_numGrupos = 0;   // obNgr when the array was made: the array holds s_numGrupos + 1

static uint16_t obNgr(void) { return vdefObra.numGrupos; }

/* ---------------------------------------------------------------- mode */

void ple_inicia_modo(int modo)
{
    ASERTO_TEXTO(s_modo == MODO_PLANTESP_NO_INICIADO && modo != MODO_PLANTESP_NO_INICIADO,
                 "s_modo == MODO_PLANTESP_NO_INICIADO && modo != MODO_PLANTESP_NO_INICIADO");
    s_modo = modo;
}

int ple_modo(void) { return s_modo; }

void ple_termina(void)
{
    // The array goes before the mode is reset, because ple_libera_grupos asserts the
    // several-groups mode.
    if (s_pleGrupos != NULL) ple_libera_grupos();
    s_modo = MODO_PLANTESP_NO_INICIADO;
}

/* ---------------------------------------------------------------- floors by group */

// A group the array holds; reported with the design's text when not.
static BOOL en_array(uint16_t ng, const char *texto)
{
    // Both limits count, since the job's group count can change after the array was made. With an
    // array made for 5 groups, group 6 is refused even if the job now has 7, and group 5 is
    // refused if the job now has 4.
    const BOOL bien = s_pleGrupos != NULL && ng <= s_numGrupos && ng <= obNgr();
    ASERTO_TEXTO(bien, texto);
    return bien;
}

static void carga_todos(void)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ASERTO_TEXTO(!s_pleGrupos, "!s_pleGrupos");
    if (s_pleGrupos != NULL) return;
    obra_graba_ultima_obra(NULL, vdefObra.con_estructura, vdefObra.con_conductos);
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    s_numGrupos = obNgr();
    // Groups run from 0 to s_numGrupos inclusive, so 3 groups take 4 slots. The array and its
    // count must be set before ple_carga_grupos, which returns without reading otherwise, and the
    // zeroed slots tell ple_borra_grupo there is nothing to free.
    s_pleGrupos = (planta_uni_t **)mem_calloc((size_t)s_numGrupos + 1, sizeof(planta_uni_t *));
    ple_carga_grupos(def_grupo_cimentacion() == 1 ? 0 : 1, s_numGrupos, PLE_NINGUN_GRUPO);
    vdefLectPlanta = 0;
    obra_graba_ultima_obra(vdefObra.nombre, vdefObra.con_estructura, vdefObra.con_conductos);
}

// With several groups permitted, the first call loads the groups and the result belongs to the
// array. In the other mode the call passes straight to ple_grupo_numero_bas and leaves
// refBaseActual alone.
planta_uni_t *ple_grupo_numero(uint16_t ng)
{
    if (s_modo != PLANTESP_PERMITIR_VARIOS_GRUPOS) return ple_grupo_numero_bas(ng);
    const BOOL enRango = ng <= obNgr();
    ASERTO_TEXTO(enRango, "ng >= 0 && ng <= obNgr");
    if (!enRango) return NULL;
    if (s_pleGrupos == NULL) carga_todos();
    if (!en_array(ng, "ng >= 0 && ng <= obNgr")) return NULL;
    // A slot can still be empty here: group 0 may have been left out of the first load, the load
    // may have stopped early, or ple_borra_grupo may have emptied it.
    if (s_pleGrupos[ng] == NULL) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        s_pleGrupos[ng] = fpl_lee_grupo(ng, 0);
        vdefLectPlanta = 0;
    }
    planta_uni_t *pl = s_pleGrupos[ng];
    ASERTO_TEXTO(pl != NULL, "s_pleGrupos[ng]");
    if (pl == NULL) return NULL;
    ASERTO_TEXTO(strnlen(pl->refBaseBrochal, sizeof pl->refBaseBrochal) < sizeof pl->refBaseBrochal,
                 "strlen(pl->refBaseBrochal) < 4");
    // The trimmer base follows the last group asked for: requesting group 2 and then group 1
    // leaves that of group 1.
    snprintf(refBaseActual, sizeof refBaseActual, "%.*s", (int)(sizeof refBaseActual - 1), pl->refBaseBrochal);
    return pl;
}

// In several-groups mode this only looks in the array, so NULL may just mean the group is not
// loaded.
planta_uni_t *ple_grupo_numero_bas(uint16_t ng)
{
    if (s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS) {
        if (!en_array(ng, "s_pleGrupos && ng >= 0 && ng <= obNgr")) return NULL;
        return s_pleGrupos[ng];
    }
    ASERTO_TEXTO(s_modo == PLANTESP_PERMITIR_SOLO_UN_GRUPO, "s_modo == PLANTESP_PERMITIR_SOLO_UN_GRUPO");
    const BOOL enRango = ng <= obNgr();
    ASERTO_TEXTO(enRango, "ng >= 0 && ng <= obNgr");
    if (s_modo != PLANTESP_PERMITIR_SOLO_UN_GRUPO || !enRango) return NULL;
    return fpl_lee_grupo(ng, 0);
}

// Both ends are included: desde 1, hasta 4, excepto 2 rereads 1, 3 and 4. Records already in those
// slots are freed first, so pointers to them become invalid.
void ple_carga_grupos(uint16_t desde, uint16_t hasta, int excepto)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    const BOOL bien = desde <= obNgr() && hasta <= obNgr() && hasta >= desde;
    ASERTO_TEXTO(bien, "desde <= obNgr && hasta <= obNgr && hasta >= desde");
    if (!bien || s_modo != PLANTESP_PERMITIR_VARIOS_GRUPOS || s_pleGrupos == NULL || hasta > s_numGrupos) return;
    for (uint16_t g = desde; g <= hasta; g++) {
        if ((int)g == excepto) continue;
        ple_borra_grupo(g);
        s_pleGrupos[g] = fpl_lee_grupo(g, 0);
        // Tested after the read, so the group just read is kept and later slots stay as they were.
        if (pasarAEntradaPilares) break;
    }
}

void ple_borra_grupo(uint16_t ng)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    if (!en_array(ng, "s_pleGrupos && ng >= 0 && ng <= obNgr")) return;
    if (s_pleGrupos[ng] != NULL) pl_borra(s_pleGrupos[ng]);
    s_pleGrupos[ng] = NULL;
}

// The emptied slot is what makes ple_grupo_numero read the group again.
planta_uni_t *ple_recarga_grupo(uint16_t ng)
{
    ple_borra_grupo(ng);
    return ple_grupo_numero(ng);
}

void ple_libera_grupos(void)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    ASERTO_PUNTERO(s_pleGrupos);
    if (s_pleGrupos == NULL) return;
    // Runs to the array's own count, not obNgr, so that no record is missed if the job has since
    // lost groups.
    for (uint16_t g = 0; g <= s_numGrupos; g++)
        if (s_pleGrupos[g] != NULL) pl_borra(s_pleGrupos[g]);
    mem_free(s_pleGrupos);
    s_pleGrupos = NULL;
    s_numGrupos = 0;
}

// The array owns pl from here on and will free it. The record previously in the slot is not freed
// here.
void ple_asigna_grupo(planta_uni_t *pl, uint16_t ng)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    if (!en_array(ng, "s_pleGrupos && ng >= 0 && ng <= obNgr")) return;
    s_pleGrupos[ng] = pl;
}

/* ---------------------------------------------------------------- queries over the groups */

BOOL ple_hay_cimentacion(void)
{
    ASERTO(s_modo == PLANTESP_PERMITIR_VARIOS_GRUPOS);
    // Nothing is loaded for this answer; groups not in memory count as not being foundations.
    if (s_pleGrupos == NULL) return FALSO;
    for (uint16_t g = 0; g <= s_numGrupos && g <= obNgr(); g++)
        if (s_pleGrupos[g] != NULL && pl_es_de_cimentacion(s_pleGrupos[g])) return CIERTO;
    return FALSO;
}

BOOL ple_grupo_tiene_tipo_panyo(uint16_t ng, int32_t tipo)
{
    planta_uni_t *pl = ple_grupo_numero_bas(ng);
    if (pl == NULL) return FALSO;
    BOOL hay = FALSO;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL && !hay; n = l_siguiente(n, pl->panyos))
        hay = pa_tipo_panyo((const panyo_t *)l_dato(n)) == tipo;
    if (s_modo == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);   // read for this question only
    return hay;
}

char *ple_texto_grupos(const lista_t *nombres)
{
    if (nombres == NULL || l_vacia(nombres)) return NULL;
    const char *cabeza = msg_texto(TU_CATALOGO_UNIDIR, l_longitud(nombres) == 1 ? 1769 : 1770);
    std::string lista;
    for (nodo_lista_t *n = l_primero(nombres); n != NULL; n = l_siguiente(n, nombres)) {
        const char *nombre = (const char *)l_dato(n);
        std::string item = (lista.empty() ? "" : ", ") + std::string(nombre != NULL ? nombre : "");
        // The separator counts towards the limit and names are never cut. With 240 characters
        // gathered, a two-letter name adds 4, making 244, so "..." is written in its place.
        if (lista.size() + item.size() > PLE_MAX_NOMBRES) {
            lista += "...";
            break;
        }
        lista += item;
    }
    std::string texto = std::string(cabeza != NULL ? cabeza : "") + " " + lista;
    return cad_duplica(texto.c_str());
}

// Without texto the search stops at the first match; with it, every group is visited to gather the
// names, and the caller frees the resulting string.
BOOL ple_primer_grupo_con_tipo_panyo(const obra_t *obra, int32_t tipo, char **texto)
{
    ASERTO_PUNTERO(obra);
    if (texto != NULL) *texto = NULL;
    if (obra == NULL) return FALSO;
    lista_t *nombres = texto != NULL ? l_crear() : NULL;
    BOOL hay = FALSO;
    for (uint16_t g = 0; g <= obra->numGrupos; g++) {
        if (!ple_grupo_tiene_tipo_panyo(g, tipo)) continue;
        hay = CIERTO;
        if (nombres == NULL) break;
        l_insertar_cola(obra_nombre_grupo_o_cimentacion(obra, g), nombres);
    }
    if (nombres != NULL) {
        *texto = ple_texto_grupos(nombres);
        // The names are freed only now, once the text has been built from them.
        for (nodo_lista_t *n = l_primero(nombres); n != NULL; n = l_siguiente(n, nombres)) cad_libera((char *)l_dato(n));
        l_destruir(nombres);
    }
    return hay;
}
