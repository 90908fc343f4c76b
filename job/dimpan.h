// dimpan.h - the design run of the shear walls after a calculation: every
// used wall gets a fresh set of reinforcement records, one a leg and wall
// floor, filled leg by leg by the walls subsystem's design from the forces
// of the shear-wall results file.
//
// A used wall's result owns one pointer array a wall floor, each holding
// one armado2d_t a leg (leg order); cpant_libera_result frees it.  The run
// builds one table of combination coefficients and frees it at its end;
// it reports to a progress window or to the caller's print function, never
// to both.
#pragma once

#include <cstdint>
#include <cstdio>

#include "obra.h"
#include "progreso.h"

typedef int (*dimpan_printf_t)(const char *formato, ...);

// Designs every used wall of the job.  With progreso (then func_printf must
// be NULL) the heading is an incident and each wall a temporary line; else
// func_printf (not printf itself) takes them; with neither nothing is said.
void dimpan_dimensiona(obra_t *obra, progreso_t *progreso, dimpan_printf_t func_printf);
// A used wall without results gets one array a wall floor of numLados new
// empty records.
void dimpan_crea_resultados(pantUsada_t *pantUsada, const geo_t *pantTipo);
// Designs every leg of used wall pantalla from the open results file; the
// number of legs whose data the design refused (each left as it was and
// named in one warning).  With the design's slot empty (entpil.h) nothing
// is designed and the run says once that it is not available.
uint16_t dimpan_dimensiona_pantalla(obra_t *obra, uint16_t pantalla, FILE *fichero, coefs_comb_t *coefs);
