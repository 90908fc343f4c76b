// dgcalc.h - the calculated state of a job in the column-entry mode.
//
// A calculated job holds calculation data (calculada) and results
// (con_resultados) with result files in its temporary folder: EHP and EPP
// for the columns, DEP and EPG for the shear walls.  An edit that changes
// the structure makes them stale: dgcalc_confirma_cambio asks before it
// ("#217#", "#218#", continue or cancel), dgcalc_confirma_y_borra asks and
// drops them, dgcalc_aviso_calculada warns after an edit of a calculated
// job ("#219#"), and obra_comprueba_resultados checks that the result files
// are there before results are used ("#817#" when they are not, and the
// calculation dropped when the job has columns or shear walls).
//
// dgcalc_borra_calculo drops them and deletes the files (EHP, EPP, DEP and
// DPP, the job's list of calculation files); the job reaches it through its
// table of services (entpil.h), the programs above this library directly.
#pragma once

#include "plat_base.h"

struct obra_t;

BOOL dgcalc_confirma_cambio(struct obra_t *obra);
void dgcalc_borra_calculo(struct obra_t *obra);
BOOL dgcalc_confirma_y_borra(struct obra_t *obra);
void dgcalc_aviso_calculada(struct obra_t *obra);
BOOL obra_comprueba_resultados(struct obra_t *obra, BOOL avisar);
