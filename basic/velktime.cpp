// velktime.cpp - dates and times as the suite shows and logs them.
//
// The abbreviations are the suite's own and never come from the locale, so
// that logs read the same on every machine; only the AM/PM designator of
// tiempo_fecha_hora is the run-time library's.
#define MODULO_FUENTE "velktime (BASICOS)"
#include "velktime.h"

#include <cstdio>

#include "plat_fichero.h"
#include "plat_unidad.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"

#define TAM_FECHA_HORA 50    // buffer of the date and time texts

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

// One strftime text of the local time hoy as a new string ("" when it does
// not fit the buffer).
static char *formatea(const struct tm *hoy, const char *formato)
{
    char texto[TAM_FECHA_HORA];
    if (hoy == NULL || strftime(texto, sizeof texto, formato, hoy) == 0) texto[0] = '\0';
    return cad_duplica(texto);
}

void tiempo_fecha_hora(char **fecha, char **hora)
{
    time_t ahora = time(NULL);
    struct tm local;
    struct tm *hoy = localtime_r(&ahora, &local);
    ASERTO(hoy != NULL);
    if (fecha != NULL) *fecha = formatea(hoy, "%d/%m/%y");
    if (hora != NULL) *hora = formatea(hoy, "%I:%M %p");
}

// --- file dates ---

long tiempo_fecha_fichero(const char *nombre)
{
    if (nombre == NULL) return -1;
    // Straight to the platform: the error report asks this while it is being
    // built, and a path that does not fit must not start another report.
    char ruta[VDIR_MAX_RUTA_SISTEMA];
    int64_t mtime = -1;
    if (plat_ruta_sistema(nombre, ruta, sizeof ruta) != 0 ||
        plat_datos_fichero(ruta, &mtime, NULL) != 0)
        return -1;
    return static_cast<long>(mtime);
}

long tiempo_fecha_fichero_avisa(const char *nombre, BOOL avisar)
{
    long fecha = tiempo_fecha_fichero(nombre);
    if (fecha == -1 && avisar) aviso_interno("No existe el fichero %s", FALSO, nombre ? nombre : "");
    return fecha;
}

long tiempo_fecha_fichero_aviso(const char *nombre)
{
    return tiempo_fecha_fichero_avisa(nombre, CIERTO);
}
