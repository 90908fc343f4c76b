// elbarr3d.h - a straight space bar with six degrees of freedom per node,
// as a chain of 1 to 49 pieces along its axis (elbarr3d_).
//
// Variables, always in this order: ux, uy, uz, rx, ry, rz of the origin
// node (0..5), then of the extremity node (6..11).  Local axes: x along the
// bar from origin to extremity, y and z the section's principal axes; R
// holds the three local axes by rows in global components.
//
//   T (12 x 12, dense) = blocks of R, then . E (rigid offsets e from each
//   node to the bar end: end displacement = node displacement + rot x e),
//   then . D (a column's x, y follow a rigid floor: ux -= y.rz, uy += x.rz
//   about the global origin).  Local end values = T . node values.
//
// A piece has its own section (averaged between its two ends), its own
// fixities at the bar's ends (1 inside the chain) and its own offsets from
// the bar axis at both ends, which make it parallel (offset) or inclined;
// mcambio maps the bar-axis values at its ends to its own end values.
// Internal nodes between pieces are condensed: K = K_rr - K_re.K_ee^-1.K_er.
//
// Bending in local x-y uses the semi-rigid beam of sign 0 (shear y, moment
// z), in x-z that of sign 1 (shear z, moment y); axial and torsion use the
// axial member (G.J for torsion).  Free torsion multiplies the two torsion
// diagonal terms by 1.1 and leaves their coupling.
//
// Every matrix a function returns is new and the caller's; the pieces array
// (pointer array of elbarr3d_tramo_t) is freed with elbarr3d_libera_tramos.
// Checks report through elem_aserto with "elbarr3d (ELEMENTS)" and go on.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "velkmatr.h"

typedef struct elbarr3d_tramo_t {
    uint16_t con_mcambio;          // 1: mcambio present (a local offset of 1e-6 or more)
    uint16_t inclinado;            // 1: the two ends' offsets differ
    double longitud;               // real length along the piece's own axis
    double x1, x2;                 // start and end along the bar axis
    double A, Iy, Iz, J, Acy, Acz; // equivalent constant section
    double factEmpOrgY, factEmpExtY, factEmpOrgZ, factEmpExtZ;
    double ux, uy, uz, vx, vy, vz, wx, wy, wz;   // piece axes in bar axes
    vmatr_matriz_t *mcambio;       // 12 x 12, owned, or NULL
    uint16_t eliminar_nudo1, eliminar_nudo2;     // 1: that end is condensed
    uint16_t pos_nudo1, pos_nudo2;               // first index of each end's six values
} elbarr3d_tramo_t;

// ---- pieces and transformation
vmatr_matriz_t *elbarr3d_matriz_cambio(double a1, double a2, double a3, double a4, const double R[9],
                                       const double e_org[3], const double e_ext[3]);
array_t *elbarr3d_crea_tramos(uint16_t num_tramos, const double *L_global, const double *dly1, const double *dly2,
                              const double *dlz1, const double *dlz2, const double *A1, const double *A2,
                              const double *Iy1, const double *Iy2, const double *Iz1, const double *Iz2,
                              const double *J1, const double *J2, const double *Acy1, const double *Acy2,
                              const double *Acz1, const double *Acz2, double factEmpOrgY, double factEmpExtY,
                              double factEmpOrgZ, double factEmpExtZ);
elbarr3d_tramo_t *elbarr3d_copia_tramo(const elbarr3d_tramo_t *tramo);
void elbarr3d_libera_tramo(elbarr3d_tramo_t *tramo);
array_t *elbarr3d_copia_tramos(const array_t *tramos);
void elbarr3d_libera_tramos(array_t *tramos);

// ---- stiffness
// Any output may be NULL (a matrix not asked for is freed); with one piece
// only K_rr is given.
void elbarr3d_rigidez(double E, double G, const array_t *tramos, vmatr_msim_t **K_rr, vmatr_matriz_t **K_ee,
                      vmatr_matriz_t **K_re, vmatr_matriz_t **K_er, vmatr_matriz_t **K_ee_inv,
                      vmatr_matriz_t **Kre_x_Kee_inversa);
// New packed 12 x 12 stiffness in node variables.
vmatr_msim_t *elbarr3d_rigidez_global(const vmatr_msim_t *K_rr, const vmatr_matriz_t *K_er,
                                      const vmatr_matriz_t *Kre_x_Kee_inversa, double K_adicional_despx_local_base,
                                      double K_adicional_giroy_local_base, double K_adicional_giroz_local_base,
                                      uint16_t torsion_libre, const vmatr_matriz_t *T);

// ---- loads: F (12 doubles, optional) += the load's nodal forces; Fz_org,
// Fz_ext (optional) = its global z forces at the two nodes.  ejes_carga 0
// global axes, 1 bar axes, 2 piece axes; abscissas along the pieces.
void elbarr3d_carga_uniforme(double qx, double qy, double qz, uint16_t ejes_carga, double E, double G,
                             const array_t *tramos, const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9],
                             const vmatr_matriz_t *T, double *Fz_org, double *Fz_ext, double *F);
void elbarr3d_carga_trapecial(double q1x, double q1y, double q1z, double l1, double q2x, double q2y, double q2z,
                              double l2, uint16_t ejes_carga, double E, double G, const array_t *tramos,
                              const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9], const vmatr_matriz_t *T,
                              double *Fz_org, double *Fz_ext, double *F);
void elbarr3d_carga_puntual(double Px, double Py, double Pz, double Mx, double My, double Mz, double l,
                            uint16_t ejes_carga, double E, double G, const array_t *tramos,
                            const vmatr_matriz_t *Kre_x_Kee_inversa, const double R[9], const vmatr_matriz_t *T,
                            double *Fz_org, double *Fz_ext, double *F);
void elbarr3d_carga_termica(double T_eje, double deltaT_y, double H_y, double deltaT_z, double H_z, double E,
                            double G, double coef_dilatacion, const array_t *tramos,
                            const vmatr_matriz_t *Kre_x_Kee_inversa, const vmatr_matriz_t *T, double *Fz_org,
                            double *Fz_ext, double *F);
