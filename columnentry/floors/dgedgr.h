// dgedgr.h - the groups of the job edited in the column-entry mode: each
// group's name and, in a job with structure, its live and dead loads.
//
// Dialog 4105 of ENTPIL2: list 0 (name, live load, dead load: a job with
// structure) or list 4 (names), the other hidden; item 3 the elevation,
// item 5 the caption of a load column ("label(unit)"), item 2 the field
// after the last cell.  Lines show the groups, the top one first.  Every
// accepted cell changes the job at once; Cancel puts back every name and
// load (and the floor names changed through one-floor groups).  A name
// equal to the default is not stored; a load outside 0..5 internal units is
// ignored.  Accepting with a live load above 0.4001 warns (#1671#).
// As built: item 2, the field after the last cell, is the accept button.
#pragma once

#include "dialogos.h"
#include "plat_base.h"

struct obra_t;

#define DGEDGR_DIALOGO 4105

BOOL dgedgr_edita_grupos(struct obra_t *obra);

// Tests: a function that sees every event of the dialog first.
void dgedgr_pon_observador(dlg_func_t func);
