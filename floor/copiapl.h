// copiapl.h - the deep copy of a floor group and the comparison of two
// floor groups.
//
// A copy (the undo of wall edits, the processing of a range of groups, the
// shell's checks) reproduces every cross-reference of the floor inside the
// copy: beams to supports, supports to pieces, pieces to panels, panels to
// pieces, alignments to beams, hollow-core bar groups to their alignments.
// It shares with its source only the column list and the column records,
// the annotation record and the job; it is freed with pl_libera, which
// leaves those alone.
//
// While a copy is made every piece of the source records its copy (the
// piece's copia field); the field is meaningless afterwards.
//
// The search of each source support's first position in the support table,
// of each alignment's place and of each panel's copy are flat tables built
// once per copy (indpunt.h), so a copy grows linearly with the floor and
// allocates nothing per entry beside the records it copies; the support
// tables themselves are kept from one copy to the next.
#pragma once

#include "plat_base.h"

typedef struct planta_uni_t planta_uni_t;

/* ---------------------------------------------------------------- copy and comparison */

// New record, the deep copy of pl (its pieces' copia fields are written).
planta_uni_t *pl_copia(planta_uni_t *pl);
// Compares two records: "Plantas diferentes:" followed by the name of each
// difference in a fixed order, shown as an internal warning in a test run
// (ENPRUEBA) when anything differs.  Always CIERTO.
BOOL pl_compara(const planta_uni_t *pl1, const planta_uni_t *pl2);
