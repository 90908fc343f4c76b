// p_bandas.h - the frame elevation as its bands see it: the frame record,
// the job, the drawing options and the node axes that the label rows, the
// span objects, the prestressed and lattice labels and the stirrup band
// read while they are built and drawn.  Header only.
//
// The elevation builder fills one record and hands its address to every
// band it makes; the record owns nothing and must outlive the bands.  The
// node axes are the elevation's node points (elem_PUNTO2D, one a vertex of
// the frame, in increasing x, drawing units).
#pragma once

#include "array.h"
#include "p_portico.h"

struct portico;
struct obra_t;

typedef struct dib_bandas_t {
    struct portico *port;         // the frame drawn (not owned)
    const struct obra_t *obra;    // the job, or NULL (a foundation frame drawn alone)
    opc_portico_t *opc;           // the drawing options (not owned)
    const array_t *vertices;      // node axes, drawing units (not owned)
} dib_bandas_t;
