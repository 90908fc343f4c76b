// compmet.cpp - the section values of a steel member for the code checks (compmet.h).
#define MODULO_FUENTE "compmet (NORMAMET)"

#include "compmet.h"

double compmet_esbeltez_maxima_cordon(void) { return 50.0; }
