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
// Not built yet: the stiffness, which comes from the heads of the previous
// iterations of the network solver (its store is not built): asked for,
// it is reported and left zero.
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
