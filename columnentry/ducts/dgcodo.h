// dgcodo.h - the elbow dialog: the radius of an elbow with the sketch of
// the bend (dibcond.h), edited on a copy and written back when accepted.
//
// Dialog 4123: item 3 the radius (0 up, 2 decimals; an accepted value
// redraws the sketch), item 5 the disabled sketch item.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DGCODO_DIALOGO 4123

// 1 accepted, 0 cancelled.
int16_t dgcodo_dialogo(double ancho, double coseno, double seno, double *radio);

// Tests: an event function given to the elbow and the branch dialogs as
// they open.
void dgcodo_pon_observador(dlg_func_t func);
dlg_func_t dgcodo_observador(void);
