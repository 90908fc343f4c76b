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

// A new outline of the section at the chosen end, centred on its envelope
// in the member's own (untransposed) axes: the steel member's (28 points an
// arc), a generic solid's; NULL for any other piece.
struct Cnt2D_t *dibancl_contorno_seccion(const struct descpiez_t *pieza, const struct miembro_metalico_t *piezamet,
                                         const struct array_t *series_perfiles, BOOL seccion_inicial);
// Draws the column's anchorage in plan with the column's axis at (x, y):
// the anchorage zone or the 0.02 m rectangle of a plate not dimensioned
// round the section, or the dimensioned plate with its profile,
// stiffeners and bolts (dibplac.h).  contexto goes unchanged to the
// callbacks; datos required.
void dibancl_dibuja_anclaje(void *contexto, const struct descpiez_t *pieza, const struct miembro_metalico_t *piezamet,
                            const struct array_t *series_perfiles, BOOL seccion_inicial, const datancl_t *datos,
                            const resancl_t *resultados, double factor_escala, double angulo, double x, double y,
                            void (*dibuja_linea)(void *, double, double, double, double),
                            void (*dibuja_circulo)(void *, double, double, double));
