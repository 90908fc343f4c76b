// dgmodref.h - the reference dialog of the column row's references
// operation (oppilar.h): the reference the next picked column or shear
// wall takes and whether the ones after it follow on from it.
//
// Dialog 4187 of the mode's resource set: item 3 the reference (at most 5
// characters), item 4 the check box "consecutive references", item 5 a
// separator line.  Accepted: the reference replaced by a copy of item 3's
// text, the flag from item 4; cancelled: both unchanged.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGMODREF_DIALOGO 4187
#define DGMODREF_MAX_REF 5

// *ref an owned string of at most 5 characters, or NULL for none; 1
// accepted, 0 cancelled.
int16_t dgmodref_dialogo(char **ref, BOOL *referencias_consecutivas);

// Tests: an event function given to the dialog as it opens.
void dgmodref_pon_observador(dlg_func_t func);
