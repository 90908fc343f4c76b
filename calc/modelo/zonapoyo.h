// zonapoyo.h - the support zones of the job's column spans set from the
// floor structure that meets each column (mod_asigna_zonas_apoyo).
//
// A column span is braced at its top by the floor it reaches: the band of
// the beams, slab panels and drop panels that meet the column there.  The
// floor program writes those bands when it cuts the columns into spans; a
// job whose spans were never cut that way keeps every zone unset, which
// reads as 0 thick, and the column design then takes every span as
// unbraced over the column's whole height.  So the calculation sets every
// zone still unset (both levels TRAMO_COTA_SIN_ASIGNAR) from the floor
// structure meeting the column, as the floor program cuts it:
//   the bands: the level interval of each beam with a piece ending at the
//   column and of each slab panel whose contour holds or touches its
//   centre (their floor type's depth, a drop panel's with the slab it
//   thickens), those that overlap or touch merged into one;
//   a storey of one span: its zone [the lowest underside of them all, 0]
//   (minus the largest depth for members flush with the floor);
//   a storey of several spans that are the bands' own (as many spans as
//   bands): each span the band at its top, the lowest span the lowest band
//   (the spans of a storey whose count is not the bands' keep their lower
//   zones, the last span as a storey of one);
//   the start floor (the foundation's floor group for a founded column, the
//   floor group the column starts on otherwise): with spans of its own
//   (tramos_gpi) as many as the bands above the lowest, the base zone the
//   lowest band and each of those spans its band; else the base zone as a
//   storey of one span.
// Kept as they are: a zone the user set (either level set) and every zone
// of a column that the floor group at that level does not hold or that no
// member meets (an unbraced joint: the buckling length runs past it, as it
// should).  The model puts the node between two spans of a storey at the
// top of the lower span's zone as mod_zona_tramo gives it, so the model's
// spans are those the zones then brace.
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
// The support zone at the top of span t of storey k of job column i: the
// stored one, or for a storey of several spans the band that
// mod_asigna_zonas_apoyo gives it; FALSO when it stays unset.
BOOL mod_zona_tramo(const obra_t *obra, struct planta_uni_t *const *plantas, uint16_t i, uint16_t k, uint16_t t,
                    double *inf, double *sup);
