// selport_lista.h - the beam-sheet views keep their choice in the job's
// real plan lists: kind 12's <job>.LPN and kind 13's <job>.LPQ in the job's
// data folder, holding the view's plan as a plan of kind 18 or 19 (tipopl.h).
//
// The lists are read and written through selport's plan-list slots (the
// plans environment's suffix of the kind, reader and writer).  The view's
// plan type (a tipo_plano_t holding the one plan of its kind) is copied into
// the list's options and back; the rest of the list (title blocks, field
// texts, other plans) is kept as the user left it.  A damaged list is
// reported with its file, line and reason and not read (the view starts
// from its defaults); the file stays until the user accepts a new choice,
// which replaces it through a temporary file.
//
// Departure, fault mended: the view's plan was made with a legend box, which
// the beam sheets do not have, so every run said it drew them without one;
// a new plan is made without it (a stored list keeps what it holds).
#pragma once

#include <cstdint>

#include "plat_base.h"

struct tipo_plano_t;

// The view's plan of program kind prog from the job's list in carpeta:
// CIERTO when the list was read (tipopl, empty on entry, then holds the plan
// of the view's kind, or none); FALSO when a slot is missing or the list is
// damaged (reported).
BOOL selport_lista_lee(tipo_plano_t *tipopl, int16_t prog, const char *carpeta, int32_t numGrupos,
                       int32_t numPlantas);
// The view's plan written into the job's list in carpeta, the rest of the
// list kept (a damaged list is replaced); FALSO when it was not written.
BOOL selport_lista_graba(const tipo_plano_t *tipopl, int16_t prog, const char *carpeta, int32_t numGrupos,
                         int32_t numPlantas);
