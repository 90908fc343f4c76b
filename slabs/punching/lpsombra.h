// lpsombra.h - the part of a punching perimeter that a hole near the
// support leaves without effect: EHE-08 46.2 and ACI 318-19 22.6.4.3 take
// as ineffective the stretch of the critical perimeter between the two
// straight lines drawn from the support's centroid tangent to the opening,
// when the opening lies within 6 d (EHE-08) or 4 h (ACI 318) of the
// support's face.
//
// The supports are the contours of the slab as read that have support sides
// and run clockwise (a column standing inside the slab); the holes are the
// contours without support sides.  A hole's shadow is the wedge from the
// support's centroid spanned by the hole, cut to a disc that holds the
// support's own perimeter (the support's reach from its centroid plus 1.5
// times the surface's distance from its faces), so that the perimeter of
// another support behind the hole is not touched.  The perimeter copy's
// support sides lose every stretch inside a shadow; a piece so cut becomes
// open pieces of what is left.
//
// The useful depth d is the one the surfaces' distances are built from:
// the slab's depth less 0.025 m.
#pragma once

#include "lpcont.h"

// The distance from a support's face within which a hole shades its
// perimeter, by the design code (1..7) and the slab's depth h (m).
double lp_alcance_huecos(int norma, double canto);
// Takes the shadows of the holes of originales within alcance of a
// support's face off the pieces of perimetro (lp_abre_contornos' copy of
// the surface at distancia from the faces).  Answers the length removed.
double lp_quita_sombras(lp_contornos_t *perimetro, const lp_contornos_t *originales, double alcance,
                        double distancia);
