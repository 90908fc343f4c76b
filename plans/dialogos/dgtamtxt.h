// dgtamtxt.h - the beam plans' text sizes and line thicknesses (ENTORNO
// 606), opened by the beam drawing options: the nine text sizes (0 very
// small to 4 very large) and five line thicknesses (0 very thin to 4 very
// thick) of "/usr/VELK/PLANOS/VIGAS.PLT", each chosen in a pop-up (16 to 24
// the sizes, 25 to 29 the thicknesses; the entry number is the value).
// Read at each opening, written (current version) only when accepted.
#pragma once

#include <cstdint>

#include "dialogos.h"

enum { DGTAMTXT_DIALOGO = 606, DGTAMTXT_PRIMER_TAM = 16, DGTAMTXT_PRIMER_GROSOR = 25, DGTAMTXT_MARCO = 30 };

// 1 accepted (the file written), 0 cancelled.
int16_t dgtamtxt_dialogo(void);
// The item callback (the dialog tests drive it as a choice does).
int16_t dgtamtxt_func_item(qdlog q, qitem it, qevt ev);
