// vigl.cpp - the listed bars of a frame (vigl.h).
#include "vigl.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "portdef.h"
#include "veassert.h"
#include "velkspy.h"

#define MODULO_FUENTE "vigl.cpp (PORTICO)"

#define VIGL_MAX_POR_TRAMO 3   // positive bars listed under one span

static struct vigl_barra *vb(const array_t *l, uint32_t i) { return (struct vigl_barra *)arr_GetPuntero(l, i); }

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

void vigl_suma_barra(struct vigl_barra *b, const struct vigl_barra *o)
{
    double n = b->numero, m = o->numero;
    if (n + m <= 0) return;
    auto media = [&](double &v, double w) { v = (n * v + m * w) / (n + m); };
    media(b->xorg, o->xorg);
    media(b->xext, o->xext);
    media(b->pata_izq, o->pata_izq);
    media(b->pata_der, o->pata_der);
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
