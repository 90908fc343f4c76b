// prueba_trabex_conductos.cpp - TRABEX for the recorded-session tests of the
// duct rows of the column-entry mode.
//
//     VELK_RAIZ=<drive> [VELK_VENTANAS=x11] trabex JOB [/G:n] ...
//
// The program is TRABEX as its own main starts it (its start-up
// registrations included), but for the floor mode's
// switch to the column-entry mode, which hands the mode "/C" (the last
// duct job) in place of "/E": the floor program opens only structure jobs
// there, and the duct rows of the mode's menu are hidden for them.
#include <cstdlib>
#include <cstring>

#include "ep2menu.h"
#include "epobra.h"
#include "iniu.h"
#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "servicios.h"
#include "uni.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

static int entrada_conductos(struct obra_t *obra, int, const char *const *, int (*finaliza)(int))
{
    const char *const args[1] = {"/C"};
    return ep_inicia_entpil2(obra, 1, args, finaliza);
}

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    trabex_registra_servicios();
    iniu_pon_entrada_pilares(entrada_conductos);
    return win_main(argc, argv, uni_main);
}
