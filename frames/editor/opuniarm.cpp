// opuniarm.cpp - the join-bars option of the frame editor (opuniarm.h).
#include "opuniarm.h"

#include <algorithm>
#include <utility>

#include "barra.h"
#include "defmath.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "p_armado.h"
#include "p_barra.h"
#include "p_despba.h"
#include "portico.h"
#include "rcplinea.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "vigopc.h"
#include "vigtramo.h"

// Merges two bars picked by successive clicks on a frame schedule into one new bar. The selected
// bar arrives in d->barra; the first click moves it to d->barra_ant, and the second hands both to
// opunia_UneBarras, which orders them by abscissa, runs its refusals, asks for a count and only
// then edits the frame. The new bar is built before the old groups shrink, so every earlier exit
// leaves the frame untouched. A refusal keeps barra_ant while broken data clears it, and
// segundo_punto reads that difference to choose the next state.
#define MODULO_FUENTE "opuniarm (PORTICO)"

#define TXT_PROMPT 50
#define TXT_MISMA 75
#define TXT_DENTRO 76
#define TXT_SEGUNDA 77
#define TXT_TIPO 78
#define TXT_DIAMETRO 79
#define TXT_LARGA 80
#define TXT_PATA_INTERIOR 81
#define TXT_NUMERO 82
#define TXT_NIVEL 147

// Metres, so 0.05 mm: a hook no longer than this counts as none. The points, the total length and
// the refusals share the limit, so they agree on which hooks exist.
#define TOL_PATA 0.00005

static const char *texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

// Unwraps the record that opunia_Crear wrapped under the same tag; NULL data gives NULL, which the
// callbacks test before use.
static opcoma_datos_t *datos_de(void *datosK)
{
    return datosK != NULL ? (opcoma_datos_t *)dgen_datos((const dgen_t *)datosK, OPCOMA_TIPO) : NULL;
}

// A bar without points answers 0, which cannot be told from a bar in span 0.
static uint16_t viga_de(const struct barra *b) { return b->barra.numPuntos > 0 ? b->barra.punto[0].viga : 0; }

/* ---------------------------------------------------------------- the joined bar */

uint16_t opunia_TramoBarra(const struct portico *p, const struct barra *izq, const struct barra *der, double xorg,
                           double xext, double margen)
{
    // Bars of one span stay in it. A bar on both faces also takes the left bar's span, since the
    // level comparison below works on a single face.
    const uint16_t vi = viga_de(izq), vd = viga_de(der);
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(izq->tipo, p->esCimentacion, &sup, &inf);
    if (vi == vd || (sup && inf)) return vi;
    uint16_t a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    vig_tramos_intervalo_margen(p, margen, xorg, xext, vi, &a1, &b1);
    vig_tramos_intervalo_margen(p, margen, xorg, xext, vd, &a2, &b2);
    // The candidates cover both queries: spans 2 to 3 and 3 to 4 give 2 to 4.
    const uint16_t a = std::min(a1, a2), b = std::max(b1, b2);
    double si = 0, ii = 0, sd = 0, id = 0;
    vig_cotas_tramo(p, vi, &si, &ii);
    vig_cotas_tramo(p, vd, &sd, &id);
    // a top bar starts from the span whose top is lower, a bottom bar from
    // the one whose bottom is higher; the left bar's on a tie
    const uint16_t defecto = sup ? (ES_MAYOR(si, sd) ? vd : vi) : (ES_MENOR(ii, id) ? vd : vi);
    // The starting span must be one of the candidates: with a = 2, b = 4 and defecto = 1, the
    // search starts from 2.
    return vig_tramo_defecto(p, a, b, std::clamp(defecto, a, b), sup);
}

// The points of the joined bar in span t: the left bar's origin hook, the
// straight part, the right bar's end hook.
static void puntos_barra(const struct portico *p, uint16_t t, int32_t tipo, double xorg, double xext, double pata_org,
                         double pata_ext, struct punto *puntos, uint16_t *n, uint16_t *ind_seg_long)
{
    double x0 = 0, y0 = 0, z0 = 0;
    vig_origen_tramo(p, t, &x0, &y0, &z0);
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(tipo, p->esCimentacion, &sup, &inf);
    // Sign of the hook's third coordinate: positive for the bottom face alone, negative for the
    // top face alone. On both faces it is 0, which would fold a hook onto its own end point;
    // opunia_UneBarras lets no such hook through.
    const double dir = inf && !sup ? 1.0 : sup && !inf ? -1.0 : 0.0;
    *n = 0;
    // Abscissas are stored from the span's origin: a bar starting at 7.20 in a span that starts at
    // 5.00 gets 2.20. An origin hook takes index 0 and pushes the straight part to index 1, which
    // ind_seg_long reports. The result has two to four points.
    if (pata_org > TOL_PATA) puntos[(*n)++] = {t, {xorg - x0, 0.0, dir * pata_org}, 0};
    *ind_seg_long = *n;
    puntos[(*n)++] = {t, {xorg - x0, 0.0, 0.0}, 0};
    puntos[(*n)++] = {t, {xext - x0, 0.0, 0.0}, 0};
    if (pata_ext > TOL_PATA) puntos[(*n)++] = {t, {xext - x0, 0.0, dir * pata_ext}, 0};
}

// The bar picked leaves the join with count n: fewer bars, or gone.
static void quita_de_grupo(barra_dib_t *ba, uint16_t n, vplan_salida_t *salida)
{
    struct barra *b = ba_GetBarraPort(ba);
    ASERTO(b->numBarrasIguales >= n);
    // A group of 5 losing 2 stays with 3; a group of 2 losing 2 is deleted rather than left with a
    // count of zero.
    if (b->numBarrasIguales > n)
        ba_CambiaNumBarras(ba, (uint16_t)(b->numBarrasIguales - n), 0, FALSO, salida);
    else
        desp_BorraBarra(ba->despiece, ba_GetId(ba));
}

// After an Ignore on a broken rule: nothing changed, the selection dropped.
static BOOL abandona(opcoma_datos_t *d)
{
    // Clearing barra_ant is the signal: segundo_punto finds it NULL and goes back to asking for a
    // first bar.
    d->armado = NULL;
    d->despiece = NULL;
    d->barra = d->barra_ant = NULL;
    return FALSO;
}

BOOL opunia_UneBarras(opcoma_datos_t *d, vplan_salida_t *salida)
{
    ASERTO(d != NULL && d->barra != NULL && d->barra_ant != NULL && d->dlg != NULL);
    // Repeats the assertion's conditions because execution goes on after an ignored assertion.
    if (d == NULL || d->barra == NULL || d->barra_ant == NULL || d->dlg == NULL) return FALSO;
    if (d->barra == d->barra_ant) {
        di_DlogError("%s", 0, texto(TXT_MISMA));
        return FALSO;
    }
    struct portico *p = d->dlg->vig_port;
    const struct opciones *oc = dlgp_opc_calc(d->dlg);
    if (p == NULL || oc == NULL) return abandona(d);
    struct barra *b1 = ba_GetBarraPort(d->barra_ant), *b2 = ba_GetBarraPort(d->barra);
    if (b1->tipo != b2->tipo || b1->tipo_extendido != b2->tipo_extendido) {
        di_DlogError("%s", 0, texto(TXT_TIPO));
        return FALSO;
    }
    if (b1->barra.indDiam != b2->barra.indDiam) {
        di_DlogError("%s", 0, texto(TXT_DIAMETRO));
        return FALSO;
    }
    ASERTO(b1->barra.indAcero == b2->barra.indAcero);
    if (b1->barra.indAcero != b2->barra.indAcero) return abandona(d);
    double xo1 = 0, xe1 = 0, xo2 = 0, xe2 = 0;
    vig_x_barra(p, b1, &xo1, &xe1);
    vig_x_barra(p, b2, &xo2, &xe2);
    // Only the local pointers and abscissas are swapped; d->barra and d->barra_ant keep the click
    // order.
    if (ES_MAYOR(xo1, xo2)) {   // the left bar is the one that starts first
        std::swap(b1, b2);
        std::swap(xo1, xo2);
        std::swap(xe1, xe2);
    }
    // A bar lying within the other would add no length: 0 to 6 with 2 to 5 is refused. The second
    // half catches equal starts, such as 0 to 4 with 0 to 6.
    if ((ES_MENOR_IGUAL(xo1, xo2) && ES_MENOR_IGUAL(xe2, xe1)) ||
        (ES_MENOR_IGUAL(xo2, xo1) && ES_MENOR_IGUAL(xe1, xe2))) {
        di_DlogError("%s", 0, texto(TXT_DENTRO));
        return FALSO;
    }
    double l1 = 0, po1 = 0, pe1 = 0, l2 = 0, po2 = 0, pe2 = 0;
    vig_longitudes_barra(b1, &l1, &po1, &pe1);
    vig_longitudes_barra(b2, &l2, &po2, &pe2);
    // Bars from 1.00 to 6.00 and from 5.00 to 9.00 give 8.00; outer hooks of 0.20 and 0.15 bring
    // the length checked to 8.35.
    const double xorg = std::min(xo1, xo2), xext = std::max(xe1, xe2);
    // the outer hooks stay on the joined bar and count in its length
    const double largo = xext - xorg + (po1 > TOL_PATA ? po1 : 0) + (pe2 > TOL_PATA ? pe2 : 0);
    if (ES_MAYOR(largo, oc->LongMaxBarras)) {
        di_DlogError(texto(TXT_LARGA), 0, largo, oc->LongMaxBarras);
        return FALSO;
    }
    // The hooks at the facing ends have no place in the new bar, whose points carry only po1 and
    // pe2, so joining would lose them.
    if (pe1 > TOL_PATA || po2 > TOL_PATA) {
        di_DlogError("%s", 0, texto(TXT_PATA_INTERIOR));
        return FALSO;
    }
    const double margen = p->esCimentacion ? oc->recLat_cim : oc->recLat;
    BOOL sup = FALSO, inf = FALSO;
    vig_caras_tipo_barra(b1->tipo, p->esCimentacion, &sup, &inf);
    // Each of these bars must already lie on one level over its own spans. Bars that share a span
    // are then level with each other, so the spans between them are compared only when the left
    // one ends before the right one begins (e1 < o2).
    if (b1->tipo == BARRA_POS || b1->tipo == BARRA_MONTAJE) {
        uint16_t o1 = 0, e1 = 0, o2 = 0, e2 = 0;
        vig_tramos_barra_margen(p, b1, margen, &o1, &e1);
        vig_tramos_barra_margen(p, b2, margen, &o2, &e2);
        const BOOL propios = vig_mismo_nivel_tramos(p, o1, e1, sup) && vig_mismo_nivel_tramos(p, o2, e2, sup);
        ASERTO(propios && o1 <= e2);
        if (!propios || o1 > e2) return abandona(d);
        if (e1 < o2 && !vig_mismo_nivel_tramos(p, e1, o2, sup)) {
            const char *k = vig_texto_tipo_barra(b1->tipo, b1->tipo_extendido);
            di_DlogError(texto(TXT_NIVEL), 0, k != NULL ? k : "");
            return FALSO;
        }
    }
    // The join takes the same number from each group: groups of 3 and 2 allow up to 2, and joining
    // 2 leaves one bar of the first group and none of the second.
    const uint16_t maximo = std::min(b1->numBarrasIguales, b2->numBarrasIguales);
    double v = maximo;
    if (!di_DlogEditValor(NULL, texto(TXT_NUMERO), &v, 1, maximo, 1, NULL)) return FALSO;
    // The dialog edits a double, so the answer is rounded to whole bars before its range is
    // checked.
    const long n = std::lround(v);
    ASERTO(n >= 1 && n <= maximo);
    if (n < 1 || n > maximo) return abandona(d);
    // puntos_barra has no direction for a hook on a bar that lies on both faces.
    ASERTO(!(sup && inf) || (po1 <= TOL_PATA && pe2 <= TOL_PATA));
    if (sup && inf && (po1 > TOL_PATA || pe2 > TOL_PATA)) return abandona(d);
    // the joined bar
    const uint16_t t = opunia_TramoBarra(p, b1, b2, xorg, xext, margen);
    struct punto puntos[4];
    uint16_t np = 0, seg = 0;
    puntos_barra(p, t, b1->tipo, xorg, xext, po1, pe2, puntos, &np, &seg);
    // All four slots are passed; np tells how many hold a point.
    const struct punto *pp[4] = {&puntos[0], &puntos[1], &puntos[2], &puntos[3]};
    // One displacement for each bar beyond the first, so n = 1 asks for none. The list still
    // belongs to this function, which frees the array and then its holder whether or not the bar
    // was made.
    struct desplaz *copias = vig_crea_despl_iguales((uint16_t)(n - 1), 0, 0, 0);
    struct barra *nueva = vig_crea_barra(b1->tipo, b1->tipo_extendido, (uint16_t)n, copias, b1->barra.indDiam,
                                         b1->barra.indAcero, b1->indSerieVigas, b1->cota_conocida_org,
                                         b2->cota_conocida_ext, 1, b1->xorg, b2->xext, b1->ancl_izq_calc,
                                         b2->ancl_der_calc, seg, np, pp, b1->sin_ajuste || b2->sin_ajuste, CIERTO,
                                         FALSO);
    if (copias->despl != NULL) mem_free(copias->despl);
    mem_free(copias);
    // Last exit with the frame unchanged; the next calls shrink the groups.
    if (nueva == NULL) return abandona(d);
    // the two groups lose the bars joined, the second picked first
    despiece_t *desp = d->despiece;
    armado_portico_t *arm = desp != NULL ? desp_GetArmado(desp) : NULL;
    // b1 and b2 must not be read from here on, because a group that loses all its bars is deleted.
    quita_de_grupo(d->barra, (uint16_t)n, salida);
    quita_de_grupo(d->barra_ant, (uint16_t)n, salida);
    arr_AnyadirPuntero(p->barras, nueva);
    // The frame's list has the new bar in either case; a drawn bar is added only when there is a
    // schedule with a drawing to give its scale and span table.
    if (desp != NULL && arm != NULL) {
        barra_dib_t *ba = ba_Crear(nueva, arm_GetOpciones(arm)->div_escala, arm_GetTablaVigas(arm), arm->num_tramos);
        desp_AnyadeBarra(desp, ba);
    }
    opcoma_cambio_hecho(d, desp, CIERTO);
    return CIERTO;
}

/* ---------------------------------------------------------------- the receiver */

static int16_t primer_punto(rcpOpc *rcp, vplan_salida_t *, void *, void *datosK, const punto_t *)
{
    opcoma_datos_t *d = datos_de(datosK);
    ASERTO(rcpopc_IdentificadorOpcion(rcp) == opc_UNIR_ARM);
    if (d == NULL || d->barra == NULL) return 0;
    ASERTO(d->barra_ant == NULL);
    // Emptying barra makes room for the second selection; until one is made, a click finds NULL
    // and is ignored.
    d->barra_ant = d->barra;
    d->barra = NULL;
    opcom_mensaje(d->dlg, texto(TXT_SEGUNDA));
    return 1;
}

static int16_t segundo_punto(rcpOpc *, vplan_salida_t *salida, void *, void *datosK, const punto_t *)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL || d->barra == NULL) return 0;
    ASERTO_PUNTERO(d->barra_ant);
    if (d->barra_ant == NULL) return 0;
    // The new prompt is shown after a join or dropped data, not after a refusal, where the second
    // bar can be picked again.
    const BOOL unidas = opunia_UneBarras(d, salida);
    // a refusal keeps the first bar; a broken rule ignored has dropped it
    if (!unidas && d->barra_ant != NULL) return 0;
    opcom_mensaje(d->dlg, texto(TXT_PROMPT));
    return 1;
}

static void dibuja(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *punto, int16_t borrar)
{
    opcoma_dibuja_seleccion(datos, datosK, salida, punto, borrar);
}

static void dibuja_con_punto(void *datos, void *datosK, vplan_salida_t *salida, const punto_t *, const punto_t *punto,
                             int16_t borrar)
{
    opcoma_dibuja_seleccion(datos, datosK, salida, punto, borrar);
}

static int16_t cancela(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL) return FALSO;
    d->armado = NULL;
    d->despiece = NULL;
    d->barra = d->barra_ant = NULL;
    opcom_mensaje(d->dlg, texto(TXT_PROMPT));
    return FALSO;   // the option stays on
}

static int16_t cancela_punto(rcpOpc *, vplan_salida_t *salida, void *datos, void *datosK)
{
    opcoma_datos_t *d = datos_de(datosK);
    if (d == NULL) return CIERTO;
    ASERTO_PUNTERO(d->barra_ant);
    if (d->barra_ant != NULL) {   // the first bar's mark off the screen
        // The held bar goes back into barra so that the erasing call runs with it as the
        // selection; the record is cleared only afterwards.
        d->barra = d->barra_ant;
        opcoma_dibuja_seleccion(datos, datosK, salida, NULL, CIERTO);
    }
    d->armado = NULL;
    d->despiece = NULL;
    d->barra = d->barra_ant = NULL;
    opcom_mensaje(d->dlg, texto(TXT_PROMPT));
    return CIERTO;
}

rcpOpc *opunia_Crear(int16_t identificador, struct dlg_portico_t *dialogo)
{
    // Zeroed memory starts the option with no bar picked. The record passes to the receiver
    // together with opcoma_libera, which frees it.
    opcoma_datos_t *d = (opcoma_datos_t *)mem_calloc(1, sizeof *d);
    d->dlg = dialogo;
    return rcplinea_Crear(identificador, dgen_crea(d, OPCOMA_TIPO), opcoma_inicio, opcoma_fin, opcoma_captura,
                          primer_punto, segundo_punto, dibuja, dibuja_con_punto, cancela, cancela_punto,
                          opcoma_libera);
}
