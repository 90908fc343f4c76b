// velktime.cpp - dates and times as the suite shows and logs them.
#define MODULO_FUENTE "velktime (BASICOS)"
#include "velktime.h"

#include <cstdio>
#include <sys/stat.h>

#include "plat_unidad.h"
#include "veassert.h"

#define TAM_TEXTO_FECHA 24

static const char *const s_dias[7] = {"Dom", "Lun", "Mar", "Mie", "Jue", "Vie", "Sab"};
static const char *const s_meses[12] = {"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                        "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
static char s_texto_fecha[TAM_TEXTO_FECHA];

// --- dates and times ---

const char *tiempo_texto_fecha(const time_t *t)
{
    struct tm local;
    if (t == NULL || localtime_r(t, &local) == NULL || local.tm_wday < 0 || local.tm_wday > 6 ||
        local.tm_mon < 0 || local.tm_mon > 11)
        aviso_interno_y_salir(1, "#1214#", CIERTO);
    snprintf(s_texto_fecha, sizeof s_texto_fecha, "%s %2d %s %d  %2d:%02d", s_dias[local.tm_wday],
             local.tm_mday, s_meses[local.tm_mon], local.tm_year + 1900, local.tm_hour, local.tm_min);
    return s_texto_fecha;
}

// --- file dates ---

long tiempo_fecha_fichero(const char *nombre)
{
    if (nombre == NULL) return -1;
    char ruta[VELK_MAX_PATH * 4];
    if (plat_ruta_sistema(nombre, ruta, sizeof ruta) != 0) return -1;
    struct stat st;
    if (stat(ruta, &st) != 0) return -1;
    return static_cast<long>(st.st_mtime);
}
