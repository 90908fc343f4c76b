// pilares.cpp - the calculation data and span results of columns: their
// creation, release and the default transition of a rectangular section.
#define MODULO_FUENTE "pilares (PILARES)"

#include "pilares.h"

#include "piezas.h"
#include "veassert.h"
#include "velkspy.h"

// ---------------------------------------------------------------- calculation data

calc_pilar_t *pilcalc_crea(uint16_t numTramos)
{
    // Zero-filled, so every field the caller does not set reads 0.
    calc_pilar_t *c = (calc_pilar_t *)mem_calloc(1, sizeof(calc_pilar_t));
    c->numTramos = numTramos;
    c->tramo = numTramos > 0 ? (calc_tramo_t *)mem_calloc(numTramos, sizeof(calc_tramo_t)) : NULL;
    return c;
}

// Accepts NULL. The spans go first, because their pointer lives in the holder.
void pilcalc_libera(calc_pilar_t *calc)
{
    if (calc == NULL) return;
    if (calc->tramo != NULL) mem_free(calc->tramo);
    mem_free(calc);
}

// ---------------------------------------------------------------- results

result_pilar_t *pires_crea(uint16_t numTramos)
{
    // The kinds start at 0 too. Release chooses what to free by tipoPil, so the caller must set it
    // to match the group it fills in.
    result_pilar_t *r = (result_pilar_t *)mem_calloc(1, sizeof(result_pilar_t));
    r->numTramos = numTramos;
    r->tramo = numTramos > 0 ? (tramo_result_t *)mem_calloc(numTramos, sizeof(tramo_result_t)) : NULL;
    return r;
}

void pires_libera_armado(tramo_result_t *t, array_t *series_perfiles)
{
    (void)series_perfiles;         // the profile description owns itself: no series reference to drop
    // Tested before the kind, so tipoPil is not looked at for such a result.
    if (t->insuficiente) return;   // nothing was kept
    switch (t->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (t->rr.disp_cercos != NULL) tabla_libera_disp_cercos(t->rr.disp_cercos);
        // Cleared so that a second release of the same span finds nothing to free; the other kinds
        // do the same.
        t->rr.disp_cercos = NULL;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (t->rc.disp_cercos != NULL) tabla_libera_disp_cercos(t->rc.disp_cercos);
        t->rc.disp_cercos = NULL;
        break;
    case DESCPIEZ_METALICA:
        if (t->rm.perfil != NULL) descperf_libera(&t->rm.perfil);
        t->rm.perfil = NULL;
        break;
    default:
        ERROR_INTERNO();
    }
}

// Shared by the column and storey releases. It leaves the holder with no spans, and the caller
// then frees it.
static void libera_tramos(result_pilar_t *r, array_t *series_perfiles)
{
    for (uint16_t i = 0; r->tramo != NULL && i < r->numTramos; i++) pires_libera_armado(&r->tramo[i], series_perfiles);
    if (r->tramo != NULL) mem_free(r->tramo);
    r->tramo = NULL;
    r->numTramos = 0;
}

void pires_libera(result_pilar_t *r, const datancl_t *placa, array_t *series_perfiles)
{
    if (r == NULL) return;
    // The start result's kind stands for the whole column and decides whether plate data may be
    // present.
    switch (r->arranque.tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
    case DESCPIEZ_HORMIGON_CIRCULAR:
        ASERTO(placa == NULL && r->res_placa_anclaje == NULL);
        pires_libera_armado(&r->arranque, series_perfiles);
        break;
    case DESCPIEZ_METALICA:
        // A steel start holds no profile, so the call below finds nothing to free; the profiles
        // are in the spans.
        ASERTO(r->arranque.rm.perfil == NULL);
        pires_libera_armado(&r->arranque, series_perfiles);
        break;
    default:
        ERROR_INTERNO();
    }
    // A plate result is only ever read for a steel column, with its plate data.
    if (r->res_placa_anclaje != NULL) resancl_libera(placa, r->res_placa_anclaje);
    r->res_placa_anclaje = NULL;
    libera_tramos(r, series_perfiles);
    mem_free(r);
}

// The start result of a storey is not used and its kind may never have been set, so it is not
// examined here as pires_libera does.
void pires_libera_planta(result_pilar_t *r, array_t *series_perfiles)
{
    if (r == NULL) return;
    libera_tramos(r, series_perfiles);
    mem_free(r);
}

// ---------------------------------------------------------------- transition

void pires_transicion_defecto(tramo_result_t *t)
{
    // Each count is shared between two opposite faces, so it must be even: 6 bars give 3 and 3,
    // while 7 would give 3 and 3 and lose one. The section must be rectangular, since only rr is
    // read and written; the corner bars are not touched.
    ASERTO(t->rr.caraX.numBarras % 2 == 0 && t->rr.caraY.numBarras % 2 == 0);
    t->rr.armadura_transicion = FALSO;
    t->rr.transCaraXSup.numBarrasPasan = t->rr.transCaraXInf.numBarrasPasan = (BYTE)(t->rr.caraX.numBarras / 2);
    t->rr.transCaraYIzq.numBarrasPasan = t->rr.transCaraYDer.numBarrasPasan = (BYTE)(t->rr.caraY.numBarras / 2);
    t->rr.transCaraXSup.numBarrasAdic = t->rr.transCaraXInf.numBarrasAdic = 0;
    t->rr.transCaraYIzq.numBarrasAdic = t->rr.transCaraYDer.numBarrasAdic = 0;
}
