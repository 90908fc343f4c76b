// vigdib.h - the frame's drawing data: its nodes, vibrator gaps and
// section drawings, compared and freed with the frame.
//
// Not built yet: the diameters, steels, node widths and spans that the
// frame drawings look up; they need the bar records of the second share of
// the frame detailing.
#pragma once

#include "plat_base.h"

struct nudo;
struct vibrador;
struct seccion_portico;

// Same kind and vertex, dl within PORT_TOL, and equal trimmer spans or
// column data.
BOOL vig_son_iguales_nudos(const struct nudo *nudo1, const struct nudo *nudo2);
BOOL vig_son_iguales_vibradores(const struct vibrador *vib1, const struct vibrador *vib2);
// The two spans and the two positions (within PORT_TOL).
BOOL vig_son_iguales_secciones(const struct seccion_portico *sec1, const struct seccion_portico *sec2);
// Frees what the node owns (references, column pieces or trimmer span).
void vig_libera_nudo(struct nudo *nudo);
// Frees what the section drawing owns (intervals and text).
void vig_libera_seccion(struct seccion_portico *seccion);
