// dgefcsgn.h - the second-order effects dialog (4175 of the ENTPIL2
// resources): whether the seismic or the wind hypotheses carry a
// displacement factor and the factor (0.3 to 4.0, two decimals), with a
// button to the amplification coefficients dialog (dgcfampl.h).  It edits
// working copies and writes the caller's two fields only when accepted.
// The seismic and wind dialogs reach it through rssismo_dialogo_efectos().
#pragma once

#include <cstdint>

#include "datcalc.h"
#include "datsismo.h"
#include "plat_base.h"

#ifndef ENTPIL2_RECURSOS
#define ENTPIL2_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#endif
#define DGEFCSGN_DIALOGO 4175
#define DGEFCSGN_FACTOR_MINIMO 0.3
#define DGEFCSGN_FACTOR_MAXIMO 4.0

// norma: the job's concrete code number (code 5 adds ENTPIL2 #1590# to the
// explanation).  Nonzero when accepted.
int16_t dgefcsgn_dialogo(datosCalc_t *datosCalc, datsismo_t *sismo, int32_t norma, const char *path_listado_a_fichero,
                         BOOL *con_factor_desplazamientos, double *factor_desplazamientos);
