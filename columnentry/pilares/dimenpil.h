// dimenpil.h - the design of concrete columns: the result tree of a column.
//
// A designed column carries a result tree (pilares.h): the column result
// (the start record arranque, valor_resultado, one span record per span
// below its first floor, the base-plate result of a steel start) and one
// floor result per floor with one span record per span of the floor.  The
// tree belongs to the column record; the job frees and stores it.
//
//   pilar->result ── arranque, valor_resultado
//                 ├─ tramo[tramos_gpi.numTramos]   (NULL when 0)
//                 └─ res_placa_anclaje             (NULL)
//   pilar->planta[i].result ── tramo[planta[i].tramos.numTramos]
//
// Not built yet: the design driver itself (the candidates, the checks per
// span and the laps), which fills the tree.
#pragma once

#include "obra.h"

// Creates the empty tree of one column: every span record zero-filled
// (rectangular kind 0, no bars, no ties, insuficiente and continua FALSO).
// The column must have no result yet, nor any of its floors, and every
// floor at least one span.
void dimenpil_crea_resultado_pilar(pilar_t *pilar);
