// plat_proceso.cpp - the running process: module file and environment.
#include "plat_proceso.h"

#include <cstdlib>
#include <cstring>
#include <unistd.h>

int plat_ruta_modulo(char *dest, size_t tam)
{
    if (dest == nullptr || tam == 0) return -1;
    dest[0] = '\0';
    ssize_t n = ::readlink("/proc/self/exe", dest, tam - 1);
    if (n < 0 || static_cast<size_t>(n) >= tam - 1) {  // failed or possibly cut
        dest[0] = '\0';
        return -1;
    }
    dest[n] = '\0';
    return 0;
}

const char *plat_entorno(const char *nombre)
{
    return nombre ? ::getenv(nombre) : nullptr;
}

int plat_entorno_definido(const char *nombre)
{
    return plat_entorno(nombre) != nullptr;
}
