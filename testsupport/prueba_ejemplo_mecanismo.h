// prueba_ejemplo_mecanismo.h - the example job's one-way variant made a
// mechanism, for the calculation road: the one-way variant without its
// shear wall and without seismic action (prueba_unidir_sin_pantalla), then
// every beam of every floor group pinned at both ends of each of its
// pieces (end coefficients 0).  Where two such pieces meet at a node that
// no column holds (a beam bearing on a beam), the node's vertical
// translation has no stiffness: the solver finds a mechanism there and
// names the node.  Header only; the caller links what the floor program
// links.
#pragma once

#include "prueba_ejemplo_unidir.h"
#include "viga.h"

// The example job named nombre (a suite path) made the mechanism variant.
// false when the job or a group cannot be read or written, or no group
// has a beam.
inline bool prueba_mecanismo_vigas_articuladas(const char *nombre)
{
    if (!prueba_unidir_sin_pantalla(nombre, PRUEBA_UNIDIR_SIN_SISMO)) return false;
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(nombre);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    // as prueba_unidir_ejemplo reads the groups: the wall count and the
    // program's current-beam options first
    vdef_actualiza_num_pantallas();
    const bool opciones = !confgce_existe();
    if (opciones) confgce_crea(Internacional.norma);
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    bool bien = true;
    int vigas = 0;
    for (uint16_t g = 1; g <= vdefObra.numGrupos; g++) {
        vdefLectPlanta = CARGA_PLANTA_PROPIA;
        planta_uni_t *pl = fpl_lee_grupo(g, 0);
        vdefLectPlanta = 0;
        if (pl == NULL) {
            bien = false;
            continue;
        }
        for (nodo_lista_t *n = l_primero(pl->vigas); n != NULL; n = l_siguiente(n, pl->vigas)) {
            viga_t *vi = (viga_t *)l_dato(n);
            vi->coefEmpotramiento[0] = vi->coefEmpotramiento[1] = 0;
            vigas++;
        }
        if (!fpl_graba_planta(g, pl)) bien = false;
        pl_borra(pl);
    }
    progEje = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    if (opciones) confgce_libera();
    obra_libera(&vdefObra);
    return bien && vigas > 0;
}
