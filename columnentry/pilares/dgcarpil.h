// dgcarpil.h - the horizontal loads of one column: point loads at a level
// and uniform loads between two levels, each along one of four directions
// (1 the column's local x, 2 its local y, 3 the global X, 4 the global Y)
// and of one of the job's additional load cases.
//
// The dialog (4181 of ENTPIL2) edits a working copy of the column's
// cargaHorz in six visible rows of fourteen items from item 9: the
// direction sketch (a click opens the chooser 4182), the kind picture (a
// click opens 4183), the case pop-up (or a placeholder while the load has
// none), the value's magnitude, the levels and the sense ("->" or "<-", a
// click reverses it).  Buttons add a point load at the bottom level in the
// first case, delete the active load, copy it; button 7 edits the job's
// additional load cases.  The elevation (item 2) shows the column through
// its spans and the active load.  Accepting checks every load (a case, a
// value other than 0, two different levels for a uniform load, levels
// within the column) and keeps the dialog open on the first failure;
// accepted, the copy replaces the column's loads; cancelled, the column is
// untouched and the job's load cases are put back as they were (count and
// kinds of the first eight).
//
// Not built yet: the kind pictures and direction sketches of the CARGAS.MMN
// images (the items draw them as lines meanwhile).  The active load and the
// level marks are drawn with the elevation, which is redrawn whole when
// they change.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obcarpil.h"
#include "plat_base.h"

struct obra_t;

#define DGCARPIL_DIALOGO 4181
#define DGCARPIL_DIRECCIONES 4182
#define DGCARPIL_TIPOS 4183
#define DGCARPIL_VISIBLES 6
#define DGCARPIL_PRIMER_CONTROL 9
#define DGCARPIL_CONTROLES 14

// 1 when accepted (the column's loads replaced), 0 when cancelled.  cotas
// holds numTramos + 1 ascending levels, the last the column's top.
int16_t dgcarpil_edita_cargas(struct obra_t *obra, pilar_t *pilar, uint16_t numTramos, double z0, const double *cotas,
                              const double *cotas2);

// The first load that cannot be accepted and the text number that says
// why (#1179# no case, #1171# value 0, #1172# equal levels, #1204# a level
// outside [zmin, zmax]); -1 when every load passes.
int dgcarpil_comprueba_cargas(const carga_horz_pilar_t *cargas, uint16_t n, double zmin, double zmax, int *texto);

// Tests: a function that sees each event of the dialogs first (0 consumes it).
void dgcarpil_pon_observador(dlg_func_t func);
