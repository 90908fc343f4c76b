// opcvert.h - the vertical-duct command of the column-entry mode: new,
// edit, move, delete and re-fix the job's vertical ducts in the plan view,
// and what the duct commands share about the horizontal ducts that meet a
// duct's point.
//
// opcvert_opcion is an option function: called once per event with its
// key code ('1' a point, '2' the end button, '4' ignored, 255 the cancel
// the environment gives when it aborts the option).  The active
// sub-operation, the new-duct template, the duct being moved and the
// fixing choice live for the whole run.  The option box: "#417#" with
// "#412#" (new), "#399#" (edit), "#414#" (move), "#400#" (delete), "#401#"
// (fixing); only the first while the job has no vertical duct.
//
// Fixing kind from a click offset (dx, dy) and the duct's turn a:
// u = dx cos a + dy sin a, v = -dx sin a + dy cos a, t = 5 pixels in
// metres; v > t: 1 (u > t), 2 (u <= -t), else 5; v <= -t: 3, 4, else 7;
// otherwise 8, 6, else 0.
//
// Fixing: the offset dialog (dgdespil.h) first (cancelled: back to the
// box), then each pick re-fixes the nearest duct by the click; with an
// offset d the duct's offsets become +-d along its fixed corner or side
// (x: +d for kinds 1, 3, 8, -d for 2, 4, 6; y: +d for 1, 2, 5, -d for 3,
// 4, 7; 0 otherwise), without one they stay.  The end button reopens the
// dialog (cancelled: back to the box).
//
// The vertical-duct data dialog is the column edit's (its duct entry,
// dgedpil_edita_conducto), registered by the program at start-up
// (opcvert_registra_dialogo): new opens it on the job's default duct
// (cancelled: back to the box) and the end button reopens it on the
// template; edit opens it on the picked duct.  With the slot empty it says
// "not available": new places the default duct, the end button brings the
// box back, edit changes nothing.
// Move: the picked duct is shown selected (odib_conmuta_conducto_vertical)
// until its new point is taken, or the end button or a cancel gives it up;
// the drawing zone is redrawn whole after a change.
//
// Delete: the job's duct delete frees a duct's floor sections and leaves
// their fan, diffuser, elbow or branch values allocated; the command frees
// them first, so nothing is lost track of.
#pragma once

#include <cstdint>

#include "obra.h"

struct obra_t;

// The option function: 0 go on, -1 the command has ended.
int opcvert_opcion(char tecla, struct obra_t *obra);
// The fixing kind 0..8 of a click offset (dx, dy) for a duct turned by
// giro, t the tolerance in metres.
int32_t opcvert_tipo_ajuste(double dx, double dy, double giro, double t);
// The offsets of a duct fixed by kind fijacion with an offset d (0 and 0
// for a kind beyond 8).
void opcvert_desplazamientos(int32_t fijacion, double d, double *dx, double *dy);
// The duct whose section centre at its first floor is nearest (x, y),
// the lower index on a tie; -1 without ducts.
int opcvert_mas_proximo(const struct obra_t *obra, double x, double y);

// For every horizontal duct of the group's set starting at the point, its
// origin element is cleared; otherwise, for one ending there, its end
// element.
void opcvert_quita_elementos_en_punto(uint32_t punto, uint16_t grupo, struct obra_t *obra);

// The data dialog on duct cvert of the job (-1: the new-duct template c),
// 1 when accepted with c changed (a duct's point moved between groups by
// it), 0 cancelled.  NULL empties the slot.
typedef int (*opcvert_dialogo_t)(struct obra_t *obra, int cvert, conductoVert_t *c);
void opcvert_registra_dialogo(opcvert_dialogo_t dialogo);
