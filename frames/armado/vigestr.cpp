// vigestr.cpp - the stirrup sets of a frame (vigestr.h).
#include "vigestr.h"

#include <climits>
#include <cmath>

#include "datmater.h"
#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

// Handles stirrup sets, each a stretch dl_org..dl_ext of one span filled at a constant spacing,
// with the bar shapes drawn for it. The shapes follow from the set's data, so redefining or
// dividing a set frees them and sets `modificado`; until they exist again vig_punto_medio_estribo
// answers FALSO. Dividing counts the stirrups on each side with vig_num_estribos_intervalo and
// hands back two new records, leaving the frame's list as it was. Steel area and diameters are
// looked up in the materials record through the set's steel and diameter indices.
#define MODULO_FUENTE "vigestr.cpp (PORTICO)"

// A list not yet created counts as empty, so loops and index checks need no case of their own.
static uint32_t num_lista(const array_t *l) { return l != NULL ? arr_GetNumElementos(l) : 0; }

// Frees the shapes of a set.
static void sin_formas(struct estribo *e)
{
    // Each shape owns its data, so these go before the array. Ending with NULL and 0 together
    // keeps the pairing that vig_copia_estribo asserts.
    for (uint16_t i = 0; e->barra != NULL && i < e->numBarras; i++) vig_libera_datos_barra(&e->barra[i]);
    if (e->barra != NULL) mem_free(e->barra);
    e->barra = NULL;
    e->numBarras = 0;
}

// --- sets -------------------------------------------------------------------------

struct estribo *vig_estribo_portico(const struct portico *p, uint32_t ind)
{
    ASERTO(p != NULL && ind < num_lista(p->estribos));
    if (p == NULL || ind >= num_lista(p->estribos)) return NULL;
    struct estribo *e = (struct estribo *)arr_GetPuntero(p->estribos, ind);
    ASERTO_PUNTERO(e);
    return e;
}

void vig_copia_estribo(struct estribo *dest, const struct estribo *org)
{
    ASERTO(dest != NULL && org != NULL);
    if (dest == NULL || org == NULL) return;
    ASERTO((org->numBarras == 0) == (org->barra == NULL));
    *dest = *org;
    // The assignment above left dest pointing at the shapes of org; they are detached at once and
    // copied one by one, so that each set frees its own. Shapes dest held before are not freed, so
    // it must come in without any.
    dest->barra = NULL;
    dest->numBarras = 0;
    if (org->barra == NULL || org->numBarras == 0) return;
    dest->barra = (struct datos_barra *)mem_calloc(org->numBarras, sizeof *dest->barra);
    dest->numBarras = org->numBarras;
    for (uint16_t i = 0; i < org->numBarras; i++) vig_copia_datos_barra(&dest->barra[i], &org->barra[i]);
}

BOOL vig_redefine_estribo(struct estribo *e, BOOL marca, uint16_t num_estribos, double sep, uint16_t viga,
                          double dl_org, double dl_ext, uint16_t num_cercos, uint16_t cant_cercos, uint16_t num_ramas,
                          uint16_t cant_ramas, uint16_t ind_diam)
{
    ASERTO_PUNTERO(e);
    ASERTO(num_estribos > 0);
    ASERTO(sep > 0.0);
    ASERTO(dl_org < dl_ext);
    const BOOL bien = e != NULL && num_estribos > 0 && sep > 0.0 && dl_org < dl_ext;
    // Count times spacing is compared with the stretch, with one spacing as tolerance. A mismatch
    // is only reported; the set is still redefined.
    ASERTO(!bien || SON_IGUALES_PREC(num_estribos * sep, dl_ext - dl_org, sep));
    if (!bien) return FALSO;
    e->numEstribosIguales = num_estribos;
    e->desplEstribosIguales = {sep, 0, 0};
    e->viga = viga;
    e->dl_org = dl_org;
    e->dl_ext = dl_ext;
    e->num_cercos = num_cercos;
    e->cant_cercos = cant_cercos;
    e->num_ramas = num_ramas;
    e->cant_ramas = cant_ramas;
    e->ind_diam = ind_diam;
    e->marca = marca;
    e->modificado = CIERTO;
    // The old shapes no longer match the new data.
    sin_formas(e);
    return CIERTO;
}

BOOL vig_divide_estribo(const struct portico *p, uint32_t ind, double d, struct estribo **izq, struct estribo **der)
{
    ASERTO(izq != NULL && der != NULL);
    if (izq == NULL || der == NULL) return FALSO;
    *izq = *der = NULL;
    const struct estribo *e = vig_estribo_portico(p, ind);
    if (e == NULL) return FALSO;
    ASERTO(ES_MENOR_IGUAL(e->dl_org, d) && ES_MENOR_IGUAL(d, e->dl_ext));
    const uint32_t nl = vig_num_estribos_intervalo(e, e->dl_org, d);
    const uint32_t nr = vig_num_estribos_intervalo(e, d, e->dl_ext);
    ASERTO_TEXTO(nl > 0 && nr > 0, "num_est_izq > 0 && num_est_der > 0");
    // Refused before anything is allocated: a cut at either end of the set leaves one side without
    // stirrups, and a count must fit the 16-bit field.
    if (nl == 0 || nr == 0 || nl >= USHRT_MAX || nr >= USHRT_MAX) return FALSO;
    struct estribo *l = (struct estribo *)mem_calloc(1, sizeof *l);
    vig_copia_estribo(l, e);
    sin_formas(l);
    l->modificado = CIERTO;
    struct estribo *r = (struct estribo *)mem_calloc(1, sizeof *r);
    // Copied from l after its shapes are gone and its flag set, but before its dl_ext becomes d;
    // copied later, the right part would end at the cut.
    vig_copia_estribo(r, l);
    l->numEstribosIguales = (uint16_t)nl;
    l->dl_ext = d;
    r->numEstribosIguales = (uint16_t)nr;
    r->dl_org = d;
    *izq = l;
    *der = r;
    return CIERTO;
}

// Orders by span, then start, then end. The abscissas are compared exactly, since a tolerance
// could make a equal b and b equal c but not a equal c, which would upset a sort.
int vig_compara_estribos(const struct estribo *lhs, const struct estribo *rhs)
{
    if (lhs == rhs) return 0;
    if (lhs->viga != rhs->viga) return lhs->viga < rhs->viga ? -1 : 1;
    if (lhs->dl_org < rhs->dl_org) return -1;
    if (lhs->dl_org > rhs->dl_org) return 1;
    if (lhs->dl_ext > rhs->dl_ext) return 1;
    if (lhs->dl_ext < rhs->dl_ext) return -1;
    return 0;
}

// --- measures ---------------------------------------------------------------------

// The bar record of the set's diameter, or NULL.
static const diametro_t *diametro(const struct estribo *e)
{
    // Both indices are checked against the materials record before use, and a missing one gives
    // NULL without a report.
    if (e == NULL || e->ind_acero >= DatMater.numAceros || DatMater.serie == NULL) return NULL;
    const serie_diametros_t *s = dmater_serie_diametros_acero(e->ind_acero);
    if (s == NULL || e->ind_diam >= s->numDiams) return NULL;
    return &s->diam[e->ind_diam];
}

double vig_cuantia_estribo(const struct estribo *e)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return 0;
    ASERTO(e->numEstribosIguales > 0);
    ASERTO(e->desplEstribosIguales.dl > 0.0);
    const diametro_t *d = diametro(e);
    if (d == NULL || !(e->desplEstribosIguales.dl > 0.0)) return 0;
    // A closed stirrup crosses the section with two legs, hence the 2; single legs count once.
    const double ramas = (double)e->num_ramas * e->cant_ramas + 2.0 * e->num_cercos * e->cant_cercos;
    // The result is in cm2 per metre: two legs of 0.0000503 m2 every 0.20 m give 5.03.
    return ramas * d->area_m2 * 10000.0 / e->desplEstribosIguales.dl;
}

double vig_diametro_estribo(const struct estribo *e)
{
    ASERTO_PUNTERO(e);
    const diametro_t *d = diametro(e);
    return d != NULL ? d->diametro_mm / 1000.0 : 0;
}

BOOL vig_punto_medio_estribo(const struct estribo *e, double *dl, double *dt, double *dz)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return FALSO;
    double s[3] = {0, 0, 0};
    uint32_t n = 0;
    for (uint16_t i = 0; e->barra != NULL && i < e->numBarras; i++)
        for (uint16_t k = 0; e->barra[i].punto != NULL && k < e->barra[i].numPuntos; k++) {
            s[0] += e->barra[i].punto[k].despl.dl;
            s[1] += e->barra[i].punto[k].despl.dt;
            s[2] += e->barra[i].punto[k].despl.dz;
            n++;
        }
    // Without points there is no mean, and the outputs are left unwritten.
    if (n == 0) return FALSO;   // not drawn yet
    if (dl != NULL) {
        *dl = s[0] / n;
        ASERTO(ES_MENOR_IGUAL(e->dl_org, *dl) && ES_MENOR_IGUAL(*dl, e->dl_ext));
    }
    if (dt != NULL) *dt = s[1] / n;
    if (dz != NULL) *dz = s[2] / n;
    return CIERTO;
}

uint32_t vig_num_estribos_intervalo(const struct estribo *e, double a, double b)
{
    ASERTO_PUNTERO(e);
    if (e == NULL) return 0;
    const double sep = e->desplEstribosIguales.dl;
    ASERTO(sep > 0.0);
    if (!(sep > 0.0)) return 0;
    // The interval is first clipped to the set's own stretch; if nothing but a touching point
    // remains, the count is 0.
    const double a1 = a > e->dl_org ? a : e->dl_org;
    const double b1 = b < e->dl_ext ? b : e->dl_ext;
    if (!ES_MENOR(a1, b1)) return 0;
    const double L = redondea_int((b1 - a1) * 100);
    // Half a millimetre is taken off so that a stirrup falling exactly on the end is not counted.
    // A stretch of 2.00 at 0.20 gives 9.9975, so 9 + 1 = 10, where the plain quotient would give
    // 11. The small term added absorbs rounding in the division.
    return (uint32_t)std::floor((L / 100 - 0.0005) / sep + 0.00005) + 1;
}

// --- the sets of a span -----------------------------------------------------------

BOOL vig_estribo_mas_proximo(const struct portico *p, uint16_t viga, double dl, uint32_t *ind_est)
{
    ASERTO(p != NULL && ind_est != NULL);
    if (p == NULL || ind_est == NULL) return FALSO;
    ASERTO(viga < p->numVigas);
    for (uint32_t i = 0; i < num_lista(p->estribos); i++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        if (e == NULL || e->viga != viga) continue;
        // Finds a set that contains dl, not the nearest one. Both ends count as inside, so where
        // two sets meet the earlier in the list wins.
        if (ES_MAYOR_IGUAL(dl, e->dl_org) && ES_MENOR_IGUAL(dl, e->dl_ext)) {
            ASERTO(i < USHRT_MAX);
            *ind_est = i;
            return CIERTO;
        }
    }
    return FALSO;
}

void vig_diametros_estribos_viga(const struct portico *p, uint16_t viga, double *minimo, double *maximo)
{
    double mn = 0, mx = 0;
    BOOL alguno = FALSO;
    for (uint32_t i = 0; p != NULL && i < num_lista(p->estribos); i++) {
        const struct estribo *e = (const struct estribo *)arr_GetPuntero(p->estribos, i);
        if (e == NULL || e->viga != viga) continue;
        const double d = vig_diametro_estribo(e);
        // The flag lets the first set replace the initial 0, which would otherwise remain the
        // minimum; a span without sets answers 0 for both.
        if (!alguno || d < mn) mn = d;
        if (!alguno || d > mx) mx = d;
        alguno = CIERTO;
    }
    if (minimo != NULL) *minimo = mn;
    if (maximo != NULL) *maximo = mx;
}
