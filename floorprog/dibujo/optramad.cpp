// optramad.cpp - slab numbers: families, geometric order, fixed numbers
// and the texts of the numbers (see optramad.h).
//
// Departure: the text of a number is bounded by the caller's size in every
// form (the form without the group was written unbounded).
#include "optramad.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "obra.h"
#include "opccalc.h"
#include "panyo.h"
#include "planta.h"
#include "plat_proceso.h"
#include "recintos.h"
#include "tramada.h"
#include "veassert.h"
#include "velkmsg.h"
#include "bidir.h"

// Numbers the panels of a floor family by family and writes the texts of those numbers. A family
// is sorted by reference corner under the job's senses, then slots are dealt out, with numbers
// fixed by a panel's tramada placed first. optrm_numera_losas stores the result in the panels as
// their order and optrm_texto_numero_panyo reads it back, so the numbering has to run before texts
// are asked for. The plan in force, the registered callbacks, the symbol switch and the prefix
// letters are module state, cleared by optrm_reinicia.
#define MODULO_FUENTE "optramad.c (TRABEX)"
#define OPTRM_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"

/* ---------------------------------------------------------------- module state */

static const optrm_plano_t *s_plano = NULL;
static optrm_misma_armadura_t s_mismaArmadura = NULL;
static optrm_armadura_resultados_t s_armaduraResultados = NULL;
static int s_simbolos = -1;               // -1: SIMB_LOSAS not read yet
static char s_letraReticular = '\0', s_letraAbaco = '\0';

// Only the pointer is kept, so the plan has to outlive its use here or be replaced with NULL
// first.
void optrm_pon_plano(const optrm_plano_t *plano) { s_plano = plano; }
const optrm_plano_t *optrm_plano_actual(void) { return s_plano; }
void optrm_registra_misma_armadura(optrm_misma_armadura_t f) { s_mismaArmadura = f; }
void optrm_registra_armadura_resultados(optrm_armadura_resultados_t f) { s_armaduraResultados = f; }

void optrm_armadura_base(panyo_t *pa, planta_uni_t *pl, arm_base_t *arm)
{
    if (pa == NULL || arm == NULL) return;
    // The registered function goes first; when it is absent or answers FALSO, the panel's own
    // effective base reinforcement is used.
    if (s_armaduraResultados != NULL && s_armaduraResultados(pa, pl, arm)) return;
    armbasbi_efectiva(pa, arm);
}

BOOL optrm_simbolos_en_pantalla(void)
{
    // The environment is looked at once. A value set by optrm_pon_simbolos_en_pantalla beforehand
    // keeps it from being read at all, until optrm_reinicia puts -1 back.
    if (s_simbolos < 0) s_simbolos = plat_entorno_definido("SIMB_LOSAS") ? 1 : 0;
    return s_simbolos ? CIERTO : FALSO;
}
void optrm_pon_simbolos_en_pantalla(BOOL valor) { s_simbolos = valor ? 1 : 0; }

void optrm_reinicia(void)
{
    s_plano = NULL;
    s_mismaArmadura = NULL;
    s_armaduraResultados = NULL;
    s_simbolos = -1;
    s_letraReticular = s_letraAbaco = '\0';
}

static char letra(uint16_t n, char *guardada)
{
    // Keeps the first byte of the catalogue text in the caller's variable, so the catalogue is
    // asked once per letter. A missing or empty text falls back to R for 338 and A otherwise.
    if (*guardada == '\0') {
        const char *t = msg_texto(OPTRM_CATALOGO, n);
        *guardada = t != NULL && t[0] != '\0' ? t[0] : (n == 338 ? 'R' : 'A');
    }
    return *guardada;
}

/* ---------------------------------------------------------------- families and order */

static BOOL de_familia(const panyo_t *pa, int tipo)
{
    if (pa == NULL) return FALSO;
    const int k = pa->tipo_panyo;
    // Asking for PANYO_LOSA also matches foundation slabs, so both kinds share one sequence of
    // numbers. The reverse does not hold, which is why familia() folds the foundation type into
    // PANYO_LOSA before a search.
    if (tipo == PANYO_LOSA) return k == PANYO_LOSA || k == PANYO_LOSA_CIMENTACION;
    return k == tipo;
}

static int familia(const panyo_t *pa)
{
    return pa->tipo_panyo == PANYO_LOSA_CIMENTACION ? PANYO_LOSA : pa->tipo_panyo;
}

static BOOL numerada(const panyo_t *pa)
{
    const int k = pa != NULL ? pa->tipo_panyo : 0;
    return k == PANYO_LOSA || k == PANYO_LOSA_CIMENTACION || k == PANYO_RETICULAR || k == PANYO_ABACO;
}

uint16_t optrm_num_panyos_tipo(lista_t *panyos, int tipo)
{
    uint16_t n = 0;
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos))
        if (de_familia((const panyo_t *)l_dato(nd), tipo) && n < UINT16_MAX) n++;
    return n;
}

static const opcVigas_t *opciones(void) { return vdefObra.datosRes.opcVigas; }

// The reference corner of a panel by the job's senses.
static void esquina(const panyo_t *pa, double *x, double *y)
{
    *x = *y = 0.;
    // A panel without an outline keeps the corner (0,0) and is sorted as if it lay there.
    if (pa->num_recs == 0 || pa->rec_panyo == NULL || pa->rec_panyo[0] == NULL) return;
    double xmin, xmax, ymin, ymax;
    // r_limites takes both x limits before the y limits, unlike the xmin, ymin, xmax, ymax order
    // of other calls.
    r_limites(&xmin, &xmax, &ymin, &ymax, pa->rec_panyo[0]);
    const opcVigas_t *o = opciones();
    const BOOL izqDer = o != NULL ? o->losas_izq_der : CIERTO, abajoArriba = o != NULL ? o->losas_abajo_arriba : CIERTO;
    *x = izqDer ? xmin : xmax;
    *y = abajoArriba ? ymin : ymax;
}

// The senses of the order, read once a numbering run.
struct sentidos_t {
    BOOL filas, izqDer, abajoArriba;
};
static sentidos_t sentidos(void)
{
    const opcVigas_t *o = opciones();
    sentidos_t k = {CIERTO, CIERTO, CIERTO};
    if (o != NULL) k.filas = o->losas_en_horizontal, k.izqDer = o->losas_izq_der, k.abajoArriba = o->losas_abajo_arriba;
    return k;
}

// CIERTO when the panel whose corner is (xa, ya) comes before the one at (xb, yb).
static BOOL precede(double xa, double ya, double xb, double yb, const sentidos_t &k)
{
    // By rows, x decides only between corners less than 0.05 apart in y: (0,0) and (5,0.03) share
    // a row, (0,0) and (5,0.06) do not. By columns, y decides only when x differs by less than
    // 0.05 and y by more. The tolerance is not transitive (0, 0.04, 0.08) and equal corners can
    // precede each other, so this cannot serve as a std::sort comparator.
    const double dx = xb - xa, dy = yb - ya;
    BOOL decideX;
    if (k.filas) decideX = std::fabs(dy) < 0.05 && std::fabs(dx) > 0.05;
    else decideX = !(std::fabs(dx) < 0.05 && std::fabs(dy) > 0.05);
    if (decideX) return k.izqDer ? dx >= 0. : dx < 0.;
    return k.abajoArriba ? dy >= 0. : dy < 0.;
}

// The family of tipo in order: each panel before the first it precedes
// (the corners are taken once).
static std::vector<panyo_t *> ordenados(lista_t *panyos, int tipo)
{
    struct con_esquina_t {
        panyo_t *pa;
        double x, y;
    };
    const sentidos_t k = sentidos();
    std::vector<con_esquina_t> v;
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos)) {
        panyo_t *pa = (panyo_t *)l_dato(nd);
        if (!de_familia(pa, tipo)) continue;
        con_esquina_t e = {pa, 0., 0.};
        esquina(pa, &e.x, &e.y);
        // Linear insertion before the first panel that e precedes, or at the end when there is
        // none. For nearly aligned corners the result can depend on the order of the list.
        size_t i = 0;
        while (i < v.size() && !precede(e.x, e.y, v[i].x, v[i].y, k)) i++;
        v.insert(v.begin() + (long)i, e);
    }
    std::vector<panyo_t *> r;
    r.reserve(v.size());
    for (const con_esquina_t &e : v) r.push_back(e.pa);
    return r;
}

uint16_t optrm_numero_fijo(const panyo_t *pa, const planta_uni_t *pl)
{
    if (pa == NULL || pa->idTramada == 0 || pl == NULL) return 0;
    const tramada_t *t = tram_busca_numero(pa->idTramada, pl);
    if (t == NULL) return 0;
    const char *c = t->texto;
    while (*c == ' ' || *c == '\t') c++;
    // Examples of the whole reading: "  12a" gives 12, while "+5", "A3", "0" and "1000" give 0,
    // meaning no fixed number.
    if (*c == '+' || *c == '-') return 0;   // a signed text fixes nothing
    if (!isdigit((unsigned char)*c)) return 0;
    long v = 0;
    while (isdigit((unsigned char)*c) && v <= 999) v = v * 10 + (*c++ - '0');
    // The loop stops as soon as v passes 999, so a long run of digits cannot overflow and is
    // turned down here.
    return v >= 1 && v <= 999 ? (uint16_t)v : 0;
}

// The slot of each panel of a family: fixed numbers first, then the others
// in order into the lowest free slots.
static void asigna_huecos(const std::vector<panyo_t *> &v, planta_uni_t *pl, std::vector<uint16_t> &numeros)
{
    numeros.assign(v.size(), 0);
    uint16_t maximo = 0;
    for (panyo_t *pa : v) maximo = std::max(maximo, optrm_numero_fijo(pa, pl));
    // With nothing fixed the numbers are simply 1, 2, 3 in sorted order.
    if (maximo == 0) {
        for (size_t i = 0; i < v.size(); i++) numeros[i] = (uint16_t)std::min<size_t>(i + 1, UINT16_MAX);
        return;
    }
    // Sized for the highest fixed number or the panel count, whichever is larger. Three panels
    // with the second fixed at 5 give 5 slots and the numbers 1, 5, 2; slots 3 and 4 stay empty.
    const size_t huecos = std::max<size_t>(maximo, v.size());
    std::vector<bool> ocupado(huecos + 1, false);
    for (size_t i = 0; i < v.size(); i++) {
        const uint16_t f = optrm_numero_fijo(v[i], pl);
        // Panels fixed to the same number all keep it; the slot is just marked once.
        if (f != 0) {
            numeros[i] = f;
            ocupado[f] = true;
        }
    }
    // libre only moves forward, since the slots behind it are already taken, so one pass serves
    // all the panels.
    size_t libre = 1;
    for (size_t i = 0; i < v.size(); i++) {
        if (numeros[i] != 0) continue;
        // there are always enough slots: at least as many as panels
        while (libre <= huecos && ocupado[libre]) libre++;
        numeros[i] = (uint16_t)std::min<size_t>(libre, UINT16_MAX);
        if (libre <= huecos) ocupado[libre] = true;
        libre++;
    }
}

uint16_t optrm_numero_losa(panyo_t *pa, lista_t *panyos, uint16_t *pNum, planta_uni_t *pl)
{
    if (pa == NULL || !numerada(pa)) return 0;
    const uint16_t fijo = optrm_numero_fijo(pa, pl);
    // A fixed number returns before the family is sorted, so *pNum is not written in that case.
    if (fijo != 0) return fijo;
    const std::vector<panyo_t *> v = ordenados(panyos, familia(pa));
    if (pNum != NULL) *pNum = (uint16_t)std::min<size_t>(v.size(), UINT16_MAX);
    std::vector<uint16_t> numeros;
    // The whole family is numbered again to find one panel. To number many, optrm_numera_tipo does
    // it with a single sort. A panel that is not in panyos gets 0.
    asigna_huecos(v, pl, numeros);
    for (size_t i = 0; i < v.size(); i++)
        if (v[i] == pa) return numeros[i];
    return 0;
}

void optrm_numera_tipo(lista_t *panyos, int tipo, planta_uni_t *pl)
{
    const std::vector<panyo_t *> v = ordenados(panyos, tipo);
    std::vector<uint16_t> numeros;
    asigna_huecos(v, pl, numeros);
    for (size_t i = 0; i < v.size(); i++) pa_asigna_orden(numeros[i], v[i]);
}

void optrm_numera_losas(lista_t *panyos, planta_uni_t *pl)
{
    // Foundation slabs come in with PANYO_LOSA. Each family has its own sequence starting from 1.
    for (int tipo : {PANYO_LOSA, PANYO_RETICULAR, PANYO_ABACO}) optrm_numera_tipo(panyos, tipo, pl);
}

void optrm_borra_numeros(lista_t *panyos)
{
    // Clears the order of every panel in the list, whatever its type; 0 stands for not numbered.
    for (nodo_lista_t *nd = l_primero(panyos); nd != NULL; nd = l_siguiente(nd, panyos))
        pa_asigna_orden(0, (panyo_t *)l_dato(nd));
}

/* ---------------------------------------------------------------- texts */

BOOL optrm_incluir_grupo(void)
{
    const opcVigas_t *o = opciones();
    return o != NULL && o->crit_numeracion_losas == CRITNUML_INCLUIR_GRUPO ? CIERTO : FALSO;
}

void optrm_texto_numero(const panyo_t *pa, uint16_t numero, BOOL incluirGrupo, planta_uni_t *pl, char *texto,
                        size_t tam)
{
    if (texto == NULL || tam == 0) return;
    // Emptied first so that the early returns leave a terminated string.
    texto[0] = '\0';
    if (pa == NULL) return;
    const opcVigas_t *o = opciones();
    switch (pa->tipo_panyo) {
    case PANYO_LOSA:
    case PANYO_LOSA_CIMENTACION: {
        ASERTO_TEXTO(o != NULL && o->prefijo_numeracion_losas != NULL,
                     "vdefObra.datosRes.opcVigas->prefijo_numeracion_losas");
        char prefijo[50];
        // A prefix longer than 49 characters is cut.
        snprintf(prefijo, sizeof prefijo, "%s", o != NULL && o->prefijo_numeracion_losas ? o->prefijo_numeracion_losas : "");
        if (!incluirGrupo) {
            snprintf(texto, tam, "%s%u", prefijo, (unsigned)numero);
            return;
        }
        ASERTO_TEXTO(o != NULL && o->separador_numeracion_losas != NULL,
                     "vdefObra.datosRes.opcVigas->separador_numeracion_losas");
        const char *sep = o != NULL && o->separador_numeracion_losas ? o->separador_numeracion_losas : "";
        const unsigned grupo = pl != NULL ? pl_nGrupo_planta(pl) : 0;
        // The padding follows the number of slabs on the floor, not the number itself, so texts
        // line up: prefix "L", group 3, separator "-" and number 7 give "L3-07", or "L3-007" with
        // 100 slabs or more.
        const BOOL tres = pl != NULL && optrm_num_panyos_tipo(pl_panyos(pl), PANYO_LOSA) > 99;
        snprintf(texto, tam, tres ? "%s%u%s%03u" : "%s%u%s%02u", prefijo, grupo, sep, (unsigned)numero);
        return;
    }
    case PANYO_RETICULAR:
        // These families ignore incluirGrupo and carry just their letter and number.
        snprintf(texto, tam, "%c%u", letra(338, &s_letraReticular), (unsigned)numero);
        return;
    case PANYO_ABACO:
        snprintf(texto, tam, "%c%u", letra(339, &s_letraAbaco), (unsigned)numero);
        return;
    default:
        ERROR_INTERNO();
        return;
    }
}

BOOL optrm_con_numero(const panyo_t *pa, const int16_t *plumas, planta_uni_t *pl)
{
    // pa may be NULL to ask about the plan in general; the tests on the panel's type are then
    // skipped.
    if (pa != NULL && !numerada(pa)) return FALSO;
    if (plumas == NULL) return CIERTO;   // on screen
    ASERTO_TEXTO(s_plano != NULL, "vdef_plPlano");
    if (s_plano == NULL) return FALSO;
    const BOOL capas = s_plano->capas_base[0] || s_plano->capas_base[1] || s_plano->capas_base[2] ||
                       s_plano->capas_base[3];
    // On a plan, numbers need at least one base layer switched on and result mode 1 or 2.
    if (!capas || (s_plano->modo_resultado != 1 && s_plano->modo_resultado != 2)) return FALSO;
    if (pa != NULL && s_mismaArmadura != NULL && s_mismaArmadura(pa->tipo_panyo, pl)) return FALSO;
    return CIERTO;
}

BOOL optrm_simbolo_losas(const int16_t *plumas, const optrm_plano_t *plano)
{
    // Here a NULL plan means the screen, while optrm_con_numero tells the screen by NULL plumas.
    if (plano == NULL) return optrm_simbolos_en_pantalla();
    ASERTO_TEXTO(plumas != NULL, "plumas");
    if (plumas == NULL) return FALSO;
    return plano->simbolo_losas != 0 && plumas[OPTRM_EL_GRAFLOS] != 0 && plano->modo_simbolo == 1 ? CIERTO : FALSO;
}

BOOL optrm_texto_numero_panyo(panyo_t *pa, const int16_t *plumas, lista_t *panyos, BOOL incluirGrupo,
                              planta_uni_t *pl, char *texto, size_t tam)
{
    // On FALSO the caller's texto is left untouched.
    if (!optrm_con_numero(pa, plumas, pl) || pa == NULL) return FALSO;
    const uint16_t np = pa_orden(pa);
    ASERTO_TEXTO(np != 0, "pa && pa->orden != 0");
    // Numbering afresh sorts the family for each text, so the comparison with the stored order
    // runs only when VELKTEST is defined. A mismatch is reported and the stored number still used.
    if (plat_entorno_definido("VELKTEST") && np != optrm_numero_losa(pa, panyos, NULL, pl))
        (void)error_interno_msg("np == optrm_numero_losa(pa, panyos, NULL, pl)", MODULO_FUENTE, __LINE__,
                                "SOLO_VELKTEST", FALSO);
    optrm_texto_numero(pa, np, incluirGrupo, pl, texto, tam);
    return CIERTO;
}
