// pilares.h - what the job uses of the column design subsystem.
//
// Declared here for the job's checks and options; the column subsystem
// defines them.  pret_lee_archivo_antiguo is in pretarch.h.
#pragma once

#include "plat_base.h"

struct obra_t;
struct tramo_result_t;

// Default transition of a rectangular span result: no transition bars,
// each face passing half its (even) bar count.
void pires_transicion_defecto(struct tramo_result_t *tramo);
// CIERTO (after one warning, ENTPIL2 #1732#) when a span of a column is
// shorter than 0.05 m from its bottom to its top level.
BOOL chkpilar_tramos_correctos(const struct obra_t *obra);
// Marks (state 2) the columns and shear walls whose name another bears;
// CIERTO when any is marked.
BOOL oppilar_nombres_repetidos(struct obra_t *obra);
// Marks the columns and shear walls whose name is blank; CIERTO when any is.
BOOL oppilar_nombres_en_blanco(struct obra_t *obra);
void oppilar_desmarca_pilares_y_pantallas(struct obra_t *obra);
