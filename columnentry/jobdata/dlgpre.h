// dlgpre.h - the lattice girder (precast beam) options of a job.
//
// Dialog 4168 of the column-entry resources edits the lattice block of the
// job's beam options on a working copy (m_vigaPre, its width list copied
// deep), written back only on acceptance:
//   items 12, 13  tensile capacity and shear strength of a lattice, as the
//                 options file keeps them, 0 to 10, 2 decimals
//   item 5        stirrups reinforce the lattice (check box)
//   items 14, 15  solid length ignored and minimum solid length, cm, 1
//                 decimal (0 to 25; 0.1 to 150): the ignored one stays below
//                 the minimum (#719#, #720#)
//   items 16, 17  height and width of the lowered block shown ×100 (0.01 to
//                 30; 0.01 to 50), 2 decimals
//   item 19       the widths: width in cm (above 0, at most 200, #716#),
//                 least (0 to 10, #717#) and most (0 to 15, #718#) lattices,
//                 kept sorted by width, least, most; 21 adds an empty row, 23
//                 a copy of the current one, 22 deletes the current one
// Acceptance is refused while two rows share a width (#721#), a width is not
// above 0 (#722#) or a row's most is below its least (#723#).  Every edited
// item shows the value kept; a refused entry gives back the last one.
//
// Mended: the order of the two solid lengths was asserted on entry; a job
// that breaks it opens the dialog with its values and acceptance is refused
// (#719#) until the order holds.
#pragma once

#include <cstdint>
#include "dialogos.h"
#include "opccalc.h"

#define DLGPRE_DIALOGO 4168
#define DLGPRE_IMAGENES "/usr/VELK/BRALDEN/BTO.MMN"

// The dialog's result: 1 accepted (the lattice block replaced), 0 cancelled.
int16_t dlgpre_celosias(opcVigas_t *opcVigas);

// --- tests ---
void dlgpre_pon_observador(dlg_func_t func);   // the event function of the running dialog
