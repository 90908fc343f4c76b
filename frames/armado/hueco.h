// hueco.h - the layers of a span's section and their free gaps (h_).
//
// A layer (capa) is a horizontal band dz_abajo..dz_arriba of a span's
// section into which bars of one level go; a gap (hueco) is a free
// rectangle of a layer seen in plan: an extent along the frame and a
// transverse range.  A gap may stand for n equal pieces side by side: the
// first piece runs dt_izq..dt_der, dt_repetidos holds the n - 1 distances
// between the starts of consecutive pieces and sep one (s_izq, s_der) pair
// per piece, the clear spacing the bars beside the piece need at each side
// (PORT_INFINITO where it touches no bar).
//
//   xorg_abs <= xorg < xext <= xext_abs     the gap is free on xorg..xext;
//                                           a bar may reach into the rest
//                                           when the end kind there is 0
//                                           or the bar's kind code
//   clase_org, clase_ext                    0 free, 1..3 the kind of the bar
//                                           whose lane the gap is
//   posicion                                h_POS_*
//
// A gap owns its two lists and a layer owns its gaps; each is one record
// freed by its h_libera_*.  Comparisons are tolerant (0.00005).
//
// After a failed check every service answers its empty value (0, FALSO,
// an empty range) instead of reading out of range.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

struct limites_t;

#define h_POS_IZQDA 0
#define h_POS_DCHA 1
#define h_POS_CENTRO 2
#define h_POS_EXTREMOS 3

// Kind codes of a bar offered to a gap.
#define h_CODIGO_POSITIVO 1
#define h_CODIGO_NEGATIVO 2   // negative and assembly bars

struct hueco {
    double xorg, xext;
    double xorg_abs, xext_abs;
    int32_t clase_org, clase_ext;
    double dt_izq, dt_der;
    array_t *dt_repetidos;   // elem_DOUBLE, n - 1
    array_t *sep;            // elem_PUNTO2D (s_izq, s_der), n
    int32_t posicion;
};

struct capa {
    uint16_t numero;         // from 1 in each zone
    array_t *huecos;         // pointer list of hueco, owned
    double dz_abajo, dz_arriba;
};

// --- gaps ------------------------------------------------------------------------
// Copies both lists (sep: elem_PUNTO2D; dt_repetidos: elem_DOUBLE, NULL for
// one piece).
struct hueco *h_crea_hueco(double xorg, double xext, double xorg_abs, double xext_abs, int32_t clase_org,
                           int32_t clase_ext, double dt_izq, double dt_der, const array_t *sep,
                           const array_t *dt_repetidos, int32_t posicion);
void h_libera_hueco(void *hueco);
struct hueco *h_copia_hueco(const struct hueco *h);
uint16_t h_num_tramos_hueco(const struct hueco *h);
int32_t h_posicion_hueco(const struct hueco *h);
const array_t *h_dt_repetidos(const struct hueco *h);
const array_t *h_separaciones(const struct hueco *h);
void h_clases_hueco(const struct hueco *h, int32_t *clase_org, int32_t *clase_ext);
void h_extension_hueco(const struct hueco *h, double *xorg, double *xext, double *xorg_abs, double *xext_abs);
// FALSO (nothing changed) unless xorg < xext within the allowed extent.
BOOL h_pon_extension_hueco(struct hueco *h, double xorg, double xext);
double h_ancho_total_hueco(const struct hueco *h);
void h_limites_tramo_hueco(const struct hueco *h, uint16_t i, double *dt_izq, double *dt_der);
void h_limites_hueco(const struct hueco *h, double *dt_izq, double *dt_der);
void h_separaciones_tramo(const struct hueco *h, uint16_t i, double *s_izq, double *s_der);
// The range bar bodies of diameter fi may take in piece i: the clear
// distance to a neighbour is max(s, fi).  Left = right when none.
void h_limites_utiles(const struct hueco *h, uint16_t i, double fi, double *dt_izq, double *dt_der);
// Whether a bar x1..x2 of kind codigo may go in the gap: within the allowed
// extent and, con_clases, passing the free extent only at an end of kind 0
// or codigo; otherwise passing it by at most 0.3 at each end.
BOOL h_admite_barra(const struct hueco *h, double x1, double x2, BOOL con_clases, int32_t codigo);
// The consecutive pieces overlapping [a, b].
BOOL h_tramos_solapados(const struct hueco *h, double a, double b, uint16_t *primero, uint16_t *ultimo);
// Filling order: more pieces, then h_POS_EXTREMOS, the sides, h_POS_CENTRO,
// then the shorter extent, then the wider piece.
int h_compara_huecos(const struct hueco *h1, const struct hueco *h2);

// --- layers ----------------------------------------------------------------------
struct capa *h_crea_capa(uint16_t numero, double dz_abajo, double dz_arriba);
void h_libera_capa(void *capa);
struct capa *h_copia_capa(const struct capa *c);
uint16_t h_numero_capa(const struct capa *c);
void h_banda_capa(const struct capa *c, double *dz_abajo, double *dz_arriba);
uint32_t h_num_huecos_capa(const struct capa *c);
array_t *h_huecos_capa(const struct capa *c);   // the layer's own list
// The rectangle (dt, dz) holding every gap of every layer of capas; FALSO
// and rect emptied when there is no gap.
BOOL h_limites_capas(const array_t *capas, struct limites_t *rect);
// The total width of the layer's gaps that admit the bar.
double h_ancho_libre_capa(const struct capa *c, double x1, double x2, BOOL con_clases, int32_t codigo);
