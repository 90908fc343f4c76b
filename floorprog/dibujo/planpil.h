// planpil.h - column labels in drawings and on the screen: the column's
// name and, per range of floors, the cross-section it has, in a box.
//
// A label box, with h the column-name text height (m_altRefPilares: on a
// sheet the plan's reference height times the divisor):
//
//        +-----------------------+   top: the box's keypad position 8
//        |        P12            |   the name, height h (left out sin_nombre)
//        |  30x30        (2)     |   a section line, height h/2: the section
//        |  40x40                |   centred at -Wc/2, its floor count at +Ws/2
//        +-----------------------+
//
//   H = h (with a name) + h/2 a section line; Ws, Wc the widest section and
//   count texts at h/2 (characters 0.8 as wide as high); W = max(Ws + Wc,
//   the name's length at h).  The point is the box's keypad position
//   (justificacion, 0 meaning 5).  A count is shown as "(n)" only when it
//   is above 1 and the column has more than one section.
//
// In a drawing the name goes on layer 4 with pen p[4], the sections on
// layer 5 with p[5], every coordinate and size divided by the divisor; on
// the screen the divisor must be 1 and solo_marco draws the box's frame
// instead of its texts.  The sections come from the slot secciones_pilar of
// the label families (planunip.h); without it a label is the name alone.
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;
struct bigpilar_t;
struct planta_uni_t;

// Measures and draws a label box; *ancho and *alto (may be NULL) get W and H.
void pu_dibuja_caja_etiqueta(struct vplan_salida_t *salida, const punto_t *punto, int16_t justificacion, double cos,
                             double sin, const char *nombre, int16_t n, char *const *secciones, const int16_t *cuentas,
                             BOOL solo_marco, BOOL en_plano, double *ancho, double *alto, const BYTE *plumas,
                             int32_t divEscala);
// The label of one column with its sections over primera..ultima (narrowed
// by a floor for a column that starts, or ends, in the range).
void pu_etiqueta_pilar(struct vplan_salida_t *salida, struct bigpilar_t *bp, const punto_t *punto,
                       int16_t justificacion, int16_t primera, int16_t ultima, BOOL en_plano, BOOL sin_nombre,
                       BOOL solo_marco, double *ancho, double *alto, const BYTE *plumas, int32_t divEscala);
// The labels of the columns of a floor: the name alone centred on the label
// point for a shear-wall part or without a floor range, else the box.
void pu_dibuja_nombres_pilares(struct vplan_salida_t *salida, lista_t *pilares, const BYTE *plumas, int16_t primera,
                               int16_t ultima, BOOL sin_nombre, int32_t divEscala);
