// ligulose.h - the editing states of the equalization-line operation
// (ligulos.h): entering lines (1), deleting them (2), moving one end (3),
// changing the band widths (4), shifting a line inside its band (5),
// translating it (6) and lengthening or shortening it along itself (7).
//
// Each handler takes every event of its state from the operation's
// dispatcher: tecla the event's key ('1' first button, '2' second), fila
// the row or -1 when the operation is abandoned.  A point typed at the
// keyboard counts as the first button at that point; any other event out
// of the drawing zone only takes the rubber band off.  The handlers return
// 1 after a second button, -1 after an abandonment, 0 otherwise.
//
// Module state, reset when a handler ends or is abandoned: the first point,
// the start panel (the panel under the first click, or the two-way panel
// nearest to it), the entry direction, the line in completion (a new line
// is not in the floor's array until it is complete; a selected line points
// into it), the side whose width is being set and the rubber band on the
// screen.  Everything a handler draws while it works is drawn in
// exclusive-or and taken off by drawing it again, so the screen is as
// before once the state ends.
//
// Rules that hold:
//   - every change of the floor is one undo step "#23#"; the two-way panels
//     a line crosses are marked for reinforcement before and after the
//     change;
//   - lines of the 15-degree rule: a free segment within 15 degrees of the
//     direction it must cross (the slab direction for longitudinal lines,
//     its normal for transversal ones) is refused;
//   - a band width is held in millimetres, 0..65.535 m.
//
// Departures, each a fault mended:
//   - a band width outside 0..65.535 m was an assertion; here it is clamped
//     where it is taken from the pointer;
//   - a click on the delete highlight with no line highlighted was an
//     assertion; here it is ignored with the information beep;
//   - an end moved onto the other end, or a line shortened to nothing or
//     past its origin, would store a line of zero length; here it is
//     refused with the information beep;
//   - a new line whose band widths are still to be given was marked in one
//     undo step and put in the floor in another; here the whole entry is
//     one undo step, taken when the line is complete.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct planta_uni_t;
struct panyo_t;
struct punto_t;
struct opc_lineas_igualacion_t;
struct linea_igualacion_t;

/* ---------------------------------------------------------------- the state handlers */

// States 1, 2 and 4.
int ligulose_introduce(char tecla, int fila, struct opc_lineas_igualacion_t *opciones, struct planta_uni_t *planta);
// States 3 and 7.
int ligulose_mueve_extremo(char tecla, int fila, struct opc_lineas_igualacion_t *opciones,
                           struct planta_uni_t *planta);
// State 5.
int ligulose_desplaza_en_banda(char tecla, int fila, struct opc_lineas_igualacion_t *opciones,
                               struct planta_uni_t *planta);
// State 6.
int ligulose_traslada(char tecla, int fila, struct opc_lineas_igualacion_t *opciones, struct planta_uni_t *planta);

/* ---------------------------------------------------------------- the tests of a line and its panels */

// The start panel of a click: the smallest panel holding p; with
// solo_bidireccional also when that panel is not two-way, else only when
// no panel holds p, the two-way panel whose outer contour is nearest.
struct panyo_t *ligulose_panyo_inicio(const struct punto_t *p, BOOL solo_bidireccional, struct planta_uni_t *planta);
// Whether both panels may be equalized together: the same slab mesh, or
// the same slab.
BOOL ligulose_igualables(const struct panyo_t *a, const struct panyo_t *b);
// Whether every panel the segment crosses (ends included) is equalizable
// with the first of them.
BOOL ligulose_en_una_losa(const struct punto_t *s, const struct punto_t *e, struct planta_uni_t *planta);
// Whether the segment from a to b is refused by the 15-degree rule for the
// position, with theta the slab angle (radians).
BOOL ligulose_regla_15_grados(const struct punto_t *a, const struct punto_t *b, int32_t posicion, double theta);
// The module state back at its start (nothing drawn is touched).
void ligulose_reinicia(void);
