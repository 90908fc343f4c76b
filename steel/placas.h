// placas.h - what the job and the floor model use of the column base
// plates: the plate data and results of a steel column (datancl.h,
// resancl.h), the job's dimensioning configuration (configpl.h) and the
// extents of a column's anchorage about its axis.
#pragma once

#include "configpl.h"
#include "datancl.h"
#include "resancl.h"

// Distances in m from the column's axis to the sides of its anchorage (the
// plate dimensioned, the plate asked for and not yet dimensioned, or the
// anchorage zone) towards -x, +x, -y and +y, the piece's quarter turn
// included.  piezamet, datos and resultados may be NULL; seccion_inicial
// picks the section at the member's start.
void dibancl_anchos_anclaje(const struct descpiez_t *pieza, const struct miembro_metalico_t *piezamet,
                            const struct array_t *series_perfiles, BOOL seccion_inicial, const datancl_t *datos,
                            const resancl_t *resultados, double *ancho_x_inicial, double *ancho_x_final,
                            double *ancho_y_inicial, double *ancho_y_final);
