// plat_fpu.h - the floating-point unit's state, put back to its start.
//
// A program resets the unit once at start (and may again after a library
// that changes it): rounding to nearest, every exception flag cleared,
// every exception masked (an invalid operation or a division by zero gives
// its NaN or infinity and traps nothing), denormals kept (no flush to zero).
// This is the environment a C++ program starts in (FE_DFL_ENV).
#pragma once

#include "plat_base.h"

// Resets the unit as above; CIERTO when the state reached is that one.
BOOL plat_fpu_reinicia(void);
