// pantmef_falso.h - what the job tests see of the shear-wall leg design,
// the 2D results view and the mesh triangles (pantmef_falso.cpp): stand-ins
// of services not built yet; the nodes are the real ones (esftrian.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "lpant.h"
#include "pantmef.h"

struct triangulo_mef_t {
    uint16_t planta;
    double esquinas[3][2], medios[3][2];
    uint32_t nudos[3];
};


// One line a design call: "x2 numPlantas desp|- esf|- armados".
extern std::vector<std::string> prueba_armp_llamadas;
// Called with the view's arguments while it is open (none: nothing done).
extern std::function<void(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores,
                          array_t *nombres, double coseno, double seno)>
    prueba_vista_mef;
extern int prueba_mef_vivos;       // triangles alive (the nodes are the walls subsystem's own)
