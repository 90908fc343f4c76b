// trabex - the floor program of the suite: TRABEX.
//
//     VELK_RAIZ=<drive folder> [VELK_VENTANAS=x11] trabex JOB [/G:n] [options]
//
// Headless unless the window system setting asks for X11; headless, time
// runs on the virtual clock (no one waits on a screen that is not there).
#include <cstdlib>
#include <cstring>

#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "servicios.h"
#include "uni.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    trabex_registra_servicios();
    return win_main(argc, argv, uni_main);
}
