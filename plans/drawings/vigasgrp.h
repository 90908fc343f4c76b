// vigasgrp.h - the beam group sheets of program kind 3 (slot 3 of the floor
// sub-table): for each group of the plan's range one family with one
// drawing a distinct frame (frames with equal reinforcement drawn once),
// each with the frame's elevation, the sheet legend "LVGR<nn><gg>" (with
// con_cuadro), the group's quantity table "RMVG<plan><gg>" in the drawing
// of frame 1 (when the plan asks for it) and the plan's details.
//
// Two ways: without SI_BASIC the frames are drawn here, the equal frames
// and their measurements from the frame file module; with SI_BASIC the
// outside beam-drawing program drew them ("V<plan><gg><frame>") and left
// the equal-frame file "TPL<plan>" (porigual.h) and one measurement file a
// frame (medvigas.h) in the job's temporary folder: each distinct frame is
// drawn here too ("N<plan><gg><frame>") and its drawing holds both parts.
// A frame's multiplicity is the group's floors times its count.  The
// frames' messages are written to "errplvig.txt" of the job's temporary
// folder.
//
// Departures, on purpose:
//   - An equal-frame file of an older run, or of a job whose frame counts
//     changed, shifted every later group and gave frames another frame's
//     count (entries of 0 or pointing forward were assertions): it is
//     refused with a message naming it and every frame is distinct
//     (porigual_lee).  Frames past 255 of a group are distinct.
//   - A group of more than 65534 frames and a negative table number were
//     assertions: the group is left out with a message (its family empty),
//     the per-frame tables left out with one.
//   - A frame without a name keeps "#841#" and "?".
//   - A drawing whose plot file cannot be made or holds nothing is left
//     out of its family with a message; the family announces the drawings
//     written.  A distinct frame whose outside plot file is missing keeps
//     the part drawn here, said.
//   - With SI_BASIC set but no equal-frame file of the plan (the hand-over
//     refused, the outside program never run) the frames are drawn here.
//   - The beam drawing options are read from the installation's archive,
//     whose missing file ended the program: without it the code's defaults.
//
// Quantities: drawn here, each distinct frame's measurement record of the
// frame file module; with SI_BASIC, the outside program's measurement file
// of the frame.  With per-frame tables the frame's rows go into the
// group's bar table with its last part; the group's table is their sum,
// each frame's bars times its count.
//
// The messages of the frames' grouping and each drawn frame's own error
// lines (a heading naming the frame and its group, a line a bar not fitted
// or a stirrup set without a solution) go into errplvig.txt.
#pragma once

#include <cstdint>
#include <cstdio>

#include "plat_base.h"

struct obra_t;

#define VIGASGRP_ERRORES "errplvig.txt"

// Slot 3 (the floor sub-table's pln_plano_vigas_t): datosPlano the plan's
// pl_vigas_t, tablas the device's table columns, registroTablas its
// lista_tablas_t, tablaPorGrupo[g] the group's table.  1 when a drawing
// was entered.
int16_t pln_plano_vigas(const char *dirBase, const char *nombreObra, struct obra_t *obra, int16_t numGrupos,
                        const int16_t *numPlantasGrupo, int16_t numPlano, FILE *ficheroLista,
                        char *const *nombreGrupo, char *const *nombrePlanta, void *datosPlano, const void *cajetin,
                        const void *datosDetalles, void *tablas, void *registroTablas, int16_t *indiceTabla,
                        int16_t *tablaPorGrupo, int16_t con_cuadro);
