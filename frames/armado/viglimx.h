// viglimx.h - how far a bar may run along one face of a frame (vig_).
//
// The lists are the working spans (struct tr_tramo_t), the columns
// (pilar_portico) and the trimmers (brochal) of a frame, pointer lists in
// increasing abscissa, as viggeo.h takes them.  A face runs on from one
// span to the next when the level of that face at the end of the first and
// at the start of the second agree within the tolerance given (the top face
// for superior, the bottom face otherwise).  Span indices are positions in
// the span list; -1 stands for the whole frame.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

// The x interval a bar on one face may take around the reference x:
//  - the span range [primero, ultimo] (the whole frame for -1) is first
//    widened over adjacent spans whose face runs on;
//  - x_ref is clamped to the frame's extent (vig_limites_apoyos);
//  - a run of columns and trimmers holding x_ref is the starting interval,
//    else the point itself;
//  - from the span holding each end the interval grows outward span by
//    span while the face runs on, within the widened range; each end is the
//    outer end of the last span reached, carried over the supports there.
// Each output optional.
void vig_limites_x_barra(const array_t *tramos, const array_t *pilares, const array_t *brochales, int32_t primero,
                         int32_t ultimo, BOOL superior, double tolerancia, double x_ref, double *xmin, double *xmax);
