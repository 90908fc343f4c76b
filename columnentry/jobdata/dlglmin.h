// dlglmin.h - the minimum lengths of slab bars, as fractions of the span.
//
// Dialog 3003 of the floor resources (UNIDIR, made current by the caller)
// over a working array of seven values, 0 to 1 of the span:
//   D0  top bars at an end, first value      D3  the same, second value
//   D1  top bars, clear span                 D4  top bars in a central span, second
//   D2  top bars in a central span, first    D5, D6  bottom bars, first and second
// shown in items 17 to 23 with three decimals, labelled by the lines of the
// floor resources' string list 3003, drawn beside them.  Each entry of 0
// to 1 replaces its value and the closing check of the criteria pages runs
// at once: when it fails (its message shown), the previous value comes
// back; a failed or invalid entry gives the focus back to its item.
#pragma once

#include "dialogos.h"

#define DLGLMIN_DIALOGO 3003
#define DLGLMIN_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DLGLMIN_NUM_VALORES 7
#define DLGLMIN_PRIMER_ITEM 17

// The working array D0 to D6 (module state, DLGLMIN_NUM_VALORES values).
double *dlglmin_valores(void);
// The dialog over the working array, ready to run; NULL when it cannot be loaded.
qdlog dlglmin_crea_dialogo(void);
