// metalrec.h - the steel section at a column's base as the base-plate
// engine sees it: its plate type (tipoancl_) and its axis-parallel
// rectangles (metalrec_).
//
// The section is taken on the member at a position along a nominal length
// of 10 m: 0 (the start) with seccion_inicial, 10 (the end) otherwise.
// Rectangles are struct limites_t records (rectng.h) in m, x along the
// flange width and y along the depth, centred on the section's enclosing
// rectangle; the caller frees them with their array
// (arr_DestruirPunteros with rec_LiberaDato).
//
// Plate types made here, 0 to 6: 0 no stiffeners (T, Z, omega, solid
// shapes), 1 a deep I, 2 a wide I, 3 a box wider than deep, 4 a box deeper
// than wide, 5 two separated channels, 6 one channel.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct array_t;
struct miembro_metalico_t;

#define METALREC_LONGITUD_PIEZA 10.0

// Plate type of the member, 0 to 6; -1 after the internal error of a
// member the tables do not know.
int tipoancl_tipo_placa(const miembro_metalico_t *pieza, const array_t *series, BOOL seccion_inicial);
// New array of the section's rectangles; empty after the internal error of
// a member the tables do not know.
array_t *metalrec_rectangulos_perfil(const miembro_metalico_t *pieza, const array_t *series, BOOL seccion_inicial);
