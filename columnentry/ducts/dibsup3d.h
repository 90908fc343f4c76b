// dibsup3d.h - the 3D surfaces of the duct trees drawn in the oblique
// projection (x + y, z + y/2), and the polygons the hidden-line pass left
// visible.
//
// Surfaces: every tree depth first (a node, then its children in order),
// layer COND_VERT with everything by layer; the straight piece's surfaces
// in the layer's colour, the end fitting's in colour 4.  Visible polygons:
// layer COND_VERT, colour 14, every coordinate divided by the divisor (1 on
// screen, a sheet's scale denominator on drawing sheets).  A contour of n
// points draws n lines, the last back to its first point; one of no points
// draws nothing.  On a screen output the attributes are saved and put back,
// and the surfaces first clear their zone (1 the drawing zone, 2 the
// overview; any other zone is reported and the overview cleared).  These
// drawings are not exclusive-or.
//
// With ENPRUEBA set each drawing writes a trace in the current folder:
// "SUP3D.TXT" (surfaces) and "OCULTA3D.TXT" (visible polygons), a line
// "<n> vertices" a contour and one line a vertex with its projection.
//
// These are the plan module's services, declared in odib.h; they sit
// beside the duct trees they draw.
#pragma once

#include "odib.h"
