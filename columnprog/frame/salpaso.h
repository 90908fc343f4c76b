// salpaso.h - the output set of a calculation step: every file it writes
// takes its name together, or none does.
//
// A step writes several files that only make sense together (forces and
// the envelopes that point into them, the job file that points into both).
// A step killed half-way must leave either the complete new set or the old
// one, so every output is written under a temporary name in the folder of
// its final name and the set is committed at the end:
//
//   sp_anyade(set, "X\CASA.EPP", SP_ANTES)  -> "X\CASA.~00"   write here
//   sp_anyade(set, "X\CASA.Q8E", SP_ULTIMO) -> "X\CASA.~01"   the job file
//   sp_confirma(set)   1. each temporary flushed to the disk
//                      2. the journal written (crash-safe), one line a file:
//                         "<temporary>\t<final>" CRLF, the SP_ULTIMO ones last
//                      3. the renames, in the journal's order
//                      4. the journal deleted
//
// A run killed before step 2 leaves the old set (its temporaries are
// overwritten by the next run, or removed by sp_abandona); killed after it,
// the next step program to start finishes the renames from the journal
// (sp_recupera) and the new set is whole.  The job file is renamed last, so
// no job on the drive points into files that are not yet there.  A
// journal whose lines are cut, or name as temporary anything but an
// output's own (its final name's folder and base with ".~NN"), is refused
// whole and never applied, so a damaged or foreign journal moves no file.
//
// Records: a salpaso_t belongs to its creator and is freed by sp_libera,
// which abandons what was not committed.  Paths are the suite's (either
// slash, drive-relative); temporary names are 8.3: the final base name and
// the extension "~NN", NN the output's index: 00 to 99, then A0 to ZZ
// (SP_MAX_SALIDAS outputs).  Departure: two decimal digits allowed 100
// outputs, and the slab reinforcement, which writes three files a mesh,
// refused a job of more than 32 meshes; the first hundred keep their names.
#pragma once

#include "plat_base.h"

#define SP_MAX_SALIDAS (100 + 26 * 36)

#define SP_ANTES 0    // renamed in the order registered
#define SP_ULTIMO 1   // renamed after every SP_ANTES output (the job file)

typedef struct salpaso_t salpaso_t;

// ---- the set
// An empty set whose journal is the file `diario` (copied).
salpaso_t *sp_crea(const char *diario);
// Abandons an uncommitted set and frees it.
void sp_libera(salpaso_t *set);
// Registers an output by its final name and answers the temporary name to
// write it under (owned by the set); NULL after a failed check: too many
// outputs, a final name given twice or one that has no 8.3 base name.
const char *sp_anyade(salpaso_t *set, const char *final, int orden);
int sp_num_salidas(const salpaso_t *set);

// ---- the end
// Commits the set; FALSO when an output was not written (nothing renamed,
// the temporaries removed) or a rename failed (the journal stays for
// sp_recupera).  A set commits once.
BOOL sp_confirma(salpaso_t *set);
// Removes every temporary of the set that exists; the finals are untouched.
void sp_abandona(salpaso_t *set);

// ---- after a killed run
// Finishes the renames a journal records (a line whose temporary is gone
// was done already) and deletes the journal.  FALSO when a rename fails or
// the journal is damaged (left in place); CIERTO also when there is none.
BOOL sp_recupera(const char *diario);
