// dibancl.h - a steel column's start drawn in plan: its section and its
// base plate.
//
// The section is the profile's outline when the profile library's drawing
// is there (ep_servicios_t.dibuja_seccion_perfil); without it, the
// bounding rectangle of the section as the piece gives it.  Without a
// dimensioned plate, the anchorage is the rectangle of its widths on
// either side of the column axis (dibancl_anchos_anclaje, placas.h).  A
// dimensioned plate is drawn whole by the plate engine
// (dibancl_dibuja_anclaje): its outline, the profile on it, the stiffeners
// and the bolts as circles of their diameter (scaled) through
// func_circulo, turned with a transposed piece.  Everything is scaled by
// escala about the column axis at (x, y) and turned by angulo (radians);
// lines go through func_linea.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct vplan_salida_t;
struct descpiez_t;
struct descr_perfil_t;
struct array_t;
struct datancl_t;
struct resancl_t;

typedef void (*dibancl_linea_t)(struct vplan_salida_t *salida, double x1, double y1, double x2, double y2);
typedef void (*dibancl_circulo_t)(struct vplan_salida_t *salida, double x, double y, double radio);

// armado: the designed profile of the start (NULL: the piece's own);
// series: the job's profile series; CIERTO when the profile itself was
// drawn (FALSO: its bounding rectangle).
BOOL dibancl_dibuja_pilar_placa(struct vplan_salida_t *salida, const struct descpiez_t *pieza,
                                const struct descr_perfil_t *armado, struct array_t *series, int modo,
                                const struct datancl_t *dat_placa_anclaje, const struct resancl_t *result_placa,
                                double escala, double angulo, double x, double y, dibancl_linea_t func_linea,
                                dibancl_circulo_t func_circulo);
// The section alone, the same way (no plate).
BOOL dibancl_dibuja_seccion(struct vplan_salida_t *salida, const struct descpiez_t *pieza,
                            const struct descr_perfil_t *armado, struct array_t *series, double escala, double angulo,
                            double x, double y, dibancl_linea_t func_linea);
