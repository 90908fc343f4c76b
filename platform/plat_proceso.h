// plat_proceso.h - the running process: its module file, environment, user.
#pragma once

#include "plat_base.h"

// Full path of the running program's module file (Linux form).  0 or -1.
int plat_ruta_modulo(char *dest, size_t tam);
// Environment value or NULL; read each time, never cached.
const char *plat_entorno(const char *nombre);
// 1 when the variable is set (to anything, even empty), else 0.
int plat_entorno_definido(const char *nombre);
