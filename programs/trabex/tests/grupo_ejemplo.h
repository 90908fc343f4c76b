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
#include "viga.h"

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

// What group n of the example job on the drive holds, for a test that
// compares a run's floor with the one it started from: its beams (the
// shear walls' beams among them), their pieces, panels and column records
// (the walls' parts among them).  All -1 when the group cannot be read.
struct cuentas_grupo_t {
    int vigas = -1, trozos = -1, panyos = -1, pilares = -1;
};

inline cuentas_grupo_t cuenta_grupo_ejemplo(uint16_t n)
{
    cuentas_grupo_t c;
    planta_uni_t *pl = lee_grupo_ejemplo(n);
    if (pl != NULL) {
        c.vigas = (int)l_longitud(pl_vigas(pl));
        c.trozos = 0;
        for (nodo_lista_t *k = l_primero(pl_vigas(pl)); k != NULL; k = l_siguiente(k, pl_vigas(pl)))
            c.trozos += vi_num_trozos_viga((const viga_t *)l_dato(k));
        c.panyos = (int)l_longitud(pl_panyos(pl));
        c.pilares = (int)l_longitud(pl_pilares(pl));
    }
    suelta_grupo_ejemplo(pl);
    return c;
}
