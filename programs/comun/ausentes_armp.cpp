// ausentes_armp.cpp - the answer for the design of a shear-wall leg
// (ausentes_obra.h).  The job's shear-wall design run reads each leg and
// hands it here; the leg's reinforcement records are left as they are, and
// the run is told once that the design is not available, so the run goes
// on over the other legs and the job keeps its reinforcement.
#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "lpant.h"
#include "pantmef.h"
#include "ausentes_obra.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void armp_dimensiona_lado(struct datosPant_t *datosPant, struct obra_t *obra, coefs_comb_t *coefs)
{
    NO_DISPONIBLE_UNA_VEZ();
}
