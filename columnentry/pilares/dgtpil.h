// dgtpil.h - the piece-kind picker: a small box of picture buttons that
// gives the kind of a section, circular or rectangular concrete and, for a
// column, steel or steel turned a quarter (transposed).
//
// Dialog 4110 (a column: buttons 0 to 3) or 4116 (anything else: buttons
// 0 and 1) of the mode's resource set; each item is a picture button of
// /usr/VELK/BRALDEN/TPILAR.MMN whose picture is its item number; a click
// ends the box with the button plus 4, Escape cancels (0).  The box is
// placed with its right edge at the given x and its top at the given y.
// The buttons are framed (kind 3), the current one (kind 1, 3 pixels).
//
// Buttons and kinds: 0 circular (kind 1), 1 rectangular (kind 0), 2 steel
// (kind 2), 3 steel transposed (kind 2, transposed).  A concrete kind
// comes with transposed cleared.
//
// Departure: the suite draws in colour, so the two-colour pictures (the
// item number plus 4) are not chosen.
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGTPIL_DIALOGO_PILAR 4110
#define DGTPIL_DIALOGO_OTRO 4116
#define DGTPIL_IMAGENES "/usr/VELK/BRALDEN/TPILAR.MMN"

// Kinds as the column pieces name them.
#define DGTPIL_RECTANGULAR 0
#define DGTPIL_CIRCULAR 1
#define DGTPIL_METALICA 2

// 0 cancelled (both unchanged), else the button chosen plus 4 with *tipo
// and *traspuesta set from it.
int16_t dgtpil_tipo(BOOL es_pilar, int16_t x, int16_t y, int *tipo, BOOL *traspuesta);

// The picker as the per-floor rows of the column dialogs call it, opened at
// the item's right edge and below it: CIERTO with the kind chosen.
BOOL dgtpil_elige_en_item(qdlog dlg, qitem item, int tipo, BOOL traspuesta, BOOL con_acero, int *nuevo_tipo,
                          BOOL *nueva_traspuesta);

// Tests: an event function given to the box as it opens.
void dgtpil_pon_observador(dlg_func_t func);
