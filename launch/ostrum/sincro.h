// sincro.h - programs of the suite started and waited for.
//
// The launcher has no window, so there is no message queue to keep alive
// while it waits: a wait is the process's end, or the time limit.  The
// command line is split by the suite's splitter and the program started
// without a shell, so nothing in it (options, blanks in quotes, shell
// characters) is read by anything but the program.  A program is named as
// the platform's process start names it: a suite path or a Linux one, with
// or without ".exe".
#pragma once

#include <sys/types.h>

#include "plat_base.h"

// A program started and not yet waited for.  codigo is its exit code once
// a wait saw it end (128 + the signal when a signal ended it).
struct sincro_proceso_t {
    pid_t pid = -1;
    int descriptor = -1;   // the process's own descriptor, polled for its end
    int terminado = 0;
    int codigo = -1;
};

#define SINCRO_SIN_LIMITE (-1)

// Starts the program ejecutable (NULL: the first word of the command line)
// with the command line lineas_comandos (its first word is the program's
// own name, the rest its arguments), in the folder path_inicio (a suite
// path, or NULL: the caller's; the caller's own directory is not changed)
// with the caller's environment, and does not wait.  1, or 0 when it
// cannot be started.
int sincro_inicia(const char *ejecutable, const char *lineas_comandos, const char *path_inicio,
                  sincro_proceso_t *proceso);
// Makes path_inicio (a suite path, or NULL) the current directory (a
// failure is an internal error report), splits lineas_comandos (program
// first) and starts the program there with the launcher's environment,
// waiting for its end.  1 when it ran to its end, 0 when it cannot be
// started.  Its exit code is not read.
int sincro_ejecuta_espera(const char *path_inicio, const char *lineas_comandos);
// Waits for the process to end, at most tiempo milliseconds
// (SINCRO_SIN_LIMITE: no limit).  1 when it ended (its exit code in
// proceso->codigo, the process reaped), 0 when the time ran out or the
// wait failed (the process goes on and can be waited for again).
int sincro_espera_proceso(sincro_proceso_t *proceso, int tiempo);
// Runs ejecutable with the command line lineas_comandos (its first word is
// the program's own name, the rest its arguments) in the folder path_inicio
// (a suite path; the caller's own directory is not changed), waits for it,
// 5000 ms at most, and gives its exit code in codigo.  1 when the code is
// 0; 0 when it is not, or the program cannot be started (codigo -1), or it
// has not ended within the limit (codigo -1; it is left running).  All
// three texts must be given.
int sincro_ejecuta_codigo(const char *ejecutable, const char *lineas_comandos, const char *path_inicio, int *codigo);
// The current directory to the suite path ruta; 0, or -1.
int sincro_cambia_directorio(const char *ruta);

#define SINCRO_LIMITE_CODIGO_MS 5000
