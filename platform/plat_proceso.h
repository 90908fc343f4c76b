// plat_proceso.h - the running process: its module file, environment, user.
#pragma once

#include "plat_base.h"

// Full path of the running program's module file (Linux form).  0 or -1.
int plat_ruta_modulo(char *dest, size_t tam);
// Environment value or NULL; read each time, never cached.
const char *plat_entorno(const char *nombre);
// 1 when the variable is set (to anything, even empty), else 0.
int plat_entorno_definido(const char *nombre);

// ---- Starting other programs ----
// Starts a program and waits for its end.  `programa` is a suite path
// ("\usr\velk\win32\pelno.exe") or a Linux one; an executable named as
// given is taken first, else the same name with its ".exe" extension taken
// off (or put on, when it had none), as the suite names its programs after
// the original system's files.  `argumentos` (NULL-terminated, may be NULL)
// follow the program's own name as argv[1] ...; the child inherits the
// environment and the working directory.  Returns the exit code, 128 + the
// signal when a signal ended it, -1 when no such program can be started.
int plat_proceso_ejecuta(const char *programa, const char *const argumentos[]);
// Starts a program as plat_proceso_ejecuta does (the same lookup, no
// shell) and does not wait for it: 0 once it runs, -1 when it cannot be
// started.
int plat_proceso_lanza(const char *programa, const char *const argumentos[]);
// The Linux path of the executable plat_proceso_ejecuta would start, into
// dest: 0, or -1 when there is none (dest then holds "").
int plat_proceso_busca(const char *programa, char *dest, size_t tam);
