// envplano.cpp - the envelope sheet of one chosen beam line.  See envplano.h.
#include "envplano.h"

// Draws one beam line per call: the position in the group's selection becomes an alignment number,
// the number becomes the alignment and its floor, and the registered envelope service draws them
// into an element list that is destroyed before returning. What one call leaves for the next is
// the set of open files, so the call with primero must come first and the one with ultimo last.
#define MODULO_FUENTE "envplano.cpp"

#include "aliviga.h"
#include "array.h"
#include "dibelpla.h"
#include "fpe.h"
#include "servplan.h"
#include "vdefobra.h"
#include "veassert.h"
#include "velkspy.h"
#include "vplan.h"

static void libera_elementos(array_t *e)
{
    if (e != NULL) arr_DestruirPunteros(e, mem_free);
}

void envplano_dibuja_envolventes_portico(pl_envol_vigas_t *plano, int16_t grupo, int16_t indPortico, BOOL primero,
                                         BOOL ultimo)
{
    ASERTO_PUNTERO(plano);
    if (plano == NULL || plano->grupos.seleccion_en_grupo == NULL) return;
    ASERTO_TEXTO(grupo >= 0 && grupo < plano->grupos.numGruposSel, "grupo <= datos->obra->numGrupos");
    if (grupo < 0 || grupo >= plano->grupos.numGruposSel) return;
    const sp_servicios_t *sp = sp_servicios();
    vplan_salida_t *salida = vplan_salida_actual();
    capas_t *capas = sp->lee_capas_usuario != NULL ? sp->lee_capas_usuario(PLANO_ENVOL_VIGAS) : NULL;
    array_t *elementos = dibelpla_crea_elementos(salida, PLANO_ENVOL_VIGAS, capas, plano->divEscala);
    if (primero) fpe_abre(&vdefObra, "rb", FALSO, FALSO);

    // Number 0 means there is no alignment to draw. The lookup is then skipped but the release
    // code at the end still runs, so a last call that draws nothing closes the files all the same.
    const uint16_t numero = selport_numero_alineacion(&plano->grupos.seleccion_en_grupo[grupo], indPortico);
    planta_uni_t *planta = NULL;
    aliviga_t *alvi = numero > 0 ? selport_alineacion(grupo, numero, &planta) : NULL;
    if (alvi != NULL) {
        const selport_servicios_t *sv = selport_servicios();
        if (sv->dibenv_dibuja_envolvente != NULL)
            sv->dibenv_dibuja_envolvente(alvi, (int16_t)numero, elementos, plano, planta);
        else
            selport_no_disponible();
    }

    libera_elementos(elementos);
    if (capas != NULL && sp->libera_capas != NULL) sp->libera_capas(capas);
    if (ultimo) fpe_cierra(FALSO);
}
