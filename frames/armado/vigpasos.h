// vigpasos.h - the services of the second share of the frame detailing
// that the first share calls: the distribution of objects over places, the
// span of a stored bar, the stored stirrup sets and lattice pieces of a
// span, and the transverse extent and the levels of spans at a node.
//
// The distribution is grupos.h's; the span of a bar and the stirrup sets
// and lattice pieces of a span are the stored records' (vigdatos.cpp).
// The others come with the second share, not built yet: until then the
// suite's programs answer each one
// "not available" (programs/comun/ausentes_portico.cpp) and the caller goes
// on with what it has.  The deflection of a span is flecha.h's.
#pragma once

#include <cstdint>

#include "array.h"
#include "grupos.h"
#include "plat_base.h"

struct portico;
struct barra;

// The span of a stored bar (that of its first point).
uint16_t vig_get_viga_barra(const struct barra *barra);
// Appends to lista the stored stirrup sets of span viga, sorted along it.
void vig_estribos_viga(const struct portico *portico, uint16_t viga, array_t *lista);
// Appends to lista the stored lattice pieces of span viga, in list order.
void vig_celosias_viga(const struct portico *portico, uint16_t viga, array_t *lista);
// The transverse extent of the working spans of indices (elem_U_LONG).
void geo_ancho_tramos(const array_t *tramos, const array_t *indices, double *yizq, double *yder);
// The levels of the working spans of indices at a node whose column is of
// kind tipo (pil_*): zinf <= z_cambio_seccion <= zsup.
void geo_niveles_tramos(const array_t *tramos, const array_t *indices, int32_t tipo, double *z_cambio_seccion,
                        double *zinf, double *zsup);
