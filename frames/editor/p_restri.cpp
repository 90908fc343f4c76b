// p_restri.cpp - the restrictions on bar edits (p_restri.h).
#include "p_restri.h"

#include <algorithm>
#include <cmath>

#include "barra.h"
#include "defmath.h"
#include "portico.h"
#include "veassert.h"
#include "vigbarra.h"
#include "viglimx.h"
#include "vigpasos.h"
#include "vigtramo.h"

// Answers what a bar edit may do: the smallest count, the kind of skin bar an interval allows,
// whether its place is free, how far an end may move and how long a hook may grow. The functions
// keep no state and change nothing in the frame; results come back through the return value and
// pointers. For a skin bar, rst_TipoPiel gives the span, kind and end that rst_PielLibre then
// takes to look for a bar already there. The limits draw on the same per-face search, narrowed by
// the margin.
#define MODULO_FUENTE "p_restri.cpp"

/* ---------------------------------------------------------------- counts and kinds */

uint16_t rst_NumeroMinimo(const struct portico *portico, int32_t ind_tramo, int32_t tipo, int32_t tipo_extendido,
                          BOOL *es_par)
{
    // One bar with no parity rule is the answer for every kind not named below.
    uint16_t minimo = 1;
    BOOL par = FALSO;
    if (tipo == BARRA_ALMA && tipo_extendido == vig_PIEL_NORMAL) {
        minimo = 2;
        par = CIERTO;
    } else if (tipo == BARRA_MONTAJE && tipo_extendido == vig_MONTAJE_ALAS) {
        const struct tramo *t =
            portico != NULL && ind_tramo >= 0 ? vig_tramo_portico(portico, (uint16_t)ind_tramo) : NULL;
        ASERTO_PUNTERO(t);
        double izq = 0, der = 0;
        if (t != NULL) vig_datos_seccion_tramo(t, NULL, NULL, &izq, &der, NULL, NULL);
        const BOOL con_izq = ES_MAYOR(izq, 0.0), con_der = ES_MAYOR(der, 0.0);
        ASERTO(con_izq || con_der);
        // Flanges on both sides need 4 bars in even number; a single flange needs 3, with no
        // parity rule.
        if (con_izq && con_der) {
            minimo = 4;
            par = CIERTO;
        } else {
            minimo = 3;
        }
    }
    if (es_par != NULL) *es_par = par;
    return minimo;
}

// Tells whether the bar reaches each axis of the span, with the margin as allowance. With axes at
// 2.00 and 6.00 and a margin of 0.05, it reaches the origin axis when it starts at 2.05 or before,
// and the end axis when it ends at 5.95 or after.
void rst_BarraEnEjes(const struct portico *portico, uint16_t ind_tramo, double x_org, double x_ext, double margen,
                     BOOL *en_ejeO, BOOL *en_ejeE)
{
    double ejeO = 0, ejeE = 0;
    vig_ejes_tramo(portico, ind_tramo, &ejeO, &ejeE);
    ejeO += margen;
    ejeE -= margen;
    ASERTO(ejeO < ejeE);
    if (en_ejeO != NULL) *en_ejeO = ES_MENOR_IGUAL(x_org, ejeO);
    if (en_ejeE != NULL) *en_ejeE = ES_MAYOR_IGUAL(x_ext, ejeE);
}

// Within one span, a bar reaching both axes is normal skin, one reaching a single axis is a
// vig_PIEL_GRAMPO at that end, and one reaching neither is refused. A bar over several spans is
// either normal or refused.
BOOL rst_TipoPiel(const struct portico *portico, double x_org, double x_ext, uint16_t ind_tramo_org,
                  uint16_t ind_tramo_ext, double margen, uint16_t *ind_tramo, int32_t *tipo_extendido,
                  BOOL *grampo_origen)
{
    ASERTO(ind_tramo_org <= ind_tramo_ext);
    BOOL en_ejeO = FALSO, en_ejeE = FALSO;
    uint16_t tramo = ind_tramo_org;
    if (ind_tramo_org >= ind_tramo_ext) {
        rst_BarraEnEjes(portico, ind_tramo_org, x_org, x_ext, margen, &en_ejeO, &en_ejeE);
    } else {
        BOOL o = FALSO, e = FALSO;
        rst_BarraEnEjes(portico, ind_tramo_org, x_org, x_ext, margen, &o, &e);
        ASERTO(e);
        // The first and last spans count only if the bar covers them from axis to axis. For spans
        // 2 to 4, a bar starting beyond the origin axis of 2 and reaching the end axis of 4 covers
        // 3 to 4, and span 3 is reported.
        const int32_t primero = o ? ind_tramo_org : ind_tramo_org + 1;
        rst_BarraEnEjes(portico, ind_tramo_ext, x_org, x_ext, margen, &o, &e);
        ASERTO(o);
        const int32_t ultimo = e ? ind_tramo_ext : ind_tramo_ext - 1;
        tramo = (uint16_t)primero;
        // With two spans and neither covered, primero exceeds ultimo (3 against 2 for spans 2 and
        // 3), and both flags go false.
        en_ejeO = en_ejeE = primero <= ultimo ? CIERTO : FALSO;
    }
    int32_t tipo = vig_PIEL_NORMAL;
    BOOL en_origen = FALSO;
    BOOL vale = CIERTO;
    if (en_ejeO && en_ejeE) {
    } else if (en_ejeO) {
        tipo = vig_PIEL_GRAMPO;
        en_origen = CIERTO;
    } else if (en_ejeE) {
        tipo = vig_PIEL_GRAMPO;
    } else {
        vale = FALSO;
    }
    // The outputs are written even when the answer is FALSO, so the caller must test the result
    // before using them.
    if (ind_tramo != NULL) *ind_tramo = tramo;
    if (tipo_extendido != NULL) *tipo_extendido = tipo;
    if (grampo_origen != NULL) *grampo_origen = en_origen;
    return vale;
}

// Given to arr_DestruirPunteros so that only the list goes and the bars it points to stay alive.
static void no_libera(void *) {}

// Only bars of the same extended kind compete: one normal bar fills the span, while a
// vig_PIEL_GRAMPO takes just its own end, so one at each end can coexist.
BOOL rst_PielLibre(const struct portico *portico, uint16_t ind_tramo, int32_t tipo_extendido, BOOL grampo_origen,
                   double margen)
{
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    vig_barras_tramo(portico, ind_tramo, BARRA_ALMA, margen, lista);
    BOOL libre = CIERTO;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista) && libre; i++) {
        const struct barra *b = (const struct barra *)arr_GetPuntero(lista, i);
        if (b->tipo_extendido != tipo_extendido) continue;
        if (tipo_extendido == vig_PIEL_NORMAL) {
            libre = FALSO;
        } else if (tipo_extendido == vig_PIEL_GRAMPO) {
            // Exactly one known end is expected, and it tells which side the bar is fixed to.
            ASERTO((b->cota_conocida_org != 0) != (b->cota_conocida_ext != 0));
            const BOOL en_origen = b->cota_conocida_org ? CIERTO : FALSO;
            if (en_origen == (grampo_origen ? CIERTO : FALSO)) libre = FALSO;
        }
    }
    arr_DestruirPunteros(lista, no_libera);   // the bars are the frame's
    return libre;
}

/* ---------------------------------------------------------------- reach */

static void estrecha(double margen, double *xmin, double *xmax, double lo, double hi)
{
    // Moves both limits inwards: 2.00 to 8.00 with a margin of 0.03 gives 2.03 to 7.97. Either
    // pointer may be NULL.
    if (xmin != NULL) *xmin = lo + margen;
    if (xmax != NULL) *xmax = hi - margen;
}

// No bar exists yet, so the search starts from x alone, with -1 in place of both span indices. The
// face flag for a positive bar is the opposite of the one for negative and mounting bars, and a
// foundation swaps them.
void rst_LimitesBarraNueva(double x, int32_t tipo, BOOL cimentacion, const array_t *tramos, const array_t *pilares,
                           const array_t *brochales, double tolerancia, double margen, double *xmin, double *xmax)
{
    double lo = x, hi = x;
    switch (tipo) {
    case BARRA_POS:
        vig_limites_x_barra(tramos, pilares, brochales, -1, -1, cimentacion, tolerancia, x, &lo, &hi);
        break;
    case BARRA_NEG:
    case BARRA_MONTAJE:
        vig_limites_x_barra(tramos, pilares, brochales, -1, -1, !cimentacion, tolerancia, x, &lo, &hi);
        break;
    case BARRA_ALMA: {
        double lo2 = x, hi2 = x;
        vig_limites_x_barra(tramos, pilares, brochales, -1, -1, CIERTO, tolerancia, x, &lo, &hi);
        // A skin bar must fit the limits of both faces, so the narrower range stands: 1.00 to 7.00
        // and 1.50 to 7.50 give 1.50 to 7.00.
        vig_limites_x_barra(tramos, pilares, brochales, -1, -1, FALSO, tolerancia, x, &lo2, &hi2);
        lo = std::max(lo, lo2);
        hi = std::min(hi, hi2);
        break;
    }
    default: error_interno("tipo de barra", MODULO_FUENTE, __LINE__); break;
    }
    estrecha(margen, xmin, xmax, lo, hi);
}

void rst_LimitesBarra(const struct portico *portico, const struct barra *barra, BOOL origen, const array_t *tramos,
                      const array_t *pilares, const array_t *brochales, double tolerancia, double margen,
                      double *xmin, double *xmax)
{
    ASERTO_PUNTERO(portico);
    ASERTO_PUNTERO(barra);
    // The outputs are left untouched on this exit.
    if (portico == NULL || barra == NULL) return;
    const uint16_t viga = vig_get_viga_barra(barra);
    ASERTO(viga == vig_viga_defecto_barra(portico, barra, margen));
    BOOL superior = FALSO, inferior = FALSO;
    vig_caras_tipo_barra(barra->tipo, portico->esCimentacion, &superior, &inferior);
    double xorg = 0, xext = 0;
    vig_x_barra(portico, barra, &xorg, &xext);
    uint16_t org = 0, ext = 0;
    vig_tramos_barra_margen(portico, barra, margen, &org, &ext);
    // The limits are those of the end being moved, searched from its present abscissa.
    const double x = origen ? xorg : xext;
    double lo = x, hi = x;
    switch (barra->tipo) {
    case BARRA_POS:
        // A positive bar is searched with its own spans, while negative and mounting bars use the
        // whole run of spans on the same level.
        vig_limites_x_barra(tramos, pilares, brochales, org, ext, superior, tolerancia, x, &lo, &hi);
        break;
    case BARRA_NEG:
    case BARRA_MONTAJE: {
        uint16_t o = viga, e = viga;
        vig_tramos_mismo_nivel(portico, viga, superior, inferior, &o, &e);
        ASERTO(o <= org && ext <= e);
        // Taking the outer indices keeps the bar's own spans in the search even if the assertion
        // was ignored: a run of 2 to 4 and a bar over 1 to 3 give 1 to 4.
        vig_limites_x_barra(tramos, pilares, brochales, std::min(o, org), std::max(e, ext), !portico->esCimentacion,
                            tolerancia, x, &lo, &hi);
        break;
    }
    case BARRA_ALMA: {
        double lo2 = x, hi2 = x;
        vig_limites_x_barra(tramos, pilares, brochales, org, ext, CIERTO, tolerancia, x, &lo, &hi);
        vig_limites_x_barra(tramos, pilares, brochales, org, ext, FALSO, tolerancia, x, &lo2, &hi2);
        lo = std::max(lo, lo2);
        hi = std::min(hi, hi2);
        break;
    }
    default: error_interno("tipo de barra", MODULO_FUENTE, __LINE__); break;
    }
    estrecha(margen, xmin, xmax, lo, hi);
}

// Longest hook, in centimetres, that keeps the whole bar within the maximum, and never less than
// the present hook. With a maximum of 1200, a straight part of 1000 and an opposite hook of 20, it
// is 180.
uint16_t rst_LongMaxPata(int32_t tipo, int32_t tipo_extendido, uint16_t long_recta_cm, uint16_t long_pata_org_cm,
                         uint16_t long_pata_ext_cm, uint16_t long_min_cm, uint16_t ancl_min_cm,
                         uint16_t long_max_barras_cm, BOOL origen)
{
    ASERTO(long_recta_cm >= long_min_cm);
    ASERTO(long_pata_org_cm == 0 || long_pata_org_cm >= ancl_min_cm);
    ASERTO(long_pata_ext_cm == 0 || long_pata_ext_cm >= ancl_min_cm);
    // Signed: a bar already longer than the maximum leaves a negative room.
    const int32_t maximo = long_max_barras_cm, recta = long_recta_cm;
    const int32_t pata_org = long_pata_org_cm, pata_ext = long_pata_ext_cm;
    const int32_t actual = origen ? pata_org : pata_ext;
    int32_t largo = actual;
    if (tipo == BARRA_ALMA && tipo_extendido == vig_PIEL_GRAMPO) {
        ASERTO(pata_org == pata_ext);
        const int32_t resto = maximo - recta - 2 * pata_org;
        // Both hooks grow together here, so each gets half the room, rounded down. With a maximum
        // of 1200, a straight part of 1001 and hooks of 20, 159 remain; each hook gains 79 and
        // becomes 99, for a total of 1199.
        if (resto > 0) largo = pata_org + (int32_t)std::floor(resto / 2.0 + 0.00005);
    } else {
        largo = maximo - recta - (origen ? pata_ext : pata_org);
    }
    // When the room is smaller than the present hook, the present length is answered: 1200 - 1190
    // - 20 gives -10, and a hook of 15 stays 15.
    return (uint16_t)std::min<int32_t>(std::max(largo, actual), UINT16_MAX);
}
