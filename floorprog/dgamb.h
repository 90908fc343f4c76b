// dgamb.h - the exposure class of the hollow-core panels of the current
// floor (every hollow-core panel carries one, 0 to 2): given to every
// hollow-core panel from dialog 4005 of the floor mode's resources, or to
// the panels picked on the plan.
//
// Dialog 4005: 0 choose on the plan, 1 give the class to every panel, 2
// cancel, 3 to 5 the classes 0 to 2 (a radio group), 6 and 7 captions.
//
// Module state, kept between calls of the operation: the current class and
// the mode (0 the dialog, 1 assignment by picking).  Picking starts with the
// panels of the current class marked and ends with the marks taken off and
// the mode back at 0.  Each change is one undo step "#1758#".
#pragma once

#include <cstdint>

#include "dialogos.h"
#include "plat_base.h"

#define DGAMB_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define DGAMB_DIALOGO 4005
#define DGAMB_NUM_CLASES 3

// The operation (an operation of the panel editing): fila -1 cancels; -1
// when it ended, 2 when a panel changed.
int dgamb_opcion_ambiente(char tecla, int fila, void *planta);

int32_t dgamb_clase_actual(void);
int dgamb_modo(void);
void dgamb_reinicia(void);   // class 0, mode 0 (tests)
