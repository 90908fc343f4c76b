// armpchk.h - the checks a shear-wall side and its job must pass before the
// side is designed or checked: the whole side, the job's diameter lists and
// wall tables, and a range of floors that is to carry one reinforcement.
//
// Every failed condition is a failed check of this module (the Abort /
// Retry / Ignore box and the error log) whose text is the condition as the
// design writes it.  The checks read the side record (lpant.h), the job and
// the materials and change nothing.  Tolerances: thicknesses of a range
// equal within 1e-6 m, spacings of a range within 0.00001 m; the limits are
// strict where the texts say so.
//
// Departure, on purpose: the checks are said only to report, the design
// going on with the data as they are.  A side whose floors run past the
// job's, a steel or concrete index past the materials or a job without wall
// tables would then index the job's floors, the series and the tables out
// of range: here each check answers FALSO after its reports, and the
// design leaves a side or range that fails untouched.
#pragma once

#include <cstdint>

#include "lpant.h"
#include "obra.h"
#include "plat_base.h"

// ---- checks (CIERTO: everything holds)
BOOL ARMP_comprueba_datos_pantalla(const datosPant_t *pantalla, const obra_t *obra);
BOOL ARMP_comprueba_datos_obra(const obra_t *obra);
// Floors planta_inicial to planta_final (indices of the side, both
// included) can be designed as one piece.
BOOL ARMP_comprueba_datos_plantas(const datosPant_t *pantalla, const obra_t *obra, uint16_t planta_inicial,
                                  uint16_t planta_final);
