// prueba_sesion_captura.cpp - TRABEX for the recorded-session tests that
// need a picture of the screen while an operation runs, not only as the
// program ends (the environment writes that one with its run switch).
//
//     VELK_RAIZ=<drive> [VELK_VENTANAS=x11] velk_prueba_sesion_captura JOB [/G:n] ...
//
// The program is TRABEX as its own main starts it (the same libraries,
// the same start-up, the same clock), with one hook on the environment's
// event pass: at the start of the first pass after the references
// operation has placed and drawn its references, the main window is
// written to PRUEBA_CAPTURA_REFERENCIAS_PNG and its zones to
// PRUEBA_CAPTURA_REFERENCIAS_ZONAS (the forms of the end-of-run picture:
// see ent_captura_final).  A pass that finds the operation ended arms the
// hook again, so a later run of the operation is pictured anew.  The
// session goes on as recorded; the end-of-run picture is written as usual
// when its switch is set.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "entorno.h"
#include "plat_reloj.h"
#include "plat_unidad.h"
#include "plat_ventanas.h"
#include "prueba_sesion_captura.h"
#include "refpilbr.h"
#include "uni.h"
#include "velkconf.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

// The end-of-run picture's files moved to the names of this picture.
static void renombra(const char *de, const char *a)
{
    char origen[1024], destino[1024];
    if (plat_ruta_sistema(de, origen, sizeof origen) != 0 || plat_ruta_sistema(a, destino, sizeof destino) != 0) return;
    std::rename(origen, destino);
}

static void gancho(void **, void **)
{
    static bool tomada = false;
    if (!rpb_referencias_iniciadas()) {
        tomada = false;
        return;
    }
    if (tomada) return;
    tomada = true;
    ent_captura_final();
    renombra(CONF_CAPTURA_PNG, PRUEBA_CAPTURA_REFERENCIAS_PNG);
    renombra(CONF_CAPTURA_ZONAS, PRUEBA_CAPTURA_REFERENCIAS_ZONAS);
}

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    ent_pon_gancho_evento(gancho);
    return win_main(argc, argv, uni_main);
}
