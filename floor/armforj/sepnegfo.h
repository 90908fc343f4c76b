// sepnegfo.h - separation marks of the joist-floor reinforcement mode: the
// small symbols the equalization of negative bars leaves at the ends of
// each equalized group, one sixth of an element away from the group's
// support, and their stored form at the end of the group's ARU file.
//
// The marks are kept in one module list, made on first use and freed by
// snf_libera (the equalization run, the emptying of the group record and
// the drawing of a group's sheets call it).  The separation value of the
// equalization (ignf_separacion_cm, cm) gives their size: h = separation /
// 200 m.  The ARU reader (lectarm.h) reads the stored form back.
//
// Mark record (24 bytes stored):
//   double x, y      the mark point Q (m)
//   float  a, b      (b, a) is the unit vector from Q towards the alignment
//                    (the y component first)
//
// Stored form (little-endian), written by snf_escr_sepneg:
//   int16 n; n x {double x, double y, float a, float b}; uint16 separation
//   (cm), only when n > 0.
//
// Symbol of mark i (snf_geometria), with h = separation / 200 and
// (v, w) = (b, a):
//
//        p2
//       /  \          p0 = Q, p1 = Q + h (v, w), p3 = p1 + h (v, w) = M
//   p1 +    + p3      (on the alignment), p2 = p1 + h (w, -v),
//   |   \  /          p4 = p1 + h (-w, v); drawn p0-p1, p1-p2, p2-p3,
//   |    p4           p3-p4, p4-p1
//   p0
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"
#include "punto.h"

/* ---------------------------------------------------------------- marks */

void snf_anyade(double x, double y, float a, float b);
// One mark near the support p_apoyo of an element of length longitud and
// direction (coseno, seno): on side lado (1 left of the direction, else
// right), one sixth of the element from its start with despues, else from
// its end.  Nothing with separation 0.
void snf_marca(const punto_t *p_apoyo, double longitud, double coseno, double seno, int lado, BOOL despues);
uint32_t snf_num_marcas(void);
// Mark i (1-based); FALSO outside 1..snf_num_marcas().
BOOL snf_dato(uint32_t i, punto_t *punto, double *a, double *b);
BOOL snf_geometria(uint32_t i, punto_t *p0, punto_t *p1, punto_t *p2, punto_t *p3, punto_t *p4);
void snf_libera(void);

/* ---------------------------------------------------------------- stored form */

// The stored form at the file's current place (the ARU writer checks the
// stream when it closes it).
void snf_escr_sepneg(FILE *fichero);
