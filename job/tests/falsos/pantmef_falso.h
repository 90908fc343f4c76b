// pantmef_falso.h - what the job tests see of the shear-wall side design,
// the 2D results view and the mesh triangles (pantmef_falso.cpp): a
// recording design for the column-entry mode's slot and stand-ins of the
// view; the nodes are the real ones (esftrian.h).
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


// One line a design call: "x2 numPlantas desp|- esf|- armados", or
// "rechazado" while prueba_armp_rechaza is set (the side refused, FALSO).
extern std::vector<std::string> prueba_armp_llamadas;
extern BOOL prueba_armp_rechaza;
// Puts the recording design in the slot ARMP_dimensiona_pantalla of the
// column-entry mode's table (con_diseno FALSO empties it).
void prueba_registra_armp(BOOL con_diseno);
// Called with the view's arguments while it is open (none: nothing done).
extern std::function<void(const char *titulo, array_t *triangulos, array_t *nudos, array_t *espesores,
                          array_t *nombres, double coseno, double seno)>
    prueba_vista_mef;
extern int prueba_mef_vivos;       // triangles alive (the nodes are the walls subsystem's own)
