// arbsup3d.h - the 3D surfaces of the duct trees: the four walls of every
// straight piece and the walls, roof and floor of a horizontal elbow.
//
// Corners of a section at one end of a branch: horizontal branch, looking
// from inic to final, 1 left-top, 2 left-bottom, 3 right-bottom, 4
// right-top; vertical branch, in the duct's own plan frame, 1 (-a, +h),
// 2 (+a, +h), 3 (+a, -h), 4 (-a, -h).  A circular section is drawn on its
// inscribed square, each wall bent back onto the circle in four strips.
//
// Two horizontal rectangular branches meeting at an elbow of radius r are
// joined by plan fillets: radius r on the inner side of the turn, r plus the
// larger width on the outer; the straight walls stop at the tangent
// points and the elbow's curved walls, roof and floor fill the turn with
// arcs of five points.  A joint the surfaces do not model (a branch
// fitting, a circular elbow in plan) warns and leaves the piece shortened
// by a third at that end; the rest of the installation is still built.
//
// Visible surfaces: every surface of every branch (trees in array order,
// a node's straight piece then its fitting, parents before children) is one
// polygon of the list handed to the 3D viewer's hidden-surface removal,
// which the program registers (arbsup3d_registra_ocultacion); one surface
// comes back per visible polygon.  Without it the pass says "not
// available" and leaves the set empty.
//
// A vertical elbow (a horizontal and a vertical rectangular duct, the
// vertical one turned along or across the horizontal one) stops both
// straight pieces short of the bend: the vertical duct's corners take
// heights from the horizontal one's top and bottom plus or minus r and the
// larger side W, the horizontal duct's corners slide along its axis to
// where arcs of radius r (top corners) and r + W (bottom) from the vertical
// duct's paired corners meet them; the bend itself has no surfaces (it
// warns when the horizontal duct carries it).  A circular section, or a
// duct turned neither way, is a joint left open with its warning.
//
// Departure: a tree whose origin is no fan (a duct entered before its fan)
// was an assertion that ended the program; its surfaces are built from its
// runs like any other tree's.
//
// The hidden-surface removal itself is the 3D viewer's.
#pragma once

#include "condarb.h"

struct obra_t;

#define ARBSUP3D_PUNTOS_ARCO 5

// Fills supTramo and supElemExtremo of every branch (both empty before).
void arbobra_construye_superficies(struct obra_t *obra, cond_instalacion_t *inst);

// The 3D viewer's hidden-surface removal: the polygons of entrada (each
// surface one polygon, each contour one of its rings) seen in the oblique
// view, their visible pieces appended to resultado; FALSO when it failed.
typedef BOOL (*arbsup3d_oculta_t)(const cond_superficies_t *entrada, cond_superficies_t *resultado);
void arbsup3d_registra_ocultacion(arbsup3d_oculta_t oculta);   // NULL empties the slot
// Every surface of the installation into one set, in the order above (the
// caller frees it with cond_libera_superficies).
void arbsup3d_reune_superficies(const cond_instalacion_t *inst, cond_superficies_t *todas);
// The visible pieces into visibles (emptied first, freed by the caller);
// FALSO when the removal is absent or failed (visibles then empty).
BOOL arbsup3d_superficies_visibles(const cond_instalacion_t *inst, cond_superficies_t *visibles);
