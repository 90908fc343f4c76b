// buf2d.h - plane contours read from the buffer of a solver file (buf2d_).
//
// The element files of the solved model store the cross-section outline of
// bars and columns as a contour: a 32-bit count of polygons, then for each
// polygon a 32-bit count of vertices and the vertices as x, y doubles, all
// little-endian and without padding.  The element readers hand their open
// buffer (frontlib/buffers/buffers.h), positioned at the contour, to these readers.
//
// Records: the contour and the polygons returned are new and belong to the
// caller (Cnt2D_Libera, Plg2D_Libera).  The buffer stays the caller's.
//
// Rules: polygons and vertices come out in the order stored; a count of
// zero polygons or of fewer than three vertices is reported and what the
// stream holds is still read; a stream that ends early is stopped by the
// buffer layer.
#pragma once

#include "buffers.h"
#include "cont2d.h"
#include "polig2d.h"

Cnt2D *buf2d_lee_contorno(fr_buffer_t *buf);
Plg2D *buf2d_lee_poligono(fr_buffer_t *buf);
