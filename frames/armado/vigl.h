// vigl.h - the listed bars of a frame: its stored bars of one kind, equal
// ones merged, each written under one span (vigl_).
//
// A listed bar `vigl_barra` is one allocated record owned by the pointer
// list that holds it (fewer than 65535); vigl_libera_barras frees a list
// and its bars.  x values are abscissae along the frame in metres.
//
//   positive bars: a bar over one span goes under it; the others, in list
//     order, under the first span of their range with fewer than 3 bars
//     (under tramo_org when all have 3)
//   assembly bars: each span has one free mark for flange assembly bars
//     (tipo_extendido 3) and one for web assembly bars; a bar takes the
//     first span of its range whose mark of its kind is free
//
// The lists of a frame group its stored bars of the kind (vigdatos.h):
// equal bars (same kind and extended kind, neither edited, hooks within
// 0.05 m, calculated anchorages within PORT_TOL, same diameter and steel)
// are merged weighted by count.  The stored bar carries no field named
// "never merge" nor the anchorages as set: an edited bar (modificada) is
// never merged and the hook lengths stand for the anchorages as set (to
// confirm).
#pragma once

#include "array.h"
#include "plat_base.h"

struct vigl_barra {
    int32_t tipo;              // BARRA_POS or BARRA_MONTAJE
    int16_t tipo_extendido;    // assembly: 1, 2 web, 3 flanges
    double xorg, xext;
    double pata_izq, pata_der; // hooks, 0: none
    uint16_t numero;           // bars merged
    uint16_t ind_diam, ind_acero;
    uint16_t tramo_barra;      // USHRT_MAX until assigned
    uint16_t tramo_org, tramo_ext;
};

struct portico;
struct barra;

// New lists of the frame's positive / assembly bars, every one assigned to
// a span; recLat is the length a bar must enter a span to reach it.
array_t *vigl_barras_positivas(const struct portico *portico, double recLat);
array_t *vigl_barras_montaje(const struct portico *portico, double recLat);
// Empties barras (stored bars of the frame) and appends one listed bar per
// group of equal bars to lista.
void vigl_agrupa_barras(const struct portico *portico, array_t *barras, double recLat, array_t *lista);
BOOL vigl_barras_iguales(const struct barra *barra1, const struct barra *barra2);

// A new listed bar, not assigned to a span.
struct vigl_barra *vigl_crea_barra(int32_t tipo, int16_t tipo_extendido, double xorg, double xext, double pata_izq,
                                   double pata_der, uint16_t numero, uint16_t ind_diam, uint16_t ind_acero,
                                   uint16_t tramo_org, uint16_t tramo_ext);
void vigl_libera_barras(array_t *lista);
// Merges otra into barra weighted by count: mean ends and hooks, summed
// count, the smaller of each span bound.
void vigl_suma_barra(struct vigl_barra *barra, const struct vigl_barra *otra);
// Assigns every listed bar of a list of the kind to a span of the frame's
// num_tramos spans, by the rules above.
void vigl_asigna_positivas(array_t *lista, uint16_t num_tramos);
void vigl_asigna_montaje(array_t *lista, uint16_t num_tramos);
