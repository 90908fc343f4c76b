// final.h - the exit question of the environment.
//
// Before the program leaves a mode or ends it asks the user to confirm, in
// a box with a title, a text, an accept and a cancel button in the user's
// language and, when the caller asks for it, one check box ("#627#") whose
// final state is handed back on acceptance only.  Titles and texts may hold
// catalog tokens of the environment; they are shown as data, never used as
// formats.
#pragma once

#include <cstdint>
#include "plat_base.h"

int16_t final_pregunta(int16_t *opcion, const char *titulo, const char *mensaje);   // 1 accepted
int16_t final_confirma(int16_t *opcion);                                            // "#625#", "#626#"
