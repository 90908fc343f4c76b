// cotasimp.cpp - short-cuts of reference chains in the base set of a
// dimension geometry: a point placed at a zero increment from a point that
// is itself at a zero increment on that axis refers straight to the end of
// the chain.  No point moves.  A module of its own so that a test can stand
// in for it alone.
#define MODULO_FUENTE "cotasimp.cpp (COTAS)"

#include "cotas.h"

/* ---------------------------------------------------------------- reference chains */

// The last point of the chain from r along x (eje 0) or y (eje 1) while the
// point reached is a COTA_COORD point with a zero increment on that axis.
static cota_ref_t fin_cadena(cota_ref_t r, const cota_puntos_t *s, int eje)
{
    for (uint32_t pasos = 0; r.ind != USHRT_MAX && r.ind < s->numero && pasos < s->numero; pasos++) {
        const cota_punto_t *q = &s->lista[r.ind];
        if (q->tipo != COTA_COORD || (eje == 0 ? q->coord.incrx : q->coord.incry) != 0.0) break;
        r = eje == 0 ? q->coord.puntox : q->coord.puntoy;
    }
    return r;
}

void cota_simplifica_refs(geo_t *g)
{
    cota_puntos_t *s = &g->PunBase;   // associated sets are left as they are
    for (uint16_t i = 0; i < s->numero; i++) {
        cota_punto_t *q = &s->lista[i];
        if (q->tipo != COTA_COORD) continue;
        if (q->coord.incrx == 0.0) q->coord.puntox = fin_cadena(q->coord.puntox, s, 0);
        if (q->coord.incry == 0.0) q->coord.puntoy = fin_cadena(q->coord.puntoy, s, 1);
    }
}
