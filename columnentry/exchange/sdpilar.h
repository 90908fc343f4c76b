// sdpilar.h - the job's points found or added at exact coordinates, for the
// readers that bring whole jobs in.
//
// Each lookup asks the job's point set for a base point of the kind asked
// at exactly the coordinates given (tolerance 0): an absolute point at
// (x, y), a horizontal line at y or a vertical line at x.  An existing
// point is reused; otherwise a new base point is added, relative to the
// origin, with an association array of one entry a level, all clear.  The
// result is the base point's index.
//
// A reader that adds many points looks them up through an index of the
// job's base points (sdpilar_crea_indice), which gives the same point as
// the lookups above as long as every point is added through it and none is
// removed meanwhile.
//
// The interchange import (imp_exp.h) and the old-job import (sd_a_q8w.h)
// place their columns, contours and lines on these points.
#pragma once

#include <cstdint>

struct obra_t;
struct sdpilar_indice_t;

uint16_t sdpilar_punto_xy(struct obra_t *obra, double x, double y);
uint16_t sdpilar_punto_h(struct obra_t *obra, double y);
uint16_t sdpilar_punto_v(struct obra_t *obra, double x);

sdpilar_indice_t *sdpilar_crea_indice(const struct obra_t *obra);
void sdpilar_libera_indice(sdpilar_indice_t *indice);
// As the lookups above; with a NULL index they are the lookups above.
uint16_t sdpilar_punto_xy_indice(struct obra_t *obra, sdpilar_indice_t *indice, double x, double y);
uint16_t sdpilar_punto_h_indice(struct obra_t *obra, sdpilar_indice_t *indice, double y);
uint16_t sdpilar_punto_v_indice(struct obra_t *obra, sdpilar_indice_t *indice, double x);
