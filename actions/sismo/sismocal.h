// sismocal.h - the questions the load combinations, the job and its checks
// ask the seismic record: whether there is a seismic action, static or
// dynamic, how many hypotheses it makes in each direction, in which
// direction each dynamic hypothesis acts, how many modes, and the
// displacement factor.  They never read a code's own fields but numModos.
//
// Hypotheses per direction: 1 for NTE, static RSA and the Italian code;
// 1 or 2 (dos_hipotesis_*) for coefficients per floor; for the dynamic
// codes 2 under dynamic RSA and 1 otherwise.  Dynamic hypotheses are
// numbered those of X first (when X is active), then those of Y.
// Preconditions are checks (ASERTO); a code above SIS_NSR is an internal
// error.
#pragma once

#include <cstdint>

#include "datsismo.h"

BOOL sismocal_hay_sismo_estatico(const datsismo_t *sismo);
uint16_t sismocal_num_direcciones_dinamicas(const datsismo_t *sismo);
uint16_t sismocal_num_hip_direccion(const datsismo_t *sismo);
uint16_t sismocal_num_hip_x(const datsismo_t *sismo);
uint16_t sismocal_num_hip_y(const datsismo_t *sismo);
uint16_t sismocal_num_hipotesis_sismo(const datsismo_t *sismo);
uint16_t sismocal_NumHipRealDinam(const datsismo_t *sismo);
uint16_t sismocal_direccion_hip_dinamica(const datsismo_t *sismo, uint16_t hipotesis_dinamica);   // 0 X, 1 Y
uint16_t sismocal_num_modos(const datsismo_t *sismo);
void sismocal_asigna_num_modos(datsismo_t *sismo, uint16_t n);
void sismocal_anula_sismo(datsismo_t *sismo);
// con_factor_desplazamientos, and the factor in *factor when given.
BOOL sismocal_factor_desplazamientos(const datsismo_t *sismo, double *factor);
