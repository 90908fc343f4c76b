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
// instead of its texts.  The sections are those of the job's column line
// (lps_textos_secciones) over the label's floors that the line has pieces
// for; a column without them is labelled with its name alone.
//
// Columns of adjoining floors: a setting-out sheet also draws the columns of
// the floor above that continue or end at its floor, and hatches each column
// and shear wall by whether it starts, continues or ends there with the
// job's kinds (raypil.h; kind 0 draws nothing).
// Faults mended: a shear wall in a state other than start, continue or end
// is reported once and goes without hatch, instead of stopping the sheet;
// a shear wall of several parts (each a column record of the floor) is
// drawn and hatched once, at its first part, where going by the floor's
// columns drew its contours and its hatch once a part.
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

/* ---------------------------------------------------------------- columns of adjoining floors */

// A contour set (contPant_t) holds the outline of one column or the
// contours of a shear wall at one floor; every list here is one.
#include "contpant.h"

// The columns of a setting-out sheet of the floor planta: its column labels
// over their floor range (dim_pilares), the columns of the floor above that
// continue or end there, and, with p[3], the hatches of algorithm 2.  The
// floor selected within the group is restored after each pass.  Returns 1.
int pu_dibuja_pilares_replanteo(struct vplan_salida_t *salida, const BYTE *plumas, int16_t e, BOOL por_grupo,
                                BOOL ref_pilares, BOOL dim_pilares, int32_t divEscala, struct planta_uni_t *planta);
// The start, continue and end hatches of the columns and shear walls at
// floor indPlanta (1-based in group nGrupo, 0 read as 1) on the current
// layer and pen.
void pu_dibuja_rayados_pilares(struct vplan_salida_t *salida, uint16_t nGrupo, uint16_t indPlanta, int32_t divEscala,
                               struct planta_uni_t *planta);
// The outline of a column that is not part of a shear wall into lcont (one
// contour; a circle as a polygon of PU_LADOS_CIRCULO sides), each
// coordinate snapped to the nearest 0.00001 m.
#define PU_LADOS_CIRCULO 24
void pu_contorno_pilar(struct bigpilar_t *bp, contPant_t *lcont);
// Deep copy of origen (at least one contour) into destino; origen is freed.
void pu_copia_contornos(contPant_t *origen, contPant_t *destino);
// The hatch between the outlines below and above (at least one of them
// with contours) with the job's kind for the column's state, stripes 0.08 m
// apart at the column's angle; both are freed.  Returns 1 when a kind other
// than 0 applied, 0 when nothing was drawn.
int pu_rayado_entre_contornos(struct vplan_salida_t *salida, double angulo, contPant_t *abajo, contPant_t *arriba,
                              int32_t divEscala);
void pu_libera_contornos(contPant_t *lcont);   // every contour and the array; left empty
// A segment with its four coordinates divided by divEscala.
void pu_linea_escalada(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2, int32_t divEscala);
