// lstvient.h - the wind chapter of a job data listing: the code in force,
// the displacement factor of the wind hypotheses, their coefficients, the
// code's own data and a table of the per-floor values (the band widths),
// floors with equal values in one row.
//
// The texts are those of the ENTPIL2 catalog; a stored index outside its
// code's choices is reported as an internal error and its line left out.
// Heading of the per-floor table: text 1024 ("Plantas") over the floors,
// 1023 and 1025 over the x and y values.
//
// Its caller is the job data listing of the floor program (the listings
// operation of a later piece); no row of the programs reaches it yet.
#pragma once

#include "array.h"
#include "obra.h"
#include "velklist.h"

// valoresPlanta: elem_PUNTO2D, one (x, y) a floor in floor order.
void lstvient_listado_viento(listado_t *listado, const char *titulo, const array_t *valoresPlanta,
                             const viento_t *viento);
