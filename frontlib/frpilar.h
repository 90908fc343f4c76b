// frpilar.h - the column of the element files (kind FR_PILAR, code 0xFE02,
// 12 variables): its record, its loads, and what it gives a caller that
// supplies the arrays (frpilar_).
//
// Variables: ux, uy of the foot's floor part, w, rx, ry of the foot node, rz
// of the foot's floor part (0..5), then the same for the head (6..11).  The
// floor's translations and rotation are taken about the global origin, so
// the change of basis couples them (elbarr3d.h, D).  Local axes: u = (0, 0,
// 1) up the column, v = (cos, sen, 0) and w = (-sen, cos, 0) turned by
// `giro`.  One piece of the space bar, never free torsion; its foot may rest
// on a subgrade modulus k: springs A.k (vertical), k.b.h^3/12 about the
// section's first axis and k.h.b^3/12 about its second ('R'), k.pi.d^4/64
// ('C'), vertical only ('G').
//
// Record in the file, after the type code (every version alike but the
// generic section's contour, stored from version 101 on):
//
//   char tipo 'G' | 'R' | 'C'
//   12 doubles xorg yorg zorg dxorg dyorg dzorg xext .. dzext
//   9 doubles giro E nu PE peso_origen peso_extremo factFlex factTor factAxil
//   char def_a_cort 'S' | 'N'
//   2 doubles factEmpOrg factEmpExt
//   section 'R': b h | 'C': diameter | 'G': Ix Iy J Avx Avy Area [contour]
//   double modulo_balasto_base
//
// Loads (u16 code, doubles; heights from the foot, X and Y global):
//   0x201 q | 0x202/0x203 P ex ey (foot/head) | 0x204/0x205 F ey ez along X
//   0x206/0x207 F ex ez along Y | 0x208 self weight, no values
//   0x209/0x20A coef ey seismic X | 0x20B/0x20C coef ex seismic Y
//   0x20D/0x20E q e l1 l2 band X/Y | 0x20F/0x210 P e l point X/Y
//
// Masses, g = 9.81: the vertical end forces Fo, Fe of a load give -F/g.
// coefPerm on their end's block at the column's plan point (xo, yo), with
// the 1e-5 term on the floor rotation (frbarr3d_suma_masa): horizontal and
// seismic loads add only that term.
//
// The seismic weight of an end (0x209..0x20C) is the weight the self weight
// gives that end, Area.PE.L/2 plus its concentrated weight, so that the
// floor's seismic force is its coefficient times the weight it carries.
//
// Records: frpilar_t owns its contour ('G'), T, its piece and K; libera and
// copia as for the 3D bar.  Checks go through FR_ASERTO (frestric.h).
//
// Departures:
//   - an unknown load code ends the program in the suite's reader; here it is
//     an internal error through frestric (strict mode ends the step with code
//     4 naming the element; otherwise the record's other loads stay unread),
//     because a foreign file must not end the program that shows it;
//   - the writer refuses a generic column without a contour and loads its
//     reader would report.
// The compact copy is frpilar_copia_compacta, which the frame of the element
// files calls for every load when its reader is asked for one.
#pragma once

#include <cstdint>

#include "array.h"
#include "cont2d.h"
#include "frtipos.h"
#include "velkmatr.h"

typedef struct frpilar_t {
    char tipo;
    double xorg, yorg, zorg, dxorg, dyorg, dzorg;
    double xext, yext, zext, dxext, dyext, dzext;
    double giro, E, nu, PE, peso_origen, peso_extremo, factFlex, factTor, factAxil;
    char def_a_cort;
    double factEmpOrg, factEmpExt;
    double b, h;
    double Ix, Iy, J, Area, Avx, Avy;
    Cnt2D *seccion;   // 'G' only
    double modulo_balasto_base;
    // derived
    double L_global, cos, sen;
    double u[3], v[3], w[3];
    vmatr_matriz_t *T;
    array_t *tramos;
    vmatr_msim_t *K;
    vmatr_matriz_t *K_er, *K_ee_inv, *Kre_x_Kee_inversa;
} frpilar_t;

// ---- the kind's hooks (frtipos.h)
BOOL frpilar_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
void frpilar_calcula(const void *registro, const fr_contexto_elem_t *ctx);
BOOL frpilar_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frpilar_aplica_carga(const void *registro, const fr_carga_t *carga, const fr_contexto_elem_t *ctx);
BOOL frpilar_graba(fr_buffer_t *buf, const void *registro);
BOOL frpilar_graba_carga(fr_buffer_t *buf, const void *registro, const fr_carga_t *carga);
int32_t frpilar_tam_fichero(const void *registro);
int32_t frpilar_tam_carga(const void *registro, const fr_carga_t *carga);
BOOL frpilar_comprueba_grabar(const void *registro, const fr_carga_t *cargas, uint32_t num_cargas);
void frpilar_libera(void *registro);
void frpilar_copia(void *destino, const void *origen);
void frpilar_desplaza(void *registro, double dx, double dy, double dz);

// ---- the column
void frpilar_prepara(frpilar_t *pilar);
// Foot springs: vertical, about the section's first and second axes.
void frpilar_rigidez_base(const frpilar_t *pilar, double *vertical, double *giro_x, double *giro_y);
// New packed 12 x 12 stiffness, with the foot springs when con_base is 1.
vmatr_msim_t *frpilar_rigidez_global(const frpilar_t *pilar, int con_base);
void frpilar_estif(const frpilar_t *pilar, double *estif, int con_base);   // 78 values
// The compact form of a load (values reversed, then the code); FALSO for the
// codes not written back.
BOOL frpilar_copia_compacta(fr_buffer_t *buf, const frpilar_t *pilar, const fr_carga_t *carga);
