// frcongas.h - the gas pipe of the element files (frcongas_, kind
// FR_CONGAS, code 0xFE09): a two-node element of a gas network with the
// pressure as the variable of each end, on Renouard's law.
//
// Record, after the force-point header (frelems.h), 13 doubles:
//   origin x, y, z | extremity x, y, z | presion_servicio |
//   densidad_relativa | longitud_manual | coef_renouard_lineal |
//   coef_renouard_cuadratico | diametro | incremento_longitud
// Derived while reading: longitud_resistente (longitud_manual when above 0,
// else the distance of the ends, which must exceed 1e-7, times 1 +
// incremento / 100).
// Loads: u16 0x0902 (origin) or 0x0903 (extremity), double consumo.
//
// Stiffness: the secant k = w^(1/1.82) of Renouard's law at the pressures
// of the last iteration (frcongas_coef_rigidez; a drop of 1 % of the
// service pressure at the first).  The record's own stiffness takes the
// pressures from the previous-iteration store (iterant.h) that the
// reader's caller gives; asked for without a store, it is reported and
// left zero.
#pragma once

#include "frtipos.h"

typedef struct frcongas_t {
    double origen[3], extremo[3];
    double presion_servicio;
    double densidad_relativa;
    double longitud_manual;          // 0: the geometric length
    double coef_renouard_lineal;
    double coef_renouard_cuadratico;
    double diametro;
    double incremento_longitud;      // percent
    double longitud_resistente;      // derived
} frcongas_t;

BOOL frcongas_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frcongas_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frcongas_imprime(const fr_contexto_elem_t *ctx, const frcongas_t *gas);
double frcongas_factor_renouard(double presion_servicio, double densidad_relativa, double coef_renouard_lineal,
                                double coef_renouard_cuadratico, double longitud_resistente, double diametro);
// Po, Pe: the pressures one iteration back (NULL at iteration 0).
double frcongas_coef_rigidez(double presion_servicio, double densidad_relativa, double coef_renouard_lineal,
                             double coef_renouard_cuadratico, double longitud_resistente, double diametro,
                             uint16_t iteracion, const double *porg_ultima, const double *pext_ultima);
void frcongas_estif(double presion_servicio, double densidad_relativa, double coef_renouard_lineal,
                    double coef_renouard_cuadratico, double longitud_resistente, double diametro, uint16_t iteracion,
                    const double *porg_ultima, const double *pext_ultima, double *estif);
