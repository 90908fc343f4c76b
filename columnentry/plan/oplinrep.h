// oplinrep.h - the setting-out lines option of the column-entry mode: the
// search of the line nearest to a point.
//
// A line (obra_t.lineaRepl[], job/obra.h) stands on a COTA_HORVER point of
// the job's point set: 'H' a horizontal line at its y, 'V' a vertical one
// at its x.  In a view of one group (the group view or the 3D view up to a
// group, odib.h) only the lines visible in that group are searched.  The
// first line at the smallest distance stays: a later one wins only when
// strictly nearer.
//
// Not built yet: the option itself (oplinrep_opcion) with its five
// sub-operations, which take points through the point entry, and the data
// dialog of a line (oplinrep_dialogo).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;

// CIERTO with the nearest line (linea USHRT_MAX when none) and its distance
// (distancia may be NULL); lines beyond distancia_max are skipped unless it
// is 0.
BOOL oplinrep_linea_mas_proxima(const struct obra_t *obra, double x, double y, double distancia_max,
                                double *distancia, uint16_t *linea);
