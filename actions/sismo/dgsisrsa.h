// dgsisrsa.h - the dialog of the RSA seismic codes, static and dynamic
// (SISMO dialog 8): the directions, the permanence coefficients, the zone,
// the soil, the damping, the behaviour coefficient (one for the job, or
// group by group in a list under the static code with several groups), the
// detailing level and, for the dynamic code, the number of modes.  It edits
// the job's records in place with a snapshot of the record and of the
// group records.
//
// Items: 1 second-order effects; 3, 4 directions (each enabled only while
// the other is on); 6 live load (radios 7 to 10: 1.0, 0.6, 0.4, 0.2); 13
// snow; 16 number of modes; 19 the single coefficient ([1, 3.5]); 22 the
// detailing level, 23 its help; 26 to 28 damping; 31 to 33 soil; 35 zone;
// 37 picture; 38 the groups' coefficients; 11, 14, 17, 20, 25, 30, 36, 39
// information.
#pragma once

#include "dgsismo.h"

#define DGSISRSA_DIALOGO 8
#define DGSISRSA_IMAGEN "/usr/VELK/BRALDEN/SISMPO.MMN"

int16_t dgsisrsa_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero,
                         const char *titulo_1, const char *titulo_2, BOOL con_sobrecarga, BOOL con_nieve,
                         BOOL con_ductilidad);
// Damping outside 0..2 becomes 0, a coefficient outside [1, 3.5] 2.5; a
// group's coefficient outside [1, 3.5] takes the sub-record's.
void dgsisrsa_depura(const obraGen *obraGen);
int16_t dgsisrsa_comprueba_fin(qdlog dlg, int16_t resultado);
