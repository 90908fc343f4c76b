// trabex - the floor program of the suite: TRABEX.
//
//     VELK_RAIZ=<drive folder> [VELK_VENTANAS=x11] trabex JOB [/G:n] [options]
//
// Headless unless the window system setting asks for X11; headless, time
// runs on the virtual clock (no one waits on a screen that is not there).
#include <cstdlib>
#include <cstring>

#include "dgcfemp.h"
#include "dgedarm_dlg.h"
#include "dgdatgen.h"
#include "dgnormv.h"
#include "dgsismo.h"
#include "epobra.h"
#include "expacim.h"
#include "sismotab.h"
#include "oppilar.h"
#include "lstpil.h"
#include "plat_reloj.h"
#include "plat_ventanas.h"
#include "uni.h"
#include "winprog.h"

static void termina_ventanas(void) { plat_ventanas_termina(); }

int main(int argc, char **argv)
{
    if (strcmp(plat_ventanas_inicia(), "headless") == 0) plat_reloj_pon_modo(PLAT_RELOJ_VIRTUAL);
    atexit(termina_ventanas);
    ep_registra_servicios_obra();   // before any job is read
    dgdatgen_registra_viento(dgnormv_dialogo);
    dgdatgen_registra_coeficientes(dgcfemp_dialogo_coeficientes);
    const dgdatgen_sismo_t sismo = {sismo_tabla_obra, dgsismo_num_tipos_sismo_aceptados, dgsismo_indice_sismo,
                                    dgsismo_nombre_tipo, dgsismo_asigna_tipo, dgsismo_dialogo};
    dgdatgen_registra_sismo(&sismo);
    oppilar_registra_servicios();
    oppilar_registra_armado(dgedarm_edita_armado_pilar);   // the mode's column reinforcement
    lstpil_registra_opciones();     // the column listings of the column-entry mode
    expacim_registra_opcion();      // the export of the column starts from the mode
    return win_main(argc, argv, uni_main);
}
