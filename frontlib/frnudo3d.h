// frnudo3d.h - the 3D node of the element files (frnudo3d_, kind
// FR_NUDO3D, code 0xFE0A): a node of the structure tied to the part of its
// floor, with six variables and no force points.
//
// Variables: 0, 1 the floor's x and y translations, 2 the node's z
// translation, 3, 4 its rotations about x and y, 5 the floor's rotation
// about z.
//
// Record, after the force-point header (frelems.h):
//   node x, y, z | floor part point x, y, z          6 doubles
// Loads, after hypothesis and permanence:
//   u16 0x0A01, 9 doubles N, Mx, My, Qx, Qy, T, excentx, excenty, excentz
//
// Arrays (when the caller gives them): a zero stiffness (21 packed values);
// the load row of each load with the moments of its eccentric forces; with
// masses, the mass m = -N / 9.81 x coefPerm of a vertical load at its point
// of application, about the floor part's point.  The record holds nothing
// on the heap.
#pragma once

#include "frtipos.h"

#define FRNUDO3D_CARGA 0x0A01
#define FR_GRAVEDAD 9.81

typedef struct frnudo3d_t {
    double nudo[3];    // the node
    double parte[3];   // the point of its floor part
} frnudo3d_t;

BOOL frnudo3d_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frnudo3d_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frnudo3d_imprime(const fr_contexto_elem_t *ctx, const frnudo3d_t *nudo);
void frnudo3d_imprime_carga(const fr_contexto_elem_t *ctx, const double valores[9]);
