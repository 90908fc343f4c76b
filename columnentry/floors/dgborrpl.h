// dgborrpl.h - the delete-floors dialog of the column-entry mode: the
// floors to delete marked on a list beside a small elevation of the job.
//
// Dialog 4119 of ENTPIL2: item 2 the elevation, item 3 the list (a line a
// floor, the top floor first; column 0 "X" for a marked floor, column 1 its
// name).  A click on column 0, or Enter on it, toggles the floor's mark when
// the job allows it (obra_se_puede_cambiar_borrado_planta), else #259#
// names the floor.  Accepting with no floor marked says #781# and the
// dialog stays.  Marked floors are drawn in colour 4 on the elevation.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DGBORRPL_DIALOGO 4119

// Edits marcas (one flag a floor, entry i floor i + 1) in place; CIERTO
// when accepted.  Cancelled, the marks may have changed.
BOOL dgborrpl_marca_plantas(const struct obra_t *obra, BOOL *marcas);

// Whether flipping floor planta's mark (1..numPlantas) leaves every column,
// vertical duct and shear wall either gone whole or starting and ending in
// groups that keep exactly one floor, and no wall starting or ending in
// the floor's group.  The marks are left as they were.  (A job-model rule:
// it lives here, beside its only caller.)
BOOL obra_se_puede_cambiar_borrado_planta(const struct obra_t *obra, uint16_t planta, const BOOL *marcas);

// Tests: a function that sees every event of the dialog first.
void dgborrpl_pon_observador(dlg_func_t func);
