// dgbifur.h - the branch dialog: the radius and second value of a branch
// fitting with the sketch of the junction (dibcond.h), edited on copies
// and written back when accepted.
//
// Dialog 4124: item 3 the sketch, item 5 the radius (0 up), item 7 valor2
// (any number, negatives too), both with 2 decimals; an accepted value
// redraws the sketch.
#pragma once

#include <cstdint>

#define DGBIFUR_DIALOGO 4124

// 1 accepted, 0 cancelled.
int16_t dgbifur_dialogo(double hw, double hh, double se, double sf, double pw, double ph, double coseno, double seno,
                        double *radio, double *valor2);
