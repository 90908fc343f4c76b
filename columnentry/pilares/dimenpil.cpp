// dimenpil.cpp - the result tree of a column (see dimenpil.h).
#define MODULO_FUENTE "dimenpil (PILARES)"

#include "dimenpil.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

#include "acciones.h"
#include "esfpil.h"
#include "obramat.h"
#include "sismodis.h"
#include "tablas.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "armpilar.h"
#include "descpiez.h"
#include "dimpilmt.h"
#include "datcalc.h"
#include "obcmbtab.h"
#include "obrapil.h"
#include "velkfrnt.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "opccalc.h"
#include "piezas.h"
#include "pilares.h"
#include "veassert.h"

// Designs and checks the bars, ties, laps and steel profiles of a column's spans and keeps them in
// a result tree created beforehand. Spans are worked from the top down, because continuity minima
// and joined bars depend on the result above; the start follows, then the base plate. Concrete
// candidates come from the reinforcement table and after it from generated bar counts, and must
// pass the steel limits and the force check. Columns without steel storeys may be shared among
// threads, which use common combination tables and keep their own caches.
void dimenpil_crea_resultado_pilar(pilar_t *pilar)
{
    ASERTO_PUNTERO(pilar);
    if (pilar == NULL) return;
    ASERTO(pilar->result == NULL);
    if (pilar->result != NULL) return;
    // All storeys are looked at before anything is created, so a column in which one storey
    // already has a result is left exactly as it was.
    for (uint16_t i = 0; i < pilar->numPlantas; i++) {
        ASERTO(pilar->planta[i].result == NULL);
        ASERTO(pilar->planta[i].tramos.numTramos > 0);
        if (pilar->planta[i].result != NULL) return;
    }
    pilar->result = pires_crea(pilar->tramos_gpi.numTramos);
    for (uint16_t i = 0; i < pilar->numPlantas; i++) pilar->planta[i].result = pires_crea(pilar->planta[i].tramos.numTramos);
}

// ---------------------------------------------------------------- transition

static double diametro_m(const serie_diametros_t *s, BYTE ind)
{
    // An index outside the series reads as a diameter of 0 instead of reading past the table;
    // within it a 16 mm bar gives 0.016 m.
    ASERTO(s != NULL && ind < s->numDiams);
    return s != NULL && ind < s->numDiams ? s->diam[ind].diametro_mm / 1000.0 : 0.0;
}

// Cuts the additional transition bars of two opposite faces when the section above has no room for
// them at 0.05 m centres. For a width of 0.30 m, cover 2.5 cm, 6 mm ties and 16 mm corner bars,
// libre is 0.222 m, which holds trunc(4.44) - 1 = 3 bars between the corners. With 5 bars a face,
// 2 of them additional, both faces lose 2.
void dimenpil_ajusta_transicion_caras(transicion_cara_t *transA, transicion_cara_t *transB, double ancho,
                                      BYTE indDiamBarra, BYTE indDiamEstr, const serie_diametros_t *diamsBarras,
                                      const serie_diametros_t *diamsEstr, double recub)
{
    ASERTO(recub > 0.5 && recub < 10.);
    const int f = transA->numBarrasPasan + transA->numBarrasAdic;
    ASERTO(f == transB->numBarrasPasan + transB->numBarrasAdic);
    // Opposite faces must lose the same number, so the smaller additional count is the most that
    // can go; when it is 0 nothing can be adjusted.
    const int h = transA->numBarrasAdic < transB->numBarrasAdic ? transA->numBarrasAdic : transB->numBarrasAdic;
    if (h == 0) return;
    const double libre = ancho - 2 * (recub / 100.0 + diametro_m(diamsEstr, indDiamEstr) + diametro_m(diamsBarras, indDiamBarra) / 2);
    int l = (int)std::trunc(libre / 0.05) - 1;
    if (l < 0) l = 0;   // no room at all: not a byte's wrap-around
    if (l < f) {
        // Limited to h, so neither byte count can fall below zero even when the bars still do not
        // fit.
        const int quita = h < f - l ? h : f - l;
        transA->numBarrasAdic = (BYTE)(transA->numBarrasAdic - quita);
        transB->numBarrasAdic = (BYTE)(transB->numBarrasAdic - quita);
    }
}

// Finds which bars of a rectangular span cannot run on into the section above. One corner that
// does not continue is enough to set armadura_transicion; only then are the face bars examined one
// by one. It expects the default transition counts and a cleared flag, so it runs once after each
// assignment of bars.
void dimenpil_armadura_transicion(tramo_result_t *piRes, const planta_pilar_t *pil, const planta_pilar_t *sup,
                                  int32_t posicion_fija, double canto_viga, double rel_max_delta_h,
                                  const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstr,
                                  double recub)
{
    ASERTO_PUNTERO(piRes);
    if (piRes == NULL) return;
    ASERTO_TEXTO(piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
    ASERTO(piRes->rr.armadura_transicion == FALSO);
    if (piRes->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR) return;
    armado_rect_t *rr = &piRes->rr;
    for (int e = 0; e < 4 && !rr->armadura_transicion; e++)
        if (!armpilar_esquina_continua(pil, sup, posicion_fija, e, canto_viga, rel_max_delta_h))
            rr->armadura_transicion = CIERTO;
    if (!rr->armadura_transicion) return;
    // Each bar group covers two opposite faces, so faces 0 and 1 share caraX and faces 2 and 3
    // share caraY, while every face has transition counts of its own.
    struct {
        int cara;
        const grupo_barras_t *g;
        transicion_cara_t *t;
    } caras[4] = {{0, &rr->caraX, &rr->transCaraXInf},
                  {1, &rr->caraX, &rr->transCaraXSup},
                  {2, &rr->caraY, &rr->transCaraYIzq},
                  {3, &rr->caraY, &rr->transCaraYDer}};
    for (const auto &c : caras) {
        const int n = c.g->numBarras / 2;
        for (int j = 0; j < n; j++)
            if (!armpilar_barra_cara_continua(pil, sup, posicion_fija, c.cara, j, n, canto_viga, rel_max_delta_h, piRes,
                                              diamsBarras, diamsEstr, recub) &&
                c.t->numBarrasPasan > 0) {
                // A bar changes from passing to additional, so the sum of the two counts stays at
                // the face's n bars, which the assertion below and
                // dimenpil_ajusta_transicion_caras rely on.
                c.t->numBarrasPasan--;
                c.t->numBarrasAdic++;
            }
        ASERTO(c.t->numBarrasPasan + c.t->numBarrasAdic == n);
    }
    // Without a piece above there is no width to fit the additional bars into, and the counts stay
    // as found.
    if (sup == NULL || sup->pieza == NULL) return;
    dimenpil_ajusta_transicion_caras(&rr->transCaraXInf, &rr->transCaraXSup, descpiez_hdim_x(sup->pieza),
                                     rr->esq.indDiam, rr->estrR.indDiam, diamsBarras, diamsEstr, recub);
    // The Y faces are fitted to the upper section's y side with the same corner bar and tie as the
    // X faces.
    dimenpil_ajusta_transicion_caras(&rr->transCaraYIzq, &rr->transCaraYDer, descpiez_hdim_y(sup->pieza),
                                     rr->esq.indDiam, rr->estrR.indDiam, diamsBarras, diamsEstr, recub);
}

// ---------------------------------------------------------------- laps

void dimenpil_longitud_solape(uint16_t indDiam, uint16_t indHorm, uint16_t indAcero, BOOL ultima_planta,
                              double canto_viga, double rel_alarg, double rel_acort, const obra_t *obra,
                              double *solape)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(solape);
    if (obra == NULL || solape == NULL) return;
    const BOOL dinamica = obra->datosCalc != NULL && obra->datosCalc->conHipotesisSismo ? CIERTO : FALSO;
    // The materials give the length in centimetres, and a job with a seismic hypothesis asks for
    // the dynamic value; from here on everything is in metres.
    const double L = dmater_long_solape(indAcero, indHorm, indDiam, dinamica) / 100.0;
    const opcPil_t *opc = obra->datosRes.opcPil;
    ASERTO_PUNTERO(opc);
    double ratio = 1.0;
    if (opc != NULL && (ultima_planta ? opc->reducir_anclaje_ultima_planta : opc->reducir_anclaje_resto_plantas)) {
        // The two ratios are raised to floors before the larger is taken: acort 0.4 becomes 0.6,
        // alarg 0.5 stays, and the ratio is 0.6. A ratio of exactly 0 is left at 0, so the minimum
        // length below then governs. Callers with no check behind them pass 1.0 and get the full
        // length.
        const double c = rel_acort > 0 && rel_acort < 0.6 ? 0.6 : rel_acort;
        const double t = rel_alarg > 0 && rel_alarg < 0.3 ? 0.3 : rel_alarg;
        ratio = c > t ? c : t;
        ASERTO(ratio <= 1.);
        if (ratio > 1.) ratio = 1.;
    }
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    const double fi = d != NULL ? d->diametro_mm / 1000.0 : 0.0;
    // No reduction goes below ten diameters or 0.15 m: a 12 mm bar keeps 0.15 m, a 20 mm bar 0.20
    // m.
    const double Lmin = 10 * fi > 0.15 ? 10 * fi : 0.15;
    ASERTO(L >= Lmin);
    double s = L * ratio > Lmin ? L * ratio : Lmin;
    if (ultima_planta) {
        // On the top storey the beam depth already provides anchorage, so the lap is what remains
        // beyond it. Results near zero are avoided: 0.40 - 0.50 = -0.10 becomes -0.025, and 0.40 -
        // 0.39 = 0.01 becomes 0.025.
        s -= canto_viga;
        if (s < -0.025) s = -0.025;
        else if (s < 0.025) s = 0.025;
        // With this option a positive remainder is dropped too, so every top-storey lap ends at
        // -0.025.
        if (opc != NULL && opc->cortar_esperas_ultimo_tramo && s > -0.025) s = -0.025;
    }
    *solape = s;
}

// Gives each bar group its own lap, worked with the concrete of the span above, since that is
// where the lap lies. Steel spans have no laps and reach the internal error, so callers must
// filter them out first.
void dimenpil_calcula_solapes(tramo_result_t *piRes, double rel_alarg, double rel_acort, uint16_t indHorSup,
                              uint16_t indAcero, BOOL ultima_planta, double canto_viga, const obra_t *obra)
{
    ASERTO_PUNTERO(piRes);
    if (piRes == NULL) return;
    auto lap = [&](grupo_barras_t *g) {
        // An empty group has no meaningful diameter to look up, so its lap is set to zero
        // directly.
        if (g->numBarras == 0) g->solape = 0.0;
        else dimenpil_longitud_solape(g->indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg, rel_acort, obra,
                                      &g->solape);
    };
    switch (piRes->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        dimenpil_longitud_solape(piRes->rr.esq.indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg,
                                 rel_acort, obra, &piRes->rr.esq.solape);
        lap(&piRes->rr.caraX);
        lap(&piRes->rr.caraY);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        dimenpil_longitud_solape(piRes->rc.barras.indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg,
                                 rel_acort, obra, &piRes->rc.barras.solape);
        break;
    default:
        ERROR_INTERNO();
    }
}

static BOOL mismo_grupo(const grupo_barras_t &a, const grupo_barras_t &b)
{
    // Diameters count only when there are bars: two empty groups are equal whatever index each
    // still holds. Laps are not compared.
    return a.numBarras == b.numBarras && (a.numBarras == 0 || a.indDiam == b.indDiam);
}

// Tells whether two spans carry the same main bars; ties, laps and transition counts are left out,
// as they do not stop a bar from running through. For steel the profile pointers themselves are
// compared, not what they describe.
BOOL dimenpil_mismo_armado(const tramo_result_t *pm1, const tramo_result_t *pm2)
{
    ASERTO(pm1->tipoPil == pm2->tipoPil);
    if (pm1->tipoPil != pm2->tipoPil) return FALSO;
    switch (pm1->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        return mismo_grupo(pm1->rr.esq, pm2->rr.esq) && mismo_grupo(pm1->rr.caraX, pm2->rr.caraX) &&
               mismo_grupo(pm1->rr.caraY, pm2->rr.caraY);
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return mismo_grupo(pm1->rc.barras, pm2->rc.barras);
    case DESCPIEZ_METALICA:
        return pm1->rm.perfil == pm2->rm.perfil ? CIERTO : FALSO;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

// Gives the longest lap among a span's bar groups, which dimenpil_es_continuo adds to the length
// of a run. The span must not be continuous, because dimenpil_anula_solapes has zeroed the laps of
// one that is.
void dimenpil_solape_maximo(const tramo_result_t *pm, BOOL ultima, double *long_max)
{
    *long_max = 0.0;
    ASERTO(!pm->continua);
    auto mayor = [&](const grupo_barras_t &g) {
        if (g.numBarras > 0 && g.solape > *long_max) *long_max = g.solape;
    };
    // The corner lap is the starting value, not zero, so a negative top-storey lap is passed on:
    // corners at -0.025 with empty faces give -0.025, while a face at 0.025 would raise it to
    // that.
    if (pm->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        *long_max = pm->rr.esq.solape;
        mayor(pm->rr.caraX);
        mayor(pm->rr.caraY);
    } else if (pm->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        *long_max = pm->rc.barras.solape;
    } else {
        // Steel leaves here with 0, before the assertion that a concrete span below the top has a
        // positive lap.
        return;
    }
    if (!ultima) ASERTO(*long_max > 0.);
}

// Bars that run on into the next span need no lap at this one. The groups keep their bars and
// diameters, so dimenpil_calcula_solapes can restore the laps if the joint is opened again.
void dimenpil_anula_solapes(tramo_result_t *pm)
{
    if (pm->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        ASERTO(pm->rr.esq.numBarras > 0);
        pm->rr.esq.solape = pm->rr.caraX.solape = pm->rr.caraY.solape = 0.0;
    } else if (pm->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        ASERTO(pm->rc.barras.numBarras > 0);
        pm->rc.barras.solape = 0.0;
    }
}

void dimenpil_verifica_solapes(const tramo_result_t *pm, BOOL ultima_planta, double canto_viga)
{
    // Continuous spans hold zero laps and insufficient ones hold no bars, so neither can be judged
    // here.
    if (pm->continua || pm->insuficiente) return;
    // The top storey may hold a negative lap down to the beam depth, and at least down to -0.03,
    // which leaves room for the -0.025 that dimenpil_longitud_solape produces; elsewhere a lap
    // must be above zero.
    const double minimo = ultima_planta ? -(canto_viga > 0.03 ? canto_viga : 0.03) : 0.0;
    auto verifica = [&](const grupo_barras_t &g) {
        if (g.numBarras > 0) ASERTO_TEXTO(g.solape > minimo, "solape > solape_minimo");
    };
    if (pm->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        verifica(pm->rr.esq);
        verifica(pm->rr.caraX);
        verifica(pm->rr.caraY);
    } else if (pm->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        verifica(pm->rc.barras);
    }
}

// ---------------------------------------------------------------- continuity

// The run of joined spans from a span upwards: its top span and whether
// one of its spans is insuficiente.  While the driver designs a column
// from the top down, the run of the span just finished is kept, so that
// the span below reads it instead of walking the run again (the walk made
// a column of many joined spans quadratic); any other span walks.
typedef struct {
    // Set only while dimenpil_dimensiona_pilar works down a column; otherwise each question walks
    // the spans, so results changed by other callers are read afresh.
    BOOL activa;
    const pilar_t *pilar;
    uint16_t tramo;        // the span whose run is kept
    uint16_t tope;
    // True when one span between tramo and tope is insufficient or has no result, which bars the
    // span below from joining the run.
    BOOL insuficiente;
} corrida_t;
static thread_local corrida_t s_corrida = {FALSO, NULL, 0, 0, FALSO};   // each worker its own

// Returns the top span of the run that starts at desde: if spans 2 and 3 are continuous and 4 is
// not, starting at 2 gives 4. The kept run is used when it belongs to the same column and the same
// starting span; otherwise the spans are walked.
static uint16_t tope_corrida(const pilar_t *pilar, uint16_t desde, uint16_t numTramos, BOOL *insuficiente)
{
    if (s_corrida.activa && s_corrida.pilar == pilar && s_corrida.tramo == desde) {
        *insuficiente = s_corrida.insuficiente;
        return s_corrida.tope;
    }
    *insuficiente = FALSO;
    uint16_t u = desde;
    for (;; u++) {
        const tramo_result_t *r = obtramo_resultado(pilar, u);
        // A span without a result ends the run and counts as insufficient, so nothing is joined to
        // it.
        if (r == NULL) {
            *insuficiente = CIERTO;
            return u;
        }
        if (r->insuficiente) *insuficiente = CIERTO;
        // The top span ends the run even if its flag were set, which keeps u inside the column.
        if (!r->continua || u + 1 >= numTramos) break;
    }
    return u;
}

// Span tramo finished: its run kept for the span below.
static void guarda_corrida(const pilar_t *pilar, uint16_t tramo, const tramo_result_t *piRes, uint16_t numTramos)
{
    // The start belongs to no run, and a column other than the one being designed must not replace
    // the kept entry.
    if (!s_corrida.activa || s_corrida.pilar != pilar || tramo == OBTRAMO2_ARRANQUE) return;
    // Works on a copy because tope_corrida still needs the entry of the span above in s_corrida;
    // overwriting it first would force a walk of the whole run.
    corrida_t c = s_corrida;
    if (piRes->continua && tramo + 1 < numTramos) {
        c.tope = tope_corrida(pilar, (uint16_t)(tramo + 1), numTramos, &c.insuficiente);
        if (piRes->insuficiente) c.insuficiente = CIERTO;   // as the walk from tramo finds it
    } else {
        c.tope = tramo;
        c.insuficiente = piRes->insuficiente;
    }
    c.tramo = tramo;
    s_corrida = c;
}

// Decides whether the bars of a span run on into the next one without a lap. First come the option
// limits that apply between storeys, then equality of piece and bars, and last the total bar
// length. The spans above must already be final, as their results and continuity flags are read;
// piRes itself need not have its flag set yet.
BOOL dimenpil_es_continuo(const tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo)
{
    ASERTO(piRes != NULL && obra != NULL && pilar != NULL);
    if (piRes == NULL || obra == NULL || pilar == NULL || obra->datosRes.opcPil == NULL) return FALSO;
    const uint16_t numTramos = obtramo_num_tramos(pilar);
    // An insufficient span has no bars to continue, and neither the start nor the top span has a
    // joint of this kind.
    if (piRes->insuficiente || tramo == OBTRAMO2_ARRANQUE || tramo + 1 >= numTramos) return FALSO;
    const opcPil_t *opc = obra->datosRes.opcPil;
    int ip, ipSig;
    obtramo_planta_y_tramo(pilar, tramo, &ip, NULL);
    obtramo_planta_y_tramo(pilar, (uint16_t)(tramo + 1), &ipSig, NULL);
    double ci, cb, ca, cs;
    obtramo_cotas(obra, pilar, tramo, &ci, &cb, &ca, &cs);

    // 1. may the bars be joined at all
    if (ip != ipSig && ipSig > 0) {
        // These limits concern only a joint between two storeys; spans within one storey go
        // straight to the comparison of pieces and bars.
        if (opc->dividir_armado_plantas) return FALSO;
        ASERTO(cs >= ca);
        BOOL insuficiente;
        const uint16_t u = tope_corrida(pilar, (uint16_t)(tramo + 1), numTramos, &insuficiente);
        if (insuficiente) return FALSO;
        double ca_ult;
        obtramo_cotas(obra, pilar, u, NULL, NULL, &ca_ult, NULL);
        ASERTO(ca_ult > cb);
        // A depth of 1 cm or more between ca and cs counts as a connection and has a length limit
        // of its own, measured from cb to the top of the run: with cb = 0, ca_ult = 6.5 and a
        // limit of 6.0 the joint is refused. Above span 0 the span must also have such a depth at
        // its foot. Without a connection longitud_maxima_unir applies.
        if (cs - ca >= 0.01) {
            if (ca_ult - cb > opc->longitud_unir_con_conexion) return FALSO;
            if (tramo != 0 && cb - ci < 0.01) return FALSO;
        } else if (ca_ult - cb > opc->longitud_maxima_unir) {
            return FALSO;
        }
    }

    // 2. equal pieces and bars, and the bar of the whole run with its last lap
    const tramo_result_t *sig = obtramo_resultado(pilar, (uint16_t)(tramo + 1));
    if (sig == NULL || !descpiez_iguales(obtramo_planta_pilar(pilar, tramo)->pieza,
                                         obtramo_planta_pilar(pilar, (uint16_t)(tramo + 1))->pieza) ||
        !dimenpil_mismo_armado(piRes, sig))
        return FALSO;
    // Asked again because the storey test may have been skipped; during a design both questions
    // are answered from the kept run.
    BOOL insuficiente;
    const uint16_t u = tope_corrida(pilar, (uint16_t)(tramo + 1), numTramos, &insuficiente);
    double solape;
    dimenpil_solape_maximo(obtramo_resultado(pilar, u), u + 1 == numTramos ? CIERTO : FALSO, &solape);
    double cs_ult;
    obtramo_cotas(obra, pilar, u, NULL, NULL, NULL, &cs_ult);
    // The joined bar reaches from this span's foot to the upper level of the run plus its last
    // lap: 9.0 + 0.6 = 9.6 m joins under a limit of 12 m. A bar of exactly the limit does not.
    return (cs_ult - cb) + solape < opc->longitud_maxima_unir ? CIERTO : FALSO;
}

// Stores a span's continuity and, on request, that of the span below, which may change because its
// run now contains different bars. The top-down design passes FALSO for the lower span, since that
// one has not been designed yet.
BOOL dimenpil_actualiza_continuidad(tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo,
                                    BOOL actualizar_inferior, uint16_t indHorm, uint16_t indAcero)
{
    const BOOL continua = dimenpil_es_continuo(piRes, obra, pilar, tramo);
    piRes->continua = continua;   // the span below reads it
    if (actualizar_inferior && tramo != 0 && tramo != OBTRAMO2_ARRANQUE) {
        tramo_result_t *abajo = obtramo_resultado(pilar, (uint16_t)(tramo - 1));
        const BOOL c = abajo != NULL ? dimenpil_es_continuo(abajo, obra, pilar, (uint16_t)(tramo - 1)) : FALSO;
        // Laps are touched only when the flag really changes, so lengths already reduced by a
        // force check are not overwritten with full ones.
        if (abajo != NULL && c != abajo->continua) {
            abajo->continua = c;
            if (abajo->tipoPil != DESCPIEZ_METALICA) {
                if (!c) {
                    // The span below gets its laps back at full length (ratios 1.0), as a span
                    // that is not the top one and with no beam depth to deduct. indHorm is this
                    // span's concrete, which for the span below is the concrete above.
                    dimenpil_calcula_solapes(abajo, 1.0, 1.0, indHorm, indAcero, FALSO, 0.0, obra);
                    dimenpil_verifica_solapes(abajo, FALSO, 0.0);
                } else {
                    dimenpil_anula_solapes(abajo);
                }
            }
        }
    }
    return continua;
}

// ================================================================ the design of a span

static const double PI_ = 3.141592653589793;
// In metres: a side of 0.30 that comes out a trace under the entry's lower limit of 0.30 still
// matches.
static const double TOL_ANCHO = 0.0001;

static const serie_diametros_t *serie_barras(const obra_t *obra)
{
    return dmater_serie_diametros_acero(obra_indice_acero_barras_pilares(obra));
}

static const serie_diametros_t *serie_estribos(const obra_t *obra)
{
    return dmater_serie_diametros_acero(obra_indice_acero_estr_pilares(obra));
}

static double area_grupo(const obra_t *obra, const grupo_arm_t *g)
{
    // NULL counts as an empty group, which lets a circular candidate be summed with no face
    // groups.
    if (g == NULL || g->numBarras == 0) return 0.0;
    return g->numBarras * dmater_area_m2_diametro(serie_barras(obra), g->indDiam);
}

double dimenpil_area_armado(const obra_t *obra, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                            const grupo_arm_t *caraY)
{
    return area_grupo(obra, esq) + area_grupo(obra, caraX) + area_grupo(obra, caraY);
}

static int tipo_de(const planta_pilar_t *pl)
{
    // A storey without a piece gives -1 instead of being read through a null pointer.
    return pl != NULL && pl->pieza != NULL ? descpiez_tipo(pl->pieza) : -1;
}

static double area_pieza(const planta_pilar_t *pl)
{
    // Anything that is not rectangular is measured as a circle, so steel pieces must not come here
    // and the piece must exist. A diameter of 0.40 m gives about 0.126 m2.
    if (tipo_de(pl) == DESCPIEZ_HORMIGON_RECTANGULAR) return descpiez_hdim_x(pl->pieza) * descpiez_hdim_y(pl->pieza);
    const double D = descpiez_hdiam(pl->pieza);
    return PI_ * D * D / 4;
}

// ---------------------------------------------------------------- geometry and materials

void dimenpil_geometria_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t tramo, double *altura_pandeo_x,
                              double *altura_pandeo_y, double *altura, BOOL *ultima_planta, double *canto_viga)
{
    // The outputs form two groups, the three lengths and the top-storey pair; a caller asks for
    // the whole of a group or passes NULL for all of it.
    ASERTO((altura_pandeo_x == NULL) == (altura == NULL) && (altura_pandeo_y == NULL) == (altura == NULL));
    ASERTO((ultima_planta == NULL) == (canto_viga == NULL));
    const BOOL arranque = tramo == OBTRAMO2_ARRANQUE;
    // The start has no length of its own and is measured with span 0.
    const uint16_t t = arranque ? 0 : tramo;
    if (altura != NULL) {
        double Lx = 0, Ly = 0, L = 0;
        obtramo_longitudes_pandeo(obra, pilar, t, &Lx, &Ly, &L);
        if (L < 0.0) {   // the support zone stands above the span's own top: no height of its own
            Lx = Ly = L = 0.0;
        }
        *altura_pandeo_x = Lx;
        *altura_pandeo_y = Ly;
        *altura = L;
    }
    // The start is never the top storey and has no beam above it; for a span the beam depth is the
    // distance from its upper end ca to the upper level cs.
    if (ultima_planta != NULL) {
        *ultima_planta = !arranque && tramo + 1 == obtramo_num_tramos(pilar) ? CIERTO : FALSO;
        if (arranque) {
            *canto_viga = 0.0;
        } else {
            double ca = 0, cs = 0;
            obtramo_cotas(obra, pilar, t, NULL, NULL, &ca, &cs);
            ASERTO(cs - ca >= 0.);
            *canto_viga = cs - ca;
        }
    }
}

static uint16_t hormigon_planta(const obra_t *obra, const pilar_t *pilar, int indPlanta)
{
    // indPlanta counts from the column's own first storey: with primeraPlanta 2, index 1 is storey
    // 3 of the job. Negative indexes are taken as the first storey, and one above the job's last
    // storey gets the job's general column concrete.
    if (indPlanta < 0) indPlanta = 0;
    const int p = pilar->primeraPlanta + indPlanta;
    ASERTO(p < obra->numPlantas);
    if (p >= obra->numPlantas) return obra->horm_pilares_y_pantallas.indice;
    return obra->planta[p].horm_pilares_y_pantallas.indice;
}

void dimenpil_materiales_tramo(const obra_t *obra, const pilar_t *pilar, uint16_t tramo, uint16_t *indHorm,
                               uint16_t *indAcero, uint16_t *indHorSup)
{
    *indAcero = obra_indice_acero_barras_pilares(obra);
    // The start is judged with the first storey's concrete on both sides.
    if (tramo == OBTRAMO2_ARRANQUE) {
        *indHorm = *indHorSup = hormigon_planta(obra, pilar, 0);
        return;
    }
    int ip = 0;
    obtramo_planta_y_tramo(pilar, tramo, &ip, NULL);
    *indHorm = hormigon_planta(obra, pilar, ip);
    // The next span may lie in the same storey or the next, so its storey is looked up instead of
    // assumed; the laps are worked with that concrete.
    if (tramo + 1 < obtramo_num_tramos(pilar)) {
        int ipSig = 0;
        obtramo_planta_y_tramo(pilar, (uint16_t)(tramo + 1), &ipSig, NULL);
        *indHorSup = hormigon_planta(obra, pilar, ipSig);
    } else {
        *indHorSup = obra->horm_forjados.indice;   // above the column: the job's first concrete
    }
}

// ---------------------------------------------------------------- small rules of the driver

BOOL dimenpil_aplicar_continuidad(uint16_t tramo, uint16_t numTramos, int32_t opcion)
{
    // The start becomes -1, so that the span above it is 0 like any other. In a column of 4 spans,
    // span 3 never takes minima; option 1 applies to all the others, and option 2 also exempts
    // span 2, the one just below the top.
    const int t = tramo == OBTRAMO2_ARRANQUE ? -1 : tramo;
    if (t + 1 == numTramos) return FALSO;
    switch (opcion) {
    case 0: return FALSO;
    case 1: return CIERTO;
    case 2: return t + 2 == numTramos ? FALSO : CIERTO;
    default: ERROR_INTERNO(); return FALSO;
    }
}

BOOL dimenpil_cumple_continuidad_caras(const grupo_arm_t *caraX, const grupo_arm_t *caraY, BYTE minNumX,
                                       uint16_t minDiamX, BYTE minNumY, uint16_t minDiamY)
{
    // Diameters are compared by their index in the series, not in millimetres, and only on faces
    // that have bars; minima of 0 let everything through.
    if (caraX->numBarras < minNumX || caraY->numBarras < minNumY) return FALSO;
    if (caraX->numBarras > 0 && caraX->indDiam < minDiamX) return FALSO;
    if (caraY->numBarras > 0 && caraY->indDiam < minDiamY) return FALSO;
    return CIERTO;
}

BOOL dimenpil_predomina_mx(const pesimos_t *trpil, const pesimos_t *trsup)
{
    // The lower end's vertices decide when there are any; a start has only those of the upper end.
    const pesimos_t *p = trpil != NULL ? trpil : trsup;
    ASERTO_PUNTERO(p);
    if (p == NULL) return CIERTO;
    uint32_t nx = 0, ny = 0;
    for (uint32_t i = 0; i < p->vertices.numero; i++) {
        const vertice_pesimo_t &v = p->vertices.lista[i];
        // Moments within 0.1 % of each other count for neither axis: 100 against 100.05 is no
        // vote. An equal number of votes is decided for Mx.
        if (v.Mx > 1.001 * v.My) nx++;
        if (v.My > 1.001 * v.Mx) ny++;
    }
    return nx >= ny ? CIERTO : FALSO;
}

static BOOL grupo_igual(const grupo_arm_t &a, const grupo_barras_t &b)
{
    return a.numBarras == b.numBarras && (a.numBarras == 0 || a.indDiam == b.indDiam);
}

// Looks for the placing of a table entry that repeats the bars of the span above, so that a square
// section is not turned from one span to the next. orden becomes 1 for the entry as listed and 0
// with its face groups exchanged; it is left untouched when neither placing matches.
BOOL dimenpil_orientacion_como_superior(const tab_ent_pil_r_t *entrada, const tramo_result_t *piResSup, int *orden)
{
    if (piResSup == NULL || piResSup->tipoPil != DESCPIEZ_HORMIGON_RECTANGULAR || piResSup->insuficiente) return FALSO;
    const armado_rect_t &r = piResSup->rr;
    if (!grupo_igual(entrada->esq, r.esq)) return FALSO;
    if (grupo_igual(entrada->caraX, r.caraX) && grupo_igual(entrada->caraY, r.caraY)) {
        *orden = 1;
        return CIERTO;
    }
    if (grupo_igual(entrada->caraX, r.caraY) && grupo_igual(entrada->caraY, r.caraX)) {
        *orden = 0;
        return CIERTO;
    }
    return FALSO;
}

// Applies two separate limits: the return value depends on the maximum slenderness, while the
// limit from armpilar_esbeltez_limite_fluencia only clears *flag. Steel and missing pieces pass,
// since these limits are for concrete. The worse of the two axes decides.
BOOL dimenpil_esbeltez_pieza(int32_t normaHorm, const planta_pilar_t *pil, double Lx, double Ly, BOOL *flag)
{
    if (flag != NULL) *flag = CIERTO;
    const int tipo = tipo_de(pil);
    if (tipo != DESCPIEZ_HORMIGON_RECTANGULAR && tipo != DESCPIEZ_HORMIGON_CIRCULAR) return CIERTO;
    double lx, ly;
    armpilar_esbelteces(pil, Lx, Ly, &lx, &ly, NULL, NULL);
    if (flag != NULL) {
        const double lim = armpilar_esbeltez_limite_fluencia(normaHorm);
        if (lx > lim || ly > lim) *flag = FALSO;
    }
    const double maxima = armpilar_esbeltez_maxima(normaHorm);
    return lx > maxima || ly > maxima ? FALSO : CIERTO;
}

// The piece above is checked as well because its section judges the upper end of the span. For a
// start the caller passes the upper piece as pil and NULL as sup.
BOOL dimenpil_esbeltez_admisible(int32_t normaHorm, const planta_pilar_t *pil, double Lx, double Ly,
                                 const planta_pilar_t *sup, double LxSup, double LySup)
{
    if (!dimenpil_esbeltez_pieza(normaHorm, pil, Lx, Ly, NULL)) return FALSO;
    if (sup == NULL || tipo_de(pil) == DESCPIEZ_METALICA) return CIERTO;
    return dimenpil_esbeltez_pieza(normaHorm, sup, LxSup, LySup, NULL);
}

// ---------------------------------------------------------------- ties

static const tab_diam_pil_t *entrada_diametro(const tabla_armado_t *tabla, uint16_t indDiam)
{
    if (tabla == NULL) return NULL;
    for (uint16_t i = 0; i < tabla->diamPil.numDiams; i++)
        if (tabla->diamPil.diam[i].indDiam == indDiam) return &tabla->diamPil.diam[i];
    // Without an entry the caller falls back on the materials' own values.
    return NULL;
}

// Tie diameter and largest spacing for bars of diameter indDiam: the
// table's entry, else the materials' minimum and largest spacing.  *sepMax
// the materials' largest spacing (m).
static void estribo_para(const obra_t *obra, uint16_t indDiam, BYTE *diamEstr, double *sep, double *sepMax)
{
    const uint16_t C = obra_indice_acero_barras_pilares(obra), E = obra_indice_acero_estr_pilares(obra);
    *sepMax = dmater_estr_pilares_sep_max_cm(C, indDiam) / 100.0;
    const tab_diam_pil_t *d = entrada_diametro(obra->datosRes.tablaPil, indDiam);
    if (d != NULL) {
        *diamEstr = (BYTE)d->indDiamMinEstr;
        *sep = d->sepMaxEstr;
    } else {
        *diamEstr = (BYTE)dmater_ind_diam_estr_min(C, E, indDiam);
        *sep = *sepMax;
    }
    ASERTO(*sep <= *sepMax + 0.001);
    // A table spacing more than 1 mm above what the materials allow is cut down to it: 0.25
    // against 0.20 gives 0.20.
    if (*sep > *sepMax + 0.001) *sep = *sepMax;
}

static void limites_lado_y_nucleo(const obra_t *obra, uint16_t indDiam, double b, double recub, double *sep)
{
    const uint16_t C = obra_indice_acero_barras_pilares(obra);
    const double lado = dmater_estr_pilares_factor_lado(C, indDiam);
    // Both limits can only reduce the spacing, and a factor of 0 means that the materials set
    // none. With b = 0.30 and a side factor of 0.5 a spacing of 0.20 becomes 0.15; the core limit
    // works likewise on the width less the cover at both sides.
    if (lado != 0.0 && *sep > b * lado) *sep = b * lado;
    const double nucleo = b - 2 * recub / 100.0;
    ASERTO(nucleo > 0.);
    const double cn = dmater_estr_pilares_factor_nucleo(C, indDiam);
    if (cn != 0.0 && nucleo > 0. && *sep > nucleo * cn) *sep = nucleo * cn;
}

static disp_cercos_t *nuevos_cercos(void) { return (disp_cercos_t *)mem_calloc(1, sizeof(disp_cercos_t)); }

static void anyade_cerco(disp_cercos_t *d, std::initializer_list<uint8_t> barras)
{
    // The hoop array grows by one at each call. The entries are copied with their barra pointers,
    // so the bar lists pass to the new array and only the old array itself is freed.
    tab_cerco_t *n = (tab_cerco_t *)mem_calloc((size_t)d->numCercos + 1, sizeof(tab_cerco_t));
    for (uint8_t c = 0; c < d->numCercos; c++) n[c] = d->cerco[c];
    if (d->cerco != NULL) mem_free(d->cerco);
    d->cerco = n;
    tab_cerco_t &c = d->cerco[d->numCercos++];
    c.numBarras = (uint8_t)barras.size();
    c.barra = (uint8_t *)mem_calloc(barras.size(), 1);
    uint8_t k = 0;
    for (uint8_t b : barras) c.barra[k++] = b;
}

// Straight ties between opposite face bars of a face pair of m bars a face
// (face A numbered from primeraA upwards, face C from primeraC upwards in
// the opposite sense), until no face bar stands more than 0.15 m clear
// from a restrained bar (the corners, or a tied bar).
static void ata_caras(disp_cercos_t *d, int m, double ancho, double a, double fiEsq, double fiCara, int primeraA,
                      int primeraC)
{
    if (m <= 0) return;
    // For a width of 0.60 m, a = 0.04 and m = 3 the centres stand 0.13 m apart. With 16 mm bars
    // the middle one is 0.244 m clear of the corners and is tied; its neighbours are then 0.114 m
    // clear and the work ends.
    const double s = (ancho - 2 * a) / (m + 1);   // centre to centre along the face
    // Positions 0 and m + 1 are the corner bars, restrained by the outer hoop from the beginning;
    // 1 to m are the face bars.
    std::vector<bool> atada((size_t)m + 2, false);
    atada[0] = atada[(size_t)m + 1] = true;
    for (;;) {
        // Each pass ties only the bar farthest from a restrained one and measures again, because
        // that tie may bring its neighbours within the limit.
        int peor = -1;
        double peor_libre = 0.15;
        for (int k = 1; k <= m; k++) {
            if (atada[(size_t)k]) continue;
            double libre = 1e30;
            for (int j = 0; j <= m + 1; j++) {
                if (!atada[(size_t)j]) continue;
                const double fj = j == 0 || j == m + 1 ? fiEsq : fiCara;
                const double l = std::fabs(k - j) * s - (fj + fiCara) / 2;
                if (l < libre) libre = l;
            }
            if (libre > peor_libre + 1e-9) {
                peor_libre = libre;
                peor = k;
            }
        }
        if (peor < 0) break;
        atada[(size_t)peor] = true;
        // The two faces are numbered in opposite senses round the section, so the counts run
        // against each other: with m = 3, first bars 2 and 7, position 1 joins bars 2 and 9, and
        // position 2 joins bars 3 and 8.
        anyade_cerco(d, {(uint8_t)(primeraA + peor - 1), (uint8_t)(primeraC + (m - peor))});
    }
}

// With disposicion FALSO only the tie groups (diameter, spacing) are set,
// not the hoop layout: a candidate under check needs no more.
static void asigna_estribos(tramo_result_t *piRes, const planta_pilar_t *pil, const obra_t *obra, BOOL disposicion)
{
    const tabla_armado_t *tabla = obra->datosRes.tablaPil;
    const double recub = obra->datosRes.opcPil != NULL ? obra->datosRes.opcPil->recubrimiento_geometrico_estribos : 2.5;
    if (piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        armado_rect_t &r = piRes->rr;
        const double x = descpiez_hdim_x(pil->pieza), y = descpiez_hdim_y(pil->pieza);
        const int nX = r.caraX.numBarras, nY = r.caraY.numBarras, n = 4 + nX + nY;
        auto rango = [](double w, double mn, double mx) { return w >= mn - TOL_ANCHO && w <= mx + TOL_ANCHO; };
        disp_cercos_t *d = disposicion ? nuevos_cercos() : NULL;
        BOOL hallada = FALSO;
        // The table is searched only when a layout is wanted; the first entry that fits the bar
        // counts and both sides is taken, as listed or turned a quarter.
        for (uint16_t i = 0; d != NULL && tabla != NULL && i < tabla->pil.numEntradasEstrR && !hallada; i++) {
            const tab_estr_pil_r_t &e = tabla->pil.listaEstrR[i];
            if (e.numBarrasEsq != r.esq.numBarras) continue;
            if (e.numBarrasX == nX && e.numBarrasY == nY && rango(x, e.dimXMin, e.dimXMax) && rango(y, e.dimYMin, e.dimYMax)) {
                dgtestr_CopiaCercos(d, &e.disp_cercos);
                hallada = CIERTO;
            } else if (e.numBarrasX == nY && e.numBarrasY == nX && rango(y, e.dimXMin, e.dimXMax) &&
                       rango(x, e.dimYMin, e.dimYMax)) {
                dgtestr_CopiaCercos(d, &e.disp_cercos);
                for (uint8_t c = 0; c < d->numCercos; c++)
                    for (uint8_t k = 0; k < d->cerco[c].numBarras; k++) {
                        const int b = d->cerco[c].barra[k];
                        ASERTO(b >= 1 && b <= n);
                        // Turning the entry moves its bar 1 to the corner after the section's
                        // first X face. With nX = 2 and nY = 4 there are 10 bars: 1 becomes 3, the
                        // face bars 2 and 3 become 4 and 5, and 9 wraps round to corner 1.
                        const int nb = ((b + nX / 2) % n) + 1;
                        ASERTO(nb <= 255);
                        d->cerco[c].barra[k] = (uint8_t)nb;
                    }
                hallada = CIERTO;
            }
        }
        for (uint8_t c = 0; hallada && c < d->numCercos; c++)
            for (uint8_t k = 0; k < d->cerco[c].numBarras; k++) ASERTO(d->cerco[c].barra[k] >= 1 && d->cerco[c].barra[k] <= n);
        // ties: the largest diameter and the smallest spacing the groups ask for
        BYTE de;
        double sep, sepMax;
        estribo_para(obra, r.esq.indDiam, &de, &sep, &sepMax);
        auto junta = [&](const grupo_barras_t &g) {
            if (g.numBarras == 0) return;
            BYTE d2;
            double s2, m2;
            estribo_para(obra, g.indDiam, &d2, &s2, &m2);
            // Tie diameters are compared by index. If the corners ask for tie index 2 at 0.20 m
            // and a face for index 1 at 0.15 m, the span gets index 2 at 0.15 m.
            if (d2 > de) de = d2;
            if (s2 < sep) sep = s2;
            ASERTO(sep <= m2 + 0.001);
        };
        junta(r.caraX);
        junta(r.caraY);
        r.estrR.numEstribos = 1;
        r.estrR.indDiam = de;
        // The shorter side gives the stricter limit, so it stands for the whole section.
        limites_lado_y_nucleo(obra, r.esq.indDiam, x < y ? x : y, recub, &sep);
        r.estrR.separacion = sep;
        // A candidate under check stops here with diameter and spacing set, which spares the
        // creation of a layout that would be thrown away.
        if (d == NULL) return;
        if (!hallada) {
            // A closed hoop round the four corners, with bar 1 repeated to close it. For nX = 2
            // and nY = 4 the corners are bars 1, 3, 6 and 8.
            anyade_cerco(d, {1, (uint8_t)(nX / 2 + 2), (uint8_t)(nX / 2 + nY / 2 + 3), (uint8_t)(nX + nY / 2 + 4), 1});
            // face bars far from a corner get straight ties across the section
            const serie_diametros_t *sb = serie_barras(obra), *se = serie_estribos(obra);
            const double fiE = dmater_diam_mm_diametro(sb, r.esq.indDiam) / 1000.0;
            const double fiT = dmater_diam_mm_diametro(se, de) / 1000.0;
            // Distance from the concrete face to the centre of a corner bar: cover, tie, and half
            // the bar.
            const double a = recub / 100.0 + fiT + fiE / 2;
            if (nX > 0)
                ata_caras(d, nX / 2, x, a, fiE, dmater_diam_mm_diametro(sb, r.caraX.indDiam) / 1000.0, 2,
                          nX / 2 + nY / 2 + 4);
            if (nY > 0)
                ata_caras(d, nY / 2, y, a, fiE, dmater_diam_mm_diametro(sb, r.caraY.indDiam) / 1000.0, nX / 2 + 3,
                          nX + nY / 2 + 5);
        }
        // The result owns its layout, so the former one is freed before its pointer is replaced.
        if (r.disp_cercos != NULL) tabla_libera_disp_cercos(r.disp_cercos);
        r.disp_cercos = d;
    } else if (piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        armado_circ_t &c = piRes->rc;
        const double D = descpiez_hdiam(pil->pieza);
        disp_cercos_t *d = disposicion ? nuevos_cercos() : NULL;
        // One hoop round the whole section is the value when no table entry fits the bar count and
        // diameter.
        c.numCercosTodaSeccion = 1;
        for (uint16_t i = 0; d != NULL && tabla != NULL && i < tabla->pil.numEntradasEstrC; i++) {
            const tab_estr_pil_c_t &e = tabla->pil.listaEstrC[i];
            if (e.numBarras == c.barras.numBarras && D >= e.diametroMin - TOL_ANCHO && D <= e.diametroMax + TOL_ANCHO) {
                c.numCercosTodaSeccion = e.numCercosTodaSeccion;
                dgtestr_CopiaCercos(d, &e.disp_cercos);
                break;
            }
        }
        BYTE de;
        double sep, sepMax;
        estribo_para(obra, c.barras.indDiam, &de, &sep, &sepMax);
        c.estrC.numEstribos = 1;
        c.estrC.indDiam = de;
        // A circle has no shorter side, so the diameter takes the place of the width in both
        // limits.
        limites_lado_y_nucleo(obra, c.barras.indDiam, D, recub, &sep);
        c.estrC.separacion = sep;
        if (d == NULL) return;
        if (c.disp_cercos != NULL) tabla_libera_disp_cercos(c.disp_cercos);
        c.disp_cercos = d;
    } else {
        ERROR_INTERNO();
    }
}

void dimenpil_asigna_estribos(tramo_result_t *piRes, const planta_pilar_t *pil, const obra_t *obra)
{
    asigna_estribos(piRes, pil, obra, CIERTO);
}

static void libera_cercos_de(tramo_result_t *r)
{
    // Relies on tipoPil still naming the kind whose data is stored, so it must be called before
    // the kind is changed. The pointers are cleared afterwards, which makes a second call
    // harmless.
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR && r->rr.disp_cercos != NULL) tabla_libera_disp_cercos(r->rr.disp_cercos);
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) r->rr.disp_cercos = NULL;
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR && r->rc.disp_cercos != NULL) tabla_libera_disp_cercos(r->rc.disp_cercos);
    if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) r->rc.disp_cercos = NULL;
}

static grupo_barras_t grupo(const grupo_arm_t *g)
{
    grupo_barras_t r{};
    r.numBarras = g != NULL ? g->numBarras : 0;
    // An empty group gets diameter index 0 whatever the table holds, so no stale index is stored.
    r.indDiam = g != NULL && g->numBarras > 0 ? g->indDiam : 0;
    // A negative lap marks the group as not worked yet; dimenpil_calcula_solapes replaces it.
    r.solape = -1.0;
    return r;
}

static void asigna_armado(tramo_result_t *piRes, int32_t tipoPil, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                          const grupo_arm_t *caraY, const planta_pilar_t *pil, const obra_t *obra, BOOL disposicion)
{
    // The old layout is freed while tipoPil still tells which kind it belongs to; after the new
    // kind is written it could no longer be found.
    libera_cercos_de(piRes);
    piRes->insuficiente = FALSO;
    piRes->tipoPil = tipoPil;
    if (tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR && caraX != NULL && caraY != NULL) {
        piRes->rr.esq = grupo(esq);
        piRes->rr.caraX = grupo(caraX);
        piRes->rr.caraY = grupo(caraY);
        piRes->rr.armadura_transicion = FALSO;
        // Puts the transition counts back to their defaults together with the flag, as
        // dimenpil_armadura_transicion needs to find them.
        pires_transicion_defecto(piRes);
    } else if (tipoPil == DESCPIEZ_HORMIGON_CIRCULAR && caraX == NULL && caraY == NULL) {
        piRes->rc.barras = grupo(esq);
    } else {
        ERROR_INTERNO();
        return;
    }
    asigna_estribos(piRes, pil, obra, disposicion);
}

void dimenpil_asigna_armado(tramo_result_t *piRes, int32_t tipoPil, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                            const grupo_arm_t *caraY, const planta_pilar_t *pil, const obra_t *obra)
{
    asigna_armado(piRes, tipoPil, esq, caraX, caraY, pil, obra, CIERTO);
}

// ---------------------------------------------------------------- minimum and maximum reinforcement

// The compressed steel's design stress (kp/cm2) in the mechanical minima:
// the Spanish code (code 1, EHE) limits it to 400 MPa; code 5 is a
// Brazilian code and takes fyd.
static double fyd_compresion(uint16_t indAcero)
{
    const double fyd = dmater_fyd(indAcero) / 10.0;
    const double limite = 400.0 * DATMATER_FACTOR_MPA;
    if (DatMater.normaHorm == 1 && fyd > limite) return limite;
    return fyd;
}

static double factor_cuantia(const obra_t *obra)
{
    // Without seismic data the minima are not increased.
    return obra->sismo != NULL ? sismodis_factor_cuantia_minima(obra->sismo) : 1.0;
}

// CIERTO means that the steel is too little. A missing piece or an end without vertices answers
// the same, so such a candidate is never accepted. Rectangular sections pass their steel in esq,
// caraX and caraY, circular ones in barras; the others stay NULL. Four minima are tried in turn
// and the first one not reached decides.
BOOL dimenpil_cuantia_minima_insuficiente(const planta_pilar_t *pil, const pesimos_t *trpil, const planta_pilar_t *sup,
                                          const pesimos_t *trsup, uint16_t indHorm, uint16_t indAcero,
                                          const grupo_arm_t *esq, const grupo_arm_t *caraX, const grupo_arm_t *caraY,
                                          const grupo_arm_t *barras, const obra_t *obra)
{
    // The lower end is used when there is a piece below; a start is judged by the section and
    // forces above it.
    const planta_pilar_t *pieza = pil != NULL ? pil : sup;
    const pesimos_t *tr = pil != NULL ? trpil : trsup;
    ASERTO(pieza != NULL && tr != NULL && tr->vertices.numero > 0);
    if (pieza == NULL || tr == NULL || tr->vertices.numero == 0) return CIERTO;
    const double Ac = area_pieza(pieza);
    const double As = barras != NULL ? area_grupo(obra, barras) : dimenpil_area_armado(obra, esq, caraX, caraY);
    // The factor multiplies each of the four minima alike: 1.25 turns a need of 8 cm2 into 10.
    const double f = factor_cuantia(obra);
    ASERTO(f == 1.0 || f == 1.25);
    const double fcd = dmater_fcd_pilares(indHorm) / 10.0;
    const double fyd = dmater_fyd(indAcero) / 10.0, fyc = fyd_compresion(indAcero);
    // The largest axial force of the end governs the two minima that depend on N.
    double N = tr->vertices.lista[0].N;
    for (uint32_t i = 1; i < tr->vertices.numero; i++)
        if (tr->vertices.lista[i].N > N) N = tr->vertices.lista[i].N;
    (void)fyd;
    // The mechanical minimum is given for one face, hence the 2 for a pair of faces.
    if (As < 2 * DatMater.cuantiaMecMinCaraPilares * f * Ac * fcd / fyc) return CIERTO;
    const BOOL dinamica = obra->datosCalc != NULL && obra->datosCalc->conHipotesisSismo;
    if (!dinamica) ASERTO(f == 1.0);
    const double *rho = dinamica ? DatMater.CuantiaGeoPilaresPorAcero_ConAccDin : DatMater.CuantiaGeoPilaresPorAcero_SinAccDin;
    // The geometric ratio is listed by steel, with separate lists for jobs with and without a
    // seismic hypothesis; a steel beyond the list has no geometric minimum to meet.
    if (rho != NULL && indAcero < DatMater.numAceros && As < f * Ac * rho[indAcero]) return CIERTO;
    // the four ratio coefficients, in the order the materials file holds them
    const double c3 = DatMater.coefCuantiaMinAxilHorm, c4 = DatMater.coefCuantiaMinAxilAcero;
    if (As < f * c3 * N / (DatMater.coefMultFcd_parabola_rect * fcd * 10)) return CIERTO;
    if (f * c4 * N > As * fyc * 10) return CIERTO;
    return FALSO;
}

// Above the maximum: the mechanical maximum (As fyd > c1 Ac fcd) or the
// geometric one (As > c2 Ac), both as the warnings show them.
static BOOL excede_maxima(double As, double Ac, uint16_t indHorm, uint16_t indAcero)
{
    // The section exceeds the maximum as soon as it passes either ratio, so the smaller of the two
    // governs.
    double mecanica, geometrica;
    dimenpil_cuantias_maximas(indHorm, indAcero, &mecanica, &geometrica);
    return As > Ac * mecanica || As > Ac * geometrica ? CIERTO : FALSO;
}

// Applies the maximum to bars already stored in a result, whose groups are rebuilt without their
// laps to measure the area. Insufficient spans and steel answer FALSO, as they have no bars to
// count.
BOOL dimenpil_cuantia_maxima_excedida(const planta_pilar_t *pil, const planta_pilar_t *sup, uint16_t indHorm,
                                      uint16_t indAcero, const tramo_result_t *piRes, const obra_t *obra)
{
    const planta_pilar_t *pieza = pil != NULL ? pil : sup;
    ASERTO(pieza != NULL && piRes != NULL && piRes->tipoPil == tipo_de(pieza));
    if (pieza == NULL || piRes == NULL || piRes->insuficiente) return FALSO;
    double As = 0.0;
    if (piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const grupo_arm_t e{piRes->rr.esq.numBarras, piRes->rr.esq.indDiam},
            x{piRes->rr.caraX.numBarras, piRes->rr.caraX.indDiam}, y{piRes->rr.caraY.numBarras, piRes->rr.caraY.indDiam};
        As = dimenpil_area_armado(obra, &e, &x, &y);
    } else if (piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        const grupo_arm_t b{piRes->rc.barras.numBarras, piRes->rc.barras.indDiam};
        As = area_grupo(obra, &b);
    } else {
        return FALSO;
    }
    return excede_maxima(As, area_pieza(pieza), indHorm, indAcero);
}

// Both values are ratios of steel area to concrete area and do not depend on the section, so the
// same figures serve the design and the warnings.
void dimenpil_cuantias_maximas(uint16_t indHorm, uint16_t indAcero, double *mecanica, double *geometrica)
{
    // c1, the field the materials record calls cuantiaMecMinPilares (see the head)
    const double fyd = dmater_fyd(indAcero) / 10.0;
    *mecanica = fyd > 0.0 ? DatMater.cuantiaMecMinPilares * (dmater_fcd_pilares(indHorm) / 10.0) / fyd : 0.0;
    *geometrica = DatMater.cuantiaGeoMaxPilares;
}

// ---------------------------------------------------------------- check of a candidate

// The vertex of each end that failed the last candidate: tried first by
// the next one (a failing vertex rejects the candidate whatever the order).
// Both are each worker thread's own.
static thread_local uint32_t s_fallo_previo[2] = {0, 0};
// Starts with room for 64 bars, grows when a candidate needs more and never shrinks, so checking
// many candidates causes few allocations.
static thread_local std::vector<barra_sec_t> s_lugar_barras(64);

typedef struct {
    double rel;                       // failure ratio of the governing vertex
    double N, Mx, My;                 // the section check's point
    double Nr, Mxr, Myr;              // the vertex's own forces
} pesimo_t;

void dimenpil_guarda_pesimo(void *pesimo, double rel, double N, double Mx, double My, double Nr, double Mxr, double Myr)
{
    pesimo_t *p = (pesimo_t *)pesimo;
    // Only a strictly larger ratio replaces the stored one, so among equals the first vertex
    // stays. The record starts at 0, and a ratio of 0 is therefore never stored.
    if (rel > p->rel) *p = {rel, N, Mx, My, Nr, Mxr, Myr};
}

// Checks the vertices of one end; CIERTO when all pass.
static BOOL comprueba_extremo(const pesimos_t *tr, const planta_pilar_t *pieza, const tramo_result_t *temp, BOOL superior,
                              double Lx, double Ly, double altura, uint16_t indHorm, uint16_t indAcero, const obra_t *obra,
                              pesimo_t *pesimo, double *alarg, double *acort)
{
    ASERTO(tr != NULL && tr->vertices.numero > 0);
    if (tr == NULL || tr->vertices.numero == 0) return FALSO;
    const double recub = obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    // the bars laid in a room kept from one candidate to the next
    pos_barras_t pos{0, NULL};
    armpilar_posicion_barras_en(pieza, temp, serie_barras(obra), serie_estribos(obra), recub, superior,
                                s_lugar_barras.data(), (uint16_t)s_lugar_barras.size(), &pos);
    // A count without a list means that the room was too small for the bars; it is enlarged to
    // that count and the bars are laid again.
    if (pos.numero > 0 && pos.barra == NULL) {
        s_lugar_barras.resize(pos.numero);
        pos = {0, NULL};
        armpilar_posicion_barras_en(pieza, temp, serie_barras(obra), serie_estribos(obra), recub, superior,
                                    s_lugar_barras.data(), (uint16_t)s_lugar_barras.size(), &pos);
    }
    *alarg = *acort = 0.0;
    BOOL cumple = CIERTO;
    const uint32_t n = tr->vertices.numero;
    // Lower and upper ends remember their failing vertex separately, since their lists are not the
    // same.
    uint32_t &previo = s_fallo_previo[superior ? 1 : 0];
    // With 5 vertices and a last failure at 3 the order is 3, 4, 0, 1, 2. When a report is wanted
    // the list is read from its beginning, and the stored index may be too large for a shorter
    // list, hence the comparison with n.
    const uint32_t inicio = pesimo == NULL && previo < n ? previo : 0;
    for (uint32_t k = 0; k < n; k++) {
        const uint32_t i = (inicio + k) % n;
        const vertice_pesimo_t &v = tr->vertices.lista[i];
        double N1, N2, Mxd, Myd, al = 0, ac = 0, c1 = 0, c2 = 0;
        const int r = armpilar_comprueba_esfuerzos(v.N, std::fabs(v.Mx), std::fabs(v.My), &N1, &N2, &Mxd, &Myd, pieza, Lx,
                                                   Ly, altura, indHorm, indAcero, 0, pesimo != NULL ? 1 : 0, &pos, &al,
                                                   &ac, &c1, &c2);
        // The largest ratios over the vertices later shorten the laps. They are complete only when
        // all vertices have been visited, which holds for every candidate that passes.
        if (al > *alarg) *alarg = al;
        if (ac > *acort) *acort = ac;
        if (pesimo != NULL) {
            dimenpil_guarda_pesimo(pesimo, c1, N1, Mxd, Myd, v.N, v.Mx, v.My);
            // The check can give a second point with its own axial force and ratio; it competes
            // for the governing vertex only when its ratio is positive.
            if (c2 > 0) dimenpil_guarda_pesimo(pesimo, c2, N2, Mxd, Myd, v.N, v.Mx, v.My);
        }
        if (r != 0) {
            cumple = FALSO;
            if (pesimo == NULL) {
                // Without a report the first failure settles the matter, and its index is kept for
                // the next candidate.
                previo = i;
                break;
            }
        }
    }
    return cumple;
}

static void transicion_si_toca(tramo_result_t *r, const planta_pilar_t *pil, const planta_pilar_t *sup, const obra_t *obra,
                               const pilar_t *pilar, double canto_viga, BOOL ultima)
{
    // Transition bars make sense only between two rectangular sections; the top storey and starts
    // have none.
    if (sup == NULL || ultima || pil == NULL || tipo_de(pil) != DESCPIEZ_HORMIGON_RECTANGULAR || tipo_de(sup) != DESCPIEZ_HORMIGON_RECTANGULAR)
        return;
    const opcPil_t *opc = obra->datosRes.opcPil;
    dimenpil_armadura_transicion(r, pil, sup, pilar->fijacion, canto_viga, opc->rel_max_delta_h_transicion,
                                 serie_barras(obra), serie_estribos(obra), opc->recubrimiento_geometrico_estribos);
}

// Checks one candidate at both ends of a span and, if it holds, may write it to piRes. The return
// value tells the caller whether to stop searching, not merely whether the candidate passed: with
// a positive porcentaje an unequal candidate can be stored while FALSO is returned. With pil NULL
// the span is a start and only the upper section is checked. informe, when given, makes both ends
// be examined in full.
BOOL dimenpil_comprueba_armado(const planta_pilar_t *pil, const planta_pilar_t *sup, const pesimos_t *trpil,
                               const pesimos_t *trsup, tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar,
                               uint16_t indHorm, uint16_t indAcero, uint16_t indHorSup, BOOL ultima_planta,
                               double canto_viga, double Lx, double Ly, double altura, double LxSup, double LySup,
                               double alturaSup, const grupo_arm_t *esq, const grupo_arm_t *caraX,
                               const grupo_arm_t *caraY, double porcentaje, BOOL *armado_ha_cumplido,
                               double *areaArmadoValido, dimenpil_pesimo_t *informe)
{
    ASERTO(pil != NULL || (sup != NULL && trpil == NULL));
    const planta_pilar_t *pieza_res = pil != NULL ? pil : sup;
    const int32_t tipo = caraX == NULL ? DESCPIEZ_HORMIGON_CIRCULAR : DESCPIEZ_HORMIGON_RECTANGULAR;
    pesimo_t pes{0, 0, 0, 0, 0, 0, 0};
    pesimo_t *pp = informe != NULL ? &pes : NULL;
    BOOL cumple = CIERTO;
    double alarg = 0, acort = 0;
    tramo_result_t temp{};
    temp.tipoPil = tipo;

    // lower end
    if (pil != NULL) {
        // The candidate is built in a local result, so a failed one leaves what piRes held.
        asigna_armado(&temp, tipo, esq, caraX, caraY, pil, obra, FALSO);
        transicion_si_toca(&temp, pil, sup, obra, pilar, canto_viga, ultima_planta);
        cumple = comprueba_extremo(trpil, pil, &temp, FALSO, Lx, Ly, altura, indHorm, indAcero, obra, pp, &alarg, &acort);
    }
    // upper end
    if (sup != NULL && (cumple || pp != NULL)) {
        // Under a steel piece the upper end is checked with the span's own section, since there is
        // no concrete section above to use.
        const planta_pilar_t *seccion = tipo_de(sup) == DESCPIEZ_METALICA ? pil : sup;
        if (pil == NULL) asigna_armado(&temp, tipo, esq, caraX, caraY, sup, obra, FALSO);
        // The bars cannot be laid in a section of another kind, so an upper end that changes
        // between rectangular and circular is not checked with them.
        if (seccion != NULL && tipo_de(seccion) == tipo) {
            double a2, c2;
            const BOOL ok = comprueba_extremo(trsup, seccion, &temp, pil != NULL, LxSup, LySup, alturaSup, indHorSup,
                                              indAcero, obra, pp, &a2, &c2);
            if (!ok) cumple = FALSO;
            // The lap lies at the upper end, so its ratios replace those of the lower end, which
            // remain only when the upper one was not checked.
            alarg = a2;
            acort = c2;
        }
    } else if (sup == NULL) {
        ASERTO(trsup == NULL);
    }
    libera_cercos_de(&temp);
    if (informe != NULL) {
        // Filled before the verdict, so that a failing candidate also reports its governing
        // forces.
        informe->Axil_Pesimo = pes.N;
        informe->Mx_Pesimo = pes.Mx;
        informe->My_Pesimo = pes.My;
        informe->Axil_Referencia = pes.Nr;
        informe->Mx_Referencia = pes.Mxr;
        informe->My_Referencia = pes.Myr;
    }
    if (!cumple) return FALSO;

    auto escribe = [&]() {
        dimenpil_asigna_armado(piRes, tipo, esq, caraX, caraY, pieza_res, obra);
        if (pil != NULL) transicion_si_toca(piRes, pil, sup, obra, pilar, canto_viga, ultima_planta);
        if (tipo != DESCPIEZ_METALICA)
            dimenpil_calcula_solapes(piRes, alarg, acort, indHorSup, indAcero, ultima_planta, canto_viga, obra);
    };
    // A circle has no face groups to be equal or unequal, and below 0.01 % there is no preference
    // for equal faces: the first candidate that passes is final.
    if (tipo == DESCPIEZ_HORMIGON_CIRCULAR || porcentaje < 0.01) {
        escribe();
        if (armado_ha_cumplido != NULL) *armado_ha_cumplido = CIERTO;
        return CIERTO;
    }
    ASERTO(armado_ha_cumplido != NULL && areaArmadoValido != NULL);
    if (armado_ha_cumplido == NULL || areaArmadoValido == NULL) {
        escribe();
        return CIERTO;
    }
    const double A = dimenpil_area_armado(obra, esq, caraX, caraY);
    const BOOL simetrico = caraX->numBarras == caraY->numBarras && caraX->indDiam == caraY->indDiam;
    // The first passing candidate is stored in any case. If its faces are equal the search is
    // over; if not, its area becomes the base for the margin and the FALSO lets the search go on
    // for one with equal faces.
    if (!*armado_ha_cumplido) {
        escribe();
        if (simetrico) return CIERTO;
        *armado_ha_cumplido = CIERTO;
        *areaArmadoValido = A;
        return FALSO;
    }
    // With 10 % and a stored area of 10 cm2, an equal candidate of 10.8 cm2 replaces the stored
    // one, while another unequal one is passed over. One that passes with more than 11 cm2 ends
    // the search without being written.
    if (A <= (1 + porcentaje / 100) * *areaArmadoValido) {
        if (!simetrico) return FALSO;
        escribe();
        return CIERTO;
    }
    return CIERTO;   // the stored unequal candidate stays
}

// ---------------------------------------------------------------- finishing a span

void dimenpil_completa_tramo(const planta_pilar_t *pil, tramo_result_t *piRes, const obra_t *obra, pilar_t *pilar,
                             uint16_t tramo, BOOL actualizar_inferior, BOOL solapes_calculados, BOOL ultima_planta,
                             double canto_viga)
{
    uint16_t indHorm, indAcero, indHorSup;
    dimenpil_materiales_tramo(obra, pilar, tramo, &indHorm, &indAcero, &indHorSup);
    // A start has no bars that could run on from a piece of its own, so only its flag is cleared.
    if (pil == NULL) {
        piRes->continua = FALSO;
        return;
    }
    const BOOL concreto = piRes->tipoPil != DESCPIEZ_METALICA;
    // Laps are worked here at full length only when no check has already set them from its ratios.
    if (!solapes_calculados && concreto && !piRes->insuficiente)
        dimenpil_calcula_solapes(piRes, 1.0, 1.0, indHorSup, indAcero, ultima_planta, canto_viga, obra);
    piRes->continua = dimenpil_actualiza_continuidad(piRes, obra, pilar, tramo, actualizar_inferior, indHorm, indAcero);
    // Kept only once the continuity is settled, because the run of the span below is built from
    // this flag.
    guarda_corrida(pilar, tramo, piRes, obtramo_num_tramos(pilar));
    if (concreto && !piRes->insuficiente) {
        // The laps of a joined span are zeroed only after the decision; those that remain must be
        // long enough for their storey.
        if (!piRes->continua) dimenpil_verifica_solapes(piRes, ultima_planta, canto_viga);
        else dimenpil_anula_solapes(piRes);
    }
}

static void marca_insuficiente(tramo_result_t *piRes)
{
    // The layout must be freed before the memset, which would lose its pointer. Only the kind
    // survives, so later code still knows which section the span has.
    libera_cercos_de(piRes);
    const int32_t tipo = piRes->tipoPil;
    memset(piRes, 0, sizeof *piRes);
    piRes->tipoPil = tipo;
    piRes->insuficiente = CIERTO;
}

// Gives a span the first entry of the table for its kind without looking at the forces or the
// section's size, then completes laps and continuity as for checked bars. With an empty table, or
// for a steel piece, the result is left as it was.
void dimenpil_arma_con_primera_entrada(const planta_pilar_t *pil, tramo_result_t *piRes, const obra_t *obra,
                                       pilar_t *pilar, uint16_t tramo, BOOL actualizar_inferior)
{
    const tabla_armado_t *t = obra->datosRes.tablaPil;
    ASERTO_PUNTERO(t);
    if (t == NULL || pil == NULL) return;
    switch (tipo_de(pil)) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        ASERTO(t->pil.numEntradasR > 0);
        if (t->pil.numEntradasR == 0) return;
        dimenpil_asigna_armado(piRes, DESCPIEZ_HORMIGON_RECTANGULAR, &t->pil.listaR[0].esq, &t->pil.listaR[0].caraX,
                               &t->pil.listaR[0].caraY, pil, obra);
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        ASERTO(t->pil.numEntradasC > 0);
        if (t->pil.numEntradasC == 0) return;
        dimenpil_asigna_armado(piRes, DESCPIEZ_HORMIGON_CIRCULAR, &t->pil.listaC[0].barras, NULL, NULL, pil, obra);
        break;
    default:
        // a steel span keeps no profile of its own until the steel services are there
        return;
    }
    BOOL ultima;
    double canto;
    dimenpil_geometria_tramo(obra, pilar, tramo, NULL, NULL, NULL, &ultima, &canto);
    dimenpil_completa_tramo(pil, piRes, obra, pilar, tramo, actualizar_inferior, FALSO, ultima, canto);
}

// Checks bars chosen by the caller instead of searching for them. esq carries the corner bars of a
// rectangle or all the bars of a circle, according to the piece. The result is written only if the
// force check passes, but the span is completed in either case.
BOOL dimenpil_comprueba_tramo(const planta_pilar_t *pil, const planta_pilar_t *sup, const pesimos_t *trpil,
                              const pesimos_t *trsup, tramo_result_t *piRes, const obra_t *obra, pilar_t *pilar,
                              uint16_t tramo, BOOL actualizar_inferior, const grupo_arm_t *esq,
                              const grupo_arm_t *caraX, const grupo_arm_t *caraY, dimenpil_pesimo_t *informe)
{
    uint16_t indHorm, indAcero, indHorSup;
    dimenpil_materiales_tramo(obra, pilar, tramo, &indHorm, &indAcero, &indHorSup);
    BOOL respuesta = CIERTO;
    if (pil != NULL) {
        const int tipo = tipo_de(pil);
        ASERTO(tipo == DESCPIEZ_HORMIGON_RECTANGULAR || tipo == DESCPIEZ_HORMIGON_CIRCULAR);
        if (dimenpil_cuantia_minima_insuficiente(pil, trpil, sup, trsup, indHorm, indAcero,
                                                 tipo == DESCPIEZ_HORMIGON_RECTANGULAR ? esq : NULL, caraX, caraY,
                                                 tipo == DESCPIEZ_HORMIGON_CIRCULAR ? esq : NULL, obra))
            respuesta = FALSO;
    }
    BOOL ultima = FALSO;
    double canto = 0.0;
    dimenpil_geometria_tramo(obra, pilar, tramo, NULL, NULL, NULL, &ultima, &canto);
    // Too little steel makes the force check pointless, unless a report is wanted; then it runs
    // all the same while the answer stays FALSO.
    if (respuesta || informe != NULL) {
        double Lx, Ly, h, LxS = -1.0, LyS = -1.0, hS = -1.0;
        dimenpil_geometria_tramo(obra, pilar, tramo, &Lx, &Ly, &h, NULL, NULL);
        // The span above a start is span 0; adding 1 to the start's marker would not give it.
        if (sup != NULL) dimenpil_geometria_tramo(obra, pilar, tramo == OBTRAMO2_ARRANQUE ? 0 : (uint16_t)(tramo + 1), &LxS, &LyS, &hS, NULL, NULL);
        const BOOL circ = pil != NULL ? tipo_de(pil) == DESCPIEZ_HORMIGON_CIRCULAR : tipo_de(sup) == DESCPIEZ_HORMIGON_CIRCULAR;
        // The porcentaje of 0 makes a passing candidate final at once, so the two search variables
        // may be NULL.
        if (!dimenpil_comprueba_armado(pil, sup, trpil, trsup, piRes, obra, pilar, indHorm, indAcero, indHorSup, ultima,
                                       canto, Lx, Ly, h, LxS, LyS, hS, esq, circ ? NULL : caraX, circ ? NULL : caraY, 0.0,
                                       NULL, NULL, informe))
            respuesta = FALSO;
    }
    // The answer also tells whether the laps are done: when it is FALSO they are worked again at
    // full length from whatever bars piRes holds.
    dimenpil_completa_tramo(pil, piRes, obra, pilar, tramo, actualizar_inferior, respuesta, ultima, canto);
    return respuesta;
}

// ================================================================ the driver

typedef struct {
    // A field left at 0 asks for nothing, so a cleared record lets every candidate through.
    // Diameters are indexes in the series.
    double area;
    uint16_t diamEsq;
    BYTE numX, numY;
    uint16_t diamX, diamY;
    BYTE numCirc;          // bars of a circular candidate
    uint16_t diamCirc;
} minimos_t;

static void minimos_continuidad(const tramo_result_t *piResSup, BOOL rect, const BOOL f[4], const obra_t *obra,
                                minimos_t *m)
{
    memset(m, 0, sizeof *m);
    if (piResSup == NULL) {
        ASERTO(!f[0] && !f[1] && !f[2] && !f[3]);
        return;
    }
    // A span above without valid bars imposes nothing on the one below.
    if (piResSup->insuficiente) return;
    const serie_diametros_t *s = serie_barras(obra);
    if (piResSup->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const armado_rect_t &r = piResSup->rr;
        const grupo_arm_t e{r.esq.numBarras, r.esq.indDiam}, x{r.caraX.numBarras, r.caraX.indDiam},
            y{r.caraY.numBarras, r.caraY.indDiam};
        if (f[0]) m->area = dimenpil_area_armado(obra, &e, &x, &y);
        if (f[1]) m->diamEsq = r.esq.indDiam;
        if (rect) {
            if (f[2]) {
                m->numX = r.caraX.numBarras;
                m->numY = r.caraY.numBarras;
            }
            if (f[3]) {
                m->diamX = r.caraX.numBarras > 0 ? r.caraX.indDiam : 0;
                m->diamY = r.caraY.numBarras > 0 ? r.caraY.indDiam : 0;
            }
        } else {
            // A circular span under a rectangular one must have at least as many bars as all the
            // groups above together.
            if (f[2]) m->numCirc = (BYTE)(r.esq.numBarras + r.caraX.numBarras + r.caraY.numBarras);
            m->diamCirc = m->diamEsq;
            // With face diameters also to be kept, the thickest bar above becomes the minimum,
            // because a circle has only one diameter.
            if (f[3]) {
                if (r.caraX.numBarras > 0 && r.caraX.indDiam > m->diamCirc) m->diamCirc = r.caraX.indDiam;
                if (r.caraY.numBarras > 0 && r.caraY.indDiam > m->diamCirc) m->diamCirc = r.caraY.indDiam;
            }
        }
    } else if (piResSup->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) {
        const int n = piResSup->rc.barras.numBarras;
        const uint16_t d = piResSup->rc.barras.indDiam;
        if (f[0]) m->area = n * dmater_area_m2_diametro(s, d);
        if (f[1]) m->diamEsq = d;
        if (rect) {
            if (f[2]) {
                // The bars beyond the four corners are spread over the faces and rounded up to a
                // pair in each direction. Of 10 bars 6 remain, which gives 2 + 2 = 4 for X and for
                // Y, 12 in all; of 12 bars 8 remain and again give 4 and 4.
                const int q = n - 4 > 0 ? n - 4 : 0;
                const BYTE c = (BYTE)((q / 4) * 2 + (q % 4 != 0 ? 2 : 0));
                m->numX = m->numY = c;
            }
            if (f[3]) m->diamX = m->diamY = d;
        } else {
            if (f[2]) m->numCirc = (BYTE)n;
            if (f[1] || f[3]) m->diamCirc = d;
        }
    }
}

typedef struct {
    const planta_pilar_t *pil, *sup;
    const pesimos_t *trpil, *trsup;
    tramo_result_t *piRes;
    const obra_t *obra;
    const pilar_t *pilar;
    uint16_t indHorm, indAcero, indHorSup;
    BOOL ultima;
    double canto, Lx, Ly, h, LxS, LyS, hS;
    // Set once a passing candidate is in piRes; areaValida is its area, the base of the margin for
    // equal faces. Both live in the span so that they last through the whole search.
    BOOL cumplido;
    double areaValida;
} span_t;

static BOOL supera_maxima(const span_t &s, const grupo_arm_t *e, const grupo_arm_t *x, const grupo_arm_t *y)
{
    // A start has no piece of its own and is measured with the section above.
    const planta_pilar_t *pieza = s.pil != NULL ? s.pil : s.sup;
    return excede_maxima(dimenpil_area_armado(s.obra, e, x, y), area_pieza(pieza), s.indHorm, s.indAcero);
}

static BOOL prueba(span_t &s, const grupo_arm_t *e, const grupo_arm_t *x, const grupo_arm_t *y, double porcentaje)
{
    return dimenpil_comprueba_armado(s.pil, s.sup, s.trpil, s.trsup, s.piRes, s.obra, s.pilar, s.indHorm, s.indAcero,
                                     s.indHorSup, s.ultima, s.canto, s.Lx, s.Ly, s.h, s.LxS, s.LyS, s.hS, e, x, y,
                                     porcentaje, &s.cumplido, &s.areaValida, NULL);
}

static BOOL minima_insuficiente(const span_t &s, const grupo_arm_t *e, const grupo_arm_t *x, const grupo_arm_t *y,
                                const grupo_arm_t *b)
{
    return dimenpil_cuantia_minima_insuficiente(s.pil, s.trpil, s.sup, s.trsup, s.indHorm, s.indAcero, e, x, y, b, s.obra);
}

static double area_barras(const obra_t *obra, const tab_barras_t &g) { return area_grupo(obra, &g); }

static BOOL disena_rectangular(span_t &s, const minimos_t &m, const planta_pilar_t *pieza, const tramo_result_t *piResSup)
{
    const tabla_armado_t *t = s.obra->datosRes.tablaPil;
    const opcPil_t *opc = s.obra->datosRes.opcPil;
    const double x = descpiez_hdim_x(pieza->pieza), y = descpiez_hdim_y(pieza->pieza);
    const double porcentaje = opc->porcentaje_armado_no_simetrico;
    auto rango = [](double w, double mn, double mx) { return w >= mn - TOL_ANCHO && w <= mx + TOL_ANCHO; };
    auto intenta = [&](const tab_barras_t &e, const tab_barras_t &cx, const tab_barras_t &cy, BOOL minima_hecha) -> BOOL {
        // The tests by count and area come before the force check, which costs the most and is the
        // only one that may write the result.
        if (!dimenpil_cumple_continuidad_caras(&cx, &cy, m.numX, m.diamX, m.numY, m.diamY)) return FALSO;
        if (!minima_hecha && minima_insuficiente(s, &e, &cx, &cy, NULL)) return FALSO;
        if (supera_maxima(s, &e, &cx, &cy)) return FALSO;
        return prueba(s, &e, &cx, &cy, porcentaje) ? CIERTO : FALSO;
    };
    for (uint16_t i = 0; i < t->pil.numEntradasR; i++) {
        const tab_ent_pil_r_t &en = t->pil.listaR[i];
        // Entries with less steel than the span above, or with thinner corner bars, are passed
        // over when the options ask for continuity.
        if (area_barras(s.obra, en.esq) + area_barras(s.obra, en.caraX) + area_barras(s.obra, en.caraY) < m.area) continue;
        if (en.esq.indDiam < m.diamEsq) continue;
        if (x > y) {
            if (rango(x, en.dimXMin, en.dimXMax) && rango(y, en.dimYMin, en.dimYMax) && intenta(en.esq, en.caraX, en.caraY, FALSO))
                return CIERTO;
        } else if (x < y) {
            // The entry's X range is matched with the longer side. For a section of 0.30 by 0.50
            // the 0.50 is compared with dimX, and the entry's caraX bars go to the Y faces.
            if (rango(x, en.dimYMin, en.dimYMax) && rango(y, en.dimXMin, en.dimXMax) && intenta(en.esq, en.caraY, en.caraX, FALSO))
                return CIERTO;
        } else {
            if (!rango(x, en.dimXMin, en.dimXMax) || !rango(y, en.dimYMin, en.dimYMax)) continue;
            int orden = 1;
            // A square accepts the entry both ways, so the placing used above is preferred; only
            // without one do the moments decide.
            if (!dimenpil_orientacion_como_superior(&en, piResSup, &orden)) {
                const double AX = area_barras(s.obra, en.caraX), AY = area_barras(s.obra, en.caraY);
                // Where the face groups differ in area, the heavier one is first tried on the Y
                // faces if Mx prevails and on the X faces otherwise. With equal areas the entry is
                // taken as listed.
                const BOOL mx = AX != AY ? dimenpil_predomina_mx(s.trpil, s.trsup) : FALSO;
                if (AX == AY) orden = 1;
                else if (AX > AY) orden = mx ? 0 : 1;
                else orden = mx ? 1 : 0;
            }
            // Exchanging the face groups does not change the area, so the minimum is tested once
            // for both placings and intenta is told to skip it.
            if (minima_insuficiente(s, &en.esq, &en.caraX, &en.caraY, NULL)) continue;
            const BOOL directa_primero = orden == 1;
            // The less likely placing is tried too, before the search moves on to the next entry.
            for (int k = 0; k < 2; k++) {
                const BOOL directa = (k == 0) == directa_primero;
                if (directa ? intenta(en.esq, en.caraX, en.caraY, CIERTO) : intenta(en.esq, en.caraY, en.caraX, CIERTO))
                    return CIERTO;
            }
        }
    }
    if (s.cumplido) return CIERTO;   // the stored unequal candidate is the result

    // automatic candidates: one diameter for all bars, face pairs growing
    ASERTO(t->diamPil.numDiams > 0);
    if (t->diamPil.numDiams == 0) return FALSO;
    const double recub = opc->recubrimiento_geometrico_estribos;
    // Width inside the cover in whole centimetres, kept at 1 or more so that the divisions below
    // give no negative counts.
    int nx = (int)std::floor((x - 2 * recub / 100) * 100), ny = (int)std::floor((y - 2 * recub / 100) * 100);
    if (nx < 1) nx = 1;
    if (ny < 1) ny = 1;
    auto minimo = [](int a, int b) { return a < b ? a : b; };
    // Counts are for both faces together, hence always pairs: the search starts at about one bar
    // for each 30 cm of face. A side of 0.40 m with 2.5 cm of cover starts at 2 bars. The cap of
    // 124 a direction keeps the total, corners included, at 252, within a byte.
    int cX = minimo(2 * ((nx - 1) / 30), 124), cY = minimo(2 * ((ny - 1) / 30), 124);
    if (m.numX > cX) cX = m.numX;
    if (m.numY > cY) cY = m.numY;
    // About one bar for each 7 cm is the densest face tried: 8 bars in two faces for the 0.40 m
    // side.
    int maxX = minimo(2 * ((nx - 1) / 7), 124), maxY = minimo(2 * ((ny - 1) / 7), 124);
    // Continuity may have raised the starting count above the densest one, and the limit must then
    // follow it.
    if (cX > maxX) maxX = cX;
    if (cY > maxY) maxY = cY;
    for (;;) {
        for (uint16_t d = 0; d < t->diamPil.numDiams; d++) {
            const BYTE ind = (BYTE)t->diamPil.diam[d].indDiam;
            const tab_barras_t e{4, ind}, gx{(uint8_t)cX, ind}, gy{(uint8_t)cY, ind};
            // The tolerance keeps rounding from refusing a candidate with exactly the area of the
            // span above.
            if (dimenpil_area_armado(s.obra, &e, &gx, &gy) < m.area - 1e-10 || ind < m.diamEsq) continue;
            if (!dimenpil_cumple_continuidad_caras(&gx, &gy, m.numX, m.diamX, m.numY, m.diamY)) continue;
            if (minima_insuficiente(s, &e, &gx, &gy, NULL) || supera_maxima(s, &e, &gx, &gy)) continue;
            // Generated candidates have no margin for equal faces, so the first that passes is the
            // result.
            if (prueba(s, &e, &gx, &gy, 0.0)) return CIERTO;
        }
        if (cX >= maxX && cY >= maxY) return FALSO;
        // The direction filled to the smaller fraction grows first: 2 of 8 in X against 2 of 4 in
        // Y gives 0.25 and 0.5, so X gets the next pair. When one direction is full the other
        // takes the rest, and the search fails when both are.
        const double relX = maxX > 0 ? (double)cX / maxX : 1.0, relY = maxY > 0 ? (double)cY / maxY : 1.0;
        if ((relY < relX && cY < maxY) || cX >= maxX) cY += 2;
        else cX += 2;
    }
}

static BOOL disena_circular(span_t &s, const minimos_t &m, const planta_pilar_t *pieza)
{
    const tabla_armado_t *t = s.obra->datosRes.tablaPil;
    const double D = descpiez_hdiam(pieza->pieza);
    auto intenta = [&](const tab_barras_t &b, double tol) -> BOOL {
        // Both minimum diameters are applied, since the single bar group stands for corners and
        // faces alike.
        if (area_barras(s.obra, b) < m.area - tol || b.indDiam < m.diamCirc || b.indDiam < m.diamEsq ||
            b.numBarras < m.numCirc)
            return FALSO;
        if (minima_insuficiente(s, NULL, NULL, NULL, &b) || supera_maxima(s, &b, NULL, NULL)) return FALSO;
        return prueba(s, &b, NULL, NULL, 0.0) ? CIERTO : FALSO;
    };
    for (uint16_t i = 0; i < t->pil.numEntradasC; i++) {
        const tab_ent_pil_c_t &en = t->pil.listaC[i];
        if (D >= en.diametroMin - TOL_ANCHO && D <= en.diametroMax + TOL_ANCHO && intenta(en.barras, 0.0)) return CIERTO;
    }
    ASERTO(t->diamPil.numDiams > 0);
    if (t->diamPil.numDiams == 0) return FALSO;
    const double recub = s.obra->datosRes.opcPil->recubrimiento_geometrico_estribos;
    // Perimeter inside the cover in whole centimetres: a diameter of 0.40 m with 2.5 cm of cover
    // gives 109.
    int nc = (int)std::floor((D - 2 * recub / 100) * 100 * PI_);
    if (nc < 1) nc = 1;
    // Starts at about one bar for each 30 cm, rounded to an even count and at least 6: 109 gives 4
    // and so 6. The end, at one pair for each 14 cm, is 14 for the same section.
    int inicio = 2 * ((((nc - 1) / 30) + 2) / 2);
    if (inicio < 6) inicio = 6;
    if (inicio >= 255) inicio = 254;
    // The count asked for by the span above may be odd; the steps of 2 then keep it odd, as in 9,
    // 11, 13.
    if (inicio < m.numCirc) inicio = m.numCirc;
    int maximo = 2 * ((nc - 1) / 14);
    if (maximo >= 255) maximo = 254;
    // Ensures that the starting count is tried at least once.
    if (maximo < inicio) maximo = inicio;
    for (int n = inicio; n <= maximo; n += 2)
        for (uint16_t d = 0; d < t->diamPil.numDiams; d++) {
            const tab_barras_t b{(uint8_t)n, (uint8_t)t->diamPil.diam[d].indDiam};
            if (intenta(b, 1e-10)) return CIERTO;
        }
    return FALSO;
}

// A steel span: the lightest profile of the member's series that passes
// (from the smallest or from the member's own), or the independent member
// itself.  The span keeps a reference to the profile found; with the
// option, the member found becomes the storey's own.
static BOOL disena_metalico(const span_t &s, planta_pilar_t *pil, const combs_pilar_t *conf, const combs_pilar_t *lam)
{
    tramo_result_t *piRes = s.piRes;
    array_t *series = s.obra->datosRes.series_perfiles;
    // A profile kept from an earlier design is given back before the pointer is cleared; an
    // insufficient result holds none.
    if (!piRes->insuficiente && piRes->rm.perfil != NULL) descperf_libera(&piRes->rm.perfil);
    piRes->rm.perfil = NULL;
    // Without the steel services no member can be checked, and the caller marks the span
    // insufficient.
    if (!dimpilmt_servicios_disponibles()) return FALSO;
    const dimpilmt_servicios_t *sv = dimpilmt_servicios();
    const opcPil_t *opc = s.obra->datosRes.opcPil;
    const miembro_metalico_t *m = descpiez_piezamet(pil->pieza);
    ASERTO_PUNTERO(m);
    if (m == NULL) return FALSO;
    const BOOL traspuesta = descpiez_traspuesta(pil->pieza);
    descr_perfil_t *propio = sv->perfil(m, series);
    const int32_t tipo_datos = propio != NULL ? propio->tipo_datos_perfil : -1;
    // Only the kind of data is needed from this reference, so it is given back at once.
    if (propio != NULL) descperf_libera(&propio);
    auto pasa = [&](const miembro_metalico_t *c) {
        return dimpilmt_comprueba_pieza(c, traspuesta, conf, lam, s.obra, s.Lx, s.Ly, s.h, NULL, FALSO, NULL, NULL,
                                        NULL, NULL, NULL, NULL);
    };
    // An independent member has no series to choose from: it passes as it is or the span fails.
    if (tipo_datos == DESCPERF_INDEPENDIENTE) {
        if (!pasa(m)) return FALSO;
        piRes->rm.perfil = sv->perfil(m, series);
        piRes->insuficiente = FALSO;
        return CIERTO;
    }
    if (tipo_datos != DESCPERF_DE_SERIES) {
        ERROR_INTERNO();
        return FALSO;
    }
    uint16_t num = 0;
    uint16_t *candidatos = sv->perfiles_candidatos(m, series, opc->dimensionar_desde_primer_perfil ? FALSO : CIERTO, &num);
    miembro_metalico_t *hallado = NULL;
    for (uint16_t i = 0; i < num && hallado == NULL; i++) {
        miembro_metalico_t *c = sv->pieza_con_perfil(m, series, candidatos[i]);
        if (c == NULL) continue;
        // The search stops at the first candidate that passes; each refused one is freed here, so
        // at most one is left to hand over or free below.
        if (pasa(c)) hallado = c;
        else pzmetstr_libera(c);
    }
    if (candidatos != NULL) mem_free(candidatos);
    if (hallado == NULL) return FALSO;
    piRes->rm.perfil = sv->perfil(hallado, series);
    piRes->insuficiente = FALSO;
    // With the option the storey takes over the member found; otherwise only the profile reference
    // is kept and the member is freed. m belongs to the old piece and must not be used once that
    // is freed.
    if (opc->perfil_necesario_como_calculo) {
        descpiez_libera(pil->pieza, series);
        pil->pieza = descpiez_crea_metalica(hallado, traspuesta);
    } else {
        pzmetstr_libera(hallado);
    }
    return CIERTO;
}

// Designs one span, or the start when pil is NULL, and completes its result. It gathers materials,
// lengths and continuity rules into s, then takes the steel way or, for concrete, the slenderness
// test followed by the table search. The span above must be finished, since its bars set the
// minima. Whatever cannot be designed ends as insufficient, never with partial bars.
void dimenpil_dimensiona_tramo(planta_pilar_t *pil, planta_pilar_t *sup, pesimos_t *trpil, pesimos_t *trsup,
                               combs_pilar_t *combsAceroConfPil, combs_pilar_t *combsAceroConfSup,
                               combs_pilar_t *combsAceroLamPil, combs_pilar_t *combsAceroLamSup, tramo_result_t *piRes,
                               tramo_result_t *piResSup, obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    (void)combsAceroConfSup;
    (void)combsAceroLamSup;
    const uint16_t numTramos = obtramo_num_tramos(pilar);
    span_t s{};
    s.pil = pil;
    s.sup = sup;
    s.trpil = trpil;
    s.trsup = trsup;
    s.piRes = piRes;
    s.obra = obra;
    s.pilar = pilar;
    dimenpil_materiales_tramo(obra, pilar, tramo, &s.indHorm, &s.indAcero, &s.indHorSup);
    dimenpil_geometria_tramo(obra, pilar, tramo, &s.Lx, &s.Ly, &s.h, &s.ultima, &s.canto);
    ASERTO(!(tramo == OBTRAMO2_ARRANQUE && s.ultima));
    // -1 marks lengths that do not exist because there is no span above.
    s.LxS = s.LyS = s.hS = -1.0;
    if (sup != NULL) {
        // For a start the sum wraps round in 16 bits to span 0, and the assertion checks that the
        // result is a real span.
        const uint16_t sig = (uint16_t)(tramo + 1);
        ASERTO(sig < numTramos);
        dimenpil_geometria_tramo(obra, pilar, sig, &s.LxS, &s.LyS, &s.hS, NULL, NULL);
    }
    const opcPil_t *opc = obra->datosRes.opcPil;
    // The order of the flags is fixed by minimos_continuidad: 0 area, 1 corner diameter, 2 bar
    // counts on the faces, 3 face diameter.
    const BOOL f[4] = {dimenpil_aplicar_continuidad(tramo, numTramos, opc->continuidad_area),
                       dimenpil_aplicar_continuidad(tramo, numTramos, opc->continuidad_diametro_esquinas),
                       dimenpil_aplicar_continuidad(tramo, numTramos, opc->continuidad_numero_caras),
                       dimenpil_aplicar_continuidad(tramo, numTramos, opc->continuidad_diametro_caras)};
    const planta_pilar_t *pieza = pil != NULL ? pil : sup;
    // Must come before the kind is overwritten, since the release goes by the old one.
    libera_cercos_de(piRes);
    piRes->tipoPil = tipo_de(pieza);

    if (piRes->tipoPil == DESCPIEZ_METALICA) {
        if (pil == NULL || (combsAceroConfPil == NULL && combsAceroLamPil == NULL)) {
            // A span without combined forces is the start reached through
            // the span callback, or a span whose combinations were not made.
            if (pil == NULL) aviso_interno("No se procesan los arranques en pilares metalicos", 0);
            marca_insuficiente(piRes);
            if (pil != NULL) dimenpil_completa_tramo(pil, piRes, obra, pilar, tramo, FALSO, CIERTO, s.ultima, s.canto);
            return;
        }
        ASERTO(trpil == NULL);
        // disena_metalico gives back the former profile itself, so marking the span insufficient
        // afterwards loses no reference.
        if (!disena_metalico(s, pil, combsAceroConfPil, combsAceroLamPil)) marca_insuficiente(piRes);
        dimenpil_completa_tramo(pil, piRes, obra, pilar, tramo, FALSO, CIERTO, s.ultima, s.canto);
        return;
    }
    if (!dimenpil_esbeltez_admisible(DatMater.normaHorm, pil != NULL ? pil : sup, pil != NULL ? s.Lx : s.LxS,
                                     pil != NULL ? s.Ly : s.LyS, pil != NULL ? sup : NULL, s.LxS, s.LyS)) {
        // Too slender a section fails whatever its bars, so no candidate is tried. The run is not
        // kept on this way out; the span below finds another span number in the cache and walks.
        marca_insuficiente(piRes);
        piRes->continua = FALSO;
        return;
    }
    piRes->insuficiente = FALSO;
    ASERTO_PUNTERO(obra->datosRes.tablaPil);
    BOOL hecho = FALSO;
    if (obra->datosRes.tablaPil != NULL) {
        minimos_t m;
        const BOOL rect = piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR;
        minimos_continuidad(piResSup, rect, f, obra, &m);
        if (rect) hecho = disena_rectangular(s, m, pieza, piResSup);
        else if (piRes->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR) hecho = disena_circular(s, m, pieza);
        else ERROR_INTERNO();
    }
    // Reached also without a reinforcement table, so such a span is reported as insufficient
    // instead of keeping old bars.
    if (!hecho) marca_insuficiente(piRes);
    // The accepted candidate already has laps reduced by its own ratios, hence the CIERTO that
    // keeps them from being worked again.
    dimenpil_completa_tramo(pil, piRes, obra, pilar, tramo, FALSO, CIERTO, s.ultima, s.canto);
}

static void callback_tramo(planta_pilar_t *pi, planta_pilar_t *ps, pesimos_t *ti, pesimos_t *ts, combs_pilar_t *ci,
                           combs_pilar_t *cs, combs_pilar_t *li, combs_pilar_t *ls, tramo_result_t *ri, tramo_result_t *rs,
                           obra_t *obra, pilar_t *pilar, uint16_t tramo)
{
    dimenpil_dimensiona_tramo(pi, ps, ti, ts, ci, cs, li, ls, ri, rs, obra, pilar, tramo);
}

// The combination tables of the run of dimenpil_dimensiona_pilares, filled
// on first use and shared by its columns; a column designed alone makes
// tables of its own.
typedef struct {
    CoefsComb *horm, *conf, *lam;
} tablas_t;
// A NULL horm means that no run is in force. The pointers are set before the workers start and
// restored after they have ended, so the workers only read them.
static tablas_t s_tablas = {NULL, NULL, NULL};

static void libera_tablas(CoefsComb *horm, CoefsComb *conf, CoefsComb *lam)
{
    for (CoefsComb *c : {horm, conf, lam})
        if (c->numero > 0) obcmb_libera_coefs_comb(c);
}

// Designs a whole column, whose result tree must already exist. It can be called alone or from a
// run over all columns, and makes its own combination tables only in the first case.
void dimenpil_dimensiona_pilar(obra_t *obra, pilar_t *pilar, FILE *ficheroPesimos, FILE *ficheroEsfuerzos,
                               progreso_t *progreso)
{
    CoefsComb horm = {}, conf = {}, lam = {};
    const BOOL propias = s_tablas.horm == NULL ? CIERTO : FALSO;
    if (propias) {
        s_tablas = {&horm, &conf, &lam};
        obtramo2_pon_coefs_acero(&conf, &lam);
    }
    const uint16_t n = obtramo_num_tramos(pilar);
    // The former cache is put back afterwards. The new one starts at USHRT_MAX, which matches no
    // span asked for, so the top span finds nothing kept from another column.
    const corrida_t antes = s_corrida;
    s_corrida = {CIERTO, pilar, USHRT_MAX, 0, FALSO};
    // From the top down, since each span reads the bars and continuity of the one above.
    for (int t = n - 1; t >= 0; t--) obtramo2_procesa_tramo(obra, pilar, (uint16_t)t, ficheroEsfuerzos, ficheroPesimos, callback_tramo);
    s_corrida = antes;
    obtramo2_procesa_arranque(obra, pilar, ficheroPesimos, callback_tramo);
    pilar->result->valor_resultado = 0.5;
    // The plate comes after the spans because it uses the profile designed for the first one; a
    // plate already there is kept.
    if (pilar->result->res_placa_anclaje == NULL)
        dimenpil_dimensiona_placa(obra, pilar, ficheroEsfuerzos, s_tablas.horm, s_tablas.lam, NULL, progreso);
    if (propias) {
        // The pointers to the local tables are withdrawn before these are freed and go out of
        // scope.
        obtramo2_pon_coefs_acero(NULL, NULL);
        libera_tablas(&horm, &conf, &lam);
        s_tablas = {NULL, NULL, NULL};
    }
}

// ---------------------------------------------------------------- the columns over the cores

static unsigned s_num_hilos = 0;   // 0: one a core

void dimenpil_pon_num_hilos(unsigned num_hilos) { s_num_hilos = num_hilos; }

unsigned dimenpil_num_hilos(void)
{
    if (s_num_hilos > 0) return s_num_hilos;
    // The library may answer 0 when the number of cores is unknown; one thread is used then.
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? n : 1;
}

// Whether every column's design touches only the column itself, the job's
// read-only data and the run's shared tables: a steel span (the member
// services take and give back references to the job's profile series, and
// may replace the storey's piece) keeps the run on one thread, and with it
// the base plates, which only steel starts have.
BOOL dimenpil_columnas_independientes(const obra_t *obra)
{
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        const pilar_t *p = &obra->pilar[i];
        for (uint16_t k = 0; k < p->numPlantas; k++)
            if (tipo_de(&p->planta[k]) == DESCPIEZ_METALICA) return FALSO;
    }
    return CIERTO;
}

static void linea_progreso(progreso_t *progreso, const char *linea, uint16_t i, const pilar_t *p)
{
    if (progreso != NULL)
        prg_mensaje_temporal(progreso, "%s %u (%s)", linea != NULL ? linea : "", (unsigned)(i + 1), p->ref != NULL ? p->ref : "");
}

// The columns shared among num_hilos workers, each with its own handles on
// the two files; this thread shows, column after column in their order, the
// reports a column's tree creation held, its progress line, then the
// reports its design held: what the run on one thread shows, in its order.
// FALSO, nothing done, when a worker's files cannot be opened.
static BOOL disena_en_paralelo(obra_t *obra, progreso_t *progreso, const char *linea, unsigned num_hilos)
{
    const uint16_t n = obra->numPilares;
    // More workers than columns would only open files that nobody uses.
    if (num_hilos > n) num_hilos = n;
    std::vector<FILE *> env(num_hilos, NULL), esf(num_hilos, NULL);
    BOOL abiertos = CIERTO;
    // All files are opened before any column is touched, so that on a failure the caller can still
    // do the whole run on one thread.
    for (unsigned h = 0; h < num_hilos && abiertos; h++) {
        env[h] = esfpil_abre_fichero_pesimos(obra->nombre);
        esf[h] = esfpil_abre_fichero_esfuerzos(obra->nombre);
        if (env[h] == NULL || esf[h] == NULL) abiertos = FALSO;
    }
    if (abiertos) {
        // Two stores for each column, because the progress line has to appear between the reports
        // of its creation and those of its design.
        std::vector<error_retenidos_t *> al_crear(n), al_disenar(n);
        for (uint16_t i = 0; i < n; i++) {
            al_crear[i] = error_retenidos_crea();
            al_disenar[i] = error_retenidos_crea();
        }
        std::vector<char> hecho(n, 0);
        std::mutex cerrojo;
        std::condition_variable aviso;
        std::atomic<unsigned> siguiente{0};
        auto trabaja = [&](unsigned h) {
            for (;;) {
                // The atomic counter hands each column to exactly one worker; a worker that
                // finishes early simply takes the next.
                const unsigned i = siguiente.fetch_add(1);
                if (i >= n) break;
                pilar_t *p = &obra->pilar[i];
                error_retiene_en_hilo(al_crear[i]);
                dimenpil_crea_resultado_pilar(p);
                error_retiene_en_hilo(al_disenar[i]);
                dimenpil_dimensiona_pilar(obra, p, env[h], esf[h], NULL);
                // Ends the holding for this thread, so that no later report goes into the store of
                // a finished column.
                error_retiene_en_hilo(NULL);
                {
                    // The mark is set under the lock, so the waiting thread cannot test it and
                    // fall asleep between the change and the signal.
                    std::lock_guard<std::mutex> g(cerrojo);
                    hecho[i] = 1;
                }
                aviso.notify_one();
            }
        };
        std::vector<std::thread> hilos;
        for (unsigned h = 0; h < num_hilos; h++) hilos.emplace_back(trabaja, h);
        for (uint16_t i = 0; i < n; i++) {
            {
                std::unique_lock<std::mutex> g(cerrojo);
                // The condition is tested before waiting, so a column finished long ago is shown
                // at once. If column 3 ends before column 2, its reports wait for their turn.
                aviso.wait(g, [&] { return hecho[i] != 0; });
            }
            error_bloquea_mensajes();
            error_muestra_retenidos(al_crear[i]);
            linea_progreso(progreso, linea, i, &obra->pilar[i]);
            error_muestra_retenidos(al_disenar[i]);
            error_desbloquea_mensajes();
        }
        // The workers use the local lists, stores and files by reference, so they must have ended
        // before any of these is released.
        for (std::thread &t : hilos) t.join();
        for (uint16_t i = 0; i < n; i++) {
            error_retenidos_libera(al_crear[i]);
            error_retenidos_libera(al_disenar[i]);
        }
    }
    for (unsigned h = 0; h < num_hilos; h++) {
        // After a failed opening the later entries are still NULL, and one of the failing pair may
        // be open.
        if (env[h] != NULL) lc_fclose(env[h]);
        if (esf[h] != NULL) lc_fclose(esf[h]);
    }
    return abiertos;
}

// Creates the result trees and designs all the columns, on several threads where that gives the
// same outcome and otherwise one after another. It opens the force files, lends its combination
// tables to the columns and shows the progress. The columns must come without result trees,
// because new ones are created here.
void dimenpil_dimensiona_pilares(obra_t *obra, progreso_t *progreso)
{
    FILE *fEnv = esfpil_abre_fichero_pesimos(obra->nombre);
    FILE *fEsf = esfpil_abre_fichero_esfuerzos(obra->nombre);
    const char *titulo = msg_texto("/usr/VELK/Q8W/ENTPIL2", 1081);
    progreso_t *propio = NULL;
    // Only a progress window created here is closed at the end; one received from the caller is
    // given the title and stays open.
    if (progreso == NULL) progreso = propio = prg_crea_grande(0, NULL, titulo != NULL ? titulo : "");
    else prg_incidencia(progreso, FALSO, FALSO, 0, "%s", titulo != NULL ? titulo : "");
    const char *linea = msg_texto("/usr/VELK/Q8W/ENTPIL2", 1018);
    // the steel spans' tables, filled when a steel span first needs one
    CoefsComb coefsConf = {}, coefsLam = {}, coefsHorm = {};
    obtramo2_pon_coefs_acero(&coefsConf, &coefsLam);
    // Kept so that the state from before this run comes back at the end, even if tables were
    // already in force.
    const tablas_t antes = s_tablas;
    s_tablas = {&coefsHorm, &coefsConf, &coefsLam};
    const unsigned num_hilos = dimenpil_num_hilos();
    // The parallel design is the last condition because testing it performs the work. If it
    // answers FALSO, nothing was designed and the loop below does it all.
    const BOOL en_paralelo = num_hilos > 1 && obra->numPilares > 1 && fEnv != NULL && fEsf != NULL &&
                                     dimenpil_columnas_independientes(obra) &&
                                     disena_en_paralelo(obra, progreso, linea, num_hilos)
                                 ? CIERTO
                                 : FALSO;
    for (uint16_t i = 0; !en_paralelo && i < obra->numPilares; i++) {
        pilar_t *p = &obra->pilar[i];
        dimenpil_crea_resultado_pilar(p);
        linea_progreso(progreso, linea, i, p);
        // Without both force files the columns still get their empty result trees, but no design.
        if (fEnv != NULL && fEsf != NULL) dimenpil_dimensiona_pilar(obra, p, fEnv, fEsf, progreso);
    }
    s_tablas = antes;
    // Withdrawn before the tables are freed, so the span services keep no pointer to them.
    obtramo2_pon_coefs_acero(NULL, NULL);
    libera_tablas(&coefsHorm, &coefsConf, &coefsLam);
    if (fEnv != NULL) lc_fclose(fEnv);
    if (fEsf != NULL) lc_fclose(fEsf);
    if (propio != NULL) prg_fin(propio);
}

void dimenpil_espesor_cimentacion(const obra_t *obra, const pilar_t *pilar, double *espesor_cimentacion,
                                  double *longitud_pieza)
{
    ASERTO(pilar->numPlantas > 0);
    double inferior = 0.0, abajo = 0.0, arriba = 0.0, superior = 0.0;
    obtramo_cotas(obra, pilar, 0, &inferior, &abajo, &arriba, &superior);
    // The depth below the foot of span 0 is the foundation thickness; the piece is the clear
    // length from its foot to its upper end.
    if (espesor_cimentacion != NULL) *espesor_cimentacion = abajo - inferior;
    if (longitud_pieza != NULL) *longitud_pieza = arriba - abajo;
}

// Reads the forces of span 0 for each hypothesis, turns them to the axes of the plate services and
// combines them for concrete and for steel. Both outputs are emptied first, so they can be
// released whatever happens. FALSO means that there were no forces to read.
BOOL dimenpil_combinaciones_arranque(const obra_t *obra, const pilar_t *pilar, EsfComb *esfHorm, EsfComb *esfLam,
                                     CoefsComb *coefsHorm, CoefsComb *coefsLam, FILE *ficheroEsfuerzos)
{
    *esfHorm = EsfComb{};
    *esfLam = EsfComb{};
    const calc_tramo_t *calc = obtramo_calculo(pilar, 0);
    ASERTO_PUNTERO(calc);
    ASERTO_PUNTERO(obra->datosCalc);
    if (calc == NULL || obra->datosCalc == NULL || ficheroEsfuerzos == NULL || calc->numPuntosEsf == 0) return FALSO;
    const uint16_t nh = obcmb_numHipFrontTotal(obra->datosCalc);
    // Six values for each hypothesis, one hypothesis after another.
    std::vector<double> leidos((size_t)nh * 6), base((size_t)nh * 6);
    if (!fr_lee_valores_punto(nh, 0, 6, calc->numPuntosEsf, calc->posEsfuerzos, leidos.data(), ficheroEsfuerzos))
        return FALSO;
    for (uint16_t h = 0; h < nh; h++) {
        const double *s = &leidos[(size_t)h * 6];
        double *b = &base[(size_t)h * 6];
        // Reorders and changes signs: values 1, 2, 3, 4, 5, 6 as read become -3, 2, 1, -6, 5, -4.
        // The three forces and the three moments are exchanged alike, except for the sign of the
        // last one.
        b[0] = -s[2];
        b[1] = s[1];
        b[2] = s[0];
        b[3] = -s[5];
        b[4] = s[4];
        b[5] = -s[3];
    }
    // The tables are filled on first use; if one cannot be provided its output stays empty.
    if (obtramo2_asegura_coefs_comb(CMB_HORMIGON, coefsHorm))
        obcmb_esfuerzos_combinados(obra->datosCalc, obra->sismo, 6, base.data(), coefsHorm, esfHorm);
    if (obtramo2_asegura_coefs_comb(CMB_ACERO_LAM, coefsLam))
        obcmb_esfuerzos_combinados(obra->datosCalc, obra->sismo, 6, base.data(), coefsLam, esfLam);
    return CIERTO;
}

static void libera_esf(EsfComb *e)
{
    // An emptied record has numero 0 and nothing to free, so this can follow a failed reading.
    if (e->numero > 0) obcmb_libera_esf_comb(e);
}

// The foundation thickness the plate services take: none below 0.01 m.
static const double *espesor_de(const obra_t *obra, const pilar_t *pilar, double *espesor)
{
    dimenpil_espesor_cimentacion(obra, pilar, espesor, NULL);
    // The result points to the caller's own variable, which must therefore live as long as the
    // pointer is used.
    return *espesor < 0.01 ? NULL : espesor;
}

// Designs the base plate of a column from the forces at its start and keeps it in the result tree,
// which must exist and hold no plate yet. Where no plate services are present the result stays
// without a plate.
void dimenpil_dimensiona_placa(obra_t *obra, pilar_t *pilar, FILE *ficheroEsfuerzos, CoefsComb *coefsHorm,
                               CoefsComb *coefsLam, void *funcion, progreso_t *progreso)
{
    (void)funcion;
    ASERTO_PUNTERO(pilar->result);
    if (pilar->result == NULL) return;
    ASERTO(pilar->result->res_placa_anclaje == NULL);
    const dimpilmt_placas_t *pl = dimpilmt_placas();
    if (pl == NULL) return;
    array_t *series = obra->datosRes.series_perfiles;
    const descpiez_t *pieza = pilar->planta[0].pieza;
    const descr_perfil_t *miembro = obra_armado_pilar(pilar);
    // Comes first because it may replace the plate data through the pointer it is given; the
    // design below then reads the adapted data.
    pl->adapta_perfil(pieza, miembro, series, 1, &pilar->dat_placa_anclaje);
    double e = 0.0;
    const double *espesor = espesor_de(obra, pilar, &e);
    const uint16_t indHorm = obra_indice_hormigon_arranque_pilar(obra, pilar);
    EsfComb esfHorm{}, esfLam{};
    dimenpil_combinaciones_arranque(obra, pilar, &esfHorm, &esfLam, coefsHorm, coefsLam, ficheroEsfuerzos);
    pilar->result->res_placa_anclaje = pl->dimensiona_placa(pieza, miembro, series, 1, pilar->dat_placa_anclaje,
                                                            obra->configPlacas, espesor, indHorm, &esfHorm,
                                                            &esfLam, progreso);
    // The combined forces are needed only during the call and are released here, while the
    // coefficient tables stay with the caller.
    libera_esf(&esfHorm);
    libera_esf(&esfLam);
}

// Checks the plate already stored, using the same thickness rule, concrete and combinations as the
// design, so both judge it from the same data. Nothing is done for a column without a result tree.
void dimenpil_comprueba_placa(obra_t *obra, pilar_t *pilar, FILE *ficheroEsfuerzos, CoefsComb *coefsHorm,
                              CoefsComb *coefsLam)
{
    const dimpilmt_placas_t *pl = dimpilmt_placas();
    if (pl == NULL || pilar->result == NULL) return;
    ASERTO(pilar->calc != NULL && pilar->calc->modulo_balasto_base >= 0.0);
    double e = 0.0;
    const double *espesor = espesor_de(obra, pilar, &e);
    const uint16_t indHorm = obra_indice_hormigon_arranque_pilar(obra, pilar);
    EsfComb esfHorm{}, esfLam{};
    dimenpil_combinaciones_arranque(obra, pilar, &esfHorm, &esfLam, coefsHorm, coefsLam, ficheroEsfuerzos);
    pl->comprueba_placa(pilar->planta[0].pieza, obra_armado_pilar(pilar), obra->datosRes.series_perfiles, 1,
                        pilar->dat_placa_anclaje, pilar->result->res_placa_anclaje, indHorm, espesor, &esfHorm,
                        &esfLam);
    libera_esf(&esfHorm);
    libera_esf(&esfLam);
}

// Checks another profile in a steel storey without changing the storey. Lengths and orientation
// are those of the storey; only the member is replaced. A piece that is not steel, or absent steel
// services, answers FALSO.
BOOL dimenpil_comprueba_perfil(const miembro_metalico_t *piezamet, const planta_pilar_t *pil,
                               const combs_pilar_t *combsAceroConfPil, const combs_pilar_t *combsAceroLamPil,
                               const obra_t *obra, const pilar_t *pilar, uint16_t tramo, double *relacion,
                               double *Axil_Pesimo, double *Mx_Pesimo, double *My_Pesimo, double *Axil_Referencia,
                               double *Mx_Referencia, double *My_Referencia)
{
    ASERTO_PUNTERO(piezamet);
    ASERTO_PUNTERO(pil);
    if (piezamet == NULL || pil == NULL || descpiez_tipo(pil->pieza) != DESCPIEZ_METALICA) return FALSO;
    if (!dimpilmt_servicios_disponibles()) return FALSO;
    const dimpilmt_servicios_t *sv = dimpilmt_servicios();
    const miembro_metalico_t *propio = descpiez_piezamet(pil->pieza);
    ASERTO(sv->tipo_material(piezamet) == sv->tipo_material(propio));
    descr_perfil_t *a = sv->perfil(piezamet, obra->datosRes.series_perfiles);
    descr_perfil_t *b = sv->perfil(propio, obra->datosRes.series_perfiles);
    // The profile must be of the same kind as the storey's own and, if it comes from a series, of
    // the same series; other changes are refused without a check.
    const BOOL iguales = a != NULL && b != NULL && a->tipo_datos_perfil == b->tipo_datos_perfil &&
                                 (a->tipo_datos_perfil != DESCPERF_DE_SERIES || a->indice_serie == b->indice_serie)
                             ? CIERTO
                             : FALSO;
    ASERTO(iguales);
    // Both references are given back before the answer is used, so neither way out keeps one.
    if (a != NULL) descperf_libera(&a);
    if (b != NULL) descperf_libera(&b);
    if (!iguales) return FALSO;
    double Lx = 0.0, Ly = 0.0, h = 0.0;
    dimenpil_geometria_tramo(obra, pilar, tramo, &Lx, &Ly, &h, NULL, NULL);
    return dimpilmt_comprueba_pieza(piezamet, descpiez_traspuesta(pil->pieza), combsAceroConfPil, combsAceroLamPil,
                                    obra, Lx, Ly, h, relacion, FALSO, Axil_Pesimo, Mx_Pesimo, My_Pesimo,
                                    Axil_Referencia, Mx_Referencia, My_Referencia);
}
