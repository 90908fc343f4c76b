// vigpasos.h - the services of the second share of the frame detailing
// that the first share calls: the distribution of objects over places, the
// span of a stored bar, the stored stirrup sets and lattice pieces of a
// span, the transverse extent and the levels of spans at a node, and the
// deflection of a span.
//
// The distribution is grupos.h's; the span of a bar and the stirrup sets
// and lattice pieces of a span are the stored records' (vigdatos.cpp); the
// extent and the levels of spans are the frame geometry's (viggeo.h); the
// deflection of a span is flecha.h's.
#pragma once

#include <cstdint>

#include "array.h"
#include "grupos.h"
#include "plat_base.h"
#include "viggeo.h"

struct portico;
struct barra;

// The span of a stored bar (that of its first point).
uint16_t vig_get_viga_barra(const struct barra *barra);
// Appends to lista the stored stirrup sets of span viga, sorted along it.
void vig_estribos_viga(const struct portico *portico, uint16_t viga, array_t *lista);
// Appends to lista the stored lattice pieces of span viga, in list order.
void vig_celosias_viga(const struct portico *portico, uint16_t viga, array_t *lista);
