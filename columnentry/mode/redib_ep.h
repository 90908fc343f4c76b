// redib_ep.h - the drawing hooks of the column-entry mode.
//
// Registered with the environment when the mode starts: the two drawing
// passes draw the job's plan, the extents are the job's, and the status
// line's information box shows "#316#".  A switch (on from registration)
// turns the hooks off around work during which the job must not be drawn:
// then nothing is drawn and no extents are given.
#pragma once

#include <cstdint>
#include "plat_base.h"

struct obra_t;
struct vplan_salida_t;

void redib_ep_registra(struct obra_t *obra);
void redib_ep_desactiva(void);
void redib_ep_activa(void);
// The hooks draw a job now (registered and switched on).
BOOL redib_ep_activo(void);
// The hooks themselves (the environment's forms).
void redib_ep_dibuja(struct vplan_salida_t *salida);
void redib_ep_dibuja_2(struct vplan_salida_t *salida);
int16_t redib_ep_limites(double *ox, double *oy, double *ex, double *ey, int16_t margen);
