// frbomba.h - the water pump of the element files (frbomba_, kind
// FR_BOMBA, code 0xFE07): a two-node element of a water network on the
// pump curve H = altura_bomba - coef_caudal x Q^2.
//
// Record, after the force-point header (frelems.h), 8 doubles:
//   origin x, y, z | extremity x, y, z | altura_bomba | coef_caudal
// Loads: u16 0x0702 (origin) or 0x0703 (extremity), double consumo.
//
// The secant conductance k of the curve at the head difference of the last
// iteration (frbomba_rigidez; a difference of 1 at the first) comes from
// the previous-iteration store (iterant.h) that the reader's caller gives;
// asked for without a store, it is reported and left zero.
#pragma once

#include "frtipos.h"

typedef struct frbomba_t {
    double origen[3], extremo[3];
    double altura_bomba, coef_caudal;
} frbomba_t;

BOOL frbomba_lee(fr_buffer_t *buf, void *registro, const fr_contexto_elem_t *ctx);
BOOL frbomba_lee_carga(fr_buffer_t *buf, const void *registro, fr_carga_t *carga, const fr_contexto_elem_t *ctx);
void frbomba_imprime(const fr_contexto_elem_t *ctx, const frbomba_t *bomba);
// k of the curve; the heads one and two iterations back, NULL where the
// iteration does not exist.
double frbomba_rigidez(double altura_bomba, double coef_caudal, uint16_t iteracion, const double *horg_ultima,
                       const double *hext_ultima, const double *horg_penultima, const double *hext_penultima);
void frbomba_estif(double coef_caudal, double altura_bomba, uint16_t iteracion, const double *horg_ultima,
                   const double *hext_ultima, const double *horg_penultima, const double *hext_penultima,
                   double *estif);
