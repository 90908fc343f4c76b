// prueba_panyos.h - the stand-ins of the panel editing's neighbours in the
// floor program's tests (prueba_panyos.cpp, library velk_prueba_floorprog):
// the moment labels and the
// drop-panel deletion.  Each logs its call in prueba_pa_llamadas and
// answers from the values below, which prueba_pa_reinicia puts back.  The
// current panel data the tests of the panel operation start the real
// panel-kind dialog on, and the button the user presses in it, are kept
// here too (the tests' fixture hands them to the dialog).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gp.h"
#include "plat_base.h"

extern std::vector<std::string> prueba_pa_llamadas;
// The current panel data the dialog opens on (names copied) and the
// operation button the user presses in it (0: the dialog is left without one).
extern datos_panyo_actual_t prueba_pa_dialogo;
extern uint8_t prueba_pa_boton;

void prueba_pa_reinicia(void);
// The dialog's data for a kind, direction option and floor-type name.
void prueba_pa_elige(int32_t tipo, int32_t sentido, const char *forjado, uint8_t boton);
