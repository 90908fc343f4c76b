// losalist.cpp - the slab results rows of the listings box (see losalist.h).
#define MODULO_FUENTE "losalist (TRABEX)"
#include "losalist.h"

#include "ldib.h"
#include "llist.h"
#include "llrec.h"
#include "obra.h"
#include "oplserv.h"
#include "vdefobra.h"

// Connects the listings box to the slab result listings: the slot functions ignore their argument
// and work on the global vdefObra, two over its floor count and one over its group count.
void losalist_listado_alineaciones(void *)
{
    llist_listado_desplazamientos(&vdefObra, vdefObra.datosCalc, vdefObra.numPlantas);
}

void losalist_listado_mallas(void *) { llist_listado_esfuerzos(&vdefObra, vdefObra.datosCalc, vdefObra.numPlantas); }

void losalist_listado_alineaciones_norma(void *) { llrec_listado(&vdefObra, vdefObra.datosCalc, vdefObra.numGrupos); }

BOOL losalist_resultados_completos(const obra_t *obra)
{
    // Only an answer of exactly 1 counts as complete; a job without a name gives false.
    return obra != NULL && obra->nombre != NULL && ldib_existen_resultados(obra->nombre) == 1;
}

void losalist_registra(void)
{
    // Starting from a copy of the registered table leaves the slots not assigned below unchanged.
    opl_servicios_t s = *opl_servicios();
    s.losas_alineaciones = losalist_listado_alineaciones;
    s.losas_mallas = losalist_listado_mallas;
    s.losas_alineaciones_norma = losalist_listado_alineaciones_norma;
    s.losas_resultados_completos = losalist_resultados_completos;
    opl_registra_servicios(&s);
}
