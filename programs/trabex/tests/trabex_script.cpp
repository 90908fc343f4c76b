// trabex_script.cpp - TRABEX for the recorded sessions of the check scripts.
//
//     VELK_RAIZ=<drive> [VELK_VENTANAS=x11] trabex JOB [/G:n] ...
//
// The program as its own main starts it, with the same start-up
// registrations, but for the floor mode's switch to the column-entry mode,
// which hands the mode "/S:\CHK\PRUEBA" (the check script CHK\PRUEBA.SCR of
// the drive) in place of "/E": the floor program passes no script option
// on, and "/S" is the mode's way into the scripts of a regression run.
#include <cstdlib>
#include <cstring>

#include "ep2menu.h"
#include "iniu.h"
#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "servicios.h"
#include "uni.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

static int entrada_script(struct obra_t *obra, int, const char *const *, int (*finaliza)(int))
{
    const char *const args[2] = {"/E", "/S:\\CHK\\PRUEBA"};
    return ep_inicia_entpil2(obra, 2, args, finaliza);
}

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    trabex_registra_servicios();
    iniu_pon_entrada_pilares(entrada_script);
    return win_main(argc, argv, uni_main);
}
