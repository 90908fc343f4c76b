// dgedpil.h - the column edit of the column-entry mode and the floor
// program: the column edit dialog and the group range of a column changed
// in place.
//
// The dialog (4109 of the mode's resource set) works on a copy of the
// column: its reference (checked against every other column and shear
// wall of the job, at most 5 characters), its angle in degrees, supported
// or founded start, start and end group by pop-up (the foundation and the
// groups of one floor; a column that leaves the foundation becomes
// supported), and shows per floor of the job, the top one first, the
// section the column has there; its two buttons open the coefficients
// dialog on its fixity and buckling coefficients.  On acceptance the copy's edited fields
// replace the column's (its loads, label offsets, calculation and results
// stay with it) and the column's point follows the new range; a changed
// reference of an existing column is confirmed first (#1662#), "no"
// discarding the whole edit.
//
// Faults mended:
//   - The group change made new floor entries as copies of the bottom or
//     top entry with their calculation data and results shared, freed
//     twice later; new entries get none (a job with results has them
//     dropped before any edit, by the caller's permission).
//   - A typed angle that is not a number (or not wholly one) left NaN in
//     the column; here only a whole number in [-90, 90] degrees is taken,
//     anything else leaves the stored angle.
//   - The group change of the dialog moved the job's point associations of
//     the copy as the range changed, so a cancelled dialog had changed the
//     job; the copy changes alone, the point follows on acceptance.
//
//
// The rows list every floor of the job, the top one first, 30 at a time
// (a scroll bar from 30 floors on); a floor of the column shows its piece
// and takes typed sizes, a click on its drawing changes the kind, a
// profile button edits the steel member (hedpilar.h).
//
// A vertical duct is edited in the same dialog in column form: without
// reference, start kind or coefficients, its floors a rectangle or a
// circle (no steel; sides from 0.1 m).  On acceptance the duct takes the
// point, angle block, range and sections back; the element at the lower
// end of its first floor and at the upper end of its last stay at the ends
// of the new range.  Departure: the rule gives the other floors' end
// fields zero, which threw away the elbows and branches the user had set
// at the floors of a duct whose data were only looked at or resized; a
// floor the duct keeps keeps them, and what is dropped is freed.
// The duct's column form carries no label offsets (the dialog never
// reads them).  The new-duct defaults' title is #10300# (the number the rule gives is
// another message of this catalog).
//
// The elevation with its drag of the ends, the compact layout of jobs of at
// most 15 floors and the base plate that follows the piece are built (see
// dgedpil.cpp).
// Mended: a start group raised over a steel storey made it the first with
// no base-plate data where this version cannot make them, and the next save
// stopped on it; the dialog, the range operation and the column copy ask
// dgedpil_admite_grupos_pilar first, which names the column ("#9604#").
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "obra.h"

#define DGEDPIL_RECURSOS "/usr/VELK/Q8W/ENTPIL2"
#define DGEDPIL_DIALOGO 4109
#define DGEDPIL_TITULO_CONDUCTOS_NUEVOS "10300"

// Sets the group range of column pilar of the job to gpi..gpf (gpi < gpf,
// the end groups of one floor, or gpi the foundation 0): its point follows
// the new range and its per-floor data are reshaped, new floors copying
// the nearest old one.  The job is changed in place.
void dgedpil_cambia_grupos_pilar(obra_t *obra, pilar_t *pilar, uint16_t gpi, uint16_t gpf);
// Whether the range gpi..gpf leaves the column a first storey it can keep:
// a steel one that becomes the first needs base-plate data, and without
// them the column is named ("#9604#") and the answer is FALSO.  The dialog
// and the range operations ask before they change anything.
BOOL dgedpil_admite_grupos_pilar(const obra_t *obra, const pilar_t *pilar, uint16_t gpi, uint16_t gpf);

// The dialog on column idPilar of the job (pilar its record), or on the
// new-column defaults pilar when idPilar is -1; 1 when accepted (the record
// replaced), 0 otherwise.
int dgedpil_edita_pilar(obra_t *obra, int idPilar, pilar_t *pilar);
// The dialog from the floor program on column line glpilar (0-based), its
// groups fixed; CIERTO when accepted.
BOOL dgedpil_edita_pilar_planta(obra_t *obra, uint16_t glpilar);
// The dialog on vertical duct idConducto of the job (conducto its record),
// or on the new-duct defaults conducto when idConducto is -1; 1 when
// accepted (the record changed, an existing duct's point following its
// new range), 0 otherwise.
int dgedpil_edita_conducto(obra_t *obra, int idConducto, conductoVert_t *conducto);
// A typed angle: CIERTO with *radianes when texto is wholly a number of
// degrees in [-90, 90].
BOOL dgedpil_lee_angulo(const char *texto, double *radianes);
// Tests: the dialog's event routine (NULL: none).
void dgedpil_pon_observador(dlg_func_t func);
