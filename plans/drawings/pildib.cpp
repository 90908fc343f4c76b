// pildib.cpp - the drawing groups of columns and shear walls (see pildib.h).
#include "pildib.h"

#include <cmath>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "armado2d.h"
#include "datmater.h"
#include "geoobra.h"
#include "obramat.h"
#include "obranom.h"
#include "obtramo.h"
#include "piezas.h"
#include "planos.h"
#include "pzmetstr.h"
#include "resancl.h"
#include "tabrec.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

// Tolerance of laps and of the clear heights that set the tie zones (m).
#define TOL_SOLAPE 0.01
#define TOL_ALTURA 0.005

// The groups hashed by what every equal element shares: kind, piece count,
// the floors and span counts of the pieces and the bars of their last spans.
struct pildib_indice_t {
    // The lists hold positions in pil_dib rather than pointers, because the array of groups is
    // reallocated as it grows and may move.
    std::unordered_map<uint64_t, std::vector<uint16_t>> grupos;
};

/* ---------------------------------------------------------------- span results */

static const descpiez_t *pieza_de_tramo(const pilar_t *p, uint16_t t)
{
    // A span of the start group has a negative floor index and takes the piece of the column's
    // first floor; a column without floors gives NULL, which the callers test.
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(p, t, &ip, &tr);
    if (ip < 0) ip = 0;
    if (p->numPlantas == 0 || p->planta == NULL) return NULL;
    return p->planta[ip].pieza;
}

static int planta_de_tramo(const pilar_t *p, uint16_t t)   // floor index, -1 for the start group
{
    int ip;
    uint16_t tr;
    obtramo_planta_y_tramo(p, t, &ip, &tr);
    return ip;
}

// The isfinite test comes first so that a NaN or an infinity read from stored results is refused.
static BOOL real_valido(double v) { return std::isfinite(v) && v >= 0.0; }
static BOOL solape_valido(double v) { return std::isfinite(v) && v >= -1.0; }   // -1: not computed

// Without a series, or with an empty one, there is nothing to check the index against and it
// passes; with 8 diameters the indices 0 to 7 pass and 8 fails.
static BOOL diametro_valido(const serie_diametros_t *serie, uint16_t ind)
{
    return serie == NULL || serie->numDiams == 0 || ind < serie->numDiams;
}

// No arrangement at all is valid. Bar numbers start at 1, so with 14 bars a tie may name 1 to 14;
// a 0 or a 15 refuses the whole arrangement, as does a count without its array.
static BOOL disp_valida(const disp_cercos_t *d, unsigned numBarras)
{
    if (d == NULL) return CIERTO;
    if (d->numCercos > 0 && d->cerco == NULL) return FALSO;
    for (unsigned c = 0; c < d->numCercos; c++) {
        const tab_cerco_t *k = &d->cerco[c];
        if (k->numBarras > 0 && k->barra == NULL) return FALSO;
        for (unsigned b = 0; b < k->numBarras; b++)
            if (k->barra[b] < 1 || k->barra[b] > numBarras) return FALSO;
    }
    return CIERTO;
}

// Checks the counts, diameters, laps and tie lists of a span before it is drawn. The insufficient
// flag is not looked at here: crea_pilares tests it apart, to give that case its own warning.
BOOL pildib_resultado_dibujable(const obra_t *obra, const tramo_result_t *r)
{
    if (r == NULL) return FALSO;
    const serie_diametros_t *sb = obra != NULL ? obra_diametros_barras_pilares(obra) : NULL;
    const serie_diametros_t *se = obra != NULL ? obra_diametros_estr_pilares(obra) : NULL;
    switch (r->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR: {
        const armado_rect_t *a = &r->rr;
        // A rectangular section has exactly four corner bars, and each face group counts the bars
        // of two opposite faces together, so its count must be even.
        if (a->esq.numBarras != 4 || a->caraX.numBarras % 2 != 0 || a->caraY.numBarras % 2 != 0) return FALSO;
        const grupo_barras_t *g[3] = {&a->esq, &a->caraX, &a->caraY};
        for (const grupo_barras_t *b : g) {
            if (!solape_valido(b->solape)) return FALSO;
            // The diameter of an empty face group is not checked, since no bar uses it.
            if (b->numBarras > 0 && !diametro_valido(sb, b->indDiam)) return FALSO;
        }
        const transicion_cara_t *tc[4] = {&a->transCaraXSup, &a->transCaraXInf, &a->transCaraYIzq, &a->transCaraYDer};
        for (int k = 0; k < 4; k++) {
            // One face has half the bars of its group: with caraX.numBarras 6 a face has 3, so a
            // transition that passes 4 bars is refused. The first two transitions belong to the X
            // faces, the other two to the Y faces.
            const unsigned cara = k < 2 ? a->caraX.numBarras / 2u : a->caraY.numBarras / 2u;
            if (a->armadura_transicion && tc[k]->numBarrasPasan > cara) return FALSO;
        }
        if (a->estrR.numEstribos < 1 || !real_valido(a->estrR.separacion) || !diametro_valido(se, a->estrR.indDiam))
            return FALSO;
        // Ties may name any bar of the section, corners included: with 6 bars in X and 4 in Y the
        // highest number accepted is 4 + 6 + 4 = 14.
        return disp_valida(a->disp_cercos, 4u + a->caraX.numBarras + a->caraY.numBarras);
    }
    case DESCPIEZ_HORMIGON_CIRCULAR: {
        const armado_circ_t *a = &r->rc;
        if (a->barras.numBarras < 6 || !solape_valido(a->barras.solape) || !diametro_valido(sb, a->barras.indDiam))
            return FALSO;
        if (a->estrC.numEstribos < 1 || !real_valido(a->estrC.separacion) || !diametro_valido(se, a->estrC.indDiam))
            return FALSO;
        return disp_valida(a->disp_cercos, a->barras.numBarras);
    }
    case DESCPIEZ_METALICA:
        return CIERTO;
    default:
        return FALSO;
    }
}

static BOOL grupos_estribos_iguales(const grupo_estribos_t &a, const grupo_estribos_t &b)
{
    return a.numEstribos == b.numEstribos && a.indDiam == b.indDiam && std::fabs(a.separacion - b.separacion) < 0.0005;
}

// A NULL arrangement equals one with no ties. The order counts: the same ties listed in another
// order, or the same bars listed in another order within a tie, make the arrangements different.
static BOOL disp_iguales(const disp_cercos_t *a, const disp_cercos_t *b)
{
    const unsigned na = a != NULL ? a->numCercos : 0u, nb = b != NULL ? b->numCercos : 0u;
    if (na != nb) return FALSO;
    for (unsigned c = 0; c < na; c++) {
        const tab_cerco_t &x = a->cerco[c], &y = b->cerco[c];
        if (x.numBarras != y.numBarras) return FALSO;
        // The length passed is the bar count taken as bytes, so it covers the whole list as long
        // as a bar number takes one byte.
        if (x.numBarras > 0 && memcmp(x.barra, y.barra, x.numBarras) != 0) return FALSO;
    }
    return CIERTO;
}

// Both results must be non-NULL. Ties are compared by count, diameter, spacing and the bars each
// one holds; a circular section also compares numCercosTodaSeccion.
BOOL pildib_estribos_iguales(const tramo_result_t *r1, const tramo_result_t *r2)
{
    if (r1->tipoPil != r2->tipoPil) return FALSO;
    if (r1->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR)
        return grupos_estribos_iguales(r1->rr.estrR, r2->rr.estrR) && disp_iguales(r1->rr.disp_cercos, r2->rr.disp_cercos);
    if (r1->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR)
        return grupos_estribos_iguales(r1->rc.estrC, r2->rc.estrC) &&
               r1->rc.numCercosTodaSeccion == r2->rc.numCercosTodaSeccion &&
               disp_iguales(r1->rc.disp_cercos, r2->rc.disp_cercos);
    return CIERTO;   // a steel piece has no ties
}

// Without con_diametro two empty groups are equal whatever diameter they carry, so a leftover
// index in an unused face does not split a drawing group. The lap counts only with con_solape.
static BOOL barras_iguales(const grupo_barras_t &a, const grupo_barras_t &b, BOOL con_diametro, BOOL con_solape)
{
    if (a.numBarras != b.numBarras) return FALSO;
    if (a.numBarras == 0 && !con_diametro) return CIERTO;
    if (a.indDiam != b.indDiam) return FALSO;
    return !con_solape || std::fabs(a.solape - b.solape) < TOL_SOLAPE;
}

// Compares one span of each column by section, state and reinforcement. Laps matter only when bar
// lengths are drawn, because otherwise the drawing does not depend on them. A span without a
// result or a piece equals nothing, not even itself.
BOOL pildib_tramos_pilar_iguales(const obra_t *obra, uint16_t j1, uint16_t t1, uint16_t j2, uint16_t t2,
                                 BOOL dibujarLongitudBarras)
{
    const pilar_t *p1 = &obra->pilar[j1], *p2 = &obra->pilar[j2];
    const tramo_result_t *r1 = obtramo_resultado(p1, t1), *r2 = obtramo_resultado(p2, t2);
    if (r1 == NULL || r2 == NULL) return FALSO;
    const descpiez_t *d1 = pieza_de_tramo(p1, t1), *d2 = pieza_de_tramo(p2, t2);
    if (d1 == NULL || d2 == NULL || !descpiez_iguales(d1, d2)) return FALSO;
    // The flags are compared as true or false, so two different nonzero values still agree.
    if ((r1->insuficiente != FALSO) != (r2->insuficiente != FALSO)) return FALSO;
    if (r1->tipoPil != r2->tipoPil) return FALSO;
    // Two insufficient spans of the same section are equal without looking at their bars; a kind
    // outside the known range is not.
    if (r1->insuficiente) return r1->tipoPil >= 0 && r1->tipoPil <= DESCPIEZ_METALICA;
    switch (r1->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        // Corner bars are compared with their diameter in every case, while the two face groups
        // may be empty and then ignore it.
        return barras_iguales(r1->rr.esq, r2->rr.esq, CIERTO, dibujarLongitudBarras) &&
               barras_iguales(r1->rr.caraX, r2->rr.caraX, FALSO, dibujarLongitudBarras) &&
               barras_iguales(r1->rr.caraY, r2->rr.caraY, FALSO, dibujarLongitudBarras) &&
               pildib_estribos_iguales(r1, r2);
    case DESCPIEZ_HORMIGON_CIRCULAR:
        return barras_iguales(r1->rc.barras, r2->rc.barras, CIERTO, dibujarLongitudBarras) &&
               pildib_estribos_iguales(r1, r2);
    case DESCPIEZ_METALICA: {
        const int ip1 = planta_de_tramo(p1, t1), ip2 = planta_de_tramo(p2, t2);
        // These floor indices count from each column's own first floor, not from the job's. The
        // anchor plates are compared only for the start group (-1) and the first floor (0); higher
        // up, the equal pieces already tested are enough.
        if (ip1 != ip2) return FALSO;
        if (ip1 <= 0) return resancl_iguales(p1->result->res_placa_anclaje, p2->result->res_placa_anclaje);
        return CIERTO;
    }
    default:
        aviso_interno("pildib: tipo de pieza %d", FALSO, (int)r1->tipoPil);
        return FALSO;
    }
}

/* ---------------------------------------------------------------- shear walls */

static const armado2d_t *armado_lado(const obra_t *obra, uint16_t w, uint16_t o, uint16_t lado)
{
    // Each level of the stored results may be absent, so the chain is tested link by link before
    // the leg is read; NULL means that the leg has no design on that floor. The floor o counts
    // from the wall's own first floor.
    const pantUsada_t *u = &obra->pantallas->geoUsada[w].pantUsada;
    const pantalla_t *d = geo_pantalla_usada(obra->pantallas, w);
    if (u->result == NULL || u->result->planta == NULL || d == NULL || o >= d->numPlantas) return NULL;
    array_t *a = u->result->planta[o];
    if (a == NULL || lado >= arr_GetNumElementos(a)) return NULL;
    return (const armado2d_t *)arr_GetPuntero(a, lado);
}

static uint16_t lados_pantalla(const obra_t *obra, uint16_t w)
{
    // The number of legs comes from the wall's geometry type, not from its results; an index
    // outside the types gives 0, which pildib_pantalla_insuficiente takes as insufficient.
    const uint16_t tipo = obra->pantallas->geoUsada[w].geoTipo;
    return tipo < obra->pantallas->numGeoTipo ? obra->pantallas->geoTipo[tipo].SegBase.numero : 0;
}

BOOL pildib_pantalla_insuficiente(const obra_t *obra, uint16_t w, uint16_t o)
{
    const uint16_t n = lados_pantalla(obra, w);
    if (n == 0) return CIERTO;
    // a stored floor result of another number of legs than the wall's
    // cannot be laid out
    const pantUsada_t *u = &obra->pantallas->geoUsada[w].pantUsada;
    const pantalla_t *d = geo_pantalla_usada(obra->pantallas, w);
    if (u->result != NULL && u->result->planta != NULL && d != NULL && o < d->numPlantas &&
        u->result->planta[o] != NULL && arr_GetNumElementos(u->result->planta[o]) != n)
        return CIERTO;
    // One leg without a design or with an error is enough to leave out the whole floor of the
    // wall.
    for (uint16_t s = 0; s < n; s++) {
        const armado2d_t *a = armado_lado(obra, w, o, s);
        if (a == NULL || a->error != PANT_NO_ERROR) return CIERTO;
    }
    return FALSO;
}

// Spacings are compared exactly here, unlike those of column ties, which allow a tolerance.
static BOOL caras_iguales(const cara2d_t &a, const cara2d_t &b)
{
    return a.indDiamH == b.indDiamH && a.separacionH == b.separacionH && a.indDiamV == b.indDiamV &&
           a.separacionV == b.separacionV;
}

// Both walls must share one geometry type, which is why the leg count of the first serves for
// both. Error codes are compared only as error or no error.
BOOL pildib_tramos_pantalla_iguales(const obra_t *obra, uint16_t w1, uint16_t o1, uint16_t w2, uint16_t o2)
{
    if (obra->pantallas->geoUsada[w1].geoTipo != obra->pantallas->geoUsada[w2].geoTipo) return FALSO;
    const uint16_t n = lados_pantalla(obra, w1);
    for (uint16_t s = 0; s < n; s++) {
        const armado2d_t *a = armado_lado(obra, w1, o1, s), *b = armado_lado(obra, w2, o2, s);
        if (a == NULL || b == NULL) return FALSO;
        if ((a->error != PANT_NO_ERROR) != (b->error != PANT_NO_ERROR)) return FALSO;
        if (!caras_iguales(a->caraIzq, b->caraIzq) || !caras_iguales(a->caraDer, b->caraDer)) return FALSO;
        if (a->indDiamTrans != b->indDiamTrans || a->sepHTrans != b->sepHTrans || a->sepVTrans != b->sepVTrans ||
            a->numRamas != b->numRamas)
            return FALSO;
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- groups */

static void libera_piezas(uint16_t n, tramo_dib_t *piezas)
{
    // The level arrays of each piece are separate blocks and must go before the array that points
    // to them.
    for (uint16_t i = 0; i < n; i++) {
        mem_free(piezas[i].z1);
        mem_free(piezas[i].z2);
    }
    mem_free(piezas);
}

// The exclusive or followed by a product makes the result depend on the order of the values; the
// product wraps modulo 2^64, which is well defined for unsigned numbers.
static uint64_t mezcla(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// The hash of an element's pieces: what pildib_anyade compares first.
static uint64_t clave(const pildib_datos_t *d, BOOL es_pilar, uint16_t indice, uint16_t n, const tramo_dib_t *pz)
{
    // Elements that piezas_iguales would accept must get the same hash, or they would never be
    // compared. So only values it compares exactly enter: laps and heights, which have tolerances,
    // stay out, and so do the face diameters, which are ignored when a face is empty. Unequal
    // elements may share a hash; the full comparison separates them.
    uint64_t h = mezcla(mezcla(1469598103934665603ull, es_pilar ? 1u : 2u), n);
    for (uint16_t i = 0; i < n; i++) {
        h = mezcla(mezcla(h, pz[i].ultima_planta), (uint64_t)(pz[i].ultimo_tramo - pz[i].primer_tramo));
        if (!es_pilar) continue;
        const tramo_result_t *r = obtramo_resultado(&d->obra->pilar[indice], pz[i].ultimo_tramo);
        if (r == NULL) continue;
        h = mezcla(mezcla(h, (uint64_t)r->tipoPil), r->insuficiente ? 1u : 0u);
        if (r->insuficiente) continue;
        // Packs four small values into one: corner diameter index 3, 4 bars in X, 2 bars in Y and
        // tie diameter index 1 give 0x03040201. A count above 255 would overlap its neighbour,
        // which costs only an extra comparison.
        if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR)
            h = mezcla(h, ((uint64_t)r->rr.esq.indDiam << 24) | ((uint64_t)r->rr.caraX.numBarras << 16) |
                              ((uint64_t)r->rr.caraY.numBarras << 8) | r->rr.estrR.indDiam);
        else if (r->tipoPil == DESCPIEZ_HORMIGON_CIRCULAR)
            h = mezcla(h, ((uint64_t)r->rc.barras.numBarras << 16) | ((uint64_t)r->rc.barras.indDiam << 8) |
                              r->rc.estrC.indDiam);
    }
    return h;
}

// Goes from the cheap tests to the costly ones: kind and piece count, then floors, spans and
// levels, and last the reinforcement. The span counts are checked before z1 and z2 are indexed, so
// both arrays have ns entries in the loops.
static BOOL piezas_iguales(const pildib_datos_t *d, const pil_dib_t *g, BOOL es_pilar, uint16_t indice, uint16_t n,
                           const tramo_dib_t *pz)
{
    if ((g->es_pilar != FALSO) != (es_pilar != FALSO) || g->numTramos != n) return FALSO;
    for (uint16_t i = 0; i < n; i++) {
        const tramo_dib_t &a = g->tramo[i], &b = pz[i];
        const uint16_t ns = (uint16_t)(a.ultimo_tramo - a.primer_tramo + 1);
        if (a.ultima_planta != b.ultima_planta || b.ultimo_tramo - b.primer_tramo + 1 != ns) return FALSO;
        if (d->dibujarLongitudBarras) {
            // When bar lengths are drawn the levels themselves must coincide exactly; otherwise
            // only the clear heights are compared, so columns at different levels can share a
            // drawing.
            if (a.z_abajo != b.z_abajo || a.z_arriba != b.z_arriba) return FALSO;
            for (uint16_t s = 0; s < ns; s++)
                if (a.z1[s] != b.z1[s] || a.z2[s] != b.z2[s]) return FALSO;
        }
        // The tie zones follow from the clear height of each span.
        for (uint16_t s = 0; s < ns; s++)
            if (std::fabs((a.z2[s] - a.z1[s]) - (b.z2[s] - b.z1[s])) >= TOL_ALTURA) return FALSO;
    }
    // The newcomer is compared with the first element of the group, whose pieces the group keeps.
    // Comparing with the latest one instead would let small tolerated differences add up along the
    // group.
    const uint16_t primero = g->pil_o_pant_Obra[0];
    const obra_t *o = d->obra;
    if (es_pilar) {
        if (o->pilar[primero].giro != o->pilar[indice].giro) return FALSO;
        // Only the last span of each piece is compared, the same one whose bars go into the hash.
        for (uint16_t i = 0; i < n; i++)
            if (!pildib_tramos_pilar_iguales(o, primero, g->tramo[i].ultimo_tramo, indice, pz[i].ultimo_tramo,
                                             d->dibujarLongitudBarras))
                return FALSO;
        return CIERTO;
    }
    const geoUsada_t *u1 = &o->pantallas->geoUsada[primero], *u2 = &o->pantallas->geoUsada[indice];
    if (u1->geoTipo != u2->geoTipo || u1->pantUsada.giro != u2->pantUsada.giro) return FALSO;
    // A wall piece is always one floor, so its primer_tramo is also its last span and serves as
    // the floor index within the wall.
    for (uint16_t i = 0; i < n; i++)
        if (!pildib_tramos_pantalla_iguales(o, primero, g->tramo[i].primer_tramo, indice, pz[i].primer_tramo))
            return FALSO;
    return CIERTO;
}

// A new group arrives with a NULL list and a count of 0, so its first element goes through the
// same reallocation as later ones.
static void anyade_elemento(pil_dib_t *g, uint16_t indice)
{
    g->pil_o_pant_Obra = (uint16_t *)mem_realloc(g->pil_o_pant_Obra, (g->numpil_o_pant + 1) * sizeof(uint16_t));
    g->pil_o_pant_Obra[g->numpil_o_pant++] = indice;
}

// Takes ownership of piezas on every path: the block becomes the new group's, or it is freed when
// an equal group exists, when there is no room or when it is empty. The caller must not touch it
// afterwards.
void pildib_anyade(pildib_datos_t *d, BOOL es_pilar, uint16_t indice, uint16_t n, tramo_dib_t *piezas)
{
    if (n == 0 || piezas == NULL) {
        mem_free(piezas);
        return;
    }
    const uint64_t k = clave(d, es_pilar, indice, n, piezas);
    std::vector<uint16_t> *candidatos = NULL;
    // The lookup creates an empty list when the hash is new. The pointer stays good until the
    // push_back below because nothing else is inserted in the map in between.
    if (d->indice != NULL) candidatos = &d->indice->grupos[k];
    if (candidatos != NULL) {
        for (uint16_t gi : *candidatos)
            if (piezas_iguales(d, &d->pil_dib[gi], es_pilar, indice, n, piezas)) {
                libera_piezas(n, piezas);
                anyade_elemento(&d->pil_dib[gi], indice);
                return;
            }
    } else {
        // Without an index the groups are searched one by one, with the same result but a cost
        // that grows with their number.
        for (uint16_t gi = 0; gi < d->numDib; gi++)
            if (piezas_iguales(d, &d->pil_dib[gi], es_pilar, indice, n, piezas)) {
                libera_piezas(n, piezas);
                anyade_elemento(&d->pil_dib[gi], indice);
                return;
            }
    }
    // At 65535 groups the 16-bit count would wrap to 0 on the next one, so the element is dropped
    // with a warning.
    if (d->numDib == UINT16_MAX) {   // no room for another group in the count's width
        aviso_interno("pildib: demasiados grupos de dibujo", FALSO);
        libera_piezas(n, piezas);
        return;
    }
    d->pil_dib = (pil_dib_t *)mem_realloc(d->pil_dib, (d->numDib + 1u) * sizeof(pil_dib_t));
    // The pointer is taken after the reallocation, since the block may have moved.
    pil_dib_t *g = &d->pil_dib[d->numDib];
    *g = pil_dib_t{n, piezas, (int16_t)(es_pilar ? CIERTO : FALSO), 0, NULL};
    anyade_elemento(g, indice);
    // The position is stored before numDib is increased, so it is the index of the group just
    // written.
    if (candidatos != NULL) candidatos->push_back(d->numDib);
    d->numDib++;
}

/* ---------------------------------------------------------------- building */

// The warning of a piece left out, in BATCH_NO only.
static void avisa(int modo_batch, const char *texto, const char *ref, const obra_t *obra, uint16_t planta)
{
    if (modo_batch != BATCH_NO) return;
    // Floors outside 1 to numPlantas have no name and give an empty one, as a duplicate, so that
    // cad_libera can release either result.
    char *nombre = planta >= 1 && planta <= obra->numPlantas ? obra_nombre_planta(obra, planta) : cad_duplica("");
    aviso_interno(texto, CIERTO, ref != NULL ? ref : "", nombre != NULL ? nombre : "");
    cad_libera(nombre);
}

// The next span carries the running piece on: same kind, same section,
// same bars, no lap.
static BOOL sigue_igual(const pilar_t *p, uint16_t t, const tramo_result_t *r)
{
    // The last span has no next one and always closes its piece.
    if (t + 1u >= obtramo_num_tramos(p)) return FALSO;
    const tramo_result_t *s = obtramo_resultado(p, (uint16_t)(t + 1));
    const descpiez_t *a = pieza_de_tramo(p, t), *b = pieza_de_tramo(p, (uint16_t)(t + 1));
    if (s == NULL || a == NULL || b == NULL || s->tipoPil != r->tipoPil) return FALSO;
    switch (r->tipoPil) {
    case DESCPIEZ_HORMIGON_RECTANGULAR:
        if (descpiez_hdim_x(a) != descpiez_hdim_x(b) || descpiez_hdim_y(a) != descpiez_hdim_y(b)) return FALSO;
        break;
    case DESCPIEZ_HORMIGON_CIRCULAR:
        if (descpiez_hdiam(a) != descpiez_hdiam(b)) return FALSO;
        break;
    case DESCPIEZ_METALICA:
        // Steel pieces need the same profile and the same orientation; they return here, before
        // the reinforcement tests, as they have no bars.
        if (!pzmetstr_piezamet_iguales(descpiez_piezamet(a), descpiez_piezamet(b)) ||
            descpiez_traspuesta(a) != descpiez_traspuesta(b))
            return FALSO;
        return CIERTO;
    default:
        return FALSO;
    }
    // From here on both spans are concrete. An insufficient span runs on into the next one of
    // equal section without comparing bars, but a sufficient span does not run into an
    // insufficient one.
    if (r->insuficiente) return CIERTO;
    if (s->insuficiente) return FALSO;
    if (r->tipoPil == DESCPIEZ_HORMIGON_RECTANGULAR) {
        const grupo_barras_t *x[3] = {&r->rr.esq, &r->rr.caraX, &r->rr.caraY};
        const grupo_barras_t *y[3] = {&s->rr.esq, &s->rr.caraX, &s->rr.caraY};
        // The lap must be exactly 0: a positive lap, or the -1 of one not computed, ends the piece
        // at this span.
        for (int i = 0; i < 3; i++)
            if (x[i]->numBarras != y[i]->numBarras || x[i]->indDiam != y[i]->indDiam || x[i]->solape != 0.0)
                return FALSO;
        return CIERTO;
    }
    return r->rc.barras.numBarras == s->rc.barras.numBarras && r->rc.barras.indDiam == s->rc.barras.indDiam &&
           r->rc.barras.solape == 0.0;
}

// Walks the spans of each column upwards, joins those that continue into pieces, and hands the
// pieces to pildib_anyade: one at a time, or all those of the column together with completo.
static void crea_pilares(pildib_datos_t *d, uint16_t plinic, uint16_t plfin, BOOL completo, int modo_batch,
                         BOOL es_plano)
{
    const obra_t *obra = d->obra;
    const char *txt = es_plano ? "#873#" : "#1386#";
    for (uint16_t j = 0; j < obra->numPilares; j++) {
        const pilar_t *p = &obra->pilar[j];
        const uint16_t n = obtramo_num_tramos(p);
        if (p->result == NULL || n == 0) {   // added after the calculation: no design
            avisa(modo_batch, "#873#", p->ref, obra, (uint16_t)(p->primeraPlanta + 1));
            continue;
        }
        std::vector<tramo_dib_t> pendientes;
        uint16_t comienzo = 0;
        BOOL fin = FALSO;
        for (uint16_t t = 0; t < n && !fin; t++) {
            const tramo_result_t *r = obtramo_resultado(p, t);
            const int ip = planta_de_tramo(p, t);
            // The floor in the job's numbering: with primeraPlanta 2, the column's floor 0 is 3
            // and its start group (-1) is 2.
            const uint16_t J = (uint16_t)(ip + p->primeraPlanta + 1);
            // Skipping the rest leaves comienzo where it was, so the piece grows by this span.
            if (r != NULL && r->continua && sigue_igual(p, t, r)) continue;
            // An insufficient result counts as drawable here only to reach its own branch and
            // warning below; it is never added. Both warnings come before the range test, so they
            // are given for floors outside the range too.
            const BOOL dibujable = r != NULL && (r->insuficiente || pildib_resultado_dibujable(obra, r));
            if (r == NULL || !dibujable) {
                avisa(modo_batch, "#873#", p->ref, obra, J);
            } else if (r->insuficiente) {
                avisa(modo_batch, txt, p->ref, obra, J);
            } else if (J >= plinic && J <= plfin) {
                // With comienzo 2 and t 4 the piece has the three spans 2, 3 and 4.
                const uint16_t ns = (uint16_t)(t - comienzo + 1);
                tramo_dib_t pz{comienzo, t, J, 0.0, NULL, NULL, 0.0};
                pz.z1 = (double *)mem_calloc(ns, sizeof(double));
                pz.z2 = (double *)mem_calloc(ns, sizeof(double));
                double primera = 0.0;
                for (uint16_t s = 0; s < ns; s++) {
                    double ci, ca, car, cs;
                    obtramo_cotas(obra, p, (uint16_t)(comienzo + s), &ci, &ca, &car, &cs);
                    if (s == 0) primera = ci;
                    // z1 and z2 bound the clear height that piezas_iguales compares. z_arriba is
                    // overwritten on each turn and ends with the top of the last span.
                    pz.z1[s] = ca;
                    pz.z2[s] = car;
                    pz.z_arriba = cs;
                }
                const descpiez_t *ult = pieza_de_tramo(p, t);
                const BOOL hormigon = ult != NULL && descpiez_tipo(ult) != DESCPIEZ_METALICA;
                // Only a concrete piece that starts at the column's first span, with the mark 'A',
                // begins at that span's lowest level; the others begin where their first clear
                // height does.
                pz.z_abajo = hormigon && comienzo == 0 && p->cimentacion_o_apeo == 'A' ? primera : pz.z1[0];
                pendientes.push_back(pz);
                // With completo the pieces wait until the column's last span. A piece left out in
                // between does not empty the list, so those below and above it still go into one
                // group.
                if (!completo || t + 1u == n) {
                    // The pieces are copied to a mem_ block because pildib_anyade keeps it or
                    // frees it with mem_free. The copies carry the z1 and z2 pointers along, and
                    // clearing the vector does not free them.
                    tramo_dib_t *v = (tramo_dib_t *)mem_calloc(pendientes.size(), sizeof(tramo_dib_t));
                    memcpy(v, pendientes.data(), pendientes.size() * sizeof(tramo_dib_t));
                    pildib_anyade(d, CIERTO, j, (uint16_t)pendientes.size(), v);
                    pendientes.clear();
                }
            } else if (J > plfin) {
                fin = CIERTO;
            }
            // Reached whether the piece was added, refused or out of range, so the next piece
            // always starts at the following span.
            comienzo = (uint16_t)(t + 1);
        }
        if (!pendientes.empty()) {   // a floor above the range, or an insufficient last span
            tramo_dib_t *v = (tramo_dib_t *)mem_calloc(pendientes.size(), sizeof(tramo_dib_t));
            memcpy(v, pendientes.data(), pendientes.size() * sizeof(tramo_dib_t));
            pildib_anyade(d, CIERTO, j, (uint16_t)pendientes.size(), v);
        }
    }
}

// Walls have one piece per floor with a single span, so there is nothing to join; the grouping and
// the handover to pildib_anyade are as for columns.
static void crea_pantallas(pildib_datos_t *d, uint16_t plinic, uint16_t plfin, BOOL completo, int modo_batch,
                           BOOL es_plano)
{
    const obra_t *obra = d->obra;
    if (obra->pantallas == NULL) return;
    const char *txt = es_plano ? "#1074#" : "#1387#";
    for (uint16_t w = 0; w < obra->pantallas->numGeoUsadas; w++) {
        const pantalla_t *pd = geo_pantalla_usada(obra->pantallas, w);
        if (pd == NULL) continue;
        const char *ref = obra->pantallas->geoUsada[w].pantUsada.ref;
        const uint16_t B = pd->primeraPlanta;
        std::vector<tramo_dib_t> pendientes;
        for (uint16_t o = 0; o < pd->numPlantas; o++) {
            // Floor o of a wall whose first floor is B stands between levels B + o and B + o + 1:
            // with B 1 and o 0, the piece belongs to floor 2 and runs from level 1 to level 2.
            const uint16_t J = (uint16_t)(B + o + 1);
            if (pildib_pantalla_insuficiente(obra, w, o)) {
                avisa(modo_batch, txt, ref, obra, J);
            } else if (J >= plinic && J <= plfin) {
                tramo_dib_t pz{o, o, J, obra_cota_planta(obra, (uint16_t)(B + o)), NULL, NULL,
                               obra_cota_planta(obra, J)};
                pz.z1 = (double *)mem_calloc(1, sizeof(double));
                pz.z2 = (double *)mem_calloc(1, sizeof(double));
                pz.z1[0] = pz.z_abajo;
                pz.z2[0] = pz.z_arriba;
                pendientes.push_back(pz);
                // With completo the pieces also go out on reaching plfin, since no later floor can
                // add to them.
                if (!completo || J == plfin || o + 1u == pd->numPlantas) {
                    tramo_dib_t *v = (tramo_dib_t *)mem_calloc(pendientes.size(), sizeof(tramo_dib_t));
                    memcpy(v, pendientes.data(), pendientes.size() * sizeof(tramo_dib_t));
                    pildib_anyade(d, FALSO, w, (uint16_t)pendientes.size(), v);
                    pendientes.clear();
                }
            } else if (J > plfin) {
                break;
            }
        }
        // Pieces are still waiting here when the last floor of the range, or of the wall, was
        // insufficient and so never reached the handover above.
        if (!pendientes.empty()) {
            tramo_dib_t *v = (tramo_dib_t *)mem_calloc(pendientes.size(), sizeof(tramo_dib_t));
            memcpy(v, pendientes.data(), pendientes.size() * sizeof(tramo_dib_t));
            pildib_anyade(d, FALSO, w, (uint16_t)pendientes.size(), v);
        }
    }
}

void pildib_crea(uint16_t *numDib, pil_dib_t **pil_dib, const obra_t *obra, uint16_t plinic, uint16_t plfin,
                 BOOL pilar_completo, int dibujar, int modo_batch, BOOL es_plano, BOOL dibujarLongitudBarras,
                 BOOL dibujarLongitudEstribos, BOOL dibujarSeparacionEstribos)
{
    *numDib = 0;
    *pil_dib = NULL;
    // The outputs are already cleared, so a NULL job or a reversed range leaves a valid empty
    // list.
    if (obra == NULL || plinic > plfin) return;
    // The index lives only during this call; the groups handed back do not refer to it.
    pildib_indice_t indice;
    pildib_datos_t d{obra, 0, NULL, &indice, dibujarLongitudBarras, dibujarLongitudEstribos, dibujarSeparacionEstribos};
    // Columns go first, so their groups come before those of the walls. The two never mix, as the
    // kind is part of the comparison.
    if (dibujar == DESPPIL_SOLO_PILARES || dibujar == DESPPIL_AMBOS)
        crea_pilares(&d, plinic, plfin, pilar_completo, modo_batch, es_plano);
    if (dibujar == DESPPIL_SOLO_PANTALLAS || dibujar == DESPPIL_AMBOS)
        crea_pantallas(&d, plinic, plfin, pilar_completo, modo_batch, es_plano);
    *numDib = d.numDib;
    *pil_dib = d.pil_dib;
}

// Frees what pildib_crea returned; numDib must be the count given with it, since each group owns
// its pieces and its list of elements.
void pildib_libera(uint16_t numDib, pil_dib_t *pil_dib)
{
    if (pil_dib == NULL) return;
    for (uint16_t i = 0; i < numDib; i++) {
        libera_piezas(pil_dib[i].numTramos, pil_dib[i].tramo);
        mem_free(pil_dib[i].pil_o_pant_Obra);
    }
    mem_free(pil_dib);
}
