// dlgtipac.h - the steel types of a job: the reinforcing steel of every use
// on two tabs, normal elements and foundation.
//
// Dialog 4114 of the column-entry resources shows twelve slots a tab (the
// slot order of hseries.h) as the buttons 11 to 22; a slot shows its
// steel's name, or "Idem" when it holds the steel of the slot above (11
// always shows the name).  A click drops the steels in the button's place
// (the hidden pop-up 8 of the steels usable in columns for slot 0, pop-up
// 1 of every steel otherwise); the choice replaces the slot and the run of
// following slots that held the slot's old steel.  Slot 0 works on both
// tabs over the leading run equal to it (as positions in the list of steels
// usable in columns), slot 1 on both tabs each with its own run, the others
// on the active tab only.  Slots 0, 1, 10 and 11 are shared by both tabs;
// 21 and 22 are hidden on the foundation tab.  Pop-up 3 picks the tab
// (texts 1617, 1618), pop-up 6 the beam series of the active kind (shown
// with label 5 only when the kind has more than one series); each kind
// keeps its own chosen series.  User item 4 draws the steel of the slot
// button that has the focus against the slot's concrete, label 9 beside
// it; the focus on any other item (but the steel lists) hides both.
//
// Every choice is written into the job at once (hseries_aplica_aceros,
// foundation then normal, each on its kind's chosen series), and again at
// the end: the dialog has no cancel.
//
// Module state: the job, the tab, the chosen series of each kind, the two
// slot arrays and the steel names, from entry to return (none owned
// beyond the call).
//
// Buttons 10 and 23 to 42 open the criteria pages and the table editors of
// critdisp.h (the table pages on the active tab's chosen series and kind).
// A criteria page edits the job's own column or beam options and carries
// every accepted change into a copy of the installed options of the job's
// concrete code; when it did, "#381#" asks whether that copy is stored as
// the code's options file (answered no, the installed files stay as they
// were, the job keeps its own).  The buttons' help texts (ENTPIL2) follow
// the tab on the three beam table buttons 27, 30 and 32, and so do the
// labels 45 to 52 of the uses (ENTPIL2 104 to 109 on the normal tab, 1614
// to 1616 with 104, 107 and 108 on the foundation tab).  A criteria
// button's rectangle is cleared before its page opens.  The buttons are
// images (0 tables, 1 criteria) of the sets BTO16 to BTO64 by their width
// ("A" sets on the largest screens), acting on a click of the select
// button only; each of their two rows is laid out from its first button.
//
// Labels 45 to 52 are retitled with the tab (the uses of the active tab).
#pragma once

#include <cstdint>
#include "dialogos.h"

struct obra_t;

#define DLGTIPAC_DIALOGO 4114
#define DLGTIPAC_PREGUNTA_DEFECTO 381   // keep the changed criteria as the code's defaults?

// 1 when some steel index of the job changed, else 0.  indAcUtPilar lists
// the numIndAcUtPilar steels usable in columns.
int16_t dlgtipac_tipos_acero(struct obra_t *obra, uint16_t numIndAcUtPilar, const uint16_t *indAcUtPilar);

// --- tests ---
void dlgtipac_pon_observador(dlg_func_t func);   // called at every event of the running dialog
int16_t dlgtipac_evento(qdlog d, qevt e);         // the running dialog's event function
