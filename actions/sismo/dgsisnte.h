// dgsisnte.h - the dialog of the NTE seismic code (ENTPIL2 dialog 4160): the
// directions, the grade, the live-load permanence coefficient with its
// presets, the two five-way options, the plan dimensions and the height, and
// the list of the floor groups with each one's flag.  It edits the job's
// records in place with a snapshot of the record and of the group records.
//
// Items: 2, 3 directions (they show 28, 29 and 30, 31); 6 the grade; 8 the
// live load (radios 9 to 12: 1.0, 0.8, 0.6, 0.5); 14 to 18 option a; 22 to
// 26 option b; 27 the groups (double click on the flag: the popup 37 over
// the cell); 29 dim_x, 31 dim_y, 33 the height; 35 the picture; 34, 36, 38
// information; 39 second-order effects.  Lengths are in metres.
#pragma once

#include "dgsismo.h"

#define DGSISNTE_DIALOGO 4160
#define DGSISNTE_IMAGEN "/usr/VELK/BRALDEN/SISMSP.MMN"

int16_t dgsisnte_dialogo(const obraGen *obraGen, datosCalc_t *datosCalc, const char *path_listado_a_fichero);
// grupo_defecto outside 0..1 becomes 0; a group flag outside 0..1 takes it.
void dgsisnte_depura(const obraGen *obraGen);
int16_t dgsisnte_comprueba_fin(qdlog dlg, int16_t resultado);
