// opdp.cpp - dimensioning the columns from the floor plan (see opdp.h).
#include "opdp.h"

#include <algorithm>
#include <climits>

#include "atrib.h"
#include "bigpilar.h"
#include "dibplant.h"
#include "dlgpant.h"
#include "pantuni.h"
#include "dlginfo.h"
#include "glpilar.h"
#include "listas.h"
#include "mensajes.h"
#include "obra.h"
#include "obtramo.h"
#include "opecalc.h"
#include "opciones.h"
#include "opcentor.h"
#include "ope.h"
#include "planta.h"
#include "plantesp.h"
#include "punto.h"
#include "rcpopc.h"
#include "sonido.h"
#include "undoredo.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "vplan.h"

// Turns clicks on the floor drawing into column work, through option callbacks that unwrap the
// floor and pass it on with the clicked point. In the dimensioning option a pick edits the nearest
// column, reloads the current group at once when something changed, and widens a static group
// range. The end of the option reloads the other groups of that range and clears it, so start,
// picks and end must come in that order. The envelope picks share the unwrapping but only
// highlight an element and show its results, leaving the range alone.
#define MODULO_FUENTE "opdp"
#define TIPO_PLANTA "struct planta_uni_t *"

static BOOL s_en_opdp_dim_pilares = FALSO;
// Minus one marks "nothing pending" because 0 is itself a valid group number.
static int16_t s_gpi = -1, s_gpf = -1;

BOOL opdp_en_opdp_dim_pilares(void) { return s_en_opdp_dim_pilares; }

void opdp_rango_pendiente(int16_t *gpi, int16_t *gpf)
{
    *gpi = s_gpi;
    *gpf = s_gpf;
}

// Forgets the pending range without reloading its groups, unlike opdp_termina.
void opdp_reinicia(void)
{
    s_en_opdp_dim_pilares = FALSO;
    s_gpi = s_gpf = -1;
}

bigpilar_t *opdp_pilar_cercano(const punto_t *p, planta_uni_t *planta)
{
    lista_t *pilares = planta != NULL ? pl_pilares(planta) : NULL;
    bigpilar_t *mejor = NULL;
    double dmin = 0;
    for (nodo_lista_t *n = pilares != NULL ? l_primero(pilares) : NULL; n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        const punto_t *c = bp_centro(bp);
        // Squared distances order the columns as true ones would, so no root is taken: offsets of
        // 3 and 4 compare as 25.
        const double dx = c->x - p->x, dy = c->y - p->y, d = dx * dx + dy * dy;
        if (mejor == NULL || d < dmin) {
            mejor = bp;
            dmin = d;
        }
    }
    return mejor;
}

// The pending range widened with column line gl (1-based).
static void amplia_rango(uint16_t gl)
{
    // The first column line starts from an inverted, empty range so that min and max simply take
    // its groups. With 5 groups the range starts as 6..0; a line on groups 2..4 makes it 2..4, and
    // a later one on 1..3 makes it 1..4. Groups lying between two separate lines are included too.
    if (s_gpi == -1 && s_gpf == -1) {
        s_gpi = (int16_t)(vdefObra.numGrupos + 1);
        s_gpf = 0;
    }
    s_gpi = std::min<int16_t>(s_gpi, (int16_t)gl_grupo_inicial(gl));
    s_gpf = std::max<int16_t>(s_gpf, (int16_t)gl_grupo_final(gl));
}

// Every span of the column holds its calculation result.
static BOOL pilar_con_resultados(const pilar_t *p)
{
    const uint16_t n = obtramo_num_tramos(p);
    for (uint16_t t = 0; t < n; t++)
        if (obtramo_resultado(p, t) == NULL) return FALSO;
    // A column without spans passes the loop untouched, yet counts as having no results.
    return n > 0 ? CIERTO : FALSO;
}

BOOL opdp_pulsa(const punto_t *p, planta_uni_t *planta)
{
    bigpilar_t *bp = opdp_pilar_cercano(p, planta);
    if (bp == NULL) {
        sonido_pitido(2);
        return FALSO;
    }
    if (bp_es_de_pantalla(bp)) {
        di_DlogError("#358#", 0);
        return CIERTO;
    }
    unre_vacia_pila();
    // Saving comes before the editing because the reload below replaces the floor. It also folds
    // pending annotation changes into the floor, which the checked release of the group further
    // down asserts. With these arguments ope_graba_planta expects planta to be the current group.
    ope_graba_planta(planta, CIERTO, CIERTO);
    const uint16_t gl = bp_glpilar(bp);   // 1-based
    BOOL cambio = FALSO;
    gguardar();
    const pilar_t *pilar = gl >= 1 && gl <= vdefObra.numPilares ? &vdefObra.pilar[gl - 1] : NULL;
    // This column is tested before the whole job, so that a gap in its results ends the pick with
    // a message instead of falling through to the dimension editing. Each path out from here must
    // call greponer to match gguardar.
    if (vdefObra.calculada && pilar != NULL && !pilar_con_resultados(pilar)) {
        // a calculated job without this column's results: said, and the
        // command goes on with the next pick
        greponer();
        di_DlogError("El pilar %s no tiene resultados de c\xa0lculo: calcule la obra de nuevo.", 0,
                     pilar->ref != NULL ? pilar->ref : "");
        return CIERTO;
    }
    // If the job's results fail this check, control passes to the dimension branch, where the edit
    // dialog opens only after dgcalc_confirma_y_borra agrees.
    if (vdefObra.calculada && obra_comprueba_resultados(&vdefObra, CIERTO)) {
        uint16_t *modificados = NULL;
        const int16_t n = dgedarm_edita_armado_pilar(&vdefObra, (uint16_t)(gl - 1), &modificados);
        for (int16_t i = 0; i < n; i++) {
            ASERTO(modificados[i] < 255);
            if (modificados[i] >= 255) continue;
            amplia_rango((uint16_t)(modificados[i] + 1));
            cambio = CIERTO;
        }
        if (modificados != NULL) mem_free(modificados);
    } else if (dgcalc_confirma_y_borra(&vdefObra) && dgedpil_edita_pilar_planta(&vdefObra, (uint16_t)(gl - 1))) {
        amplia_rango(gl);
        cambio = CIERTO;
    }
    greponer();
    if (cambio) {
        // The number is copied first because releasing the group resets ope_nGrupoActual to
        // USHRT_MAX. The release precedes the reload so that no current-group pointer is left on
        // the replaced floor.
        const uint16_t g = ope_nGrupoActual;
        ope_libera_grupo_actual(CIERTO);
        ple_recarga_grupo(g);
        ope_activa_grupo(g, 1, FALSO);
    }
    return CIERTO;
}

int16_t opdp_termina(void)
{
    met_fin_mensaje();
    if (s_gpi != -1 || s_gpf != -1) {
        const uint16_t actual = ope_nGrupoActual;
        ope_libera_grupo_actual(CIERTO);
        // The current group is skipped because opdp_pulsa reloads it after each change: a range of
        // 2..4 with group 3 current reloads 2 and 4. The first reload that returns NULL ends the
        // loop, and the range is still cleared afterwards.
        for (int16_t g = std::max<int16_t>(s_gpi, 0); g <= s_gpf && g <= (int16_t)vdefObra.numGrupos; g++)
            if ((uint16_t)g != actual && ple_recarga_grupo((uint16_t)g) == NULL) break;
        // USHRT_MAX means that no group was current, and ope_activa_grupo asserts a valid number.
        if (actual != USHRT_MAX) ope_activa_grupo(actual, 1, FALSO);
    }
    s_en_opdp_dim_pilares = FALSO;
    s_gpi = s_gpf = -1;
    return 1;
}

/* ---------------------------------------------------------------- the option */

static planta_uni_t *planta_de(void *datos)
{
    // The tag must be the one given to dgen_crea. A NULL result is handled by the pick functions,
    // which then return FALSO.
    return datos != NULL ? static_cast<planta_uni_t *>(dgen_datos(static_cast<dgen_t *>(datos), TIPO_PLANTA)) : NULL;
}

const char *opdp_texto_inicio(void) { return vdefObra.calculada ? "#1444#" : "#1445#"; }

static void empieza(rcpOpc *, vplan_salida_t *, void *, void *)
{
    // The option cannot be nested: a second start before opdp_termina has lowered the flag is an
    // internal error.
    if (s_en_opdp_dim_pilares) ERROR_INTERNO();
    s_en_opdp_dim_pilares = CIERTO;
    met_info2(opdp_texto_inicio(), NULL);   // until the option ends (opdp_termina)
}

static int16_t termina(rcpOpc *, vplan_salida_t *, void *, void *) { return opdp_termina(); }

static void selecciona(rcpOpc *rcp, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    // Only a floor without columns ends the option here; a shear-wall pick or a cancelled edit
    // leaves it running for another click.
    if (!opdp_pulsa(punto, planta_de(datos))) rcpopc_Finalizar(rcp);
}

int opdp_dim_pilares(char tecla, int opcion, void *planta)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, empieza, termina, selecciona, NULL,
                                          NULL, NULL, NULL, NULL);
    // The wrapper is released once the selection call returns, so the callbacks must not keep it.
    dgen_libera(&d);
    return r;
}

int opdp_op_dimensiona_pilares(char tecla, int opcion, void *planta) { return opdp_dim_pilares(tecla, opcion, planta); }

/* ---------------------------------------------------------------- picks of the envelopes */

// Highlight (on) or its removal of a column or a shear wall: drawn twice in
// exclusive-or by the floor drawing, the signs in the other order to remove it.
static void resalta(bigpilar_t *bp, pantalla_uni_t *paun, BOOL on)
{
    dp_atributos_pilar(12, 1, 0);
    const int16_t a = on ? 1 : -1;
    // The removal must receive the same element as the highlight, since exclusive-or drawing
    // erases only what it repeats.
    for (int16_t signo : {a, (int16_t)-a}) {
        if (bp != NULL) dp_dibuja_pilar(bp, 2, signo);
        if (paun != NULL) dp_dibuja_pantalla(paun, 2, signo);
    }
}

static pantalla_uni_t *pantalla_de_indice(planta_uni_t *pl, uint16_t ind)
{
    lista_t *l = pl != NULL ? pl_pantallas(pl) : NULL;
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l)) {
        pantalla_uni_t *paun = (pantalla_uni_t *)l_dato(n);
        // A wall is recognised by the wall index of its first column, so walls with no columns are
        // passed over.
        if (paun->npilares > 0 && paun->pilares[0] != NULL && bp_ind_pantalla(paun->pilares[0]) == ind) return paun;
    }
    return NULL;
}

BOOL opdp_pulsa_esfuerzos(const punto_t *p, planta_uni_t *planta, BOOL soloPilares)
{
    if (planta == NULL || !vdefObra.calculada || !obra_comprueba_resultados(&vdefObra, CIERTO)) return FALSO;
    const int16_t npl = (int16_t)vdef_ultima_planta_grupo(pl_nGrupo_planta(planta));
    BOOL esPilar = FALSO;
    uint16_t indice = 0, lado = 0;
    double distancia = 0, x = 0, y = 0;
    gguardar();
    BOOL hallado = opesfpil_elemento_cercano(&vdefObra, npl, p->x, p->y, soloPilares, FALSO, &esPilar, &indice, &lado,
                                             &distancia, &x, &y);
    if (hallado) {
        sonido_pitido(0);
        if (!esPilar) {
            ASERTO(!soloPilares);   // a shear wall among columns only
            pantalla_uni_t *paun = soloPilares ? NULL : pantalla_de_indice(planta, indice);
            // Without a matching wall on this floor no dialog opens, though the pick still returns
            // CIERTO.
            if (paun != NULL) {
                resalta(NULL, paun, CIERTO);
                dlgpant_muestra(&vdefObra, indice, lado);
                resalta(NULL, paun, FALSO);
            }
        } else {
            // The search gives a 0-based index and the lookup wants a 1-based line: 4 becomes 5.
            // If the floor lacks that column, its results are still shown, just without a
            // highlight.
            bigpilar_t *bp = bp_de_glpilar((uint16_t)(indice + 1), pl_pilares(planta));
            if (bp != NULL) resalta(bp, NULL, CIERTO);
            if (soloPilares) opesfpil_listado_desplazamientos(&vdefObra, indice);
            else opesfpil_dialogo_esfuerzos(&vdefObra, indice);
            if (bp != NULL) resalta(bp, NULL, FALSO);
        }
    }
    greponer();
    return hallado;
}

static void selecciona_elemento(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    // The result is ignored, so a click that finds nothing does not end the option.
    opdp_pulsa_esfuerzos(punto, planta_de(datos), FALSO);
}

static void selecciona_pilar(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    opdp_pulsa_esfuerzos(punto, planta_de(datos), CIERTO);
}

static int seleccion_de_esfuerzos(char tecla, int opcion, void *planta, BOOL soloPilares)
{
    dgen_t *d = dgen_crea(planta, TIPO_PLANTA);
    // No start or end callback is given: these picks change no column, so there is nothing to
    // reload at the end.
    const int r = opcsel_opcion_seleccion(vplan_salida_actual(), tecla, opcion, d, NULL, NULL,
                                          soloPilares ? selecciona_pilar : selecciona_elemento, NULL, NULL, NULL,
                                          NULL, NULL);
    dgen_libera(&d);
    return r;
}

int opdp_esfuerzos_elemento(char tecla, int opcion, void *planta)
{
    return seleccion_de_esfuerzos(tecla, opcion, planta, FALSO);
}

int opdp_esfuerzos_pilar(char tecla, int opcion, void *planta)
{
    return seleccion_de_esfuerzos(tecla, opcion, planta, CIERTO);
}
