// vaenc.h - the encounter rules at columns: the floor-mode option that
// recomputes the encounters of the beams meeting at the columns the user
// clicks, and whose cancel button opens two icon menus that set the rules.
//
// The rules are the job defaults real 0 and 1 (the overlap angle of side 0
// and side 1, radians) and integer 0 and 1 (the flag that takes the
// column's nearest outline point instead of its farthest), defectos.h.  A
// rule choice is 1 to 6: 1 and 4 mean 30 degrees, 2 and 5 45, 3 and 6 90;
// 4 to 6 set the flag.
//
// Module state (one option at a time): the mode (picking columns or
// choosing rules), whether the picking message must be shown again, the
// first rule chosen in the rule mode (angle 0: none yet) with its flag, and
// the two icon menus, each made on first use with its six pictures.
//
// The option records itself (row 19) as the last beam option, the one the
// current-beam option returns to.
//
// Departure, a fault mended: a click on a column recomputes the encounters
// at a support placed at the column's centre (a support without a point
// would order the beams around the origin of the plan).
#pragma once

#include <cstdint>

#include "plat_base.h"

#define VAENC_FILA 19   // its row in menu 0 of set A

// Menu handler of row 19 of menu set A; always 1.
int va_opcion_encuentros(char tecla, int opcion, void *planta);
// The current choice (1 to 6) of side 0 or 1; a stored angle that is none
// of the three becomes 90 degrees.
int16_t va_regla_actual(int lado);
// The choice's angle and flag.
void va_regla(int16_t eleccion, double *angulo, int16_t *indicador);
// The module back at its start, its menus freed (tests, program end).
void va_reinicia_encuentros(void);
