// dibcsm.h - the annotations of a floor group in its plans: the plans'
// slot of the annotation drawing (dibuja_anotaciones of sp_servicios_t).
//
// sp_registra_anotaciones fills that slot of the services table in force
// and leaves every other slot as it is.
#pragma once

#include "plat_base.h"

struct vplan_salida_t;
struct planta_uni_t;

// The group's annotations into the plan at 1:divEscala; a detail whose file
// is gone is dropped and the group marked changed.
void sp_dibuja_anotaciones(struct vplan_salida_t *salida, struct planta_uni_t *planta, double divEscala,
                           double tolerancia);
void sp_registra_anotaciones(void);
