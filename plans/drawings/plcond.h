// plcond.h - the duct sheets of program kind 3 (fncAireAcondicionado): the
// 3D duct sheet, one drawing of the job's air-duct network seen in the
// oblique 3D view; the duct floor sheets are not drawn by this program
// (their slot answers nothing).
//
// The plot file "COND3D%02d" (plan number) lies in the job's temporary
// folder (pil_nombre_fichero_fpl), layer 1 "COND3D" (pen 2, colour 7).  The
// network is built from the job, its surfaces made, and the pieces the 3D
// viewer's hidden-line pass leaves visible drawn at the plan's scale (all
// the surfaces when that pass is not there).  The drawing's outline is read
// back from the plot file as a polygon.
//
// Departure on purpose:
// - An outline of fewer than 3 vertices was an assertion: it is a drawing
//   without data, as an empty file is: the box "#441#" and an empty family.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;

#define PLCOND_NOMBRE "COND3D%02d"
#define PLCOND_TITULO "Cond. 3D %d"
#define PLCOND_CAPA "COND3D"

// Slot 0: datosPlano is the plan's pl_conductos_t; 1 when a drawing was
// entered, 0 when the family is empty or nothing could be written.
int16_t cc_PlanoCond3D(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numPlano,
                       FILE *ficheroLista, int32_t periferico, void *datosPlano, const void *cajetin,
                       const void *datosDetalles, int16_t con_cuadro, int16_t modo);
// Slot 1: the duct floor sheets, not drawn by the main program: nothing, 0.
int16_t cc_PlanoCondPlanta(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                           int16_t numPlantas, const int16_t *numPlantasGrupo, int16_t numPlano, FILE *ficheroLista,
                           int32_t periferico, void *datosPlano, char *const *nombreGrupo, const void *cajetin,
                           const void *datosDetalles, int16_t con_cuadro, int16_t modo);
