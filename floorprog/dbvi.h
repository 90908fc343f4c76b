// dbvi.h - the image of an inclined beam on one of its floors: its half in
// plan, a band of its width from its support point p1 on that floor to its
// drawing point p2 (the beam's midpoint in plan), closed at p1, cut with a
// break mark at p2, an arrow along the axis and the number of the group of
// its other end.  One routine draws it on the screen (exclusive-or, so a
// second drawing erases) and collects its segments and its label for the
// drawings on sheets.
//
// Along the axis u (from p1 to p2), across it n (u turned +90 degrees),
// width w:
//
//        C                              A1 = p1 + n w/2   A2 = p2 + n w/2
//   A1 ---A2                            B1 = p1 - n w/2   B2 = p2 - n w/2
//   |     E---I                         C  = A2 + n w/4   D  = B2 - n w/4
//   p1 -->    |  p2                     E  = A2 - n w/3   F  = B2 + n w/3
//   |     J---F                         G  = E - n w/12   H  = F + n w/12
//   B1 ---B2                            I  = G + w u      J  = H - w u
//        D
//
// The arrow runs between the points at 1/8 and 1/2 of p1-p2, towards p1
// on the floor of the beam's last group (modes 2 and 5), away from it
// otherwise; its head base is at 2/3 of the arrow, 0.375 w to each side.
//
// Modes: 0 collect for a sheet; 1 to 3 screen, normal (colour 14): 1 this
// floor is the beam's first group, 2 its last, 3 both; 4 to 6 the same
// highlighted (colour 12).  Collected segments are pairs of new points
// appended to the caller's pointer array; labels are new dbvi_texto_t
// records appended to the caller's array (the caller frees both).
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"
#include "punto.h"

struct viga_incl_t;

typedef struct dbvi_texto_t {
    punto_t *punto;     // owned
    double alto;
    double angulo;      // radians
    char *texto;        // owned
} dbvi_texto_t;

#define DBVI_ALTURA_TEXTO 0.12   // label height in drawings on sheets

void dbvi_dibuja_viga_inclinada(const punto_t *p1, const punto_t *p2, double ancho, int16_t modo,
                                uint16_t otroGrupo, array_t *segmentos, array_t *textos);
void dbvi_segmento(const punto_t *p, const punto_t *q, int16_t modo, array_t *segmentos);
// The drawer the floor-plan drawing calls for each inclined beam.
void dbvi_dibuja_en_planta(double ancho, const punto_t *p1, const punto_t *p2, int16_t modo, uint16_t grupo);
// End level minus origin level of an inclined beam, in metres.
double dbvi_desnivel(const struct viga_incl_t *vii);
void dbvi_libera_textos(array_t *textos);   // the records and the array
