// selport_lista.h - the beam-sheet views keep their choice in the job's
// real plan lists: kind 12's <job>.LPN and kind 13's <job>.LPQ in the job's
// data folder, holding the view's plan as a plan of kind 18 or 19 (tipopl.h).
//
// The view's plan type (a tipo_plano_t holding the one plan of its kind) is
// copied into the list's options and back; the rest of the list (title blocks, field texts,
// other plans) is kept as the user left it.  A damaged list is reported with
// its file, line and reason and not read (the view starts from its
// defaults); the file stays until the user accepts a new choice, which
// replaces it through a temporary file.
//
// Departure, fault mended: the view's plan was made with a legend box, which
// the beam sheets do not have, so every run said it drew them without one;
// a new plan is made without it (a stored list keeps what it holds).
#pragma once

// Fills selport's plan-list slots (tpl_nombre_fichero, tpl_lee_tipo_plano,
// tpl_graba_tipo_plano) with these; the program calls it at start.
void selport_registra_listas(void);
