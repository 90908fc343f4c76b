// igunegvt.h - the equalization of the negative bars of a joist-floor group.
//
// Over each support, the bars of consecutive joist alignments that have the
// same arrangement and lengths within a tolerance get one common pair of
// lengths; only the bars of each group's middle alignment stay visible (the
// others are marked cambiada), and separation marks (sepnegfo.h) show how
// far each group reaches.  The alignments are walked in the order of the
// group's equalization index table (escrarm.h), twice: first the support
// before each position's support number, then the support itself.
//
// A group follows up to IGNF_MAXRED bars a support, slot k the k-th bar in
// layer then abscissa order.  Its lengths to the axis (the end length plus
// half the middle part, cm) must stay within the tolerance: with a
// percentage p a group keeps its smallest length at least (1 - p/100) times
// its largest; with an absolute tolerance t, within t cm of it.
//
// The options are module state for the run; the separation value is also
// kept with the group's files (floor group file and "GR%03d.ARU").
//
// Departures, each a fault mended:
//   - a support with more than six bars met while a group is active ends
//     the sweep, and the group gathered so far is applied, where the slots
//     were written past their six entries and a group could stay pending;
//   - a position whose support falls outside 0..65535 after the pass
//     adjustment, or whose alignment is not in the row, is skipped;
//   - a separation mark whose support does not lie where the alignment's
//     lengths put it is not made, where that was only an assertion.
#pragma once

#include <cstdint>

#include "array.h"
#include "plat_base.h"

#define IGNF_MAXRED 6                // bars of one support a group follows
#define IGNF_SEPARACION_DEFECTO 25   // cm

/* ---------------------------------------------------------------- options */

// The separation of the marks from their alignment, cm; 0 makes no marks.
uint8_t ignf_separacion_cm(void);
void ignf_asigna_separacion_cm(uint8_t separacion);
// The run's options: lengths to the maximum (else the mean), tolerance as a
// percentage (else absolute), the two tolerances.
void ignf_opciones(BOOL *maximo, BOOL *porcentaje, uint8_t *tolerancia_pct, uint8_t *tolerancia_cm);
void ignf_asigna_opciones(BOOL maximo, BOOL porcentaje, uint8_t tolerancia_pct, uint8_t tolerancia_cm);

/* ---------------------------------------------------------------- dialog and menu row */

#define IGNF_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define IGNF_DIALOGO 242

// Dialog 242 of the options and the separation (the captions of STRING
// 2001 go into its static items 9 on, rather than being painted); 1 when accepted (the
// options stored, *separacion the value given), 0 when cancelled.
int ignf_dialogo(uint8_t *separacion);
// A value typed into one of its fields: 0..99, rewritten "%2d".
int ignf_valor_0_99(const char *texto);
// Menu row 9: the dialog, then the group's equalization again.
int ignf_menu(char tecla, int opcion, void *planta);

/* ---------------------------------------------------------------- the equalization */

// Equalizes the bars of the row of joist alignments (1-based) over the
// supports of the equalization index table, and makes the separation marks.
void ignf_igualar_negativos(array_t *alivtas);
