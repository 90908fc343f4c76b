// calc2.h - typed points and values: the keyboard entry of interactive
// commands.
//
// While a command waits for a point or a value the user may type it: a
// calculator key (or a click on the keyboard-entry zone of the status line)
// opens the calculator dialog (dlgcalc.h) with the fields the last command
// declared, and what is accepted there is handed to the command the next
// time it asks.  What is asked follows the status line's coordinate mode
// (entestad.h): an increment in X, in Y, in both from the origin point, or
// absolute coordinates.  With nothing asked the dialog is a free calculator
// whose result goes to the status line's display (calcula.h).
//
// State, one instance: what the next entry is for (0 a free magnitude, 1
// one value, 2 a point), the two fields' labels (borrowed), defaults
// (DBL_MAX none), limits, the slider's range and step (0: 260 pixels at the
// screen scale, and the grid step), the accepted values and two flags (a
// value or a point accepted and not yet taken).  For a point, field 1 is X
// and field 0 is Y.  Each accepted entry is handed out once.
#pragma once

#include <cstdint>

#include "plat_base.h"
#include "punto.h"

#define C2_ANCHO_REGLA 260   // pixels of the default slider range

// Offers a key (0 none) to the entry; forzar opens the dialog whatever the
// key.  1 when the dialog was opened and accepted.
int16_t c2_entrada_teclado(char tecla, int16_t forzar);
// One value is wanted; 1 with the accepted value in *resultado.
int16_t c2_valor_tecleado(double *resultado);
// A point is wanted (by the status line's mode); 1 with a new point in
// *punto, owned by the caller.  NULL resets the entry and drops what was
// accepted.
int16_t c2_punto_tecleado(punto_t **punto);
// Label, default and limits of field 0 or 1, and the slider's range and step.
void c2_define_dato(int16_t numdato, const char *texto, double defecto, double minimo, double maximo, double regla,
                    double precision);
void c2_reinicia(void);
BOOL c2_es_tecla(char tecla);   // a key of the calculator
