// cajasvig.h - a spatial index of the axis boxes of a floor's beams, for
// the searches that would otherwise test every beam against every column
// or every other beam.
//
// The index holds each beam's box (the bounding box of the points of all
// its supports, widened by CJV_MARGEN) in the cells of a uniform grid.  A
// search gives the beams whose box meets the asked box, in the order the
// beams were indexed: the order of the list the index was built from, then
// the order of cjv_anyade.  A caller that walks the list and skips the
// beams whose box misses therefore finds the same beams in the same order.
//
// A box is taken when the beam is indexed and never shrinks: a beam that
// later gets shorter keeps its old, larger box (a search may name it in
// vain, never miss it).  A beam that grows must be indexed again
// (cjv_anyade gives it its new box and keeps its first place in the order).
//
// The index owns its cells; it does not own the beams.
#pragma once

#include <cstdint>

#include "listas.h"

struct viga_t;
typedef struct cajas_vigas_t cajas_vigas_t;

#define CJV_MARGEN 0.001   // metres added around every box

// New index of the beams of vigas (NULL or empty: an empty index).
cajas_vigas_t *cjv_crea(const lista_t *vigas);
void cjv_libera(cajas_vigas_t *idx);
// Indexes vi after every beam indexed so far, or widens its box when it is
// already indexed.
void cjv_anyade(cajas_vigas_t *idx, struct viga_t *vi);
// New list of the indexed beams whose box meets [xmin, xmax] x [ymin, ymax],
// in index order.
lista_t *cjv_busca(const cajas_vigas_t *idx, double xmin, double ymin, double xmax, double ymax);
// 1-based place of vi in the index order; 0 when not indexed.
int32_t cjv_orden(const cajas_vigas_t *idx, const struct viga_t *vi);
// The axis box of a beam (every support point), unwidened; FALSO without pieces.
BOOL cjv_caja_viga(const struct viga_t *vi, double *xmin, double *ymin, double *xmax, double *ymax);
