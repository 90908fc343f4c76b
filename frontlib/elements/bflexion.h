// bflexion.h - a beam on a Winkler foundation with shear deformation and
// semi-rigid ends, solved in closed form (bflex_).
//
// Kf = E.I, Kc = G.Av, Kb = K.b (subgrade modulus times strip width).  With
// Q = Kc.(w' - th), M = Kf.th', Q' = Kb.w + q, M' = -Q; the characteristic
// roots a +- ib, -a +- ib need Kb.Kf < 4.Kc^2 (complex roots).  A segment's
// deflection (and, with the constants turned by the rotation factors, its
// rotation) is e^(ax).(C1 cos bx + C2 sin bx) + e^(-ax).(C3 cos bx + C4 sin
// bx) plus a particular polynomial; a is limited to 199/L so that every
// exponent stays below 200.  The ends follow the connection equations of the
// semi-rigid beam (vflexion.h); the end forces use its extraction with a
// non-zero sign flag, and its clipping of loads (whose moments are turned
// to that convention here).
//
// Solution records are new and the caller's (bflex_libera_solucion).
// Checks report through elem_aserto with "bflexion (ELEMENTS)" and go on.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polinom.h"
#include "velkmatr.h"

typedef struct bflex_solucion_t {
    double alpha, beta;
    double C1, C2, C3, C4;
    polinomio_t *particular;   // owned, or NULL
} bflex_solucion_t;

void bflex_rigideces(double E, double I, double G, double Av, double K, double b, double *Kf, double *Kc,
                     double *Kb);
void bflex_raices(double Kf, double Kc, double Kb, double L, double *alpha, double *beta);
bflex_solucion_t *bflex_crea_solucion(void);
void bflex_libera_solucion(bflex_solucion_t **sol);

void bflex_resuelve_tramo(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1, double g1,
                          double d2, double g2, const polinomio_t *q, bflex_solucion_t **w, bflex_solucion_t **o);
void bflex_resuelve_dos_tramos(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1,
                               double g1, double d2, double g2, double x, double Fext, double Mext,
                               const polinomio_t *q1, const polinomio_t *q2, bflex_solucion_t **w1,
                               bflex_solucion_t **o1, bflex_solucion_t **w2, bflex_solucion_t **o2);
void bflex_resuelve_tres_tramos(double k1, double k2, double Kf, double Kc, double Kb, double L, double d1,
                                double g1, double d2, double g2, double x1, double Fext1, double Mext1, double x2,
                                double Fext2, double Mext2, const polinomio_t *q1, const polinomio_t *q2,
                                const polinomio_t *q3, bflex_solucion_t **w1, bflex_solucion_t **o1,
                                bflex_solucion_t **w2, bflex_solucion_t **o2, bflex_solucion_t **w3,
                                bflex_solucion_t **o3);
double bflex_valor(const bflex_solucion_t *s, double x);
double bflex_derivada(const bflex_solucion_t *s, double x);
double bflex_derivada_segunda(const bflex_solucion_t *s, double x);
double bflex_cortante(const bflex_solucion_t *w, const bflex_solucion_t *o, double Kc, double x);
double bflex_flector(const bflex_solucion_t *o, double Kf, double x);
double bflex_rigidez_giro_extremo(double k1, double k2, double Kf, double Kc, double Kb, double L);

// Sets the 10 coefficients of the 4 x 4 bending stiffness.
void bflex_matriz_rigidez(double k1, double k2, double E, double I, double G, double Av, double K, double b,
                          double L, uint16_t indDesp1, uint16_t indGiro1, uint16_t indDesp2, uint16_t indGiro2,
                          vmatr_msim_t *matriz);
void bflex_carga_uniforme(double q, double k1, double k2, double coef_redistribucion, double E, double I,
                          double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                          double *Fder, double *Mder);
void bflex_carga_trapecial(double q1, double x1, double q2, double x2, double k1, double k2,
                           double coef_redistribucion, double E, double I, double G, double Av, double K, double b,
                           double L, double *Fizq, double *Mizq, double *Fder, double *Mder);
void bflex_carga_puntual(double P, double x, double k1, double k2, double coef_redistribucion, double E, double I,
                         double G, double Av, double K, double b, double L, double *Fizq, double *Mizq,
                         double *Fder, double *Mder);

// The field at xc of the same solves, for the values along the beam: the
// deflection, its slope, the shear Q and the moment M (bflex_cortante,
// bflex_flector) added to campo.  A load with both ends held, as its end
// forces take it (nothing for a load the clipping sends to the ends); the
// unloaded beam with imposed end values d1 g1 d2 g2, as the stiffness takes it.
// At a split point the origin side's segment.
void bflex_campo_carga_uniforme(double q, double k1, double k2, double coef_redistribucion, double E, double I,
                                double G, double Av, double K, double b, double L, double xc, double campo[4]);
void bflex_campo_carga_trapecial(double q1, double x1, double q2, double x2, double k1, double k2,
                                 double coef_redistribucion, double E, double I, double G, double Av, double K,
                                 double b, double L, double xc, double campo[4]);
void bflex_campo_carga_puntual(double P, double x, double k1, double k2, double coef_redistribucion, double E,
                               double I, double G, double Av, double K, double b, double L, double xc,
                               double campo[4]);
void bflex_campo_extremos(double k1, double k2, double E, double I, double G, double Av, double K, double b,
                          double L, double d1, double g1, double d2, double g2, double xc, double campo[4]);
