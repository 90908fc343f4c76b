// sincro.h - a program of the suite started and waited for.
//
// The launcher has no window, so there is no message queue to keep alive
// while it waits: the wait is the platform's synchronous start.  The
// command line is split by the suite's splitter and the program started
// without a shell, so nothing in it (options, blanks in quotes, shell
// characters) is read by anything but the program.
#pragma once

#include "plat_base.h"

// Makes path_inicio (a suite path, or NULL) the current directory (a
// failure is an internal error report), splits lineas_comandos (program
// first) and starts the program there with the launcher's environment,
// waiting for its end.  1 when it ran to its end, 0 when it cannot be
// started.  Its exit code is not read.
int sincro_ejecuta_espera(const char *path_inicio, const char *lineas_comandos);
// The current directory to the suite path ruta; 0, or -1.
int sincro_cambia_directorio(const char *ruta);
