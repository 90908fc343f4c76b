// dlgpref.h - the preferences of the bar labels (ENTORNO dialog 607): the
// position's prefix and suffix (items 5, 6), the length's prefix and
// suffix (13, 14), the spacing's prefix (15), bars drawn with their hooks
// (7), the two label sizes (pop-ups 11, 12) and the order of the label
// (radios 19, 20: the number of bars first, the position first), each radio
// showing a sample label of its order.  Item 2 explains them (text 717 with
// the middle diameter of the default bar series).  Accepted, OPCDIB.DAT is
// written through the output layer's writer (opcdib_graba).
//
// Rules: a text loses its trailing blanks; one holding '[' or ']' is not
// stored (the item shows the stored one again); otherwise its first 4
// characters are.  Accepting needs the three prefixes ("#1689#") and, with
// the position first, the position's suffix ("#1690#").
//
// Departures on purpose:
// - A stored order other than 0 or 1 (another version's file) was an
//   assertion: the number of bars first is marked.
// - No materials record (no bar series read yet) was an assertion: the
//   samples go without a diameter.
#pragma once

#include <cstdint>

#include "dialogos.h"

enum {
    DLGPREF_DIALOGO = 607,
    DLGPREF_TEXTO = 2,
    DLGPREF_PREFIJO_POSICION = 5,
    DLGPREF_SUFIJO_POSICION = 6,
    DLGPREF_PATILLAS = 7,
    DLGPREF_TAMANYO1 = 11,
    DLGPREF_TAMANYO2 = 12,
    DLGPREF_PREFIJO_LONGITUD = 13,
    DLGPREF_SUFIJO_LONGITUD = 14,
    DLGPREF_PREFIJO_SEPARACION = 15,
    DLGPREF_NUMERO_PRIMERO = 19,
    DLGPREF_POSICION_PRIMERO = 20,
};

// 1 accepted (OPCDIB.DAT written), 0 cancelled or refused.
int16_t dlgpref_opciones(void);
int16_t dlgpref_func_item(qdlog q, qitem it, qevt ev);
