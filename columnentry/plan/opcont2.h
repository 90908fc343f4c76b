// opcont2.h - queries on the job's contours: the nearest side, the next
// vertex, and the snap to contour sides.
//
// A contour (obra_t.contorno[], job/obra.h) is a polyline of base points of
// the job's point set; vertex v's next vertex is v + 1, and after the last
// the first when the contour is closed (USHRT_MAX otherwise).  The searches
// see only contours marked visible; in a view of one group (the group view
// or the 3D view up to a group, odib.h) only those visible in that group.
// Among sides at the same distance the first found stays: a later side
// wins only when strictly nearer.
//
// The snap is registered with the job's point set when a job is created
// or read (obra.cpp, through the job's table of services).
#pragma once

#include <cstdint>

#include "dxccapt.h"
#include "plat_base.h"

struct obra_t;

// CIERTO with the nearest side (contour, index of its first vertex), its
// distance (distancia may be NULL) and the nearest point on it; sides
// beyond distancia_max are skipped unless it is 0.  Not found: contorno and
// lado USHRT_MAX, the rest 0.
BOOL opcont2_lado_mas_proximo(const struct obra_t *obra, double x, double y, double distancia_max,
                              uint16_t *contorno, uint16_t *lado, double *distancia, double *xp, double *yp);
uint16_t opcont2_vertice_siguiente(const struct obra_t *obra, uint16_t contorno, uint16_t vertice);
// The point-entry snap (dxc_func_captura_t, datos the job): kind 1 with
// the nearest point of a visible side within distancia_max in its three
// points, or NULL.  The result is this module's, overwritten by each call.
dxc_captura_t *opcont2_captura(const punto_t *punto, double distancia_max, void *obra);
