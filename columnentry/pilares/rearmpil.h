// rearmpil.h - every column and shear wall of a calculated job reinforced
// again from its stored calculation results, without a new calculation
// (the floor program's calculation row, "reinforce the columns again").
//
// Order: the column-entry catalog made current; former results freed; the
// result files checked (obra_comprueba_resultados); every column designed
// (dimenpil_dimensiona_pilares, with a progress report of its own); the
// job marked con_resultados; the shear walls designed with the main
// window's message line as progress; the catalog restored.
//
// Mended on purpose: the job was marked with results even when its result
// files were missing or refused, so a job with no results at all claimed
// them; now missing files leave the job without results (and no longer
// calculated) after the "#817#" box, and nothing is designed.
//
// The shear-wall design belongs to the walls' library, above this one: it
// is reached through a slot that the program fills at its start (TRABEX
// with the job's design run, dimpan_dimensiona).  Mended: with the slot empty the job was marked
// with results while its walls had none, and saving it ended the program
// on the file's check that walls hold results exactly when the job does
// (and empty wall records are refused when the job is read again); now a
// job with shear walls is left as it was, nothing designed, and the user
// is told "Opción no disponible en esta versión".
#pragma once

#include "obra.h"
#include "progreso.h"

// The shear walls of the job designed; progreso NULL, the message line as
// progress output.
typedef void (*rearmpil_dimensiona_pantallas_t)(obra_t *obra, progreso_t *progreso);
// NULL empties the slot.
void rearmpil_registra_pantallas(rearmpil_dimensiona_pantallas_t dimensiona);

// The job must have a structure (con_estructura).
void rearmpil_rearma_pilares(struct obra_t *obra);
