// dgedpil.cpp - the group range of a column (dgedpil.h).
//
// A range changes one end at a time, in the order: start down, end up,
// start up, end down, so that start < end holds at every step.  A floor
// added below copies the old bottom floor (its piece copied, one new span
// with unset levels), one added on top the old top floor; floors removed
// free their pieces and spans.  The spans below the first floor are
// emptied whenever the start moves; the start-span levels become 0 with
// support kind 1 (and the column founded) when it now starts on the
// foundation, else unset with kind 0.  The base-plate data follow the
// first floor's piece: dropped for a concrete piece, defaults for a steel
// piece that had none.
#include "dgedpil.h"

#include <cstring>

#include "cotas.h"
#include "obra.h"
#include "obragrup.h"
#include "piezas.h"
#include "placas.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "dgedpil.cpp (ENTPIL2)"

namespace {

void libera_tramos(tramos_pilar_t *t)
{
    if (t->tramo != NULL) mem_free(t->tramo);
    t->tramo = NULL;
    t->numTramos = 0;
}

void un_tramo_sin_asignar(tramos_pilar_t *t)
{
    t->numTramos = 1;
    t->tramo = (tramo_pilar_t *)mem_calloc(1, sizeof(tramo_pilar_t));
    t->tramo[0].cota_inferior = t->tramo[0].cota_superior = TRAMO_COTA_SIN_ASIGNAR;
    t->tramo[0].tipo_tramo = TRAMO_PILAR_SIN_ASIGNAR;
}

// A new floor of a column from one of its floors: its piece copied, its
// coefficients kept, one unset span and no calculation data.
void copia_planta(const obra_t *obra, planta_pilar_t *d, const planta_pilar_t *o)
{
    d->pieza = o->pieza != NULL ? descpiez_copia(o->pieza, obra->datosRes.series_perfiles) : NULL;
    memcpy(d->coef, o->coef, sizeof d->coef);
    d->calc = NULL;
    d->result = NULL;
    un_tramo_sin_asignar(&d->tramos);
}

void libera_planta(const obra_t *obra, planta_pilar_t *p)
{
    libera_tramos(&p->tramos);
    if (p->pieza != NULL) descpiez_libera(p->pieza, obra->datosRes.series_perfiles, 0);
    p->pieza = NULL;
}

void apoyo_sin_asignar(pilar_t *p)
{
    p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = TRAMO_COTA_SIN_ASIGNAR;
    p->tipo_tramo_apoyo_gpi = 0;
}

// One end of the range moved (the other as it was).
void cambia_extremo(const obra_t *obra, pilar_t *p, uint16_t gpi, uint16_t gpf)
{
    ASERTO(gpi < gpf && (gpi == p->gpi || gpf == p->gpf) && gpi < p->gpf && gpf > p->gpi);
    const uint16_t primera0 = p->primeraPlanta, num0 = p->numPlantas;
    uint16_t primera = 0, num = 0;
    obra_plantas_de_grupos(obra, gpi, gpf, &primera, &num);
    p->gpi = gpi;
    p->gpf = gpf;
    p->primeraPlanta = primera;
    p->numPlantas = num;

    if (primera < primera0) {   // grows downward
        const uint16_t d = (uint16_t)(primera0 - primera);
        planta_pilar_t *n = (planta_pilar_t *)mem_calloc((size_t)num0 + d, sizeof(planta_pilar_t));
        memcpy(n + d, p->planta, num0 * sizeof(planta_pilar_t));
        for (uint16_t i = 0; i < d; i++) copia_planta(obra, &n[i], &n[d]);
        mem_free(p->planta);
        p->planta = n;
        libera_tramos(&p->tramos_gpi);
        if (primera == 0) {
            p->cimentacion_o_apeo = 'C';
            p->cota_inf_apoyo_gpi = p->cota_sup_apoyo_gpi = 0.0;
            p->tipo_tramo_apoyo_gpi = 1;
        } else {
            apoyo_sin_asignar(p);
        }
    } else if (primera > primera0) {   // shrinks from below
        const uint16_t d = (uint16_t)(primera - primera0);
        for (uint16_t i = 0; i < d; i++) libera_planta(obra, &p->planta[i]);
        memmove(p->planta, p->planta + d, (size_t)(num0 - d) * sizeof(planta_pilar_t));
        libera_tramos(&p->tramos_gpi);
        apoyo_sin_asignar(p);
    } else {   // the top moves
        if (num < num0) {
            for (uint16_t i = num; i < num0; i++) libera_planta(obra, &p->planta[i]);
        }
        p->planta = (planta_pilar_t *)mem_realloc(p->planta, (size_t)num * sizeof(planta_pilar_t));
        for (uint16_t i = num0; i < num; i++) copia_planta(obra, &p->planta[i], &p->planta[num0 - 1]);
        return;
    }
    if (primera > primera0) p->planta = (planta_pilar_t *)mem_realloc(p->planta, (size_t)num * sizeof(planta_pilar_t));
}

void placa_sigue_pieza(pilar_t *p)
{
    const descpiez_t *pieza = p->numPlantas > 0 ? p->planta[0].pieza : NULL;
    if (pieza == NULL) return;
    if (descpiez_tipo(pieza) == DESCPIEZ_RECTANGULO || descpiez_tipo(pieza) == DESCPIEZ_CIRCULO) {
        if (p->dat_placa_anclaje != NULL) datancl_libera(p->dat_placa_anclaje);
        p->dat_placa_anclaje = NULL;
    } else if (descpiez_tipo(pieza) == DESCPIEZ_METALICA && p->dat_placa_anclaje == NULL) {
        p->dat_placa_anclaje = datancl_defecto(pieza);
    }
}

}  // namespace

void dgedpil_cambia_grupos_pilar(obra_t *obra, pilar_t *pilar, uint16_t gpi, uint16_t gpf)
{
    ASERTO_PUNTERO(obra);
    ASERTO_PUNTERO(pilar);
    ASERTO(gpi < gpf && gpf <= obra->numGrupos);
    if (obra == NULL || pilar == NULL || gpi >= gpf || gpf > obra->numGrupos) return;
    if (gpi == pilar->gpi && gpf == pilar->gpf) return;
    cota_cambia_rango(pilar->punto, pilar->gpi, pilar->gpf, gpi, gpf, obra->puntos);
    if (gpi < pilar->gpi) cambia_extremo(obra, pilar, gpi, pilar->gpf);
    if (gpf > pilar->gpf) cambia_extremo(obra, pilar, pilar->gpi, gpf);
    if (gpi > pilar->gpi) cambia_extremo(obra, pilar, gpi, pilar->gpf);
    if (gpf < pilar->gpf) cambia_extremo(obra, pilar, pilar->gpi, gpf);
    placa_sigue_pieza(pilar);
}
