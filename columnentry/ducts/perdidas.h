// perdidas.h - the pressure losses along a duct path: the path from the
// fan to a picked node of a computed installation, and the losses
// accumulated along it for the velocity and pressure graphs.
//
// The path: the branch that touches the picked node (the first found in
// its tree), its parent and so on up to the root in front of it, then the
// first children from it down to a leaf behind it.  Along the path, for
// each section i: perdidas_origen = perdidas_extremo of i - 1 (0 for the
// first) + its perdida_singular; perdidas_tramo = perdidas_origen + its
// perdida_rozamiento; perdidas_extremo = perdidas_tramo + its recuperacion.
//
// The command (perdidas_opcion, an option function called once per event:
// '1' a point, '2' the end button, 255 the environment's cancel) builds
// and computes the installation at its start (#215#, #216# as the
// installation says; the command ends), shows the 3D view up to the
// view's group, and for each pick of the nearest root origin or leaf end
// (screen distance of the projected nodes) builds the path and its
// losses, shown in the graphs' dialog (velopres.h): accepted, the command
// waits for the next pick; cancelled, it ends.  The end button or a cancel
// frees the installation and ends.
#pragma once

#include <cstdint>

#include "condarb.h"

struct obra_t;

// The option function: 0 go on, -1 the command has ended.
int perdidas_opcion(char tecla, struct obra_t *obra);

// The computed data of the path's sections (a new array, mem_free), or 0
// and NULL when no tree holds the node.
uint16_t perdidas_camino(cond_nudo_t nudo, cond_instalacion_t *inst, cond_datos_tramo_t **tramos);
// The five arrays of ntramos doubles each, from the path's sections.
void perdidas_acumula(uint16_t ntramos, const cond_datos_tramo_t *tramos, double *longitudes, double *velocidades,
                      double *perdidas_origen, double *perdidas_tramo, double *perdidas_extremo);
