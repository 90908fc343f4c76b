// dgcodo.h - the elbow dialog and the branch dialog: the radius of an
// elbow, the radius and second value of a branch element, each with the
// sketch of the fitting (dibcond.h), edited on copies and written back
// when accepted.
//
// Dialog 4123: item 3 the radius (0 up, 2 decimals; an accepted value
// redraws the sketch), item 5 the disabled sketch item.
// Dialog 4124: item 3 the sketch, item 5 the radius (0 up), item 7 valor2
// (any number, negatives too), both with 2 decimals.
#pragma once

#include <cstdint>

#include "dialogos.h"

#define DGCODO_DIALOGO 4123
#define DGBIFUR_DIALOGO 4124

// 1 accepted, 0 cancelled.
int16_t dgcodo_dialogo(double ancho, double coseno, double seno, double *radio);
int16_t dgbifur_dialogo(double hw, double hh, double se, double sf, double pw, double ph, double coseno, double seno,
                        double *radio, double *valor2);

// Tests: an event function given to every dialog of this module as it opens.
void dgcodo_pon_observador(dlg_func_t func);
