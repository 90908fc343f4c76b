// rectan2.h - rectangle records: two points and a width (the rectangle of a
// surface load's contour).  The record owns its points; either may be NULL.
#pragma once

#include "punto.h"

typedef struct rectan_t {
    punto_t *p1;
    punto_t *p2;
    double ancho;
} rectan_t;

rectan_t *rt_crea(punto_t *p1, punto_t *p2, double ancho);   // takes both points
punto_t *rt_p1(const rectan_t *rt);
punto_t *rt_p2(const rectan_t *rt);
double rt_ancho(const rectan_t *rt);
rectan_t *rt_copia(const rectan_t *rt);
void rt_libera(rectan_t *rt);
