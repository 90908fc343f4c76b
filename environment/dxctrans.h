// dxctrans.h - moving, scaling and turning a template drawing in place.
//
// Every record of the drawing is rewritten at its own place in the set file
// with its own size: points scaled about the drawing's lower-left extent
// corner, turned about it and moved; circles and arcs become elliptical
// arcs when the two scales differ (and elliptical arcs with equal radii
// become arcs), which the three kinds' equal size allows.  Radii are taken
// by their absolute values.  The new extents (the angle not taken into
// account) are written at the block's start and kept in the drawing record.
#pragma once

#include "dxcfich.h"

void dxc_transforma(dxc_fichero_t *f, double dx, double dy, double escx, double escy, double angulo);
