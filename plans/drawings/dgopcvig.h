// dgopcvig.h - the beam drawing options dialog (dialog 605 of the plans
// environment's resources), slot 8 of the floor sub-table: opened from the
// plan selection to edit the options the beam frames are drawn with
// (opdvigas.h: nine values of the installation's archive and the switches
// of OPCVIGAS.DAT, which that module reads, writes and defaults).
//
// Items:
//   page 1   2 bars, 3 stirrups, 4 archive 75, 5 archive 83, 6 archive 84,
//            8 archive 78, 10 archive 80, 11 archive 85, 12 archive 87,
//            13 archive 86, 14 bars' position inverted
//   page 2   20 .. 31 the label switches, 33 / 34 the stirrups dimensioned by
//            position / by interval, 35 the side of the through top bars
//            dimensioned (entry 0 'I', 1 'D', 2 'A')
//   always   17 the stirrup hook length (archive 81, 1 to 99), 18 the frame,
//            19 the beam plans' text sizes (dgtamtxt.h, saved by that
//            dialog itself), 36 / 37 the page buttons
//
// Module state: the options being edited and the hook length kept while the
// dialog runs (s_ prefix), set when it opens.  One dialog at a time.
//
// Departures on purpose:
// - Item 17 kept the integer part of any value read in range, a "1e3" or a
//   number followed by letters included: only plain decimals (digits, one
//   point) are read; anything else, or a value outside 1 to 99, is refused
//   and the item shows the kept value again.  The options are never stored
//   with a hook length outside 1 to 99.
// - A side letter other than I, D or A was an internal error: the pop-up
//   shows 'I' (the reader of the options already keeps only those three).
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGOPCVIG_DIALOGO 605
#define DGOPCVIG_PATILLA 17
#define DGOPCVIG_MARCO 18
#define DGOPCVIG_TAMANYOS 19
#define DGOPCVIG_ANTERIOR 36
#define DGOPCVIG_SIGUIENTE 37
#define DGOPCVIG_AVISO_CAMBIO "#2196#"

// The dialog: 1 when accepted (the options written), 0 cancelled.
int16_t dgopcvig_opciones(void);
// Slot 8 of the floor sub-table: the dialog from the plan selection.
void pln_lanzar_dialogo_opciones_de_vigas(void);

// Item 17's rule: the kept value when texto is no plain decimal in 1 to 99,
// else its integer part.
int16_t dgopcvig_lee_patilla(const char *texto, int16_t actual);
// The item callback (tests drive it as the user's actions do).
int16_t dgopcvig_cambio(qdlog dlg, qitem it, qevt evt);
