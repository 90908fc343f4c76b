// lphuecos.h - holes and supports kept consistent with each other: a hole
// must lie inside some support contour, and a support contour swallowed by
// a hole goes unless that hole itself lies inside or across another
// support.
//
// Relations are taken between copies of the two contours with their
// crossings put on shared vertices (velkcont.h), so the set itself is not
// changed by the test.
//
// lp_elimina_lados_H_entre_P turns a short hole side (at most 2d) between
// two support sides into a support side, so that a narrow closing gap does
// not break the perimeter.
//
// Departure: in check mode (the contours just read) each case was an
// assertion after which the contour was removed all the same; here the
// case is said on the punching report (when open) and counted in the
// result, and the contour removed, so the run goes on with a consistent
// set and the caller can say how many it dropped.
#pragma once

#include "lpcont.h"

// Departure: the re-tagging took every short hole side between support
// sides, those along a hole too, so the perimeter beside a small hole was
// longer than the slab has (EHE-08 46.2 and ACI 318-19 22.6.4.3 leave
// perimeter near an opening out, never add it): only a side over slab
// material is re-tagged, one whose midpoint lies on or inside no hole
// contour of the set.  Not built: the shadow of a hole (the perimeter
// between the tangents from the support's centroid) that the codes also
// leave out, which comes with the widening and cutting stages.
//
// EoC 'E' removes what breaks the rule; 'C' does the same and says each
// case.  Answers the contours removed (0: nothing changed).
short elimina_o_comprueba(char EoC, lp_contornos_t *set);
// 1 when some side changed.
short lp_elimina_lados_H_entre_P(lp_contornos_t *set, double d);
