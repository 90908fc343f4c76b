// trabex - the floor program of the suite: TRABEX.
//
//     VELK_RAIZ=<drive folder> [VELK_VENTANAS=x11] trabex JOB [/G:n] [options]
//
// Headless unless the window system setting asks for X11.
#include <cstdlib>

#include "plat_ventanas.h"
#include "uni.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

int main(int argc, char **argv)
{
    plat_ventanas_inicia();
    atexit(termina_ventanas);
    return win_main(argc, argv, uni_main);
}
