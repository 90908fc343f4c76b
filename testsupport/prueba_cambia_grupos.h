// prueba_cambia_grupos.h - the groups of a job on a program test's drive
// changed as the program would leave them: the job read, a change of the
// job itself (saved), then every group read as the program's group choice
// reads it, changed by the caller and saved when the caller says so.  The
// job's shear walls are counted first, as opening the job counts them:
// without the count the floors' reader makes no wall screens, and a
// wall's stored beams are read, and saved, as plain floor beams under the
// wall; the program's current-beam options, which the screens take, are
// made when none are.  Header only; the caller links what the floor
// program links.
#pragma once

#include <cstdint>

#include "confgce.h"
#include "fichplan.h"
#include "fobra.h"
#include "leeplant.h"
#include "obra.h"
#include "planta.h"
#include "progvar.h"
#include "uni.h"
#include "vdefobra.h"
#include "velkconf.h"
#include "velkstr.h"

// What a group's change asks of the save.
enum prueba_cambio_grupo_t { PRUEBA_GRUPO_FALLA = -1, PRUEBA_GRUPO_IGUAL = 0, PRUEBA_GRUPO_CAMBIADO = 1 };

// The job nombre read into vdefObra; obra(&vdefObra) may change it (true:
// it is saved); each group g (0 on) read and given to grupo(g, pl), saved
// when it answers PRUEBA_GRUPO_CAMBIADO.  False when the job or a group
// cannot be read, a change fails or a save is refused.
template <typename FObra, typename FGrupo>
inline bool prueba_cambia_grupos_obra(const char *nombre, FObra &&obra, FGrupo &&grupo)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(nombre);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    if (obra(&vdefObra)) obra_graba(&vdefObra);
    vdef_actualiza_num_pantallas();
    const bool opciones = !confgce_existe();
    if (opciones) confgce_crea(Internacional.norma);
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    bool bien = true;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl == NULL) {
            bien = false;
            continue;
        }
        const prueba_cambio_grupo_t c = grupo(g, pl);
        if (c == PRUEBA_GRUPO_FALLA || (c == PRUEBA_GRUPO_CAMBIADO && !fpl_graba_planta(g, pl))) bien = false;
        pl_borra(pl);
    }
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    if (opciones) confgce_libera();
    obra_libera(&vdefObra);
    return bien;
}
