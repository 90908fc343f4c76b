// dgtabmed.h - the options of the quantities tables: which tables, and the
// range of groups they cover.
//
// The dialog is a box of radio options (the caller's n texts, the one at
// *eleccion marked at the start), then, unless the option chosen is the
// total of every group (option 2) or the job has one group, the range: a
// value box for the first group (0 to numGrupos) and one for the last (the
// first to numGrupos), starting at the caller's *primero and *ultimo.
// Cancelling any box cancels the dialog.
#pragma once

#include <cstdint>

#include "obra.h"
#include "plat_base.h"

#define DGTABMED_TODOS 2                 // the option that takes no range
#define DGTABMED_CATALOGO "/usr/VELK/BRALDEN/UNIDIR"
#define DGTABMED_TEXTO_PRIMERO 2964      // the first group's box
#define DGTABMED_TEXTO_ULTIMO 2965       // the last group's box

// CIERTO when accepted, *eleccion the option marked (0..n - 1).  The
// arguments after eleccion are kept for the callers' form and must be NULL
// and 0.
BOOL dgtabmed_dialogo(obra_t *obra, const char *titulo, const char *const *textos, int16_t n, int16_t radio,
                      int16_t *eleccion, void *reservado1, void *reservado2, int16_t reservado3, int16_t *primero,
                      int16_t *ultimo);
