// procgr.cpp - edits over a range of floor groups (see procgr.h).
#define MODULO_FUENTE "procgr (VIGAS)"

#include "procgr.h"

#include <cstdlib>

#include "copiapl.h"
#include "dlginfo.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "veassert.h"

// Runs one edit over a range of floor groups so that either every group takes it or the copied
// floors come back. A start copies the floor of the starting group, and each further group is
// noted before its first change. The end saves the changed floors and hands out the record, or
// puts the copies back. The running record sits in one static, so an edit must end before the next
// can start. The functions that take a record as argument work without a running edit.
static proc_grupos_t *s_proc_grupos = NULL;
static BOOL s_PasandoTest = FALSO;
static BOOL s_avisoMurosDado = FALSO;
// Edits that take no copies: the caller puts the groups back itself when one
// fails (the wall generation, from its own checkpoint).  The starting
// group, which the record's missing base copy would have told.
static BOOL s_sinCopias = FALSO;
static uint16_t s_grupoInicial = 0;

BOOL procgr_pasando_test(void) { return s_PasandoTest; }
void procgr_pon_sin_copias(BOOL valor) { s_sinCopias = valor ? CIERTO : FALSO; }
BOOL procgr_sin_copias(void) { return s_sinCopias; }
const proc_grupos_t *procgr_en_curso(void) { return s_proc_grupos; }

void procgr_pon_pasando_test(BOOL valor)
{
    // Setting the value already held trips the assertion, so the calls have to alternate between
    // on and off and cannot be nested.
    ASERTO((valor ? CIERTO : FALSO) != s_PasandoTest);
    s_PasandoTest = valor ? CIERTO : FALSO;
}

planta_uni_t *procgr_copia_planta(planta_uni_t *planta) { return pl_copia(planta); }

static void *copia_planta_puntero(void *p) { return procgr_copia_planta(static_cast<planta_uni_t *>(p)); }
static void libera_planta_puntero(void *p)
{
    if (p != NULL) pl_libera(static_cast<planta_uni_t *>(p));
}

// Frees the record together with the floors it owns. It must not be used once the copies have
// become the held floors of their groups; procgr_restaura drops the bare record for that reason.
void procgr_libera(proc_grupos_t *registro)
{
    if (registro == NULL) return;
    if (registro->copias != NULL) arr_DestruirPunteros(registro->copias, libera_planta_puntero);
    if (registro->grupo_base != NULL) pl_libera(registro->grupo_base);
    free(registro);
}

// Takes over base, which is NULL for an edit without copies. Both ranges start equal; widening
// moves only grini and grfin, so the base pair still tells what was given at the start.
static proc_grupos_t *nuevo_registro(planta_uni_t *base, uint16_t grini, uint16_t grfin)
{
    proc_grupos_t *r = static_cast<proc_grupos_t *>(calloc(1, sizeof(proc_grupos_t)));
    r->grupo_base = base;
    r->grini = r->grini_base = grini;
    r->grfin = r->grfin_base = grfin;
    r->copias = arr_Crear(0, elem_PUNTERO, 0);
    r->ampliado = FALSO;
    return r;
}

// Must run before the starting group is changed, because the copy taken here is what a failed edit
// returns to.
void procgr_inicia(planta_uni_t *planta, uint16_t grini, uint16_t grfin)
{
    ASERTO_TEXTO(s_proc_grupos == NULL, "s_proc_grupos == NULL");
    ASERTO_PUNTERO(planta);
    if (s_proc_grupos != NULL || planta == NULL) return;
    const uint16_t ng = pl_nGrupo_planta(planta);
    ASERTO(grini <= grfin && ng >= grini && ng <= grfin);
    if (grini > grfin || ng < grini || ng > grfin) return;
    // Noted whether or not a copy is taken: without one, procgr_fin has no other way to tell which
    // group to return to.
    s_grupoInicial = ng;
    s_proc_grupos = nuevo_registro(s_sinCopias ? NULL : pl_copia(planta), grini, grfin);
}

void procgr_amplia(uint16_t grini, uint16_t grfin)
{
    ASERTO_PUNTERO(s_proc_grupos);
    if (s_proc_grupos == NULL) return;
    proc_grupos_t *r = s_proc_grupos;
    // The first call has to bring in a new group; later ones may repeat known ground. The range
    // only grows: 2..5 widened with 4..7 becomes 2..7, and the edit must then end with five
    // copies.
    ASERTO(r->ampliado || grini < r->grini || grfin > r->grfin);
    if (grini < r->grini) r->grini = grini;
    if (grfin > r->grfin) r->grfin = grfin;
    r->ampliado = CIERTO;
}

// The copy of group ng already taken, or NULL.
static planta_uni_t *copia_de_grupo(const proc_grupos_t *r, uint16_t ng)
{
    const uint32_t n = arr_GetNumElementos(r->copias);
    for (uint32_t i = 0; i < n; i++) {
        planta_uni_t *c = static_cast<planta_uni_t *>(arr_GetPuntero(r->copias, i));
        if (pl_nGrupo_planta(c) == ng) return c;
    }
    return NULL;
}

void procgr_anota_planta(planta_uni_t *planta)
{
    ASERTO_PUNTERO(s_proc_grupos);
    ASERTO_PUNTERO(planta);
    if (s_proc_grupos == NULL || planta == NULL) return;
    proc_grupos_t *r = s_proc_grupos;
    if (r->grupo_base == NULL) return;   // no copies taken
    const uint16_t ng = pl_nGrupo_planta(planta);
    // The starting group was copied by procgr_inicia. A second copy would hold a half-edited floor
    // and upset the count checked at the end.
    ASERTO(ng != pl_nGrupo_planta(r->grupo_base));
    if (ng == pl_nGrupo_planta(r->grupo_base)) return;
    if (copia_de_grupo(r, ng) != NULL) {
        // A group outside the range given at the start may come again once
        // the range was widened; its first copy is the one kept.
        ASERTO_TEXTO(r->ampliado && (ng < r->grini_base || ng > r->grfin_base), "grupo anotado dos veces");
        return;
    }
    arr_AnyadirPuntero(r->copias, pl_copia(planta));
}

// The floor being left is written before another group becomes current. During a test run nothing
// is written.
planta_uni_t *procgr_cambia_grupo(uint16_t grupo, planta_uni_t *planta)
{
    if (planta != NULL) {
        if (s_PasandoTest) {
            ope_eliminar_datos_rotulos_guardados(pl_nGrupo_planta(planta));
        } else {
            // A floor that failed its check is written but stays changed.
            if (ope_graba_planta(planta, FALSO, CIERTO)) ASERTO_TEXTO(!pl_hayCambios(planta), "!pl_hayCambios(planta)");
        }
    }
    return ope_activa_grupo(grupo, 3, FALSO);
}

planta_uni_t *procgr_fin(BOOL exito, planta_uni_t *planta, int16_t modo, proc_grupos_t **registro)
{
    ASERTO_PUNTERO(s_proc_grupos);
    proc_grupos_t *r = s_proc_grupos;
    // Cleared before any outcome is decided, so a failed edit also leaves the way open for the
    // next procgr_inicia.
    s_proc_grupos = NULL;
    if (registro != NULL) *registro = NULL;
    if (r == NULL) return planta;
    const BOOL conCopias = r->grupo_base != NULL;
    const uint16_t base = conCopias ? pl_nGrupo_planta(r->grupo_base) : s_grupoInicial;
    if (!conCopias && !exito) {
        // the caller puts the groups back
        procgr_libera(r);
        return planta;
    }
    if (!exito) return procgr_restaura(r, modo);
    // A copy missing from the range, or a group that cannot be saved, would
    // leave part of the edit in some groups only: all of them go back.
    const BOOL completo = !conCopias || arr_GetNumElementos(r->copias) == (uint32_t)(r->grfin - r->grini);
    // Groups 2..5 need 5 - 2 = 3 copies: the fourth group is the starting one, held in grupo_base.
    ASERTO_TEXTO(completo, "numero de copias distinto del rango");
    if (!completo) return procgr_restaura(r, modo);
    // The last floor worked on is saved while it is still current, then the starting group is
    // activated and saved as well.
    if (planta != NULL && !s_PasandoTest && !ope_graba_planta(planta, FALSO, CIERTO)) return procgr_restaura(r, modo);
    planta_uni_t *pl = ope_activa_grupo(base, modo, FALSO);
    if (pl != NULL && !s_PasandoTest && !ope_graba_planta(pl, FALSO, CIERTO)) return procgr_restaura(r, modo);
    if (registro != NULL)
        *registro = r;
    else
        procgr_libera(r);
    return pl;
}

// The copy becomes the held floor of its group, current and saved as it is.
static planta_uni_t *pon_grupo(planta_uni_t *copia, int16_t modo)
{
    const uint16_t ng = pl_nGrupo_planta(copia);
    planta_uni_t *antes = ple_grupo_numero_bas(ng);
    // The floor held until now is freed, so pointers to it are dead after a restore.
    if (antes != NULL && antes != copia) pl_libera(antes);
    ple_asigna_grupo(copia, ng);
    planta_uni_t *pl = ope_activa_grupo(ng, modo, FALSO);
    ASERTO_TEXTO(pl == copia, "planta restaurada distinta de la copia");
    ope_graba_planta(copia, FALSO, FALSO);
    pl_asigna_hayCambios(copia, 0);
    return copia;
}

// Uses up the record: its copies become the floors in use and the record itself is freed. The
// starting group goes last so that it ends up as the current one.
planta_uni_t *procgr_restaura(proc_grupos_t *registro, int16_t modo)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL) return ope_GrupoActual;
    ope_libera_grupo_actual(FALSO);
    const uint32_t n = arr_GetNumElementos(registro->copias);
    for (uint32_t i = 0; i < n; i++) pon_grupo(static_cast<planta_uni_t *>(arr_GetPuntero(registro->copias, i)), modo);
    planta_uni_t *pl = pon_grupo(registro->grupo_base, modo);
    // The floors are in use now: only the record goes.
    for (uint32_t i = 0; i < n; i++) arr_SetPuntero(registro->copias, i, NULL);
    arr_Destruir(registro->copias);
    free(registro);
    return pl;
}

proc_grupos_t *procgr_copia(const proc_grupos_t *registro)
{
    if (registro == NULL) return NULL;
    proc_grupos_t *r = static_cast<proc_grupos_t *>(calloc(1, sizeof(proc_grupos_t)));
    *r = *registro;
    // The assignment above copied the pointers too. Both are replaced here, or two records would
    // own the same floors and free them twice.
    r->grupo_base = procgr_copia_planta(registro->grupo_base);
    r->copias = arr_CopiarPunteros(registro->copias, copia_planta_puntero);
    return r;
}

proc_grupos_t *procgr_crea_de_rango(planta_uni_t *planta, uint16_t grini, uint16_t grfin)
{
    ASERTO_PUNTERO(planta);
    if (planta == NULL) return NULL;
    const uint16_t base = pl_nGrupo_planta(planta);
    proc_grupos_t *r = nuevo_registro(pl_copia(planta), grini, grfin);
    // The counter is wider than a group number: with grfin at 65535 a 16-bit one would wrap to 0
    // and the loop would not end.
    for (uint32_t g = grini; g <= grfin; g++) {
        if (g == base) continue;
        planta_uni_t *pl = ple_grupo_numero(static_cast<uint16_t>(g));
        // A group without a floor is passed over, so the record may hold fewer copies than its
        // range has other groups.
        if (pl != NULL) arr_AnyadirPuntero(r->copias, pl_copia(pl));
    }
    return r;
}

void procgr_completa_rango(proc_grupos_t *registro, uint16_t grini, uint16_t grfin)
{
    ASERTO_PUNTERO(registro);
    if (registro == NULL || grini > grfin) return;
    const uint16_t base = pl_nGrupo_planta(registro->grupo_base);
    for (uint32_t g = grini; g <= grfin; g++) {
        // Copies already in the record stay as they are, since they show an earlier state than the
        // current floor.
        if (g == base || copia_de_grupo(registro, static_cast<uint16_t>(g)) != NULL) continue;
        planta_uni_t *pl = ple_grupo_numero(static_cast<uint16_t>(g));
        if (pl != NULL) arr_AnyadirPuntero(registro->copias, pl_copia(pl));
    }
    if (grini < registro->grini) registro->grini = grini;
    if (grfin > registro->grfin) registro->grfin = grfin;
}

// Shown once; further calls do nothing until procgr_reinicia.
void procgr_aviso_muros(void)
{
    if (s_avisoMurosDado) return;
    s_avisoMurosDado = CIERTO;
    di_DlogInfo("#1424#");
}

void procgr_reinicia(void)
{
    // The copies are dropped, not put back: groups already changed stay changed.
    procgr_libera(s_proc_grupos);
    s_proc_grupos = NULL;
    s_PasandoTest = FALSO;
    s_avisoMurosDado = FALSO;
    s_sinCopias = FALSO;
}
