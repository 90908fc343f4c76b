// zonapoyo.h - the support zones of the job's column spans set from the
// floor structure that meets each column (mod_asigna_zonas_apoyo).
//
// A column span is braced at its top by the floor it reaches: the band of
// the beams, slab panels and drop panels that meet the column there.  The
// floor program writes those bands when it cuts the columns into spans; a
// job whose spans were never cut that way keeps every zone unset, which
// reads as 0 thick, and the column design then takes every span as
// unbraced over the column's whole height.  So the calculation sets, for
// the last span of every storey (the span whose top is at the storey's
// floor) whose upper zone is unset (both levels TRAMO_COTA_SIN_ASIGNAR):
//   top 0 (the floor's level), bottom the lowest underside, relative to
//   the floor, of the beams with a piece ending at the column, of the slab
//   panels whose contour holds or touches the column's centre (their floor
//   type's depth, a drop panel's with the slab it thickens) - that is
//   minus the largest depth for members flush with the floor.
// A founded column (gpi 0) whose base zone is unset gets its base zone the
// same way from the foundation's floor group (its tie and centring beams
// and foundation slabs at the column); with nothing there it stays unset.
// Kept as they are: a zone the user set (either level set), the spans of
// a storey below its last one (bands and breaks the floor program made),
// the start floor's spans of tramos_gpi, and every zone of a column that
// the floor group at that level does not hold or that no member meets (an
// unbraced joint: the buckling length runs past it, as it should).
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"

struct planta_uni_t;

// plantas[g] the floor group of group g (0 the foundation, NULL none);
// returns the number of zones set.
uint32_t mod_asigna_zonas_apoyo(obra_t *obra, struct planta_uni_t *const *plantas);

// The bottom of the floor structure meeting job column i (0-based) in the
// floor group pl, relative to the floor (negative); FALSO when no beam or
// panel of pl meets it.
BOOL mod_fondo_zona_apoyo(struct planta_uni_t *pl, uint16_t i, double *fondo);
