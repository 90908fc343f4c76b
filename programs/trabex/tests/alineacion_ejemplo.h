// alineacion_ejemplo.h - the TRABEX tests' floor of group 1 given one beam
// alignment: the job read, the group's floor loaded as the floor mode loads
// it, an alignment of frame 1 over the floor's first beam (with its
// calculated data) added, completed by the caller, and the floor saved with
// its alignments; the floor model's state given back.  Header only.
#pragma once

#include "aliviga.h"
#include "alivigas.h"
#include "array.h"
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

// completa(aliviga_t *, planta_uni_t *) -> bool: what the test adds to the
// alignment once it is on the floor; false fails the set-up.
template <class Completa> inline bool prueba_alineacion_grupo1(const char *obra, Completa completa)
{
    conf_lee_internacional(NULL);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    vdefObra.nombre = cad_duplica(obra);
    if (!obra_lee(&vdefObra, NULL)) {
        obra_libera(&vdefObra);
        return false;
    }
    uni_registra_funciones_planta();
    progEje = PUNIDIR;
    vdefEntradaPlanta = 1;   // the floor file keeps its beam alignments
    vdefLectPlanta = CARGA_PLANTA_PROPIA;
    planta_uni_t *pl = fpl_lee_grupo(1, 0);
    vdefLectPlanta = 0;
    bool bien = pl != NULL;
    if (bien) {
        if (pl_alivigas(pl) == NULL) pl_asigna_alivigas(arr_Crear(0, elem_PUNTERO, 0), pl);
        aliviga_t *a = alvi_crea(CIERTO);
        a->numero_portico = 1;
        alvi_anyade_posicion(1, a, CIERTO);          // the floor's first beam
        alvi_asigna_datos_viga(0, 0, NULL, NULL, a);  // its calculated data
        arr_AnyadirPuntero(pl_alivigas(pl), a);
        bien = completa(a, pl) && fpl_graba_planta(1, pl) != FALSO;
        pl_borra(pl);
    }
    progEje = 0;
    vdefEntradaPlanta = 0;
    fpl_libera_funciones_cambios_carga_planta();
    lpl_libera_funciones_cambios_lectura_planta();
    obra_libera(&vdefObra);
    return bien;
}
