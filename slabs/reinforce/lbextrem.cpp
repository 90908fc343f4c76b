// lbextrem.cpp - bar ends.
#include "lbextrem.h"

#include <cmath>

double lb_patilla(double h)
{
    double f = fmin(h - 0.06, fmax(fmin(h - 0.06, 0.3), h / 2.0 + 0.1));
    if (f > 0.5) f = 0.5;
    if (f < 0.05) f = h - 0.03 >= 0.05 ? 0.05 : h - 0.03 >= 0.01 ? h - 0.03 : 0.01;
    return floor(f * 100.0 + 0.5) / 100.0;
}
