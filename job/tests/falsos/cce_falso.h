// cce_falso.h - what the job tests set of the earth-pressure laws' use of a
// load case (cce_falso.cpp).
#pragma once

#include <vector>

#include "plat_base.h"

extern BOOL prueba_respuesta_cce;               // the laws' answer to every question
extern int prueba_preguntas_cce;                // questions the laws asked
extern std::vector<int> prueba_cce_de_empujes;  // the case of each law, by index
