// opclosas.h - the slab options of a job and of its design code.
//
// The slab options page ("#142#", twelve rows, shown again after each row
// until it is cancelled): rows 1 to 10 edit the installed slab
// reinforcement options of the job's concrete code (read for the row,
// written back when its editor accepts or reports a change, freed either
// way): minimum ratios, reduced mechanical ratio, torsion, minimum
// lengths, the covers of normal, waffle and foundation slabs (a foundation
// cover below 3 cm is written and then warned about, #1758#), montage
// detailing, bar length rounding (5 or 10 cm) and constructive hooks; rows
// 11 and 12 the job's slab numbering order and numbering, compared with the
// reference of the code (the page's changed flag).  The floor resources
// (UNIDIR) are current while it runs: its texts are theirs, but for the
// hooks row and the foundation warning, which are the mode's.
//
// The montage row is titled with the floor catalog's text 222, as 218 there
// is the floor program's question on dropping the calculation.
//
// The cracking command: the installation's crack-width option (fisurac.h)
// edited in the crack-width dialog (limit above 0 and at most 0.6) and
// written back when the dialog is accepted; a cancelled dialog writes
// nothing.  No menu row of the floor program calls it yet.
#pragma once

#include "opccalc.h"
#include "plat_base.h"

struct obra_t;

// The page on the job; the reference is the code's beam options.  The
// changed flag of rows 11 and 12.
BOOL opclosas_opciones_losas(struct obra_t *obra, opcVigas_t *opcVigasReferencia);
void opclosas_comprobacion_fisuracion(void);
