// dgtabmed.h - the options of the quantities tables: which tables, and the
// range of groups they cover.
//
// The dialog is a box of radio options (the caller's n texts, the one at
// *eleccion marked at the start); the range is the whole job.
//
// Not built yet (the construction drawings' own options dialog): the two
// range items; *primero and *ultimo keep the caller's values, which must
// satisfy primero <= ultimo <= numGrupos.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"

// CIERTO when accepted, *eleccion the option marked (0..n - 1).  The
// arguments after eleccion are kept for the callers' form and must be NULL
// and 0.
BOOL dgtabmed_dialogo(obra_t *obra, const char *titulo, const char *const *textos, int16_t n, int16_t radio,
                      int16_t *eleccion, void *reservado1, void *reservado2, int16_t reservado3, int16_t *primero,
                      int16_t *ultimo);
