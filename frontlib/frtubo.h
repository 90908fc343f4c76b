// frtubo.h - the water pipe of the element files (frtubo_, kind FR_TUBO,
// code 0xFE06): a two-node element of a water network with the head of
// water as the variable of each end, one force value a point.
//
// Record, after the force-point header (frelems.h), 12 doubles:
//   origin x, y, z | extremity x, y, z | rugosidad | longitud_manual |
//   diametro | viscosidad | reynolds_limite | incremento_longitud
// Derived while reading: longitud_resistente = length x (1 + incremento /
// 100), the length being longitud_manual when above 0.00005, else the
// distance of the ends (which must exceed 0.00005); area_interior = pi D^2/4.
// Loads: u16 0x0602 (origin) or 0x0603 (extremity), double consumo.
//
// Stiffness: the secant conductance k of the pipe, [k, -k, k], from the
// heads of the last iteration of the network solver: Darcy-Weisbach with
// the Colebrook friction factor in the turbulent regime (above
// reynolds_limite), Poiseuille in the laminar one, a friction factor of
// 0.01 at the first iteration and Hagen-Poiseuille for a head difference
// below 0.00005 (g = 9.81, the laminar factor 1000).
//
// The record's own stiffness takes the heads from the previous-iteration
// store (iterant.h) that the reader's caller gives; asked for without a
// store, it is reported and left zero.
#pragma once

#include "frtipos.h"

typedef struct frtubo_t {
    double origen[3], extremo[3];
    double rugosidad;             // absolute roughness
    double longitud_manual;       // 0: the geometric length
    double diametro;              // inner diameter
    double viscosidad;
    double valor_nulo;            // not stored, left 0
    double reynolds_limite;
    double incremento_longitud;   // percent
    double longitud_resistente;   // derived
    double area_interior;         // derived
} frtubo_t;

BOOL frtubo_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frtubo_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frtubo_imprime(const fr_contexto_elem_t *ctx, const frtubo_t *tubo);

// ---- the laws of the pipe
double frtubo_reynolds(double diametro, double velocidad, double viscosidad);
// C with flow = C sqrt(head loss) (Darcy-Weisbach).
double frtubo_conductancia(double diametro_interior, double longitud_resistente, double factor_friccion);
double frtubo_factor_laminar(double Re);                              // 64 / Re
double frtubo_factor_explicito(double Re, double rugosidad_relativa);   // Swamee-Jain
// Colebrook by fixed point from the explicit factor; -1 after 5000 passes.
double frtubo_factor_punto_fijo(double Re, double rugosidad_relativa);
// Colebrook: the fixed point above Re 100, the explicit factor up to Re 10,
// else (or when the fixed point fails) bisection.
double frtubo_factor_colebrook(double Re, double rugosidad_relativa);
// The conductance of the regime whose Reynolds number fits, for a head loss.
double frtubo_conductancia_turbulenta(double perdida_presion_m, double area_interior, double diametro,
                                      double longitud_resistente, double rugosidad, double factor,
                                      double viscosidad, double reynolds_limite);
double frtubo_rigidez_laminar(double diametro, double factor, double longitud_resistente, double viscosidad);
// k of the pipe from the heads one and two iterations back (NULL when that
// iteration does not exist; the second takes no part).
double frtubo_rigidez(double area_interior, double diametro, double longitud_resistente, double rugosidad,
                      double viscosidad, double factor, double reynolds_limite, uint16_t iteracion,
                      const double *horg_ultima, const double *hext_ultima, const double *horg_penultima,
                      const double *hext_penultima);
void frtubo_estif(double area_interior, double diametro, double longitud_resistente, double rugosidad,
                  double viscosidad, double factor, double reynolds_limite, uint16_t iteracion,
                  const double *horg_ultima, const double *hext_ultima, const double *horg_penultima,
                  const double *hext_penultima, double *estif);
