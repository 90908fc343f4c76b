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
// Reporting (port_informa_errores): the messages of a plan run are shown in
// a list box (and written to its list file); while an errors file is open
// they are appended to it, and the job's frame file and deflection file are
// copied beside it.  In a test run (VELKTEST) the list file goes first and
// an internal warning says that there were messages.
//
// Departures:
//   - the deflection file was copied through the tracked-file layer, which
//     ends the program when the job has none (its beams were never
//     calculated); here only the files that exist are copied, and a copy
//     that fails is one more line of the report while the run goes on.
//   - the messages went to the errors file after the warning and the box;
//     a test run ends at the warning, so its messages were lost; here the
//     errors file and its copies are written first.
#pragma once

#include "array.h"
#include "plat_base.h"

// With ruta NULL nothing happens; otherwise any earlier errors file, its
// "FLJ" file and its frame copy are deleted and the file is made anew.
void port_abre_errores(const char *nombre_obra, const char *ruta);
// Nothing while no file is open; an empty file goes with its copies.
void port_cierra_errores(void);
// CIERTO while an errors file is open.
BOOL port_errores_abiertos(void);
// Nothing for an empty list (elem_CADENA); fichero_lista is the list box's
// file (may be NULL).
void port_informa_errores(const array_t *errores, const char *fichero_lista);
