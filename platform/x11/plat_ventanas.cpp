// plat_ventanas.cpp - the VELK_VENTANAS setting.
#include "plat_ventanas.h"

#include <strings.h>

#include <cstdio>
#include <cstdlib>

#include "plat_sistema.h"
#ifdef VELK_CON_X11
#include "plat_x11.h"
#endif

// Turns the VELK_VENTANAS setting into the system seam in use: headless leaves the default in
// place, x11 opens the display first and then installs its table. A setting that cannot be met is
// reported on stderr and ends the process with its own exit code.
static void sale(const char *texto, const char *detalle)
{
    fprintf(stderr, "velk: VELK_VENTANAS: %s%s%s\n", texto, detalle ? ": " : "", detalle ? detalle : "");
    fflush(stderr);
    exit(PLAT_SALIDA_SIN_PANTALLA);
}

const char *plat_ventanas_inicia(void)
{
    const char *v = getenv("VELK_VENTANAS");
    if (v == nullptr || *v == 0 || strcasecmp(v, "headless") == 0) return "headless";
    if (strcasecmp(v, "x11") != 0) sale("valor desconocido (headless o x11)", v);
#ifdef VELK_CON_X11
    char error[600];
    if (!plat_x11_abre(nullptr, error, sizeof error)) sale("no se puede usar x11", error);
    plat_sistema_instala(plat_x11_sistema());
    return "x11";
#else
    sale("este programa se construyo sin x11", nullptr);
    return "headless";
#endif
}

void plat_ventanas_termina(void)
{
    // The table is taken out before the connection behind it is closed.
    plat_sistema_instala(nullptr);
#ifdef VELK_CON_X11
    plat_x11_cierra();
#endif
}

BOOL plat_ventanas_con_x11(void)
{
#ifdef VELK_CON_X11
    return CIERTO;
#else
    return FALSO;
#endif
}
