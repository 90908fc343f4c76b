// obcmb.cpp - the load hypotheses of the job: rebuilt from its gravity
// natures, seismic and wind data and additional load cases.
#define MODULO_FUENTE "obcmb (ENTPIL2)"

#include "obcmb.h"

#include "veassert.h"

// Hypothesis indexes of nature n (1..5): [primera, primera + numTipos[n-1]).
static uint16_t primera_de(const datosCalc_t *d, int n)
{
    // Real hypotheses lie grouped by nature, so the first index is the sum of the counts before
    // it. With counts {1, 1, 2, 1, 0}, nature 3 starts at 1 + 1 = 2 and nature 4 at 4.
    unsigned p = 0;
    for (int k = 0; k < n - 1 && k < 5; k++) p += d->numTipos[k];
    return (uint16_t)p;
}

uint16_t obcmb_primera_hipotesis(const datosCalc_t *d, int n)
{
    // The empty nature has to be caught here, since primera_de gives a position for it too: with
    // counts {1, 1, 0, 1}, nature 3 would get 2, which belongs to nature 4.
    if (n < 1 || n > 5 || d->numTipos[n - 1] == 0) return OBRA_NINGUNO;
    return primera_de(d, n);
}

BOOL obcmb_comprueba_naturaleza(const datosCalc_t *d, uint16_t hipFront, int n)
{
    ASERTO(n >= 1 && n <= 4);
    if (n < 1 || n > 4) return FALSO;
    // The solver index must be one of the real static hypotheses'.
    int real = -1;
    // Several real hypotheses may share a front one; the scan runs on to the end, so the last
    // match is kept.
    for (uint16_t i = 0; i < d->numHipotesisRealEstaticas && d->indiceH != NULL; i++)
        if (d->indiceH[i] == hipFront) real = i;
    if (real < 0) return FALSO;
    uint16_t p = primera_de(d, n);
    return real >= p && real < p + d->numTipos[n - 1] ? CIERTO : FALSO;
}

void obcmb_abre_grupos(obra_t *obra, BOOL u1, BOOL u2, BOOL u3, BOOL u4, BOOL u5)
{
    ASERTO_PUNTERO(obra->datosCalc);
    // A job without a structure has no combination data, so there is nothing to open groups for.
    if (obra->datosCalc == NULL) return;
    grupocmb_inicia(obra->datosCalc, obra->normaHorm, obra->normaAceroConf, obra->normaAceroLam, u1, u2, u3, u4, u5);
}

void obcmb_cierra_grupos(void) { cmb_Cierra(); }

void obra_libera_combinaciones(obra_t *)
{
    cmb_Cierra();   // nothing to do when none is open
}

// The wind hypotheses of one direction.
static void viento_direccion(datosCalc_t *d, double mas, double menos, double topo_mas, double topo_menos, BOOL con_topo,
                             const viento_t *v)
{
    ASERTO(mas > 0 || menos > 0);
    ASERTO(mas > 0 || mas == 0.0);
    ASERTO(menos > 0 || menos == 0.0);
    // The negative sense is carried as a negative coefficient from here on, which is why the tests
    // below look at menos for its presence.
    double cmas = mas, cmenos = -menos;
    if (con_topo) {
        if (cmas > 0) {
            ASERTO(topo_mas > 0);
            // The factor enters squared, as wind pressure grows with the square of the speed: 1.1
            // raises a coefficient of 1.0 to 1.21.
            cmas *= topo_mas * topo_mas;
        }
        if (menos > 0) {
            ASERTO(topo_menos > 0);
            cmenos *= topo_menos * topo_menos;
        }
    }
    // Both senses go into one call, such as 1.3 with -1.3. With the negative sense alone it moves
    // to the first place, as in -1.0 with 0.0; with both zero nothing is added.
    if (cmas > 0)
        datcalc_anyade_hipotesis(d, 2, cmas, cmenos, v->con_factor_desplazamientos, v->factor_desplazamientos);
    else if (cmenos != 0.0)
        datcalc_anyade_hipotesis(d, 2, cmenos, 0.0, v->con_factor_desplazamientos, v->factor_desplazamientos);
}

void obcmb_hipotesis_viento(const viento_t *v, datosCalc_t *d)
{
    if (v->viento == VNT_NINGUNO) return;
    if (v->viento < 0 || v->viento > VNT_MAX) {
        ERROR_INTERNO();
        return;
    }
    ASERTO(d->numTipos[2] == 0);
    BOOL topo = v->viento == VNT_BRASIL || v->viento == VNT_PARAGUAY;
    // For the other codes the pointer still lands on a valid record, but topo is false and the
    // factors read from it are not applied.
    const viento_codigo_t *c = v->viento == VNT_PARAGUAY ? &v->viento_PARAGUAY : &v->viento_BRASIL;
    if (v->viento_x)
        viento_direccion(d, v->coef_mas_x, v->coef_menos_x, c->factor_topografico_mas_x, c->factor_topografico_menos_x, topo, v);
    if (v->viento_y)
        viento_direccion(d, v->coef_mas_y, v->coef_menos_y, c->factor_topografico_mas_y, c->factor_topografico_menos_y, topo, v);
}

// A case keeps the front index and not the real one, because real indexes are grouped by nature
// and shift when a lower nature gains a hypothesis.
void obcmb_hipotesis_cce(datosCalc_t *d, asigCCE_t *a, const datsismo_t *sismo, const viento_t *v)
{
    ASERTO(a->numCCE >= 0 && a->numCCE <= MAX_CCE);
    for (int i = 0; i < a->numCCE && i < MAX_CCE; i++) {
        const int codigo = a->tipoCCE[i];
        switch (codigo) {
        case -2:
        case -1: {
            // The front hypothesis of the first hypothesis of nature 1 or 2.
            const uint16_t real = obcmb_primera_hipotesis(d, -codigo);
            ASERTO(real != OBRA_NINGUNO);
            a->hipFront[i] = real != OBRA_NINGUNO && d->indiceH != NULL ? d->indiceH[real] : CCE_SIN_HIPOTESIS;
            break;
        }
        case 0: a->hipFront[i] = CCE_SIN_HIPOTESIS; break;
        case 1:
        case 2:
        case 3:
        case 4:
            if (codigo == 3) ASERTO(v->viento == VNT_NINGUNO);
            if (codigo == 4) ASERTO(!sismocal_hay_sismo_automatico(sismo));
            // The front hypothesis the new one is solved in.
            a->hipFront[i] = d->numHipotesisFrontEstaticas;
            // The count has to be read before this call: with front hypotheses 0 to 3 it is 4, the
            // index the new one takes.
            datcalc_anyade_hipotesis(d, codigo - 1, 1.0, 0.0, FALSO, 0.0);
            break;
        default: ERROR_INTERNO(); continue;
        }
        if (codigo != 0) {
            const int n = codigo < 0 ? -codigo : codigo;
            ASERTO(a->hipFront[i] != CCE_SIN_HIPOTESIS && obcmb_comprueba_naturaleza(d, a->hipFront[i], n));
        }
    }
}

BOOL obcmb_rehace_hipotesis(obra_t *obra)
{
    datosCalc_t *d = obra->datosCalc;
    ASERTO_PUNTERO(d);
    if (d == NULL) return FALSO;
    // The snapshot must precede the additions, since the rebuilt list is compared with it below.
    foto_hipotesis_t *foto = datcalc_guarda_estado(d);
    datcalc_anyade_hipotesis(d, 0, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_hipotesis(d, 1, 1.0, 0.0, FALSO, 0.0);
    datcalc_anyade_sismo(obra->sismo, d);
    obcmb_hipotesis_viento(&obra->viento, d);
    // Runs last because types -1 and -2 look up gravity hypotheses that must already be in the
    // list.
    obcmb_hipotesis_cce(d, obra->asigCCE, obra->sismo, &obra->viento);
    if (!datcalc_compara_estado(d, foto) && obra->calculada) obra_libera_calculo(obra);
    return grupocmb_actualiza(d, CIERTO, CIERTO, CIERTO, CIERTO, CIERTO);
}
