// vigl.cpp - the listed bars of a frame (vigl.h).
#include "vigl.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "defmath.h"
#include "portdef.h"
#include "portico.h"
#include "veassert.h"
#include "velkspy.h"
#include "vigbarra.h"
#include "vigdatos.h"

// Turns the bars of a frame into listing records, one per group of matching bars, and gives each
// record the span it is listed under. The flow is lista_de, which picks the bars of one kind, then
// vigl_agrupa_barras, which merges matches through listada and vigl_suma_barra, then one of the
// two assignment functions. Assignment must come last, because it works on the merged span ranges.
// Both assignments share one convention: tramo_barra holds USHRT_MAX until a span has been chosen.
#define MODULO_FUENTE "vigl.cpp (PORTICO)"

// Limits only the bars that have a choice of span. Bars lying within a single span are counted but
// never turned away, so a span can hold more.
#define VIGL_MAX_POR_TRAMO 3   // positive bars listed under one span

static struct vigl_barra *vb(const array_t *l, uint32_t i) { return (struct vigl_barra *)arr_GetPuntero(l, i); }

// The caller owns the record, which is released with mem_free or, as part of a list, by
// vigl_libera_barras. The span to list under starts as USHRT_MAX.
struct vigl_barra *vigl_crea_barra(int32_t tipo, int16_t tipo_extendido, double xorg, double xext, double pata_izq,
                                   double pata_der, uint16_t numero, uint16_t ind_diam, uint16_t ind_acero,
                                   uint16_t tramo_org, uint16_t tramo_ext)
{
    ASERTO(tramo_org <= tramo_ext);
    struct vigl_barra *b = (struct vigl_barra *)mem_calloc(1, sizeof *b);
    *b = {tipo, tipo_extendido, xorg, xext, pata_izq, pata_der, numero, ind_diam, ind_acero, USHRT_MAX, tramo_org,
          tramo_ext};
    return b;
}

void vigl_libera_barras(array_t *lista)
{
    if (lista != NULL) arr_DestruirPunteros(lista, mem_free);
}

// Positions and legs become means weighted by bar count: 2 bars starting at 1.0 joined with 1
// starting at 1.3 give (2 * 1.0 + 1 * 1.3) / 3 = 1.1. The record o is only read and stays with the
// caller.
void vigl_suma_barra(struct vigl_barra *b, const struct vigl_barra *o)
{
    double n = b->numero, m = o->numero;
    // With no bars on either side the mean would divide by zero, so b is left untouched.
    if (n + m <= 0) return;
    auto media = [&](double &v, double w) { v = (n * v + m * w) / (n + m); };
    media(b->xorg, o->xorg);
    media(b->xext, o->xext);
    media(b->pata_izq, o->pata_izq);
    media(b->pata_der, o->pata_der);
    // Added in 32 bits so the sum cannot wrap, then capped: 65000 + 1000 is stored as 65534.
    b->numero = (uint16_t)std::min<uint32_t>((uint32_t)b->numero + o->numero, USHRT_MAX - 1);
    b->tramo_org = std::min(b->tramo_org, o->tramo_org);
    b->tramo_ext = std::min(b->tramo_ext, o->tramo_ext);
    ASERTO(b->tramo_org <= b->tramo_ext);
}

// The span range of a bar within the frame's spans.
static bool rango(const struct vigl_barra *b, uint16_t num_tramos)
{
    BOOL ok = b->tramo_org <= b->tramo_ext && b->tramo_ext < num_tramos;
    ASERTO(ok);
    return ok;
}

// Single-span bars go first because they have no alternative; the rest then fill what is left.
// With counts 3, 1, 0 in spans 0 to 2, a bar covering all three goes to span 1, whose count
// becomes 2. A bar whose range fails the check keeps USHRT_MAX.
void vigl_asigna_positivas(array_t *lista, uint16_t num_tramos)
{
    ASERTO(arr_GetNumElementos(lista) < USHRT_MAX);
    std::vector<int> cuenta(num_tramos, 0);
    bool quedan = false;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct vigl_barra *b = vb(lista, i);
        ASERTO(b->tipo == BARRA_POS);
        if (!rango(b, num_tramos)) continue;
        if (b->tramo_org == b->tramo_ext) {
            b->tramo_barra = b->tramo_org;
            cuenta[b->tramo_org]++;
        } else {
            quedan = true;
        }
    }
    if (!quedan) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct vigl_barra *b = vb(lista, i);
        if (b->tramo_barra != USHRT_MAX || !rango(b, num_tramos)) continue;
        // Fallback when every covered span is full: the bar is listed under its first span,
        // without raising that count.
        b->tramo_barra = b->tramo_org;
        for (uint16_t t = b->tramo_org; t <= b->tramo_ext; t++)
            if (cuenta[t] < VIGL_MAX_POR_TRAMO) {
                b->tramo_barra = t;
                cuenta[t]++;
                break;
            }
    }
}

void vigl_asigna_montaje(array_t *lista, uint16_t num_tramos)
{
    ASERTO(arr_GetNumElementos(lista) < USHRT_MAX);
    std::vector<bool> libre_alas(num_tramos, true), libre_alma(num_tramos, true);
    // The explicit reference return type matters: without it the lambda would return a copy and
    // the marks would be lost.
    auto marca = [&](const struct vigl_barra *b) -> std::vector<bool> & {
        return b->tipo_extendido == 3 ? libre_alas : libre_alma;
    };
    bool quedan = false;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct vigl_barra *b = vb(lista, i);
        ASERTO(b->tipo == BARRA_MONTAJE);
        if (!rango(b, num_tramos)) continue;
        if (b->tramo_org == b->tramo_ext) {
            b->tramo_barra = b->tramo_org;
            marca(b)[b->tramo_org] = false;
        } else {
            quedan = true;
        }
    }
    if (!quedan) return;
    // Bars with tipo_extendido 3 and the others compete separately. If spans 1 and 2 are covered
    // and span 1 is taken by a bar of type 3, another of type 3 goes to span 2, while a bar of a
    // different type can still take span 1.
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        struct vigl_barra *b = vb(lista, i);
        if (b->tramo_barra != USHRT_MAX || !rango(b, num_tramos)) continue;
        b->tramo_barra = b->tramo_org;
        std::vector<bool> &m = marca(b);
        for (uint16_t t = b->tramo_org; t <= b->tramo_ext; t++)
            if (m[t]) {
                b->tramo_barra = t;
                m[t] = false;
                break;
            }
    }
}

// --- the lists of a frame ---------------------------------------------------------

BOOL vigl_barras_iguales(const struct barra *a, const struct barra *b)
{
    ASERTO(a != NULL && b != NULL && a != b);
    if (a == NULL || b == NULL || a == b) return FALSO;
    if (a->tipo != b->tipo || a->tipo_extendido != b->tipo_extendido || a->modificada || b->modificada) return FALSO;
    double la = 0, ia = 0, da = 0, lb = 0, ib = 0, db = 0;
    vig_longitudes_barra(a, &la, &ia, &da);
    vig_longitudes_barra(b, &lb, &ib, &db);
    return SON_IGUALES_PREC(ia, ib, 0.05) && SON_IGUALES_PREC(da, db, 0.05) &&
           SON_IGUALES(a->ancl_izq_calc, b->ancl_izq_calc) && SON_IGUALES(a->ancl_der_calc, b->ancl_der_calc) &&
           a->barra.indDiam == b->barra.indDiam && a->barra.indAcero == b->barra.indAcero;
}

static struct vigl_barra *listada(const struct portico *p, const struct barra *b, double recLat)
{
    double xorg = 0, xext = 0, largo = 0, pi = 0, pd = 0;
    uint16_t org = 0, ext = 0;
    vig_x_barra(p, b, &xorg, &xext);
    vig_longitudes_barra(b, &largo, &pi, &pd);
    vig_tramos_barra_margen(p, b, recLat, &org, &ext);
    // One xorg and xext stand for the whole set, which holds only if the equal bars are not
    // shifted along the frame.
    if (b->numBarrasIguales > 1 && b->desplBarrasIguales != NULL)
        for (uint16_t k = 0; k < b->desplBarrasIguales->numDespl; k++)
            ASERTO(PORT_IGUALES(b->desplBarrasIguales->despl[k].dl, 0));
    ASERTO(org <= ext);
    if (org > ext) std::swap(org, ext);
    return vigl_crea_barra(b->tipo, (int16_t)b->tipo_extendido, xorg, xext, pi, pd, b->numBarrasIguales,
                           b->barra.indDiam, b->barra.indAcero, org, ext);
}

// Consumes barras: the list ends up empty, while the bars themselves are still read after removal
// and must outlive it. The new records are appended to lista, whose owner frees them.
void vigl_agrupa_barras(const struct portico *p, array_t *barras, double recLat, array_t *lista)
{
    ASERTO(p != NULL && barras != NULL && lista != NULL);
    if (p == NULL || barras == NULL || lista == NULL) return;
    while (arr_GetNumElementos(barras) > 0) {
        const struct barra *primera = (const struct barra *)arr_GetPuntero(barras, 0);
        arr_BorrarPuntero(barras, 0);
        struct vigl_barra *l = listada(p, primera, recLat);
        for (uint32_t i = 0; i < arr_GetNumElementos(barras);) {
            const struct barra *b = (const struct barra *)arr_GetPuntero(barras, i);
            // Compared with the first bar, not the running mean, so a group cannot drift: legs of
            // 0.20, 0.24 and 0.28 put the first two together and leave the third out.
            if (!vigl_barras_iguales(primera, b)) {
                i++;
                continue;
            }
            // The index stays put, since the next bar moves into the freed position.
            arr_BorrarPuntero(barras, i);
            struct vigl_barra *o = listada(p, b, recLat);
            vigl_suma_barra(l, o);
            mem_free(o);
        }
        arr_AnyadirPuntero(lista, l);
    }
}

static array_t *lista_de(const struct portico *p, int32_t tipo, double recLat)
{
    array_t *lista = arr_Crear(0, elem_PUNTERO, 0);
    ASERTO_PUNTERO(p);
    if (p == NULL) return lista;
    // A scratch list of pointers, because grouping empties what it is given and the frame's own
    // list must stay intact.
    array_t *barras = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; p->barras != NULL && i < arr_GetNumElementos(p->barras); i++) {
        struct barra *b = (struct barra *)arr_GetPuntero(p->barras, i);
        if (b->tipo == tipo) arr_AnyadirPuntero(barras, b);
    }
    vigl_agrupa_barras(p, barras, recLat, lista);
    arr_Destruir(barras);   // emptied by the grouping
    return lista;
}

array_t *vigl_barras_positivas(const struct portico *p, double recLat)
{
    array_t *l = lista_de(p, BARRA_POS, recLat);
    // A null frame has already produced an empty list, which is returned as it is.
    if (p != NULL) vigl_asigna_positivas(l, p->numVigas);
    return l;
}

array_t *vigl_barras_montaje(const struct portico *p, double recLat)
{
    array_t *l = lista_de(p, BARRA_MONTAJE, recLat);
    if (p != NULL) vigl_asigna_montaje(l, p->numVigas);
    return l;
}
