// btorsion.h - a bar twisted about its axis on a continuous elastic support
// (btors_): a bearing strip of width b on a subgrade of modulus K resists a
// twist phi with K.b^3/12.phi per unit length.
//
// Kt = G.J, Kb = K.b^3/12; with a distributed torque m (degree 0 or 1),
// Kt.phi'' = Kb.phi + m, T = Kt.phi'.  On a segment phi = A.e^(lx) +
// B.e^(-lx) + particular, l = sqrt(Kb/Kt) limited to 199/L, so that every
// exponent stays below 200.  End torques with both ends held: Tizq = -T(0),
// Tder = T(L).
//
// Solution records are new and the caller's (btors_libera_solucion).
// Checks report through elem_aserto with "btorsion (ELEMENTS)" and go on.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "polinom.h"
#include "velkmatr.h"

typedef struct btors_solucion_t {
    double A;                 // constant of e^(lx)
    double B;                 // constant of e^(-lx)
    double lambda;
    polinomio_t *particular;  // owned, or NULL
} btors_solucion_t;

void btors_rigideces(double G, double J, double K, double b, double *Kt, double *Kb);
double btors_lambda(double Kt, double Kb, double L);
btors_solucion_t *btors_crea_solucion(void);
void btors_libera_solucion(btors_solucion_t **o);

void btors_resuelve_tramo(double Kt, double Kb, double L, double g1, double g2, const polinomio_t *m,
                          btors_solucion_t **o);
void btors_resuelve_dos_tramos(double Kt, double Kb, double L, double x, double Text, double g1, double g2,
                               const polinomio_t *m1, const polinomio_t *m2, btors_solucion_t **o1,
                               btors_solucion_t **o2);
void btors_resuelve_tres_tramos(double Kt, double Kb, double L, double x1, double Text1, double x2, double Text2,
                                double g1, double g2, const polinomio_t *m1, const polinomio_t *m2,
                                const polinomio_t *m3, btors_solucion_t **o1, btors_solucion_t **o2,
                                btors_solucion_t **o3);
double btors_valor(const btors_solucion_t *o, double x);
double btors_derivada(const btors_solucion_t *o, double x);
double btors_derivada_segunda(const btors_solucion_t *o, double x);
double btors_torsor(const btors_solucion_t *o, double Kt, double x);

// Sets the three coefficients of the 2 x 2 torsional stiffness.
void btors_matriz_rigidez(double G, double J, double K, double b, double L, uint16_t indGiroOrg,
                          uint16_t indGiroExt, vmatr_msim_t *matriz);
void btors_carga_uniforme(double m, double G, double J, double K, double b, double L, double *Tizq, double *Tder);
void btors_carga_trapecial(double m1, double x1, double m2, double x2, double G, double J, double K, double b,
                           double L, double *Tizq, double *Tder);
void btors_momento_puntual(double T, double x, double G, double J, double K, double b, double L, double *Tizq,
                           double *Tder);

// The field at xc of the same solves: the twist, its derivative and the
// torque added to campo.  A load with both ends held, as its end torques
// take it (nothing for a load the clipping sends to the ends); the unloaded
// bar with end twists g1, g2.  At a split point the origin side's segment.
void btors_campo_carga_uniforme(double m, double G, double J, double K, double b, double L, double xc,
                                double campo[3]);
void btors_campo_carga_trapecial(double m1, double x1, double m2, double x2, double G, double J, double K, double b,
                                 double L, double xc, double campo[3]);
void btors_campo_momento_puntual(double T, double x, double G, double J, double K, double b, double L, double xc,
                                 double campo[3]);
void btors_campo_extremos(double G, double J, double K, double b, double L, double g1, double g2, double xc,
                          double campo[3]);
