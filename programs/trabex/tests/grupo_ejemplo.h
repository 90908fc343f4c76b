// grupo_ejemplo.h - a group of the example job on the test's drive read as
// the floor program reads it, for the program tests that check what a run
// left in the job's floors.
#pragma once

#include <cstdint>

#include "fichplan.h"
#include "obra.h"
#include "planta.h"
#include "progvar.h"
#include "velkconf.h"
#include "velkstr.h"

// The job read and group n of it; NULL when it is not there.  Free with
// suelta_grupo_ejemplo.
inline planta_uni_t *lee_grupo_ejemplo(uint16_t n)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica("\\USR\\VELK\\Q8W\\DATOS\\EJEMPLO.Q8E");
    if (!obra_lee(&vdefObra, NULL)) return NULL;
    progEje = PUNIDIR;
    planta_uni_t *pl = fpl_lee_grupo(n, 0);
    progEje = 0;
    return pl;
}

inline void suelta_grupo_ejemplo(planta_uni_t *pl)
{
    if (pl != NULL) pl_borra(pl);
    obra_libera(&vdefObra);
}
