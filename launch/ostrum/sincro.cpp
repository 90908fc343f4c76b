// sincro.cpp - a program started and waited for (see sincro.h).
#include "sincro.h"

#include <cstring>
#include <unistd.h>
#include <vector>

#include "cwincmd.h"
#include "plat_proceso.h"
#include "plat_unidad.h"
#include "veassert.h"

#define MODULO_FUENTE "sincro (OSTRUM)"

int sincro_cambia_directorio(const char *ruta)
{
    char sistema[4096];
    if (ruta == NULL || plat_ruta_sistema(ruta, sistema, sizeof sistema) != 0) return -1;
    return ::chdir(sistema) == 0 ? 0 : -1;
}

int sincro_ejecuta_espera(const char *path_inicio, const char *lineas_comandos)
{
    ASERTO_PUNTERO(lineas_comandos);
    if (lineas_comandos == NULL) return 0;
    if (path_inicio != NULL && sincro_cambia_directorio(path_inicio) != 0) ERROR_INTERNO();
    std::vector<char> linea(lineas_comandos, lineas_comandos + strlen(lineas_comandos) + 1);
    const int n = cmd_divide_linea(linea.data(), NULL);
    if (n < 1) return 0;
    std::vector<char *> argv(n + 1, nullptr);
    cmd_divide_linea(linea.data(), argv.data());
    argv[n] = nullptr;
    return plat_proceso_ejecuta(argv[0], argv.data() + 1) == -1 ? 0 : 1;
}
