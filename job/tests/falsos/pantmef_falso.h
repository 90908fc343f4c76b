// pantmef_falso.h - what the job tests put in the upward slots of the
// shear walls (pantmef_falso.cpp): a recording design of a side for the
// column-entry mode's slot and a recording 2D results view; the nodes are
// the real ones (esftrian.h), the triangles the walls dialogs' own
// (dgmef2d.h, registered by the test that needs them).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lpant.h"
#include "entpil.h"
#include "esftrian.h"


// One line a design call: "x2 numPlantas desp|- esf|- armados", or
// "rechazado" while prueba_armp_rechaza is set (the side refused, FALSO).
extern std::vector<std::string> prueba_armp_llamadas;
extern BOOL prueba_armp_rechaza;
// Puts the recording design in the slot ARMP_dimensiona_pantalla of the
// column-entry mode's table (con_diseno FALSO empties it).
void prueba_registra_armp(BOOL con_diseno);
// Called with the view's arguments while it is open (none: nothing done).
extern std::function<void(const char *titulo, const array_t *triangulos, const array_t *nudos,
                          const array_t *espesores, const array_t *nombres, double coseno, double seno)>
    prueba_vista_mef;
// Puts the recording view in the slot mef2d_ver_resultados (FALSO empties it).
void prueba_registra_vista_mef(BOOL con_vista);
