// selport_planos.cpp - the beam-sheet views' run through the plans
// environment (selport_planos.h).
#define MODULO_FUENTE "selport_planos (DIBUJO)"
#include "selport_planos.h"

#include <cstring>
#include <vector>

#include "imprplan.h"
#include "imprplanent.h"
#include "obra.h"
#include "obranom.h"
#include "selport.h"
#include "tipopl.h"
#include "tplcaj.h"
#include "uni.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkperi.h"
#include "velkspy.h"
#include "velkstr.h"
#include "vplan.h"

// Runs the beam-sheet composition by bridging two callback tables: selport's, with the floor
// program's drawing functions, and the plans environment's, which calls the static wrappers here.
// A launch enters at lanza, which parks the name and folders in module variables and calls the
// table's plan slot; that slot builds the environment's table and hands both to corre. While corre
// runs, s_fnc points at selport's table and the wrappers forward each call through it. These
// variables are shared by the whole module, so launches must not overlap.
static pln_plano_envol_vigas_t s_envolventes = NULL;
static pln_plano_etiq_vigas_t s_etiquetas = NULL;
static const selport_fnc_t *s_fnc = NULL;   // the table of the running launch
static const char *s_nombre = NULL, *s_carpetaDatos = NULL, *s_carpetaObra = NULL;

/* ---------------------------------------------------------------- copies of the view's groups */

// The list's groups from the view's (owned copies, freed with the list).
static void grupos_lista(const grupos_sel_t &o, grupos_sel_t *d)
{
    // The old content of d is overwritten without being released, so callers call
    // tpl_libera_grupos on it first.
    d->numGruposSel = o.numGruposSel;
    // At least one element is allocated, so a choice with 0 groups still gets an array, with no
    // entry in use.
    d->seleccion_en_grupo =
        static_cast<seleccion_grupo_t *>(mem_calloc(o.numGruposSel > 0 ? o.numGruposSel : 1, sizeof(seleccion_grupo_t)));
    for (uint16_t i = 0; i < o.numGruposSel && o.seleccion_en_grupo != NULL; i++) {
        const seleccion_grupo_t &x = o.seleccion_en_grupo[i];
        seleccion_grupo_t &y = d->seleccion_en_grupo[i];
        y.esPosibleSeleccionar = (int16_t)(x.esPosibleSeleccionar ? CIERTO : FALSO);
        y.tipo_seleccion = x.tipo_seleccion;
        y.nElementos = x.nElementos;
        // The other kinds keep the NULL that mem_calloc left in elementos. For a picked choice the
        // numbers are duplicated because the list is released after the run while the view goes on
        // using its own.
        if (x.tipo_seleccion == SEL_GRUPO_VARIOS && x.elementos != NULL && x.nElementos > 0) {
            y.elementos = static_cast<uint16_t *>(mem_calloc(x.nElementos, sizeof(uint16_t)));
            memcpy(y.elementos, x.elementos, x.nElementos * sizeof(uint16_t));
        }
    }
}

/* ---------------------------------------------------------------- the drawing callbacks the plans environment calls */

static void dibuja_envolventes(pl_envol_vigas_t *sel, int16_t grupo, int16_t indPortico, BOOL primero, BOOL ultimo)
{
    // Outside a run s_fnc is NULL and the call draws nothing. The wrappers below follow the same
    // pattern, and those that count return 0.
    if (s_fnc == NULL || s_fnc->dibuja_envolventes == NULL || sel == NULL) return;
    s_fnc->dibuja_envolventes(sel, grupo, indPortico, primero, ultimo);
}

static int16_t vigas_portico(const seleccion_grupo_t *e, int16_t indPortico, int16_t grupo)
{
    if (s_fnc == NULL || s_fnc->numero_vigas_portico_grupo == NULL || e == NULL) return 0;
    return s_fnc->numero_vigas_portico_grupo(e, indPortico, grupo);
}

static int32_t vigas_grupo(const pl_etiq_vigas_t *sel, int16_t grupo, int16_t porPlanta)
{
    if (s_fnc == NULL || s_fnc->numero_vigas_grupo == NULL || sel == NULL) return 0;
    return s_fnc->numero_vigas_grupo(sel, grupo, porPlanta);
}

// The range is preset to 1..0, which is empty, so without a table or slot a caller looping from
// desde to hasta does nothing.
static void desde_hasta(int16_t *desde, int16_t *hasta, int16_t grupo, int16_t porPlanta)
{
    *desde = 1, *hasta = 0;
    if (s_fnc != NULL && s_fnc->desde_hasta_pl != NULL) s_fnc->desde_hasta_pl(desde, hasta, grupo, porPlanta);
}

static void dibuja_etiquetas(pl_etiq_vigas_t *sel, const defplano_etiquetas_t *tamanyos, int16_t grupo,
                             int16_t planta, int16_t desde, int16_t hasta, int16_t indPortico, int16_t viga,
                             BOOL primero, BOOL ultimo)
{
    if (s_fnc == NULL || s_fnc->dibuja_etiquetas_viga_portico == NULL || sel == NULL) return;
    s_fnc->dibuja_etiquetas_viga_portico(sel, tamanyos, grupo, planta, desde, hasta, indPortico, viga, primero,
                                         ultimo);
}

/* ---------------------------------------------------------------- the run */

// The list of the one plan of the view's record, for a run that stores nothing.
static void lista_del_plano(tipo_plano_t *t, int16_t prog, const void *plano, uint16_t numPerifericos)
{
    // The record is built from nothing and t is not released first; the caller frees it with
    // tpl_libera_tipo_plano.
    memset(t, 0, sizeof *t);
    // no title block on any device
    t->numCajetines = numPerifericos;
    t->listaCaj = static_cast<cajetin_plano_t *>(mem_calloc(numPerifericos > 0 ? numPerifericos : 1,
                                                            sizeof(cajetin_plano_t)));
    // One row per device, indexed from 0: with 3 devices the rows are 0, 1 and 2, each marked
    // CAJ_NINGUNO.
    for (uint16_t i = 0; i < numPerifericos; i++) t->listaCaj[i] = cajetin_plano_t{i, CAJ_NINGUNO, 0, 0, ""};
    t->lista = static_cast<plano_t *>(mem_calloc(1, sizeof(plano_t)));
    t->numero = 1;
    plano_t &p = t->lista[0];
    p.tipo = prog == PRG_TRABEX_ETIQUETAS ? PLANO_ETIQ_VIGAS : PLANO_ENVOL_VIGAS;
    p.dibujar = CIERTO;
    // Defaults go in before the view's values; the other way round they could overwrite the
    // choice. It also means the groups and heading may already own memory, which is released below
    // before being replaced.
    tpl_plano_por_defecto(&p, 0);
    if (prog == PRG_TRABEX_ETIQUETAS) {
        const pl_etiq_vigas_t *v = static_cast<const pl_etiq_vigas_t *>(plano);
        pl_etiq_vigas_t &u = p.u.pl_etiq_vigas;
        tpl_libera_grupos(&u.grupos);
        // A scale of 75 replaces the default, while 0 or a negative one leaves it.
        if (v->divEscala > 0) u.divEscala = v->divEscala;   // else the kind's default
        grupos_lista(v->grupos, &u.grupos);
        u.por_plantas = v->por_plantas;
        if (u.cabeceraEtiqueta != NULL) cad_libera(u.cabeceraEtiqueta);
        // Duplicated because the list frees its own heading; a NULL heading becomes an empty
        // string.
        u.cabeceraEtiqueta = cad_duplica(v->cabeceraEtiqueta != NULL ? v->cabeceraEtiqueta : "");
    } else {
        const pl_envol_vigas_t *v = static_cast<const pl_envol_vigas_t *>(plano);
        pl_envol_vigas_t &u = p.u.pl_envol_vigas;
        tpl_libera_grupos(&u.grupos);
        if (v->divEscala > 0) u.divEscala = v->divEscala;
        grupos_lista(v->grupos, &u.grupos);
        u.tamanyoVertical = v->tamanyoVertical;
        u.dibujarMomentos = v->dibujarMomentos;
        u.dibujarCortantes = v->dibujarCortantes;
        u.dibujarTorsores = v->dibujarTorsores;
        u.porcentajeMomentos = v->porcentajeMomentos;
        u.porcentajeCortantes = v->porcentajeCortantes;
    }
}

// The sheets of the view's plan: the plans entry on the job's list (the
// command wrote the choice there) or, in the shell's test pass, the record
// given, composed without dialog.
static int16_t corre(void *plano, const selport_fnc_t *fnc, fncPlanos *tabla)
{
    // From here on corre owns tabla and releases it at the end, so callers must not use it after
    // the call.
    if (tabla == NULL) return 0;
    obra_t *obra = &vdefObra;
    const int16_t numGrupos = (int16_t)obra->numGrupos, numPlantas = (int16_t)obra->numPlantas;
    // Group 0 has no entry: with 2 groups, entries 0 and 1 hold the floor counts of groups 1 and
    // 2. The minimum size of 1 keeps data() usable when the job has no groups.
    std::vector<int16_t> porGrupo((size_t)(numGrupos > 0 ? numGrupos : 1), 0);   // group g at g - 1
    for (int16_t g = 1; g <= numGrupos; g++) porGrupo[(size_t)g - 1] = (int16_t)vdef_numplantas_grupo((uint16_t)g);
    const char *dirBase = s_nombre != NULL ? s_nombre : (fnc->prog == PRG_TRABEX_ETIQUETAS ? "ETIQ" : "ENVOL");
    const char *titulo = obra->nombre != NULL ? obra->nombre : "";
    // The previous table is put back afterwards, so the wrappers do not keep a pointer to a table
    // that libera may free once the launch is over.
    const selport_fnc_t *antes = s_fnc;
    s_fnc = fnc;
    // Starts as failure, so an unread device list or a failed production needs no branch of its
    // own.
    int32_t r = -1;
    if (!selport_en_lote()) {
        // This branch does not use plano: the sheets come from the list in s_carpetaDatos, so the
        // choice must be on disk before the launch.
        r = imprplan_planos(dirBase, uni_nombreObra, NULL, numGrupos, numPlantas, porGrupo.data(), titulo, NULL, NULL,
                            fnc->prog, s_carpetaDatos != NULL ? s_carpetaDatos : "", BATCH_NO, s_carpetaObra, tabla);
    } else {
        lista_perifericos_t perifericos;
        // The devices are read first because the temporary list needs one title-block row for
        // each. Both are released whether or not the production succeeds.
        if (imprplan_lee_perifericos(&perifericos)) {
            tipo_plano_t t;
            lista_del_plano(&t, fnc->prog, plano, perifericos.numero);
            vplan_crea_directorios_planos(dirBase, uni_nombreObra);
            imprplan_resultado_t res = {};
            // A return of 0 means success, and the number of sheets drawn then becomes the result.
            if (imprplan_produce_planos(dirBase, uni_nombreObra, NULL, numGrupos, numPlantas, porGrupo.data(), titulo,
                                        NULL, NULL, NULL, &t, &perifericos, fnc->prog, BATCH_COMPONER, s_carpetaObra, NULL,
                                        IMPRPLAN_TODOS, NULL, tabla, &res) == 0)
                r = res.dibujados;
            tpl_libera_tipo_plano(&t);
            perif_libera_perifericos(&perifericos);
        }
    }
    s_fnc = antes;
    fncplano_libera(tabla);
    // Reduces the result to 1 or 0. A run that drew 0 sheets still gives 1; just a negative r,
    // such as the initial -1, gives 0.
    return (int16_t)(r >= 0 ? 1 : 0);
}

static int16_t plano_envolventes(void *plano, const selport_fnc_t *fnc)
{
    if (plano == NULL || fnc == NULL || s_envolventes == NULL) return 0;
    // The cast drops the callback's signature, so the compiler cannot check it: dibuja_envolventes
    // must keep exactly the parameters the plans environment calls it with.
    return corre(plano, fnc,
                 fncplano_crea_envolventes(s_envolventes, reinterpret_cast<fncplano_slot_t>(dibuja_envolventes)));
}

static int16_t plano_etiquetas(void *plano, const selport_fnc_t *fnc)
{
    if (plano == NULL || fnc == NULL || s_etiquetas == NULL) return 0;
    // The four casts hide the signatures, so swapping two arguments would still compile. The order
    // is beams per frame, beams per group, floor range, drawing.
    fncDibujaEtiquetas_t *d = fncplano_crea_tabla4(
        reinterpret_cast<fncplano_slot_t>(vigas_portico), reinterpret_cast<fncplano_slot_t>(vigas_grupo),
        reinterpret_cast<fncplano_slot_t>(desde_hasta), reinterpret_cast<fncplano_slot_t>(dibuja_etiquetas));
    return corre(plano, fnc, fncplano_crea_etiquetas(s_etiquetas, d));
}

// The unnamed second parameter is ignored, since the program kind comes from fnc->prog. Returns 0
// when there is no table or plan slot, otherwise what the slot returns.
static int16_t lanza(const char *nombre, int16_t, const char *carpetaDatos, const char *carpetaObra,
                     const selport_fnc_t *fnc, void *plano)
{
    if (fnc == NULL || fnc->plano == NULL) return 0;
    // The strings are borrowed, not copied: they must stay valid until fnc->plano returns, after
    // which the pointers are cleared.
    s_nombre = nombre;
    s_carpetaDatos = carpetaDatos;
    // An empty job folder is passed on as NULL, so the plans environment sees a single form of
    // "none".
    s_carpetaObra = carpetaObra != NULL && carpetaObra[0] != '\0' ? carpetaObra : NULL;
    const int16_t r = fnc->plano(plano, fnc);
    s_nombre = s_carpetaDatos = s_carpetaObra = NULL;
    return r;
}

/* ---------------------------------------------------------------- selport's tables of a run */

static selport_fnc_t *crea_envolventes(selport_plano_slot_t plano, selport_dibuja_envolventes_t dibuja)
{
    // Zeroed memory leaves the label callbacks NULL, which the wrappers test for.
    selport_fnc_t *f = static_cast<selport_fnc_t *>(mem_calloc(1, sizeof(selport_fnc_t)));
    f->prog = PRG_TRABEX_ENVOLVENTES;
    f->plano = plano;
    f->dibuja_envolventes = dibuja;
    return f;
}

static selport_fnc_t *crea_etiquetas(selport_plano_slot_t plano, const selport_dibuja_etiquetas_t *d)
{
    // Without label callbacks there is no table, and lanza answers a NULL table with 0.
    if (d == NULL) return NULL;
    selport_fnc_t *f = static_cast<selport_fnc_t *>(mem_calloc(1, sizeof(selport_fnc_t)));
    f->prog = PRG_TRABEX_ETIQUETAS;
    f->plano = plano;
    // The four pointers are copied one by one and the table keeps no reference to d.
    f->numero_vigas_portico_grupo = d->numero_vigas_portico_grupo;
    f->numero_vigas_grupo = d->numero_vigas_grupo;
    f->desde_hasta_pl = d->desde_hasta_pl;
    f->dibuja_etiquetas_viga_portico = d->dibuja_etiquetas_viga_portico;
    return f;
}

// The table owns nothing but its own block, so one mem_free is enough for either kind; NULL is
// accepted.
static void libera(selport_fnc_t *f)
{
    if (f != NULL) mem_free(f);
}

void selport_registra_planos(pln_plano_envol_vigas_t envolventes, pln_plano_etiq_vigas_t etiquetas)
{
    s_envolventes = envolventes;
    s_etiquetas = etiquetas;
    // Works on a copy of the current slots, so the six set here change and others, such as the
    // list reader and writer, survive. A later full registration by someone else would replace
    // these six too.
    selport_servicios_t s = *selport_servicios();
    s.fnc_crea_envolventes = crea_envolventes;
    s.fnc_crea_etiquetas = crea_etiquetas;
    s.fnc_libera = libera;
    s.impr_lanza_planos = lanza;
    // The slot receives the wrapper, not the builder, which stays in s_envolventes. A NULL builder
    // gives a NULL slot, and that is how selport learns the sheets are not available.
    s.pln_plano_envol_vigas = envolventes != NULL ? plano_envolventes : NULL;
    s.pln_plano_etiq_vigas = etiquetas != NULL ? plano_etiquetas : NULL;
    selport_registra_servicios(&s);
}
