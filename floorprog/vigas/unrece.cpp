// unrece.cpp - the undo provider of the floor program (see unrece.h).
#define MODULO_FUENTE "unrece (VIGAS)"

#include "unrece.h"

#include <cstdlib>

#include "abacos.h"
#include "cargas.h"
#include "copiapl.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "entorno.h"
#include "listas.h"
#include "murobra.h"
#include "obra.h"
#include "oprearfo.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "plat_proceso.h"
#include "undoredo.h"
#include "veassert.h"
#include "zonas.h"

static BOOL en_prueba(void) { return plat_entorno("ENPRUEBA") != NULL; }

static void *copia_raf(void *p) { return raf_copia(static_cast<const refuerzo_arm_forjado_t *>(p)); }

static uint32_t longitud(const lista_t *l) { return l != NULL ? l_longitud(const_cast<lista_t *>(l)) : 0; }

void unrece_libera_muros(UNRE_muros_t *registro)
{
    if (registro == NULL) return;
    if (registro->muros != NULL) mur_libera_muros(registro->muros, registro->obra);
    procgr_libera(registro->proc_grupos);
    free(registro);
}

// The loads of an undo step travel in a floor record of their own (made by
// pl_crea_vacia, with an annotation record of its own and the floor's
// column list): its loads, lists and annotations go with it, the columns
// stay.
static void libera_registro_cargas(planta_uni_t *c)
{
    if (c == NULL) return;
    pl_asigna_cosmetica(NULL, c);
    pl_libera(c);
}

void *unrece_copia(void *estado, int32_t tipo)
{
    ASERTO_PUNTERO(estado);
    if (estado == NULL) return NULL;
    if (tipo == UNRECE_MUROS) return estado;
    cur_Espera();
    void *copia = NULL;
    switch (tipo) {
    case UNRECE_PLANTA:
        copia = pl_copia(static_cast<planta_uni_t *>(estado));
        break;
    case UNRECE_CARGAS: {
        // The loads travel in a floor record of their own holding nothing else.
        planta_uni_t *pl = static_cast<planta_uni_t *>(estado);
        planta_uni_t *c = pl_crea_vacia(pl_nGrupo_planta(pl), pl_pilares(pl), pl->obra);
        pl_copia_cargas(c, pl);
        copia = c;
        break;
    }
    case UNRECE_REFUERZOS:
        copia = arr_CopiarPunteros(static_cast<const array_t *>(estado), copia_raf);
        break;
    default:
        ERROR_INTERNO();
    }
    cur_Restaura();
    return copia;
}

void unrece_libera(void *estado, int32_t tipo)
{
    if (estado == NULL) return;
    switch (tipo) {
    case UNRECE_PLANTA:
        pl_libera(static_cast<planta_uni_t *>(estado));
        break;
    case UNRECE_CARGAS:
        libera_registro_cargas(static_cast<planta_uni_t *>(estado));
        break;
    case UNRECE_REFUERZOS:
        raf_libera_refuerzos(static_cast<array_t *>(estado));
        break;
    case UNRECE_MUROS:
        unrece_libera_muros(static_cast<UNRE_muros_t *>(estado));
        break;
    default:
        ERROR_INTERNO();
    }
}

// The group record of the edit whose after-state is the stack slot holding g.
static const proc_grupos_t *registro_anterior(const UNRE_muros_t *g)
{
    const PilaUndoRedo_t *p = unre_pila();
    if (p == NULL) return NULL;
    for (int i = 1; i <= p->ultimo; i++) {
        if (p->dato[i] != g) continue;
        if (p->tipo[i - 1] != UNRECE_MUROS) return NULL;
        return static_cast<const UNRE_muros_t *>(p->dato[i - 1])->proc_grupos;
    }
    return NULL;
}

int unrece_compara(void *guardado, void *nuevo, int32_t tipo)
{
    if (tipo == UNRECE_MUROS) {
        // The after-state of the previous wall edit takes the before-state of
        // this one: both describe the same walls and floors.
        UNRE_muros_t *g = static_cast<UNRE_muros_t *>(guardado);
        UNRE_muros_t *n = static_cast<UNRE_muros_t *>(nuevo);
        ASERTO(g != NULL && n != NULL && n->muros != NULL && n->proc_grupos != NULL && g->obra == n->obra);
        if (g == NULL || n == NULL) return 1;
        if (g->proc_grupos == NULL && n->proc_grupos != NULL) {
            if (g->muros != NULL) mur_libera_muros(g->muros, g->obra);
            g->muros = n->muros;
            g->proc_grupos = n->proc_grupos;
            n->muros = NULL;
            n->proc_grupos = NULL;
            // The groups of the previous edit that this one leaves alone are
            // part of that edit's after-state too: a redo must bring them.
            const proc_grupos_t *anterior = registro_anterior(g);
            if (anterior != NULL) procgr_completa_rango(g->proc_grupos, anterior->grini, anterior->grfin);
        }
        return 1;
    }
    if (tipo != UNRECE_PLANTA && tipo != UNRECE_CARGAS && tipo != UNRECE_REFUERZOS) {
        ERROR_INTERNO();
        return 1;
    }
    if (!en_prueba()) return 1;
    switch (tipo) {
    case UNRECE_PLANTA:
        return pl_compara(static_cast<planta_uni_t *>(guardado), static_cast<planta_uni_t *>(nuevo)) ? 1 : 0;
    case UNRECE_CARGAS: {
        const planta_uni_t *a = static_cast<planta_uni_t *>(guardado), *b = static_cast<planta_uni_t *>(nuevo);
        return longitud(pl_cargasp(a)) == longitud(pl_cargasp(b)) && longitud(pl_cargasl(a)) == longitud(pl_cargasl(b)) &&
               longitud(pl_cargass(a)) == longitud(pl_cargass(b));
    }
    default:
        return arr_GetNumElementos(static_cast<array_t *>(guardado)) ==
               arr_GetNumElementos(static_cast<array_t *>(nuevo));
    }
}

static void redibuja(void)
{
    if (d_XSIZE() > 0) ent_redibuja_dibujo();
}

// The wall undo swap: the job's walls and the floors of the range become
// those of guardado; rellenar keeps the present ones when it has none yet.
static planta_uni_t *trata_muros(UNRE_muros_t *guardado, UNRE_muros_t *rellenar)
{
    ASERTO(guardado->muros != NULL && guardado->proc_grupos != NULL);
    if (guardado->muros == NULL || guardado->proc_grupos == NULL) return ope_GrupoActual;
    obra_t *obra = guardado->obra;
    if (rellenar->proc_grupos != NULL) {
        mur_libera_muros(obra->muros, obra);
    } else {
        ASERTO(rellenar->muros == NULL);
        if (rellenar->muros != NULL) mur_libera_muros(rellenar->muros, obra);
        rellenar->muros = obra->muros;
        const proc_grupos_t *g = guardado->proc_grupos;
        planta_uni_t *base = ple_grupo_numero(pl_nGrupo_planta(g->grupo_base));
        rellenar->proc_grupos = procgr_crea_de_rango(base, g->grini, g->grfin);
    }
    obra->muros = mur_copia_muros(guardado->muros, obra);
    return procgr_restaura(procgr_copia(guardado->proc_grupos), 1);
}

planta_uni_t *unrece_instala_planta(planta_uni_t *pl, planta_uni_t *actual)
{
    ASERTO_PUNTERO(pl);
    if (pl == NULL) return actual;
    const uint16_t ng = pl_nGrupo_planta(pl);
    planta_uni_t *antes = ple_grupo_numero_bas(ng);
    ple_asigna_grupo(pl, ng);
    ope_fija_grupo_actual(ng, pl);
    if (antes != NULL && antes != pl) pl_libera(antes);
    pl_asigna_hayCambios(pl, 1);
    redibuja();
    return pl;
}

planta_uni_t *unrece_vuelve_al_paso_abierto(planta_uni_t *planta)
{
    const PilaUndoRedo_t *p = unre_pila();
    if (p == NULL || !p->activado || p->ultimo_texto == NULL || p->indice < 0 || p->tipo[p->indice] != UNRECE_PLANTA)
        return planta;
    planta_uni_t *guardada = static_cast<planta_uni_t *>(p->dato[p->indice]);
    if (guardada == NULL || planta == NULL || pl_nGrupo_planta(guardada) != pl_nGrupo_planta(planta)) return planta;
    return unrece_instala_planta(pl_copia(guardada), planta);
}

int unrece_trata(void *guardado, void *rellenar, int32_t tipo, void *valor)
{
    planta_uni_t **actual = static_cast<planta_uni_t **>(valor);
    ASERTO_PUNTERO(actual);
    ASERTO_PUNTERO(guardado);
    if (actual == NULL || guardado == NULL) return 0;
    ctrlm_termina_opcion(0, *actual);
    if (*actual != NULL) pl_asigna_hayCambios(*actual, 1);
    switch (tipo) {
    case UNRECE_PLANTA:
        *actual = unrece_instala_planta(static_cast<planta_uni_t *>(guardado), *actual);
        break;
    case UNRECE_CARGAS: {
        planta_uni_t *c = static_cast<planta_uni_t *>(guardado);
        // The floor's own loads give way to the saved ones: freed here, as
        // the lists' copy frees only the lists.
        if (*actual != NULL) {
            l_recorrer(carp_libera, pl_cargasp(*actual));
            l_recorrer(carl_libera, pl_cargasl(*actual));
            l_recorrer(cars_libera, pl_cargass(*actual));
            pl_copia_cargas(*actual, c);
        }
        libera_registro_cargas(c);
        redibuja();
        break;
    }
    case UNRECE_REFUERZOS:   // the floor reinforcements' own restore installs and redraws
        opraf_restaura(static_cast<array_t *>(guardado), *actual);
        break;
    case UNRECE_MUROS: {
        ASERTO_PUNTERO(rellenar);
        if (rellenar == NULL) return 0;
        planta_uni_t *pl = trata_muros(static_cast<UNRE_muros_t *>(guardado), static_cast<UNRE_muros_t *>(rellenar));
        *actual = pl;
        if (pl != NULL) pl_asigna_hayCambios(pl, 1);
        break;
    }
    default:
        ERROR_INTERNO();
        return 0;
    }
    return 1;
}

void unrece_registra(planta_uni_t **plantaActual)
{
    unre_registra_funciones(unrece_copia, unrece_libera, unrece_compara, unrece_trata, plantaActual);
}

static UNRE_muros_t *nuevo_muros(obra_t *obra, array_t *muros, proc_grupos_t *registro)
{
    UNRE_muros_t *r = static_cast<UNRE_muros_t *>(calloc(1, sizeof(UNRE_muros_t)));
    r->obra = obra;
    r->muros = muros;
    r->proc_grupos = registro;
    return r;
}

// The record pushed stays the stack's; one merged into the top or not taken
// at all (the stack switched off) is freed here.
static BOOL en_la_pila(const void *dato)
{
    const PilaUndoRedo_t *p = unre_pila();
    return p != NULL && p->indice >= 0 && p->dato[p->indice] == dato;
}

void unrece_accion_muros(obra_t *obra, array_t *muros, proc_grupos_t *registro, const char *texto)
{
    UNRE_muros_t *antes = nuevo_muros(obra, muros, registro);
    unre_antes_de_accion(antes, UNRECE_MUROS, texto);
    if (!en_la_pila(antes)) unrece_libera_muros(antes);
    UNRE_muros_t *despues = nuevo_muros(obra, NULL, NULL);
    unre_despues_de_accion(despues, UNRECE_MUROS, texto);
    if (!en_la_pila(despues)) unrece_libera_muros(despues);
}

BOOL unrece_termina_edicion_muros(BOOL exito, planta_uni_t **planta, obra_t *obra, array_t *copiaMuros,
                                  const char *texto)
{
    planta_uni_t *pl = planta != NULL ? *planta : NULL;
    proc_grupos_t *registro = NULL;
    if (procgr_en_curso() != NULL) pl = procgr_fin(exito && pl != NULL, pl, 0, &registro);
    const BOOL ok = exito && registro != NULL;
    if (ok && texto != NULL && copiaMuros != NULL) {
        unrece_accion_muros(obra, copiaMuros, registro, texto);
        copiaMuros = NULL;
        registro = NULL;
    }
    if (copiaMuros != NULL) mur_libera_muros(copiaMuros, obra);
    if (registro != NULL) procgr_libera(registro);
    if (planta != NULL && pl != NULL) *planta = pl;
    return ok;
}
