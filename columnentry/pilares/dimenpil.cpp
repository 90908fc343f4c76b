// dimenpil.cpp - the result tree of a column (see dimenpil.h).
#define MODULO_FUENTE "dimenpil (PILARES)"

#include "dimenpil.h"

#include <cmath>

#include "acciones.h"
#include "armpilar.h"
#include "obtramo.h"
#include "obtramo2.h"
#include "opccalc.h"
#include "piezas.h"
#include "pilares.h"
#include "veassert.h"

void dimenpil_crea_resultado_pilar(pilar_t *pilar)
{
    ASERTO_PUNTERO(pilar);
    if (pilar == NULL) return;
    ASERTO(pilar->result == NULL);
    if (pilar->result != NULL) return;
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
    ASERTO(s != NULL && ind < s->numDiams);
    return s != NULL && ind < s->numDiams ? s->diam[ind].diametro_mm / 1000.0 : 0.0;
}

void dimenpil_ajusta_transicion_caras(transicion_cara_t *transA, transicion_cara_t *transB, double ancho,
                                      BYTE indDiamBarra, BYTE indDiamEstr, const serie_diametros_t *diamsBarras,
                                      const serie_diametros_t *diamsEstr, double recub)
{
    ASERTO(recub > 0.5 && recub < 10.);
    const int f = transA->numBarrasPasan + transA->numBarrasAdic;
    ASERTO(f == transB->numBarrasPasan + transB->numBarrasAdic);
    const int h = transA->numBarrasAdic < transB->numBarrasAdic ? transA->numBarrasAdic : transB->numBarrasAdic;
    if (h == 0) return;
    const double libre = ancho - 2 * (recub / 100.0 + diametro_m(diamsEstr, indDiamEstr) + diametro_m(diamsBarras, indDiamBarra) / 2);
    int l = (int)std::trunc(libre / 0.05) - 1;
    if (l < 0) l = 0;   // no room at all: not a byte's wrap-around
    if (l < f) {
        const int quita = h < f - l ? h : f - l;
        transA->numBarrasAdic = (BYTE)(transA->numBarrasAdic - quita);
        transB->numBarrasAdic = (BYTE)(transB->numBarrasAdic - quita);
    }
}

void dimenpil_armadura_transicion(tramo_result_t *piRes, const planta_pilar_t *pil, const planta_pilar_t *sup,
                                  int32_t posicion_fija, double canto_viga, double rel_max_delta_h,
                                  const serie_diametros_t *diamsBarras, const serie_diametros_t *diamsEstr,
                                  double recub)
{
    ASERTO_PUNTERO(piRes);
    if (piRes == NULL) return;
    ASERTO_TEXTO(piRes->tipoPil == DESCPIEZ_RECTANGULO, "piRes->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR");
    ASERTO(piRes->rr.armadura_transicion == FALSO);
    if (piRes->tipoPil != DESCPIEZ_RECTANGULO) return;
    armado_rect_t *rr = &piRes->rr;
    for (int e = 0; e < 4 && !rr->armadura_transicion; e++)
        if (!armpilar_esquina_continua(pil, sup, posicion_fija, e, canto_viga, rel_max_delta_h))
            rr->armadura_transicion = CIERTO;
    if (!rr->armadura_transicion) return;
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
                c.t->numBarrasPasan--;
                c.t->numBarrasAdic++;
            }
        ASERTO(c.t->numBarrasPasan + c.t->numBarrasAdic == n);
    }
    if (sup == NULL || sup->pieza == NULL) return;
    dimenpil_ajusta_transicion_caras(&rr->transCaraXInf, &rr->transCaraXSup, descpiez_hdim_x(sup->pieza),
                                     rr->esq.indDiam, rr->estrR.indDiam, diamsBarras, diamsEstr, recub);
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
    const double L = dmater_long_solape(indAcero, indHorm, indDiam, dinamica) / 100.0;
    const opcPil_t *opc = obra->datosRes.opcPil;
    ASERTO_PUNTERO(opc);
    double ratio = 1.0;
    if (opc != NULL && (ultima_planta ? opc->reducir_anclaje_ultima_planta : opc->reducir_anclaje_resto_plantas)) {
        const double c = rel_acort > 0 && rel_acort < 0.6 ? 0.6 : rel_acort;
        const double t = rel_alarg > 0 && rel_alarg < 0.3 ? 0.3 : rel_alarg;
        ratio = c > t ? c : t;
        ASERTO(ratio <= 1.);
        if (ratio > 1.) ratio = 1.;
    }
    const diametro_t *d = dmater_diametro_acero(indAcero, indDiam);
    const double fi = d != NULL ? d->diametro_mm / 1000.0 : 0.0;
    const double Lmin = 10 * fi > 0.15 ? 10 * fi : 0.15;
    ASERTO(L >= Lmin);
    double s = L * ratio > Lmin ? L * ratio : Lmin;
    if (ultima_planta) {
        s -= canto_viga;
        if (s < -0.025) s = -0.025;
        else if (s < 0.025) s = 0.025;
        if (opc != NULL && opc->cortar_esperas_ultimo_tramo && s > -0.025) s = -0.025;
    }
    *solape = s;
}

void dimenpil_calcula_solapes(tramo_result_t *piRes, double rel_alarg, double rel_acort, uint16_t indHorSup,
                              uint16_t indAcero, BOOL ultima_planta, double canto_viga, const obra_t *obra)
{
    ASERTO_PUNTERO(piRes);
    if (piRes == NULL) return;
    auto lap = [&](grupo_barras_t *g) {
        if (g->numBarras == 0) g->solape = 0.0;
        else dimenpil_longitud_solape(g->indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg, rel_acort, obra,
                                      &g->solape);
    };
    switch (piRes->tipoPil) {
    case DESCPIEZ_RECTANGULO:
        dimenpil_longitud_solape(piRes->rr.esq.indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg,
                                 rel_acort, obra, &piRes->rr.esq.solape);
        lap(&piRes->rr.caraX);
        lap(&piRes->rr.caraY);
        break;
    case DESCPIEZ_CIRCULO:
        dimenpil_longitud_solape(piRes->rc.barras.indDiam, indHorSup, indAcero, ultima_planta, canto_viga, rel_alarg,
                                 rel_acort, obra, &piRes->rc.barras.solape);
        break;
    default:
        ERROR_INTERNO();
    }
}

static BOOL mismo_grupo(const grupo_barras_t &a, const grupo_barras_t &b)
{
    return a.numBarras == b.numBarras && (a.numBarras == 0 || a.indDiam == b.indDiam);
}

BOOL dimenpil_mismo_armado(const tramo_result_t *pm1, const tramo_result_t *pm2)
{
    ASERTO(pm1->tipoPil == pm2->tipoPil);
    if (pm1->tipoPil != pm2->tipoPil) return FALSO;
    switch (pm1->tipoPil) {
    case DESCPIEZ_RECTANGULO:
        return mismo_grupo(pm1->rr.esq, pm2->rr.esq) && mismo_grupo(pm1->rr.caraX, pm2->rr.caraX) &&
               mismo_grupo(pm1->rr.caraY, pm2->rr.caraY);
    case DESCPIEZ_CIRCULO:
        return mismo_grupo(pm1->rc.barras, pm2->rc.barras);
    case DESCPIEZ_METALICA:
        return pm1->rm.perfil == pm2->rm.perfil ? CIERTO : FALSO;
    default:
        ERROR_INTERNO();
        return FALSO;
    }
}

void dimenpil_solape_maximo(const tramo_result_t *pm, BOOL ultima, double *long_max)
{
    *long_max = 0.0;
    ASERTO(!pm->continua);
    auto mayor = [&](const grupo_barras_t &g) {
        if (g.numBarras > 0 && g.solape > *long_max) *long_max = g.solape;
    };
    if (pm->tipoPil == DESCPIEZ_RECTANGULO) {
        *long_max = pm->rr.esq.solape;
        mayor(pm->rr.caraX);
        mayor(pm->rr.caraY);
    } else if (pm->tipoPil == DESCPIEZ_CIRCULO) {
        *long_max = pm->rc.barras.solape;
    } else {
        return;
    }
    if (!ultima) ASERTO(*long_max > 0.);
}

void dimenpil_anula_solapes(tramo_result_t *pm)
{
    if (pm->tipoPil == DESCPIEZ_RECTANGULO) {
        ASERTO(pm->rr.esq.numBarras > 0);
        pm->rr.esq.solape = pm->rr.caraX.solape = pm->rr.caraY.solape = 0.0;
    } else if (pm->tipoPil == DESCPIEZ_CIRCULO) {
        ASERTO(pm->rc.barras.numBarras > 0);
        pm->rc.barras.solape = 0.0;
    }
}

void dimenpil_verifica_solapes(const tramo_result_t *pm, BOOL ultima_planta, double canto_viga)
{
    if (pm->continua || pm->insuficiente) return;
    const double minimo = ultima_planta ? -(canto_viga > 0.03 ? canto_viga : 0.03) : 0.0;
    auto verifica = [&](const grupo_barras_t &g) {
        if (g.numBarras > 0) ASERTO_TEXTO(g.solape > minimo, "solape > solape_minimo");
    };
    if (pm->tipoPil == DESCPIEZ_RECTANGULO) {
        verifica(pm->rr.esq);
        verifica(pm->rr.caraX);
        verifica(pm->rr.caraY);
    } else if (pm->tipoPil == DESCPIEZ_CIRCULO) {
        verifica(pm->rc.barras);
    }
}

// ---------------------------------------------------------------- continuity

BOOL dimenpil_es_continuo(const tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo)
{
    ASERTO(piRes != NULL && obra != NULL && pilar != NULL);
    if (piRes == NULL || obra == NULL || pilar == NULL || obra->datosRes.opcPil == NULL) return FALSO;
    const uint16_t numTramos = obtramo_num_tramos(pilar);
    if (piRes->insuficiente || tramo == OBTRAMO2_ARRANQUE || tramo + 1 >= numTramos) return FALSO;
    const opcPil_t *opc = obra->datosRes.opcPil;
    int ip, ipSig;
    obtramo_planta_y_tramo(pilar, tramo, &ip, NULL);
    obtramo_planta_y_tramo(pilar, (uint16_t)(tramo + 1), &ipSig, NULL);
    double ci, cb, ca, cs;
    obtramo_cotas(obra, pilar, tramo, &ci, &cb, &ca, &cs);

    // 1. may the bars be joined at all
    if (ip != ipSig && ipSig > 0) {
        if (opc->dividir_armado_plantas) return FALSO;
        ASERTO(cs >= ca);
        uint16_t u = (uint16_t)(tramo + 1);
        for (;; u++) {
            const tramo_result_t *r = obtramo_resultado(pilar, u);
            if (r == NULL || r->insuficiente) return FALSO;
            if (!r->continua || u + 1 >= numTramos) break;
        }
        double ca_ult;
        obtramo_cotas(obra, pilar, u, NULL, NULL, &ca_ult, NULL);
        ASERTO(ca_ult > cb);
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
    uint16_t u = (uint16_t)(tramo + 1);
    while (u + 1 < numTramos && obtramo_resultado(pilar, u)->continua) u++;
    double solape;
    dimenpil_solape_maximo(obtramo_resultado(pilar, u), u + 1 == numTramos ? CIERTO : FALSO, &solape);
    double cs_ult;
    obtramo_cotas(obra, pilar, u, NULL, NULL, NULL, &cs_ult);
    return (cs_ult - cb) + solape < opc->longitud_maxima_unir ? CIERTO : FALSO;
}

BOOL dimenpil_actualiza_continuidad(tramo_result_t *piRes, const obra_t *obra, const pilar_t *pilar, uint16_t tramo,
                                    BOOL actualizar_inferior, uint16_t indHorm, uint16_t indAcero)
{
    const BOOL continua = dimenpil_es_continuo(piRes, obra, pilar, tramo);
    piRes->continua = continua;   // the span below reads it
    if (actualizar_inferior && tramo != 0 && tramo != OBTRAMO2_ARRANQUE) {
        tramo_result_t *abajo = obtramo_resultado(pilar, (uint16_t)(tramo - 1));
        const BOOL c = abajo != NULL ? dimenpil_es_continuo(abajo, obra, pilar, (uint16_t)(tramo - 1)) : FALSO;
        if (abajo != NULL && c != abajo->continua) {
            abajo->continua = c;
            if (abajo->tipoPil != DESCPIEZ_METALICA) {
                if (!c) {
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
