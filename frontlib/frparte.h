// frparte.h - the floor part of the element files (frparte_, kind
// FR_PARTE, code 0xFE04): the point of a floor with its three variables,
// the x and y translations and the rotation about z, and no force points.
//
// Record, after the force-point header (frelems.h):   x, y, z   3 doubles
// Loads, after hypothesis and permanence:
//   u16 0x0401  double F (along X), double d (offset of its line of action)
//   u16 0x0402  double F (along Y), double d
//   u16 0x0403  double M (about the vertical)
// A force along X needs the part at y = 0, one along Y at x = 0.
//
// Arrays (when the caller gives them): a zero stiffness of 6 packed values,
// no masses; the load row [Fx, Fy, Mz] with the torque of the force about
// the part's point.  The record holds nothing on the heap.
#pragma once

#include "frtipos.h"

#define FRPARTE_FUERZA_X 0x0401
#define FRPARTE_FUERZA_Y 0x0402
#define FRPARTE_MOMENTO 0x0403

typedef struct frparte_t {
    double x, y, z;
} frparte_t;

BOOL frparte_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frparte_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frparte_imprime(const fr_contexto_elem_t *ctx, const frparte_t *parte);
void frparte_imprime_fuerza(const fr_contexto_elem_t *ctx, const char *direccion, double fuerza, double offset);
void frparte_imprime_momento(const fr_contexto_elem_t *ctx, double momento);
