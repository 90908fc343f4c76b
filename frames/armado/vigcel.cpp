// vigcel.cpp - the lattice pieces of a frame (vigcel.h).
#include "vigcel.h"

#include <climits>

#include "defmath.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"
#include "viggeo.h"
#include "vigtramo.h"

// Reads, classifies, sums and edits the lattice pieces in p->celosias, handing out pointers to
// pieces that the frame keeps owning. Span and interval queries pass through bien_formada, whose
// failure becomes span USHRT_MAX and interval (0, 0), so callers can filter on the span before
// touching the piece. Piece coordinates are relative to the span origin; the abscissa search adds
// that origin, while classification within a span compares local values directly. Editing changes
// a piece in place and replaces its offset list when the count changes.
#define MODULO_FUENTE "vigcel.cpp (PORTICO)"

// Whether the piece is two points in one span (reported when not).
static BOOL bien_formada(const struct celosia *c)
{
    // Each assertion is repeated as a plain test, so a failed one still ends in FALSO and the
    // points are not read before count and pointer have passed.
    ASERTO_PUNTERO(c);
    if (c == NULL) return FALSO;
    ASERTO(c->barra.numPuntos == 2 && c->barra.punto != NULL);
    if (c->barra.numPuntos != 2 || c->barra.punto == NULL) return FALSO;
    ASERTO(c->barra.punto[0].viga == c->barra.punto[1].viga);
    return c->barra.punto[0].viga == c->barra.punto[1].viga;
}

// --- pieces -----------------------------------------------------------------------

struct celosia *vig_celosia_portico(const struct portico *p, uint32_t ind)
{
    ASERTO(p != NULL && p->celosias != NULL && ind < arr_GetNumElementos(p->celosias));
    if (p == NULL || p->celosias == NULL || ind >= arr_GetNumElementos(p->celosias)) return NULL;
    return (struct celosia *)arr_GetPuntero(p->celosias, ind);
}

uint16_t vig_viga_celosia(const struct celosia *c)
{
    return bien_formada(c) ? c->barra.punto[0].viga : (uint16_t)USHRT_MAX;
}

void vig_intervalo_celosia(const struct celosia *c, double *dl_min, double *dl_max)
{
    // Checked once for both outputs, so a bad piece is not reported twice; either output pointer
    // may be NULL.
    const BOOL bien = bien_formada(c);
    if (dl_min != NULL) *dl_min = bien ? c->barra.punto[0].despl.dl : 0;
    if (dl_max != NULL) *dl_max = bien ? c->barra.punto[1].despl.dl : 0;
}

// --- the pieces of a span ---------------------------------------------------------

BOOL vig_refuerzo_en_origen(const struct portico *p, const struct celosia *c)
{
    ASERTO(c != NULL && c->refuerzo);
    const uint16_t viga = vig_viga_celosia(c);
    if (p == NULL || viga >= p->numVigas) return FALSO;
    double dl_min = 0, dl_max = 0;
    vig_intervalo_celosia(c, &dl_min, &dl_max);
    const double L = vig_longitud_tramo(p, viga);
    // Compares the gaps left at the two span ends, with an overhang counted as 0. In a span of 5,
    // a piece from 0.5 to 2 leaves 0.5 and 3, so it belongs to the origin; one from 1 to 4 leaves
    // 1 and 1 and goes to the end.
    const double a = dl_min > 0 ? dl_min : 0;
    const double b = L - dl_max > 0 ? L - dl_max : 0;
    return a < b;
}

void vig_celosias_tramo(const struct portico *p, uint16_t viga, struct celosia **base, struct celosia **ref_org,
                        struct celosia **ref_ext)
{
    ASERTO(base != NULL && ref_org != NULL && ref_ext != NULL);
    if (base == NULL || ref_org == NULL || ref_ext == NULL) return;
    *base = *ref_org = *ref_ext = NULL;
    if (p == NULL || p->celosias == NULL) return;
    struct celosia *ref[2] = {NULL, NULL};
    int ind_ref = 0;
    BOOL de_mas = FALSO;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->celosias); i++) {
        struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, i);
        if (c == NULL || c->barra.numPuntos != 2 || c->barra.punto == NULL || c->barra.punto[0].viga != viga) continue;
        if (c->refuerzo) {
            if (ind_ref < 2)
                ref[ind_ref++] = c;
            else
                de_mas = CIERTO;
        } else if (*base == NULL) {
            *base = c;
        } else {
            de_mas = CIERTO;
        }
    }
    // more pieces than a span takes: the first ones stand
    ASERTO_TEXTO(!de_mas, "ind_ref < 2 && *celbase == NULL");
    // Reinforcement without a base piece is reported but still returned, so callers must accept a
    // NULL base.
    if (ind_ref > 0) ASERTO_TEXTO(*base != NULL, "(*celbase) != NULL");
    if (ind_ref == 2) {
        double a0 = 0, a1 = 0, b0 = 0, b1 = 0;
        vig_intervalo_celosia(ref[0], &a0, &a1);
        vig_intervalo_celosia(ref[1], &b0, &b1);
        // With two pieces their order decides, not their distance to the supports. Equal starts
        // take the else branch, making the later one in the list the origin piece.
        if (a0 < b0) {
            *ref_org = ref[0];
            *ref_ext = ref[1];
            ASERTO(ES_MENOR_IGUAL(a1, b0));
        } else {
            *ref_org = ref[1];
            *ref_ext = ref[0];
            ASERTO(ES_MENOR_IGUAL(b1, a0));
        }
    } else if (ind_ref == 1) {
        if (vig_refuerzo_en_origen(p, ref[0]))
            *ref_org = ref[0];
        else
            *ref_ext = ref[0];
    }
}

// --- pieces over an abscissa ------------------------------------------------------

void vig_celosias_en_x(const struct portico *p, double x, array_t *lista)
{
    ASERTO(p != NULL && lista != NULL);
    if (p == NULL || lista == NULL || p->celosias == NULL) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(p->celosias); i++) {
        struct celosia *c = (struct celosia *)arr_GetPuntero(p->celosias, i);
        const uint16_t viga = vig_viga_celosia(c);
        // Also drops malformed and NULL pieces, which answer USHRT_MAX; c is dereferenced only
        // after this test.
        if (viga >= p->numVigas) continue;
        double xo = 0, dl_min = 0, dl_max = 0;
        vig_origen_tramo(p, viga, &xo, NULL, NULL);
        vig_intervalo_celosia(c, &dl_min, &dl_max);
        ASERTO(dl_min < dl_max);
        // One test of x stands for the whole group only because the copies have no offset along
        // the span.
        for (uint16_t j = 0; c->desplCelosiasIguales != NULL && j < c->desplCelosiasIguales->numDespl; j++)
            ASERTO(ES_CERO(c->desplCelosiasIguales->despl[j].dl));
        // Both ends count: with the origin at 5, a piece from 1 to 3 covers 6 to 8 inclusive, so
        // two pieces meeting at x are both appended.
        if (ES_MENOR_IGUAL(xo + dl_min, x) && ES_MENOR_IGUAL(x, xo + dl_max)) arr_AnyadirPuntero(lista, c);
    }
}

double vig_suma_celosias(const array_t *lista, double valor)
{
    ASERTO_PUNTERO(lista);
    double suma = 0;
    for (uint32_t i = 0; lista != NULL && i < arr_GetNumElementos(lista); i++) {
        const struct celosia *c = (const struct celosia *)arr_GetPuntero(lista, i);
        // The count includes the piece itself: a group of 3 with valor 2 adds 6.
        if (c != NULL) suma += c->numCelosiasIguales * valor;
    }
    return suma;
}

// --- editing ----------------------------------------------------------------------

void vig_cambia_celosia(struct celosia *c, uint16_t numero, double dl_min, double dl_max)
{
    ASERTO(numero >= 1);
    ASERTO(dl_min < dl_max);
    // The negated comparison also rejects NaN; nothing has been changed at this point.
    if (!bien_formada(c) || numero < 1 || !(dl_min < dl_max)) return;
    if (numero != c->numCelosiasIguales) {
        c->modificada = CIERTO;
        if (c->desplCelosiasIguales != NULL) {
            vig_libera_despl(c->desplCelosiasIguales);
            mem_free(c->desplCelosiasIguales);
        }
        // Four pieces need three offsets, one needs none. The new offsets are all zero, so
        // changing the count discards the previous spacing.
        c->desplCelosiasIguales = numero > 1 ? vig_crea_despl_iguales((uint16_t)(numero - 1), 0, 0, 0) : NULL;
        c->numCelosiasIguales = numero;
    }
    // Must compare before the assignments below overwrite the old interval. A difference within
    // tolerance is stored without marking the piece.
    if (!SON_IGUALES(dl_min, c->barra.punto[0].despl.dl) || !SON_IGUALES(dl_max, c->barra.punto[1].despl.dl))
        c->modificada = CIERTO;
    c->barra.punto[0].despl.dl = dl_min;
    c->barra.punto[1].despl.dl = dl_max;
}
