// vcelosia.h - the axial member (vcel_): 2 x 2 axial stiffness and the end
// forces of axial loads.  With G and the torsion constant in place of E and
// A the same kernel gives the twist of a member.
//
// The member runs from x = 0 to x = L; its axial displacement on a segment
// is a polynomial u(x), the force N = K.u', K = E.A; a distributed load
// p = p0 + p1.x satisfies dN/dx = p, a point load Next at a split point
// N(after) = N(before) + Next.  End forces are the shares of the load each
// node carries, with the sign of the load: Fizq = -N(0), Fder = N(L) of the
// member solved with both ends held.  A thermal free displacement r(x) adds
// to u in the end conditions and gives no force of its own.
//
// Returned polynomials are new and the caller's.  Checks report through
// elem_aserto with "vcelosia (ELEMENTS)" and go on.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polinom.h"
#include "velkmatr.h"

// ---- stiffness: sets (o, o) = (e, e) = E.A/L, (o, e) = -E.A/L
void vcel_matriz_rigidez(double E, double A, double L, uint16_t indDespOrg, uint16_t indDespExt,
                         vmatr_msim_t *matriz);

// ---- end forces of loads (each writes both results)
void vcel_carga_uniforme(double q, double L, double *Fizq, double *Fder);
void vcel_carga_trapecial(double q1, double l1, double q2, double l2, double E, double A, double L,
                          double *Fizq, double *Fder);
void vcel_carga_puntual(double P, double x, double E, double A, double L, double *Fizq, double *Fder);
void vcel_dilatacion_termica(double Tizq, double Tder, double E, double A, double L, double coef_dilatacion,
                             double *Fizq, double *Fder);

// ---- pieces shared with the torsion kernel
BOOL vcel_carga_significativa(double q1, double l1, double q2, double l2);
// Orders and clips a linear load to [0, L]; the parts outside go to Fizq,
// Fder (set here); CIERTO when a significant part remains on the member.
BOOL vcel_recorta_carga_repartida(double *q1, double *l1, double *q2, double *l2, double L, double *Fizq,
                                  double *Fder);
BOOL vcel_recorta_carga_puntual(double P, double x, double L, double *Fizq, double *Fder);

// ---- general solution
double vcel_esfuerzo_axil(const polinomio_t *u, double K, double x);   // K.u'(x)
void vcel_resuelve_tramo(double K, double L, double d1, double d2, const polinomio_t *p, const polinomio_t *r,
                         polinomio_t **u);
void vcel_resuelve_dos_tramos(double K, double L, double x, double Next, double d1, double d2,
                              const polinomio_t *p1, const polinomio_t *p2, const polinomio_t *r,
                              polinomio_t **u1, polinomio_t **u2);
void vcel_resuelve_tres_tramos(double K, double L, double x1, double Next1, double x2, double Next2, double d1,
                               double d2, const polinomio_t *p1, const polinomio_t *p2, const polinomio_t *p3,
                               const polinomio_t *r, polinomio_t **u1, polinomio_t **u2, polinomio_t **u3);
void vcel_fuerzas_extremos_un_tramo(double E, double A, double L, const polinomio_t *p, const polinomio_t *r,
                                    double *Fizq, double *Fder);
void vcel_fuerzas_extremos_dos_tramos(double E, double A, double L, double x, double Next, const polinomio_t *p1,
                                      const polinomio_t *p2, const polinomio_t *r, double *Fizq, double *Fder);
void vcel_fuerzas_extremos_tres_tramos(double E, double A, double L, double x1, double Next1, double x2,
                                       double Next2, const polinomio_t *p1, const polinomio_t *p2,
                                       const polinomio_t *p3, const polinomio_t *r, double *Fizq, double *Fder);
