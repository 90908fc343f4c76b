// utldgmur.h - small drawings and texts that the wall dialogs share: the
// symbol that shows how a wall is oriented (an arrow along the wall's local
// x with the names of its two faces beside it, and a small X/Y axes sign
// around it), and the criteria errors of a wall piece, short in a dialog
// item and in full in an information box.
//
// Records: none kept.  The face labels are texts 47 (left face) and 48
// (right face) of the walls' catalog, copied for each drawing and freed
// after it.  An error list is an array of 16-bit criteria error codes
// (compcrit.h); the caller keeps it.
//
// Rules: a direction (dx, dy) is any plan vector, drawn in the channel's
// world units.  The whole symbol normalises it, so it has one size for
// every length; the face arrow alone scales with it (its bar is 2 |d| long,
// a fifth of |d| wide on each side).  The arrow's orientation is the
// nearest of the eight octant directions by the octant pseudo-angle (the
// tangent within a side of the unit square), so the boundaries lie where
// that tangent is 0.5, not at 22.5 degrees; halves go to the higher one.
//
// Departures, on purpose:
//   - A direction of length 0.00001 or less is reported, and after an
//     Ignore nothing is drawn (the arrow would divide by its length).
#pragma once

#include "array.h"
#include "dialogos.h"
#include "plat_base.h"
#include "vplan.h"

// --- the orientation symbol ---
// The whole symbol (face arrow and axes sign) for direction (dx, dy).
void utldgmur_dibuja_simbolo_ejes(vplan_salida_t *salida, double dx, double dy);
// The face arrow alone; its size is proportional to |(dx, dy)|.
void utldgmur_dibuja_flecha_caras(vplan_salida_t *salida, double dx, double dy);
// Octant 0 (+x) .. 7 (315 degrees) of the arrow of (dx, dy); 0 for a null direction.
unsigned int utldgmur_orientacion(double dx, double dy);

// --- the criteria errors of a piece ---
// The abbreviations in item idItem, cut to 5 characters and ">" beyond 7;
// an empty list hides the item.
void utldgmur_errores_en_item(qdlog dlg, int16_t idItem, const array_t *errores);
// One line a code in an information box; an empty list is reported.
void utldgmur_info_errores(const array_t *errores);
// The short form that utldgmur_errores_en_item shows (new string, NULL for none).
char *utldgmur_texto_corto_errores(const array_t *errores);
