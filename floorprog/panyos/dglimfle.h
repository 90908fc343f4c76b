// dglimfle.h - the dialog of the deflection limits of the job
// (limites_flecha, limflech.h): the switch of instantaneous deflections and
// five kinds of deflection, each with its switch, absolute limit and two
// relative limits.
//
// The dialog (record 2011 of the floor mode's resources) edits a copy; the
// caller's record is replaced by it only when the user accepts.
//
// Module state: the copy being edited, between prepare and end.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct limites_flecha;

#define DLF_DIALOGO 2011

// Runs the dialog on a copy of *limites; accepted, the old record is freed
// and *limites is the copy.  The dialog's end result.
int16_t dlf_dialogo_limites_flecha(struct limites_flecha **limites);

// The steps of a run, for who drives the dialog item by item.
qdlog dlf_prepara_dialogo(const struct limites_flecha *limites);
int16_t dlf_item(qdlog dlg, qitem it, qevt evt);
// Accepted: *limites replaced by the copy; either way the dialog is freed.
void dlf_termina_dialogo(qdlog dlg, BOOL aceptado, struct limites_flecha **limites);
