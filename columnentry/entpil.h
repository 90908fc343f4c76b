// entpil.h - what the job uses of the column-entry mode.
//
// The column-entry mode edits the job record through the job's operations
// and gives the job these services back.  Declared here for the job and
// its callers; the column-entry subsystem defines them (tests:
// testsupport/prueba_obra.h).
#pragma once

#include <cstdint>
#include <cstdio>
#include "plat_base.h"

struct obra_t;
struct geo_t;

// The default column reference, "P1" (a constant string).
const char *pilar_ref_defecto(void);
// Drops the calculation data and the results of the job and deletes its
// result files.
void dgcalc_borra_calculo(struct obra_t *obra);
// Remembers the level of the job's top floor; the update passes the change
// since then to the seismic record's heights.
void obra_recuerda_cota_superior(struct obra_t *obra);
void obra_actualiza_cota_superior(struct obra_t *obra);
// Opens the output channel of the job's plan drawing (layers PILARES,
// CONTORNOS, LINEAS_REF, PANTALLAS, COND_VERT, COND_HORZ); the caller
// closes it with vplan_cierra_salida.
struct vplan_salida_t *obradib_abre_salida(void);
// Fills the job whose nombre holds its 8-character archive name from the
// archive area.
BOOL importa_obra_archivo(struct obra_t *obra, BOOL modo, const char *ruta_archivo);
// The general data dialog of a job (a new job when it has no nombre).
BOOL dgdatgen_dialogo(struct obra_t *obra, const char *carpeta);
