// lphuecos.h - holes and supports kept consistent with each other: a hole
// must lie inside some support contour, and a support contour swallowed by
// a hole goes unless that hole itself lies inside or across another
// support.
//
// Relations are taken between copies of the two contours with their
// crossings put on shared vertices (velkcont.h), so the set itself is not
// changed by the test.
//
// Departure: in check mode (the contours just read) each case was an
// assertion after which the contour was removed all the same; here the
// case is said on the punching report (when open) and counted in the
// result, and the contour removed, so the run goes on with a consistent
// set and the caller can say how many it dropped.
#pragma once

#include "lpcont.h"

// EoC 'E' removes what breaks the rule; 'C' does the same and says each
// case.  Answers the contours removed (0: nothing changed).
short elimina_o_comprueba(char EoC, lp_contornos_t *set);
