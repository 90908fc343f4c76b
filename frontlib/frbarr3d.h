// frbarr3d.h - the 3D bar of the element files (kind FR_BARRA3D, code
// 0xFE05, 12 variables): its record, its loads, and what it gives a caller
// that supplies the arrays (frbarr3d_).
//
// Variables: ux, uy, uz, rx, ry, rz of the origin node (0..5), then of the
// extremity node (6..11), in global axes.  The bar runs between the offset
// ends Po = origin node + (dxorg, dyorg, dzorg) and Pe likewise; its local
// x axis u goes from Po to Pe, the third point lies in the local x-y plane
// (w = u x (P3 - Po), v = w x u, all unit); dlyorg.. move its ends off the
// axis along local y and z.  The stiffness, end forces and rigid offsets
// are the space bar of elbarr3d.h with one piece.
//
// Record in the file, after the type code (version 109 as written):
//
//   char tipo 'G' | 'R' | 'C'
//   6 doubles xorg yorg zorg dxorg dyorg dzorg
//   [2 doubles dlyorg dlzorg]            version >= 108
//   6 doubles xext .. dzext, [2 doubles dlyext dlzext] (>= 108)
//   3 doubles x3 y3 z3
//   5 doubles E nu coef_dilatacion factRigidez factTor
//   [char 'S'|'N', ignored]              version < 107
//   char torsion_libre 'S' | 'N'
//   4 doubles factEmpOrgY factEmpExtY factEmpOrgZ factEmpExtZ
//   section  'R': b h | 'C': diameter |
//            'G': [2 doubles, 0, ignored] (< 107), Iy Iz J Avy Avz Area,
//                 each followed by its _ext value from 109 on, then the
//                 contour (buf2d.h) from 101 on
//
// Loads (u16 code, then doubles; positions along the bar from Po):
//   0x501 qx qy qz [+4 ignored < 108]   0x505 Px Py Pz l [+2 ignored < 108]
//   0x506 q1x q1y q1z l1 q2x q2y q2z l2   0x50B / 0x50C Fx Fy Fz Mx My Mz on
//   the origin / extremity node   0x50D Mx My Mz l   0x50E T_eje deltaT_y
//   H_y deltaT_z H_z.  fr_carga_t keeps them in this order (without the
//   ignored values), and the writer writes them so.
//
// Masses, g = 9.81: a vertical end force F gives m = -F/g.coefPerm on the
// end's block at its offset (ex, ey): (r,r), (r+1,r+1), (r+2,r+2) += m,
// (r,r+5) -= m.ey, (r+1,r+5) += m.ex, (r+5,r+5) += m(ex^2+ey^2) + 1e-5.
//
// Records: frbarr3d_t owns its contour ('G'), T, its pieces, K and the
// condensation matrices; frbarr3d_libera frees them, frbarr3d_copia
// duplicates them.  Checks go through FR_ASERTO (frestric.h).
//
// Departures:
//   - an unknown load code is an internal error through frestric (strict
//     mode ends the step naming the element, otherwise the record's other
//     loads are left unread), as the reader's frame expects;
//   - the writer refuses a bar with free torsion and a point torque about
//     its axis, which its reader would report; and a generic bar without a
//     contour, which a version-109 reader could not read.
// The compact copy is frbarr3d_copia_compacta, which the frame of the element
// files calls for every load when its reader is asked for one.
#pragma once

#include <cstdint>

#include "array.h"
#include "cont2d.h"
#include "frtipos.h"
#include "velkmatr.h"

typedef struct frbarr3d_t {
    char tipo;
    double xorg, yorg, zorg, dxorg, dyorg, dzorg, dlyorg, dlzorg;
    double xext, yext, zext, dxext, dyext, dzext, dlyext, dlzext;
    double x3, y3, z3;
    double E, nu, coef_dilatacion, factRigidez, factTor;
    char torsion_libre;
    double factEmpOrgY, factEmpExtY, factEmpOrgZ, factEmpExtZ;
    double b, h;
    double Iy_org, Iy_ext, Iz_org, Iz_ext, J_org, J_ext, Area_org, Area_ext, Avy_org, Avy_ext, Avz_org, Avz_ext;
    Cnt2D *seccion;   // 'G' only
    // derived
    double L_global;
    double u[3], v[3], w[3];
    vmatr_matriz_t *T;
    array_t *tramos;
    vmatr_msim_t *K;
    vmatr_matriz_t *K_er, *K_ee_inv, *Kre_x_Kee_inversa;
} frbarr3d_t;

#define FR_G 9.81   // the element files' gravity, for masses

// ---- the kind's hooks (frtipos.h)
BOOL frbarr3d_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
void frbarr3d_calcula(const void *registro, const fr_contexto_elem_t *ctx);
BOOL frbarr3d_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frbarr3d_aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
BOOL frbarr3d_graba(fr_buffer_t *buf, const void *registro);
BOOL frbarr3d_graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);
int32_t frbarr3d_tam_fichero(const void *registro);
int32_t frbarr3d_tam_carga(const void *registro, const fr_carga_t *carga);
BOOL frbarr3d_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas);
void frbarr3d_libera(void *registro);
void frbarr3d_copia(void *destino, const void *origen);
void frbarr3d_desplaza(void *registro, double dx, double dy, double dz);

// ---- the bar
void frbarr3d_prepara(frbarr3d_t *barra);   // length, axes, T, piece, K (derived values freed first)
double frbarr3d_G(const frbarr3d_t *barra);
// New packed 12 x 12 stiffness in the element variables (the caller frees it).
vmatr_msim_t *frbarr3d_rigidez_global(const frbarr3d_t *barra);
void frbarr3d_estif(const frbarr3d_t *barra, double *estif);   // 78 values, i <= j at j(j+1)/2 + i
// Writes a load back in the compact form (values reversed, then the code);
// FALSO for the codes that are not written back (nodal loads).
BOOL frbarr3d_copia_compacta(fr_buffer_t *buf, const fr_carga_t *carga);

// ---- shared with the column and the horizontal bar
// Lumped mass m at (ex, ey) on the six variables from r of a packed matrix
// (see the head).
void frbarr3d_suma_masa(double *emasa, uint16_t r, double m, double ex, double ey);
// (a node's six descriptions are the frame's fr_coord_nodo)
// A section contour as buf2d_lee_contorno reads it, and its byte count.
void frbarr3d_graba_contorno(fr_buffer_t *buf, const Cnt2D *cnt);
int32_t frbarr3d_tam_contorno(const Cnt2D *cnt);
// Listing pieces on the reader's channel (lines end in CRLF).
void frbarr3d_lista(const fr_contexto_elem_t *ctx, BOOL fin_de_linea, const char *formato, ...)
    __attribute__((format(printf, 3, 4)));
