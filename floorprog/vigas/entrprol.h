// entrprol.h - what stands at a clicked point of the floor plan: a column,
// a beam or nothing, and the point moved onto it (column centre, beam
// axis, beam end, crossing with the line being entered); on a beam, the
// support it already has there.  Nothing here changes the floor; the
// searches rewrite the coordinates of the point they are given.
//
// Entry modes (modo): 0 first point of a beam or wall (nearest beam wins;
// beam ends snap within the pick aperture), 1 second point and cursor
// preview (first beam that qualifies), 2 as 1 for a point on the axis
// already, 3 inclined beams (free ends never prolonged), 4 exact placement
// with zero widths (nearest to the beam face; may answer APO_VIGA_D1),
// 5 as 4 without tolerance, 6 walls and beams generated from other data
// (the point must lie on the axis).
//
// AP_PROXIMO, the nearness distance of supports in metres (0.09 when
// unset), is read once per run (ep_lee_entorno reads it again).
//
// Departure: an AP_PROXIMO that is not a number, or of 1 or more, is
// reported once and 0.09 used, where every later entry would stop on a
// failed check.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct apoyo_t;
struct bigpilar_t;
struct planta_uni_t;
struct viga_t;

void ep_lee_entorno(void);
double ep_distancia_proxima(void);
// The search tolerance: the pick aperture less one pixel, in metres at the
// screen's scale, or the one fixed for runs without a screen (negative:
// the screen's again).
double ep_tolerancia_busqueda(void);
void ep_fija_tolerancia_busqueda(double metros);

void *ep_busca_elemento(punto_t *p, const punto_t *otro, int8_t *tipo, struct planta_uni_t *planta, BOOL centro,
                        double semiIzq, double semiDer, const punto_t *s1, const punto_t *s2, int modo, int16_t g1,
                        int16_t g2);
struct bigpilar_t *ep_busca_pilar(punto_t *p, lista_t *pilares, const punto_t *otro, BOOL centro, int modo,
                                  double semiIzq, double semiDer);
struct viga_t *ep_busca_viga(punto_t *p, const punto_t *otro, lista_t *vigas, double semiIzq, double semiDer,
                             const punto_t *s1, const punto_t *s2, int8_t *tipo, int modo, int16_t g1, int16_t g2);
punto_t *ep_extremo_viga_en_linea(const punto_t *p, const punto_t *otro, double semiIzq, double semiDer,
                                  struct viga_t *vi, int modo);
// Frees p when it answers a support.
struct apoyo_t *ep_apoyo_existente(punto_t *p, struct viga_t *vi, double tolerancia, BOOL cruce, BOOL extremos);
punto_t *ep_punto_desplazado(struct viga_t *vi, const punto_t *pinchado, const punto_t *otro, punto_t *pApoyo,
                             int8_t *tipo);
punto_t *ep_corte_seccion_apoyo(const punto_t *s1, const punto_t *s2, struct apoyo_t *ap, double c, double s,
                                double semiIzq, double semiDer);
BOOL ep_puntos_cercanos(const punto_t *p, const punto_t *q, double tolerancia);
