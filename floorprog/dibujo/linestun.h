// linestun.h - the plan-window hooks of the floor program: the drawing of
// the drawing zone, the drawing of the overview map and the extents of the
// model for the zoom to everything shown, registered once with the
// environment (lsdibujo.h).
//
// The extents are the floor drawing's (dv_limites_planta, kept in lim_org
// and lim_esq of dibvigas), merged with the job plan's when the job shows
// its plan and the plan has extents: the job plan's slot answers them
// (lin_pon_limites_obra), empty while the column-entry drawing is not there.
//
// The names the shell registers (dv_dibuja_planta_actual, ..._2 and
// dv_limites_planta_actual of dibujo.h) are these hooks.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

struct vplan_salida_t;

// The job plan's extents: non-zero with the box when the plan has some.
typedef int16_t (*lin_limites_obra_t)(double *xmin, double *ymin, double *xmax, double *ymax);

void lin_registra_ganchos(void);
void lin_dibuja(struct vplan_salida_t *salida);
void lin_dibuja_mapa(struct vplan_salida_t *salida);
// 1 with the box (the one handed in is the environment's so far), 0 with no extents.
int16_t lin_limites(double *xmin, double *ymin, double *xmax, double *ymax, int16_t ampliar);
void lin_amplia_limites(punto_t *lim_org, punto_t *lim_esq, double xmin, double ymin, double xmax, double ymax,
                        BOOL reemplazar);
void lin_pon_limites_obra(lin_limites_obra_t limites);
