// dlgcalc.h - the calculator dialog: one or more numbers entered with a
// keypad, the keyboard or a slider.
//
// Dialog 10 of the environment's resource set.  Each number has its own
// field (a user item) with a label, a default and limits; the active field
// shows the calculator's display text (calcula.h) and takes the
// calculator's value after every key.  Items by identifier:
//
//     0..9 digits  10 "="  11 "+"  12 "-"  13 "*"  14 "/"  15 "."  16 "A"
//     17 "C"  18 "R"  19 ">"  20 "<"  21 "M"  22 "S"  23 "V"  24 backspace
//     25 OK   26 the Enter key   27, 28 framed panels   29 the slider
//     30 label of field 0   31 field 0   30 + 2i, 31 + 2i field i (made here)
//
// Fields stack upwards: field i sits one row above field i - 1, and the
// active field at the start is the last one (the highest identifier).
// Enter takes the next field downwards; on field 0 it wraps to the last
// field and, when the caller asked for it, accepts the dialog.  A value
// outside its limits is never left: the move is refused with a beep.
//
// The slider gives a value proportional to the pointer's x, up to its range
// and rounded to its step.  A step of 0 or less, a step that is not finite,
// a range of 0 or less and a slider of no width leave the slider inert (it
// shows and gives nothing); the keypad still works.  The decimals of the
// step are counted with a tolerance, 6 at most.
//
// State: one dialog at a time, module state.  The field values outlive the
// run until the next one (dlgcalc_valores).  Numbers are written in the "C"
// form within the fields' buffers.
#pragma once

#include <cstdint>

#include "plat_base.h"

#define DLGCALC_DIALOGO 10
#define DLGCALC_MAX_CAMPOS 8          // fields one dialog can hold
#define DLGCALC_MAX_DECIMALES 6

// --- running ---
// Runs the dialog with n fields (labels textos[i], defaults valorDft[i],
// limits or NULL for none); posicion (x, y) or NULL to centre; tecla the key
// that opened it (typed first when it is a calculator key).  1 when accepted.
int16_t dlgcalc_ejecuta(double regla, double paso, const double *valorDft, const char *const *textos, int16_t n,
                        BOOL terminaConIntro, const int16_t *posicion, const double *minimos, const double *maximos,
                        char tecla);
void dlgcalc_valores(double *destino, int16_t numVal);   // the first numVal values of the last run

// --- the slider's rules (also used by the tests) ---
// Decimals of a step (0..6), or -1 for a step the slider refuses.
int dlgcalc_decimales_paso(double paso);
// The value at pixel dx of a slider of `ancho` pixels, range `regla` and step `paso`.
double dlgcalc_valor_regla(int32_t dx, int32_t ancho, double regla, double paso);

// --- the running dialog (tests) ---
int16_t dlgcalc_campo_activo(void);           // index of the active field, -1 when none runs
const char *dlgcalc_texto_campo(int16_t i);   // the text a field shows
// Called at every event of the running dialog (tests drive it from there).
void dlgcalc_pon_observador(void (*observador)(void));
void dlgcalc_area_regla(int16_t *izq, int16_t *der, int16_t *y);   // the slider, dialog client pixels
