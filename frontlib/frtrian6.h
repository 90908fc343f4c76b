// frtrian6.h - the six-node shell triangle of the element files (kind
// FR_TRIANG6, code 0xFE03, 36 variables): a membrane and a thick plate on an
// optional Winkler foundation, each node offset from its position (frtri6_).
//
// Nodes: vertices 1, 2, 3, then the mid-side nodes of 1-2, 2-3, 3-1; each
// node's variables ux, uy, uz, rx, ry, rz in global axes, where ux, uy and
// rz are those of the point (0, 0, z) of the node's level (a floor part's
// triple): the node's own plan position enters through S_i below.
//
// Local axes from P_i = position + offset: e3 the normal (P2-P1)x(P3-P1);
// e1 = (0, 0, 1) on a vertical element, else the horizontal-most unit vector
// in the plane; e2 = e3 x e1.  Per node the 6 x 6 change R_i: local
// translations = L.u + L.S_i.r, local (bx, by, rn) = L'.r, L the rows e1,
// e2, e3, L' the rows -e2, e1, e3, S_i = [[0, dz, -(y+dy)], [-dz, 0, x+dx],
// [dy, -dx, 0]].  K_ij = R_i^T k_ij R_j; k_ij takes (u, v) from the
// membrane (tsplana.h), (w, bx, by) from the plate (plgruesa.h) and, on a
// node marked 'S' with the coplanar-rotation flag, A.E.t1 on rn.
//
// Record in the file, after the type code:
//   36 doubles: x y z dx dy dz of the six nodes
//   6 doubles t1 t2 t3 E nu factor_E_TP, [double factor_E_PL] (>= 106, else 1)
//   [u8 tension_plana_solo_vertices] (>= 105, else 0)
//   2 doubles peso_especifico modulo_balasto, 6 chars coplanar 'S' | 'N'
//   u32 esfuerzo_totalizado, and when it is not 0: 3 doubles cota x_ref y_ref
// Loads: u16 code, 0x301 self weight | 0x302 / 0x303 X / Y as a fraction of
// the weight (1 double) | 0x304 total perpendicular force (1 double) |
// 0x305 pressures at the three vertices (3 doubles); never written back.
//
// Masses: each node's vertical load v gives m = -v.coefPerm/9.81 at (x+dx,
// y+dy), with the 1e-5 term on rz.
//
// Departures:
//   - an unknown load code ends the program in the suite's reader; here it
//     is an internal error through frestric (strict mode ends the step with
//     code 4 naming the element; otherwise the record's other loads stay
//     unread), because a foreign file must not end the program showing it;
//   - the masses take each node's vertical load even when the caller asked
//     for no load row (the suite's took 0 there, losing them).
#pragma once

#include <cstdint>

#include "frtipos.h"

typedef struct fr_nudo_tri_t {
    double x, y, z, dx, dy, dz;
} fr_nudo_tri_t;

typedef struct triang6_t {
    fr_nudo_tri_t nudo[6];
    double t1, t2, t3, E, nu, factor_E_TP, factor_E_PL;
    uint16_t tension_plana_solo_vertices;
    double peso_especifico, modulo_balasto;
    char coplanar[6];
    uint32_t esfuerzo_totalizado;
    double cota, x_ref, y_ref;
} triang6_t;

// ---- the kind's hooks (frtipos.h)
BOOL frtri6_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
void frtri6_calcula(const void *registro, const fr_contexto_elem_t *ctx);
BOOL frtri6_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frtri6_aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
BOOL frtri6_graba(fr_buffer_t *buf, const void *registro);
BOOL frtri6_graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);
int32_t frtri6_tam_fichero(const void *registro);
int32_t frtri6_tam_carga(const void *registro, const fr_carga_t *carga);
BOOL frtri6_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas);
void frtri6_desplaza(void *registro, double dx, double dy, double dz);

// ---- the triangle
// Local axes (rows e1, e2, e3) and the nodes' local coordinates (6 x 2).
void frtri6_ejes_locales(const triang6_t *triang, double ejes[3][3], double coord[6][2]);
// The packed 36 x 36 stiffness (630 values), set, not added.
void frtri6_matriz_rigidez(const triang6_t *triang, double *estif, BOOL rotacion_coplanar);
// The transverse shears Qx, Qy in the element's axes at the natural point
// (a, b) (the vertices at (0, 0), (1, 0), (0, 1)) from each node's local
// plate values (w, bx, by): of the same shear field the plate's stiffness
// holds (the tied one, or the plain one under NO_TCCL).
void frtri6_cortantes(const triang6_t *triang, const double coord[6][2], const double placa[6][3], double a, double b,
                      double Q[2]);
// The coefficients of those shears at (a, b), which hang on the geometry
// alone: Q = D B placa with placa's 18 values node after node
// (plgruesa_aplica_cortante).
void frtri6_coeficientes_cortantes(const triang6_t *triang, const double coord[6][2], double a, double b, double B[2][18],
                                   double D[2]);
// The global load row (36 values, added) of a load, and each node's
// vertical component.
void frtri6_carga(const triang6_t *triang, const fr_carga_t *carga, double *fila, double vertical[6]);
