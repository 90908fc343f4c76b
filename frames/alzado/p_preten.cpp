// p_preten.cpp - the prestressed-beam labels (see p_preten.h).
#include "p_preten.h"

#include <string>

#include "array.h"
#include "portdef.h"
#include "portico.h"
#include "pretobra.h"
#include "tramo.h"
#include "veassert.h"
#include "velkstr.h"
#include "vigtramo.h"

// Labels the prestressed spans of a frame elevation. Creation walks the spans, turns each
// prestressed one that has its data into a label request centred on the top face, and hands the
// requests to a label row, which places and owns the words. Limits, zone, drawing and moves are
// passed on to that row, while the base height is also kept here.
#define MODULO_FUENTE "p_preten (PORTICO)"

// The middle of span i's top face, drawing units.
static double x_centro_tramo(const dib_bandas_t *b, uint16_t i, const struct tramo *t)
{
    const int32_t d = b->opc != NULL && b->opc->div_escala > 0 ? b->opc->div_escala : 1;
    double xa = 0., ya = 0., xb = 0., yb = 0.;
    arr_GetPunto2D(b->vertices, i, &xa, &ya);
    arr_GetPunto2D(b->vertices, i + 1u, &xb, &yb);
    // The offsets dl are divided by the scale before being added to vertices in drawing units.
    // With vertices at 0 and 10, offsets 50 and -100 and divisor 50, the ends are 1 and 8 and the
    // middle is 4.5.
    return ((xa + t->despOrigen.dl / d) + (xb + t->despExtremo.dl / d)) / 2.;
}

pretensado_t *pret_Crear(const dib_bandas_t *portico, double y)
{
    ASERTO_PUNTERO(portico);
    pretensado_t *pret = new pretensado_t{};
    pret->portico = portico;
    pret->y = y;
    array_t *peticiones = arr_Crear(0, elem_PUNTERO, 0);
    const struct portico *port = portico != NULL ? portico->port : NULL;
    // Span i reads vertices i and i+1, so n spans need at least n+1 vertices; with fewer, no span
    // is labelled.
    const uint16_t n = port != NULL && portico->vertices != NULL &&
                               arr_GetNumElementos(portico->vertices) > port->numVigas
                           ? port->numVigas
                           : 0;
    for (uint16_t i = 0; i < n; i++) {
        const struct tramo *t = &port->tramo[i];
        ASERTO(t->tipoViga == VIG_TNORMAL);
        if (t->tipoVigaEx != vig_PRETENSADA) continue;
        const struct tramo *vig_tramo = t;
        ASERTO(vig_tramo->numTaconesPretensados == 1);
        if (t->numTaconesPretensados != 1 || t->taconPretensado == NULL || portico->obra == NULL) continue;
        char *familia = NULL, *tipo = NULL;
        pretobra_nombres(t->taconPretensado->familia, t->taconPretensado->tipo, &familia, &tipo, portico->obra);
        // A missing name becomes empty text, but the comma stays: family "A" without a type gives
        // "A,".
        const std::string texto = std::string(familia != NULL ? familia : "") + "," + (tipo != NULL ? tipo : "");
        cad_libera(familia);
        cad_libera(tipo);
        const char *textos[1] = {texto.c_str()};
        arr_AnyadirPuntero(peticiones, ref_CreaPeticion(x_centro_tramo(portico, i, t), NULL, 1, textos, 0, 0));
    }
    // The row builds its own items, so the requests are freed just below.
    pret->referencias = ref_Crear(portico, peticiones, y);
    for (uint32_t i = 0; i < arr_GetNumElementos(peticiones); i++) {
        ref_DestruirPeticion((conjunto_referencias *)arr_GetPuntero(peticiones, i));
        arr_SetPuntero(peticiones, i, NULL);
    }
    arr_Destruir(peticiones);
    return pret;
}

void pret_Destruir(pretensado_t *pret)
{
    ASERTO_PUNTERO(pret);
    if (pret == NULL) return;
    ref_Destruir(pret->referencias);
    delete pret;
}

const struct limites_t *pret_GetLimites(pretensado_t *pret)
{
    ASERTO_PUNTERO(pret);
    return pret != NULL ? ref_GetLimites(pret->referencias) : NULL;
}

double pret_GetY(const pretensado_t *pret)
{
    ASERTO_PUNTERO(pret);
    return pret != NULL ? pret->y : 0.0;
}

Zona2D *pret_GetZona(const pretensado_t *pret)
{
    ASERTO_PUNTERO(pret);
    return pret != NULL ? ref_GetZona(pret->referencias) : NULL;
}

void pret_Dibujar(pretensado_t *pret, const struct limites_t *clip, vplan_salida_t *salida)
{
    ASERTO_PUNTERO(pret);
    if (pret != NULL) ref_Dibujar(pret->referencias, clip, salida);
}

void pret_Desplaza(pretensado_t *pret, double dy)
{
    ASERTO_PUNTERO(pret);
    if (pret == NULL) return;
    // Both heights move together: ref_Desplaza adds the same dy to the row's own y.
    pret->y += dy;
    ref_Desplaza(pret->referencias, 0.0, dy);
}
