// p_errores.h - the beam-plan errors file of a batch run: opened by the
// program's main when it was started with an errors-file path, closed after
// its batch options.  The file takes the given path with extension "EPV";
// beside it go the copy of the job's deflection file (extension "FLJ") and
// the copy of the job's frame file (the path's directory and the job's base
// name, an indexed file).  A run that wrote nothing leaves none of them.
//
// State: four module variables, all NULL while no file is open; one file a
// program run.  Paths are the suite's paths; every open and delete goes
// through the tracked-file layer.
//
// Not built yet: the report of the messages into this file and the box that
// lists them, which need the dialog engine's list-of-texts box.
#pragma once

#include "plat_base.h"

// With ruta NULL nothing happens; otherwise any earlier errors file, its
// "FLJ" file and its frame copy are deleted and the file is made anew.
void port_abre_errores(const char *nombre_obra, const char *ruta);
// Nothing while no file is open; an empty file goes with its copies.
void port_cierra_errores(void);
// CIERTO while an errors file is open.
BOOL port_errores_abiertos(void);
