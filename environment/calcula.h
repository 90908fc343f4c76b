// calcula.h - the environment's pocket calculator with one memory.
//
// It works as a hand-held calculator of immediate execution: every operator
// applies the pending one to the accumulator and the number on display,
// without precedence.  The calculator dialog feeds it one key at a time and
// shows its display text; the status line shows its value in a small
// display (drawn through the shell's hook, entganch.h).
//
// State: one instance, module state: the number on display, the
// accumulator, the memory, the pending operator ('=' none), the last key,
// the decimal point typed and the digits after it, the error state (the
// display shows E), the sign of the number about to be typed and whether the
// value was taken.
//
// Keys: digits, '.', the operators 'S' (change sign), '+', '-', '*', '/',
// '=' and backspace (8), Enter (13) as '=', '>' M+, '<' M-, 'R' MR,
// 'M' MC, 'C' CE and 'A' AC.  A '-' first or right after an operator is
// the sign of the next number.
//
// Rules: results keep 15 significant digits; a number whose text would pass
// 18 characters (the width of the display) (1e300, an overflow to infinity) sets the error state, and
// every text is written within its buffer.  Numbers are written and read in
// the "C" form whatever the user's locale.  While in error only 'C' and 'A'
// act.
#pragma once

#include "plat_base.h"

#define CALC_TAM_DISPLAY 20   // display text: 19 characters and the terminator

// --- keys and values ---
double calc_tecla(char tecla);            // processes one key; returns the number on display
// Writes the display text (CALC_TAM_DISPLAY bytes at most); returns the error state.
short calc_texto_display(char *buffer);
double calc_valor(void);
double calc_toma_valor(void);             // the value, marked as taken
short calc_valor_tomado(void);
double calc_valor_memoria(void);
short calc_hay_error(void);
void calc_pon_valor(double valor);

// --- resets ---
void calc_reinicia(void);                 // all but the memory, as key 'A'
void calc_prepara_dialogo(void);          // error cleared; the next digit starts a number

// --- the status-line display ---
void calc_muestra_valor(double valor);    // clears as 'A', sets the value, draws the display
void calc_fija_display(double valor);     // the same, drawing limited to the display zone
void calc_borra_display(void);            // calc_fija_display(0)
void calc_redibuja_display(void);         // draws with the display layer's limits off
// The display's contents: operator, number ("%8g") and mark ('E', 'M' or blank).
void calc_contenido_display(char *operador, char numero[CALC_TAM_DISPLAY], char *marca);
