// gavrin.h - GAVRIN, the program a user starts the suite with.
//
// The suite's programs address their files from the root of the current
// drive (\usr\VELK\...).  GAVRIN takes the installation folder \gavrin of
// the current drive, maps it to the first free drive letter from C to Z,
// starts the launcher \USR\VELK\WIN32\OSTRUM.EXE on that drive with TRABEX
// as its first program, waits for it and removes the mapping.  Before
// anything it records the installation's origin ("C:\gavrin", no line end)
// in gavrin.ini of the Windows folder, for the uninstall helper.
//
// On this platform a drive is a folder (plat_unidad.h): the mapping is the
// setting VELK_UNIDAD_<letter> naming the installation folder, and the new
// drive current is VELK_UNIDAD = <letter>, both in the environment the
// launcher and every program it starts inherit; the mapping lasts exactly
// while the launcher runs, and removing it is giving the settings their
// values back.  A letter is free when it stands for no existing folder.  A
// mapping the platform refuses (the letter's setting that cannot be set or
// does not then name the folder) keeps the message of the mapping tool and
// exit code 4.  The Windows folder is our setting VELK_WINDOWS (a suite
// path, by default C:\WINDOWS); the mapping tool is still looked for in it
// (SYSTEM32\SUBST.EXE, the system being NT 4): without it GAVRIN ends with 3.
//
// Exit codes: 0 a complete run; 1 no installation folder; 2 no free
// letter; 3 no mapping tool; 4 the mapping refused; 5 the launcher missing
// or failed.  Fault mended: the launcher missing or failing ended GAVRIN
// with 0 after its message, as after a complete run; here it ends with 5
// (nothing in the suite reads GAVRIN's code; a user's script does).
#pragma once

#include "plat_base.h"

#define GAVRIN_CARPETA "gavrin"
#define GAVRIN_LANZADOR "\\USR\\VELK\\WIN32\\OSTRUM.EXE"
#define GAVRIN_WINDOWS_DEFECTO "C:\\WINDOWS"
#define GAVRIN_SIN_LANZADOR 5

int gavrin_principal(int argc, char **argv);
// The first free drive as "X:" into unidad (3 bytes); FALSO, after its
// message, when there is none.
BOOL gavrin_unidad_libre(char *unidad);
// The folder that holds SUBST.EXE (suite form, VELK_MAX_PATH bytes); FALSO
// when there is none.
BOOL gavrin_carpeta_subst(char *carpeta);
// "ERROR:" and the message in a task-modal warning box.
void gavrin_error(const char *mensaje);
