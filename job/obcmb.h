// obcmb.h - the load hypotheses of the job.
//
// The job's hypothesis list lives in its combination data (datosCalc, owned
// by the load-combination subsystem).  It is rebuilt from what the job
// holds, in this order: one hypothesis of each gravity nature (1 and 2),
// the seismic hypotheses, the wind hypotheses, the hypotheses of the
// additional load cases.  When the rebuilt structure differs from the old
// one the group selections are reset and a calculated job loses its
// calculation data; an unchanged one keeps both.
//
// Natures are 1 to 5 (1, 2 gravity, 3 wind, 4 seismic; 5 never used); the
// combination module takes them as indexes 0 to 4.  Special load cases
// carry a type: -2 / -1 the first hypothesis of nature 2 / 1, 0 none, 1..4
// a new hypothesis of that nature (3 only without a wind code, 4 only
// without automatic seismic action); the rebuild gives each case the front
// (solver) hypothesis it is solved in, CCE_SIN_HIPOTESIS for type 0.
#pragma once

#include <cstdint>
#include "obra.h"

// Opens the combination groups of the job's three codes, filling the
// selection of each flagged use.
void obcmb_abre_grupos(obra_t *obra, BOOL uso_1, BOOL uso_2, BOOL uso_3, BOOL uso_4, BOOL uso_5);
void obcmb_cierra_grupos(void);
// Releases the combination data kept open for the job (its combination
// groups); nothing when none is open.  The mode calls it when it ends.
void obra_libera_combinaciones(obra_t *obra);
// Rebuilds the hypothesis list; what the reselection of groups answers.
BOOL obcmb_rehace_hipotesis(obra_t *obra);
void obcmb_hipotesis_viento(const viento_t *viento, datosCalc_t *datosCalc);
void obcmb_hipotesis_cce(datosCalc_t *datosCalc, asigCCE_t *asigCCE, const datsismo_t *sismo, const viento_t *viento);
// Solver hypothesis hipFront is a real static one of nature naturaleza (1..4).
BOOL obcmb_comprueba_naturaleza(const datosCalc_t *datosCalc, uint16_t hipFront, int naturaleza);
// The first hypothesis of nature naturaleza (1..5), or OBRA_NINGUNO.
uint16_t obcmb_primera_hipotesis(const datosCalc_t *datosCalc, int naturaleza);
