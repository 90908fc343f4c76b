// gespanyo_planta.cpp - what the panel kind and floor-type dialog takes from
// the floor mode (gp.h): the current panel data made from the entry
// defaults, the kinds of the floor's panels and the least slab depth.
#define MODULO_FUENTE "gespanyo (UNIDIR)"

#include <algorithm>

#include <cstring>

#include "alvplapa.h"
#include "dpa.h"
#include "gp.h"
#include "mpa.h"
#include "panyo.h"
#include "obra.h"
#include "planta.h"
#include "plantesp.h"
#include "veassert.h"
#include "velkconf.h"
#include "velkspy.h"
#include "velkstr.h"

/* ---------------------------------------------------------------- the record */

datos_panyo_actual_t *gp_crea_datos_panyo_actual(void)
{
    // The zero-filled allocation already gives NULL names, clear marks, operation 0 and elegido
    // unset; the lines below set the fields that start from a default or are worth stating.
    datos_panyo_actual_t *d = (datos_panyo_actual_t *)mem_calloc(1, sizeof(datos_panyo_actual_t));
    if (d == NULL) return NULL;
    const mpa_defectos_t *def = mpa_defectos();
    d->tipo_panyo = conf_modo_normal() ? PANYO_ALVEOPLACA : PANYO_HUECO;
    d->sentido = 0;
    d->entrega_cm = 0;
    // The depth is clamped before the cast to 16 bits: a default of 70000 is stored as 65535,
    // where a bare cast would wrap it to 4464, and a negative one becomes 0.
    d->canto_cm = (uint16_t)std::clamp<int32_t>(def->canto_losa, 0, UINT16_MAX);
    d->tension_admisible = def->tension_admisible;
    d->modulo_balasto = def->modulo_balasto;
    d->mom_min_pa = (momentos_minimos_t *)mem_calloc(1, sizeof(momentos_minimos_t));
    // A failed second allocation does not fail the whole record: it is returned with mom_min_pa
    // NULL, so readers of that field have to test it, as gp_libera_datos_panyo_actual does.
    if (d->mom_min_pa != NULL) {
        mominpa_inicializa(d->mom_min_pa);
        d->mom_min_pa->comprobacion = 1;
    }
    d->factor = 1.0;
    return d;
}

// Replaces an owned name with a copy of origen, or clears it when origen is NULL. The old string
// is released before the copy is made, so origen must not be the string *destino already holds.
static void pon_nombre(char **destino, const char *origen)
{
    if (*destino != NULL) cad_libera(*destino);
    *destino = origen != NULL ? cad_duplica(origen) : NULL;
}

void gp_libera_datos_panyo_actual(datos_panyo_actual_t *datos)
{
    if (datos == NULL) return;
    pon_nombre(&datos->nombre_forjado, NULL);
    pon_nombre(&datos->nombre_caseton, NULL);
    pon_nombre(&datos->nombre_alveoplaca, NULL);
    // The minimum-moment data has contents of its own, so mominpa_libera runs before its block is
    // freed, and both run before the record that holds the pointer goes.
    if (datos->mom_min_pa != NULL) {
        mominpa_libera(datos->mom_min_pa);
        mem_free(datos->mom_min_pa);
    }
    mem_free(datos);
}

/* ---------------------------------------------------------------- kinds */

static const int32_t s_tipos[6] = {PANYO_HUECO, PANYO_UNIDIR, PANYO_LOSA, PANYO_RETICULAR, PANYO_ALVEOPLACA,
                                   PANYO_LOSA_CIMENTACION};

// The index is the kind's position in s_tipos, which gp_tipo_de_indice reads the other way:
// PANYO_LOSA gives 2, and 2 gives PANYO_LOSA. Reordering the table changes both conversions and
// the counts of gp_toma_tipo_de_planta together.
int32_t gp_indice_de_tipo(int32_t tipo_panyo)
{
    for (int32_t i = 0; i < 6; i++)
        if (s_tipos[i] == tipo_panyo) return i;
    ERROR_INTERNO();   // the drop panel is never chosen here
    return -1;
}

int32_t gp_tipo_de_indice(int32_t indice)
{
    if (indice >= 0 && indice < 6) return s_tipos[indice];
    ERROR_INTERNO();
    return 0;
}

/* ---------------------------------------------------------------- the floor */

void gp_marca_panyos(datos_gestion_panyos_t *g, struct planta_uni_t *planta)
{
    // A missing floor is treated like one without a panel list: n stays 0, both count flags are
    // written as 0 and the walk is skipped.
    lista_t *panyos = planta != NULL ? pl_panyos(planta) : NULL;
    const int32_t n = panyos != NULL ? l_longitud(panyos) : 0;
    // These two flags count every panel, holes and drop panels included, so a floor with a single
    // hole has hay_panyos set but hay_panyos_con_forjado untouched.
    g->hay_panyos = n > 0;
    g->varios_panyos = n > 1;
    if (panyos == NULL) return;
    // The walk only ever sets flags. A flag left from an earlier floor would survive it, so the
    // record must arrive with the kind flags at zero.
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(nd);
        switch (pa_tipo_panyo(pa)) {
        case PANYO_HUECO: case PANYO_ABACO: break;
        case PANYO_UNIDIR:
            g->hay_unidir = g->hay_panyos_con_forjado = 1;
            if (pa_alineaciones_viguetas(pa) != NULL && l_longitud(pa_alineaciones_viguetas(pa)) > 0)
                g->hay_alineaciones_viguetas = 1;
            break;
        case PANYO_RETICULAR: g->hay_reticular = g->hay_panyos_con_forjado = 1; break;
        case PANYO_ALVEOPLACA: g->hay_alveoplaca = g->hay_panyos_con_forjado = 1; break;
        // Slabs have no flag of their own; they raise just the shared one.
        case PANYO_LOSA: case PANYO_LOSA_CIMENTACION: g->hay_panyos_con_forjado = 1; break;
        default: ERROR_INTERNO(); break;
        }
    }
}

// Counts the panels per kind and takes the largest count. For slab, one-way, one-way, slab the
// counts are 2 and 2, orden is {2, 1}, and the slab (index 2) wins because it was met first.
BOOL gp_toma_tipo_de_planta(struct planta_uni_t *planta, datos_panyo_actual_t *datos)
{
    lista_t *panyos = planta != NULL && datos != NULL ? pl_panyos(planta) : NULL;
    if (panyos == NULL) return FALSO;
    int32_t cuenta[6] = {0, 0, 0, 0, 0, 0};
    const panyo_t *primero[6] = {NULL, NULL, NULL, NULL, NULL, NULL};
    int32_t orden[6] = {-1, -1, -1, -1, -1, -1}, n = 0;   // the kinds in the order first met
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos)) {
        const panyo_t *pa = (const panyo_t *)l_dato(nd);
        const int32_t k = pa_tipo_panyo(pa);
        if (k == PANYO_HUECO || k == PANYO_ABACO) continue;
        int32_t i = 0;
        while (i < 6 && s_tipos[i] != k) i++;
        if (i == 6) continue;   // a kind the dialog does not offer
        // Both assignments hang on the if through the comma: at the first panel of a kind, that
        // panel is remembered and the kind joins orden. Later panels only raise the count.
        if (cuenta[i]++ == 0) primero[i] = pa, orden[n++] = i;
    }
    // Nothing has been written to datos up to here, so a FALSO result leaves the earlier choices
    // intact.
    if (n == 0) return FALSO;
    int32_t mejor = orden[0];
    // The strict comparison is what keeps the first met kind on a tie; with >= the last one would
    // win.
    for (int32_t j = 1; j < n; j++)
        if (cuenta[orden[j]] > cuenta[mejor]) mejor = orden[j];
    datos->tipo_panyo = s_tipos[mejor];
    if (datos->sentido == 1 && datos->tipo_panyo != PANYO_UNIDIR && datos->tipo_panyo != PANYO_ALVEOPLACA)
        datos->sentido = 0;   // at right angles belongs to joists only
    // The type name comes from the first panel of the winning kind, even if other panels of that
    // kind name another type more often.
    const panyo_t *pa = primero[mejor];
    if (datos->tipo_panyo == PANYO_UNIDIR) {
        // The copy is one byte longer than the field and closed by hand, so a name that fills the
        // field to its last byte still ends as a string.
        char nombre[sizeof pa->nombre_forjado + 1];
        memcpy(nombre, pa->nombre_forjado, sizeof pa->nombre_forjado);
        nombre[sizeof pa->nombre_forjado] = '\0';
        // A panel without a name leaves the name chosen before in place.
        if (nombre[0] != '\0') pon_nombre(&datos->nombre_forjado, nombre);
    } else if (datos->tipo_panyo == PANYO_ALVEOPLACA) {
        const alv_panyo_t *alv = (const alv_panyo_t *)pa->datos_tipo_panyo;
        if (alv != NULL && alv->nombre_alveoplaca != NULL) pon_nombre(&datos->nombre_alveoplaca, alv->nombre_alveoplaca);
    }
    return CIERTO;
}

double gp_canto_minimo_losa(BOOL terreno) { return dpa_canto_minimo_losa(terreno); }

/* ---------------------------------------------------------------- types in use */

static BOOL usa_tipo(const panyo_t *pa, int16_t li, const char *nombre)
{
    const int32_t k = pa_tipo_panyo(pa);
    // Hollow-core names live in the kind's own data, not in nombre_forjado. The kind is tested
    // before the cast because datos_tipo_panyo is read as alv_panyo_t only for that kind.
    if (li == GP_LI_ALVEOPLACAS) {
        const alv_panyo_t *alv = k == PANYO_ALVEOPLACA ? (const alv_panyo_t *)pa->datos_tipo_panyo : NULL;
        return alv != NULL && alv->nombre_alveoplaca != NULL && cad_cadenas_iguales_may_o_min(alv->nombre_alveoplaca, nombre);
    }
    // One-way and waffle types share the field nombre_forjado, so the kind must match the list as
    // well; otherwise a dome type would count as used by a joist panel of the same name.
    if ((li == GP_LI_FORJADO_UNI && k != PANYO_UNIDIR) || (li == GP_LI_RETICULAR && k != PANYO_RETICULAR)) return FALSO;
    char n[sizeof pa->nombre_forjado + 1];
    memcpy(n, pa->nombre_forjado, sizeof pa->nombre_forjado);
    n[sizeof pa->nombre_forjado] = '\0';
    return cad_cadenas_iguales_may_o_min(n, nombre);
}

// Stops at the first panel that names the type; a NULL floor or one without a panel list uses
// none.
static BOOL planta_usa_tipo(struct planta_uni_t *pl, int16_t li, const char *nombre)
{
    lista_t *panyos = pl != NULL ? pl_panyos(pl) : NULL;
    if (panyos == NULL) return FALSO;
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos))
        if (usa_tipo((const panyo_t *)l_dato(nd), li, nombre)) return CIERTO;
    return FALSO;
}

// Asks the given floor first, which answers without going through the groups of the job when the
// type is found there.
BOOL gp_tipo_en_uso(struct planta_uni_t *planta, int16_t li, const char *nombre)
{
    if (nombre == NULL) return FALSO;
    if (planta_usa_tipo(planta, li, nombre)) return CIERTO;
    // Every group of the job, the foundation (0) too: the held floors, or
    // each read for the question and freed again.
    const int modo = ple_modo();
    // With the floors module not started the groups are not consulted, and the answer rests on the
    // given floor alone.
    if (modo == MODO_PLANTESP_NO_INICIADO) return FALSO;
    const uint16_t grupos = vdefObra.numGrupos;
    // The bound is inclusive because group 0 comes on top of the numbered ones: with numGrupos 3
    // the loop visits 0, 1, 2 and 3.
    for (uint16_t ng = 0; ng <= grupos; ng++) {
        planta_uni_t *pl = ple_grupo_numero_bas(ng);
        // The given floor was already searched above, and skipping it here also keeps it from
        // reaching pl_borra.
        if (pl == NULL || pl == planta) continue;
        const BOOL usado = planta_usa_tipo(pl, li, nombre);
        // The answer is held in usado so that the floor is released before either path, the return
        // or the next turn. In the other modes the floor stays held and must not be deleted here.
        if (modo == PLANTESP_PERMITIR_SOLO_UN_GRUPO) pl_borra(pl);
        if (usado) return CIERTO;
    }
    return FALSO;
}
