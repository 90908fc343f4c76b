// main_halvet.cpp - HALVET, the suite's menu.
//
//     VELK_RAIZ=<drive folder> [VELK_VENTANAS=x11] halvet velklanza 2
//
// Headless unless the window system setting asks for X11; headless, time
// runs on the virtual clock.
#include <cstdlib>
#include <cstring>

#include "halvet.h"
#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    win_main(argc, argv, halvet_principal);
    return 0;
}
