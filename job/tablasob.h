// tablasob.h - the job's reinforcement tables against the installed tables
// of its concrete code, compared right after a job is opened.
//
// Every job table goes, one by one and in a fixed order, to its comparison
// of the tables subsystem (tablas.h), with the job's code, the address of
// the job's table (which the comparison may replace), the diameters of the
// steel the table serves and its title from the column-entry catalog:
//   columns, shear-wall vertical (871) and horizontal (870) bars, solid
//   slabs bottom (586) and top (590), foundation slabs bottom and top,
//   waffle slabs bottom (592) and top (593), one-way joist top (594), drop
//   panels bottom (606) and top (607), punching of solid and of foundation
//   slabs (1097); then every series of the ordinary and of the foundation
//   beam lists: montage (595), stirrup-holder (596), bottom (599), the four
//   top tables (600 to 603), stirrups (783) and skin bars (1098).
// With DEBUGTABLAS set the folder \tablas is made first for the dumps.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"
#include "tabrec.h"

struct obra_t;

// CIERTO when some comparison replaced a job table.
BOOL obra_compara_tablas(struct obra_t *obra);
// The tables of every series of one beam list (cimentacion: the foundation list).
void obra_compara_tablas_series(struct obra_t *obra, BOOL cimentacion, BOOL *cambios);

// The job's slot of the table of kind tipoTabla (TABLA_ARM_PILARES ..
// TABLA_ARM_PIEL_CIMENTACION): kinds 0 to 14 the tables of the results
// record (indSerieViga USHRT_MAX), odd kinds from 15 a table of normal beam
// series indSerieViga, even ones of foundation beam series indSerieViga.
// NULL, after the assertion, for a kind or series out of range.
tabla_armado_t **obra_tabla_de_tipo(struct obra_t *obra, int tipoTabla, uint16_t indSerieViga);
// The same in the results record of a job.
tabla_armado_t **obra_tabla_de_tipo_res(datosRes_t *datosRes, int tipoTabla, uint16_t indSerieViga);
