// vflexion.h - bending of a straight member in one principal plane, with
// shear deformation and semi-rigid ends (vflex_, elem_).
//
// The member runs from x = 0 (start node) to x = L (end node).  Its solution
// on a segment is a pair of polynomials (polinom.h): the deflection w(x) and
// the section rotation th(x); M = Kf.th', V = Kc.(w' - th), Kf = E.I,
// Kc = G.Ac.  A distributed load q = a + b.x (degree 0 or 1) satisfies
// dV/dx = q, dM/dx = -V: a positive q pushes towards negative deflection.
// Each end is tied to its node through a rotational spring given by a fixity
// factor k, 0 pinned .. 1 rigid:  -(1 - k1).M(0) + k1.Km.(th(0) - th1) = 0 at
// the start, +(1 - k2).M(L) + k2.Km.(th(L) - th2) = 0 at the end, Km the
// end stiffness of the member with both ends rigid.
//
// signo (0 or 1) is the plane's sign convention: with 1 the rotation has the
// opposite sign relative to the deflection, so the displacement-rotation
// couplings of the stiffness and the end moments change sign.
//
// The stiffness of one plane (4 x 4) is written into the caller's packed
// symmetric matrix at four chosen rows; values are set, not added.  The end
// forces of one load (Fizq, Mizq, Fder, Mder) are the shares of the load
// carried by each node with both nodes held, with the sign of the load: for
// a force load Fizq + Fder equals its resultant.  Loads or parts of loads at
// or beyond an end go to that node directly.
//
// Departures, each for a plainly wrong result:
//   - the moment of a load part sent directly to a node: the clipping rules
//     give it as resultant x signed distance from the node (and the point
//     force near the start as -x.P) whatever the plane's sign convention;
//     here every such moment follows the convention of the solved part
//     (resultant x distance for signo 0, its opposite for signo 1), so that
//     the end moments of an overhanging load balance the load's own moment.
//
// Every polynomial or matrix a function returns is new and the caller's.
// Checks report through elem_aserto with "vflexion (ELEMENTS)" and go on.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polinom.h"
#include "velkmatr.h"

// ---- stiffness
void vflex_matriz_rigidez(uint16_t signo, double k1, double k2, double E, double I, double G, double Ac,
                          double L, uint16_t indDesp1, uint16_t indGiro1, uint16_t indDesp2,
                          uint16_t indGiro2, vmatr_msim_t *matriz);
void vflex_rigideces_seccion(double E, double I, double G, double Ac, double *Kf, double *Kc);
double vflex_rigidez_giro_extremo(double k1, double k2, double Kf, double Kc, double L);

// ---- general solution (m, the distributed moment, must be NULL)
void vflex_resuelve_tramo(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                          double w2, double o2, const polinomio_t *q, const polinomio_t *m,
                          const polinomio_t *wt, const polinomio_t *ot, polinomio_t **w, polinomio_t **o);
void vflex_resuelve_dos_tramos(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                               double w2, double o2, double x, double Fext, double Mext,
                               const polinomio_t *q1, const polinomio_t *m1, const polinomio_t *q2,
                               const polinomio_t *m2, const polinomio_t *wt, const polinomio_t *ot,
                               polinomio_t **wa, polinomio_t **oa, polinomio_t **wb, polinomio_t **ob);
void vflex_resuelve_tres_tramos(double k1, double k2, double Kf, double Kc, double L, double w1, double o1,
                                double w2, double o2, double x1, double Fext1, double Mext1, double x2,
                                double Fext2, double Mext2, const polinomio_t *q1, const polinomio_t *m1,
                                const polinomio_t *q2, const polinomio_t *m2, const polinomio_t *q3,
                                const polinomio_t *m3, const polinomio_t *wt, const polinomio_t *ot,
                                polinomio_t **wa, polinomio_t **oa, polinomio_t **wb, polinomio_t **ob,
                                polinomio_t **wc, polinomio_t **oc);
double vflex_flector(const polinomio_t *o, double Kf, double x);                      // M(x)
double vflex_cortante(const polinomio_t *w, const polinomio_t *o, double Kc, double x);   // V(x)
double elem_valor_pol(const polinomio_t *pol, double x);   // 0 for NULL

// Adds the end forces of a solved member from its first segment at 0 and its
// last at L: Fizq -= V(0), Fder += V(L); flag != 0: Mizq += M(0), Mder -=
// M(L); flag 0: Mizq -= M(0), Mder += M(L).  The shear and moment functions
// take the segment's two records.
typedef double (*elem_cortante_t)(const void *w, const void *o, double Kc, double x);
typedef double (*elem_flector_t)(const void *o, double Kf, double x);
void elem_fuerzas_extremos(int signo, double Kf, double Kc, double L, const void *w_primero,
                           const void *o_primero, const void *w_ultimo, const void *o_ultimo,
                           elem_cortante_t cortante, elem_flector_t flector, double *Fizq, double *Mizq,
                           double *Fder, double *Mder);

// ---- the solution step of the load entries: the member held at both
// nodes (all end values 0), unsplit, split at x or at x1 < x2 with a point
// force and moment there; q's are the segments' loads (NULL: none), wt and
// ot a free deformation (NULL: none).  Adds the end forces to the four results.
void vflex_fuerzas_extremos_un_tramo(uint16_t signo, double k1, double k2, double E, double I, double G, double Ac,
                                     double L, const polinomio_t *q, const polinomio_t *wt, const polinomio_t *ot,
                                     double *Fizq, double *Mizq, double *Fder, double *Mder);
void vflex_fuerzas_extremos_dos_tramos(uint16_t signo, double k1, double k2, double E, double I, double G,
                                       double Ac, double L, const polinomio_t *q1, const polinomio_t *q2, double x,
                                       double Fext, double Mext, const polinomio_t *wt, const polinomio_t *ot,
                                       double *Fizq, double *Mizq, double *Fder, double *Mder);
void vflex_fuerzas_extremos_tres_tramos(uint16_t signo, double k1, double k2, double E, double I, double G,
                                        double Ac, double L, const polinomio_t *q1, const polinomio_t *q2,
                                        const polinomio_t *q3, double x1, double Fext1, double Mext1, double x2,
                                        double Fext2, double Mext2, const polinomio_t *wt, const polinomio_t *ot,
                                        double *Fizq, double *Mizq, double *Fder, double *Mder);

// ---- end forces of loads (each entry writes its four results)
void vflex_carga_uniforme(uint16_t signo, double q, double k1, double k2, double coef_redistribucion,
                          double E, double I, double G, double Ac, double L, double *Fizq, double *Mizq,
                          double *Fder, double *Mder);
void vflex_carga_trapecial(uint16_t signo, double q1, double l1, double q2, double l2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Ac, double L,
                           double *Fizq, double *Mizq, double *Fder, double *Mder);
void vflex_carga_puntual(uint16_t signo, double P, double x, double k1, double k2, double coef_redistribucion,
                         double E, double I, double G, double Ac, double L, double *Fizq, double *Mizq,
                         double *Fder, double *Mder);
void vflex_momento_puntual(uint16_t signo, double M, double x, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Ac, double L,
                           double *Fizq, double *Mizq, double *Fder, double *Mder);
void vflex_gradiente_termico(uint16_t signo, double deltaT, double coef_dilatacion, double canto_viga,
                             double k1, double k2, double coef_redistribucion, double E, double I, double G,
                             double Ac, double L, double *Fizq, double *Mizq, double *Fder, double *Mder);

// ---- pieces shared with the other beam kernels
void vflex_reduce_empotramiento(double *k1, double *k2, double coef_redistribucion);
BOOL vflex_carga_significativa(double q1, double l1, double q2, double l2);
void vflex_reacciones_isostaticas_trapecio(double q1, double l1, double q2, double l2, double L, double *Fizq,
                                           double *Fder);
void vflex_reacciones_isostaticas_puntual(double P, double x, double L, double *Fizq, double *Fder);
// The clipping routines give the moments of the parts they send to the
// nodes as resultant x signed distance (the signo 0 convention); a caller of
// the other convention negates them (vflex_cambia_signo_momentos).
BOOL vflex_recorta_carga_repartida(double *q1, double *l1, double *q2, double *l2, double L, double *Fizq,
                                   double *Mizq, double *Fder, double *Mder);
BOOL vflex_recorta_carga_puntual(double P, double x, double L, double *Fizq, double *Mizq, double *Fder,
                                 double *Mder);
void vflex_cambia_signo_momentos(uint16_t signo, double *Mizq, double *Mder);
void vflex_comprueba_equilibrio(double valor, double valor_calculado);
