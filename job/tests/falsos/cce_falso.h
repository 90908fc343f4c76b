// cce_falso.h - what the job tests set of the load-case question and of the
// earth-pressure laws (cce_falso.cpp).
#pragma once

#include <vector>

#include "plat_base.h"

extern BOOL prueba_respuesta_cce;               // answer to every question
extern int prueba_preguntas_cce;                // questions asked
extern std::vector<int> prueba_cce_de_empujes;  // the case of each law, by index
extern int prueba_cce_dialogo_borra;            // case the dialog deletes, -1 none
