// velklim.h - running limits of a set of plane points.
//
// struct limites_t is the bounding box of the points fed to it, one at a
// time: the limits output channel measures a drawing with it, the annotation
// code sizes its texts with it, and it is also the suite's axis-parallel
// rectangle (the rec_ family of geometry/rectng.h works on the same record).
//
// Records: lim_crea gives a heap record (checked memory) that belongs to the
// caller, who frees it with lim_libera.
//
// Rules: an empty record has xmin = ymin = DBL_MAX, xmax = ymax = -DBL_MAX
// and calculados = 0; after the first point calculados is 1 and
// xmin <= xmax, ymin <= ymax.  Comparisons are exact.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct limites_t {
    double xmin;          // DBL_MAX while empty
    double ymin;          // DBL_MAX while empty
    double xmax;          // -DBL_MAX while empty
    double ymax;          // -DBL_MAX while empty
    int16_t calculados;   // 0 while empty, 1 once it holds a point
};

// --- the limits record ---
struct limites_t *lim_crea(void);                    // the empty record
void lim_anyade_punto(double x, double y, struct limites_t *lim);   // widens it to hold (x, y)
void lim_libera(struct limites_t *lim);
