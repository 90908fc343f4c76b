// agrupcor.h - where a straight line drawn on a mesh (a bar-group line or a
// flexure line) cuts a law piece of an alignment.
//
// A law piece lies on an alignment of direction HoV: (c, s) is the unit
// direction of that family (the mesh's X axis for 'H', its Y axis for 'V')
// and the piece's origin (x0, y0) fixes the line, off = c*y0 - s*x0.  An
// abscissa is the projection x*c + y*s of a plan point on (c, s), in
// metres.  A segment within cos 0.99 of the alignments is parallel and
// never cuts; a cut on either segment's own end does not count, so a line
// that only meets the piece at an end of the piece, or ends on it, adds
// nothing.
#pragma once

#include "losaley.h"

// 1 when segment (x1, y1)-(x2, y2) cuts the piece from abscissa a1 to a2
// (m) on the line through (x0, y0), with the cut's abscissa in *abscisa and,
// when both are given, the cut point in *xc, *yc; 0 otherwise (a segment of
// no length included).
int lc_corte_alin_segmento(char HoV, double x0, double y0, double a1, double a2, double x1, double y1, double x2,
                           double y2, double *abscisa, double *xc, double *yc, const lc_datos_malla_t *datos_malla);
