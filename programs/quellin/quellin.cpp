// quellin - the slab punching step: the punching surfaces round the
// supports of every reinforced flat and drop-panel slab, checked and
// reinforced into the job's punching file (slabs/punching/lpejecuta.h).
//
//     VELK_RAIZ=<drive> quellin [job] [/S]
#include "lpejecuta.h"
#include "paso.h"

static const paso_programa_t s_programa = {"quellin", 0};

int main(int argc, char **argv) { return paso_main(argc, argv, &s_programa, lp_ejecuta); }
