// opcflo.cpp - the general data and the switch to column entry (opcflo.h).
#include "opcflo.h"

#include <climits>
#include <cmath>

#include "atrib.h"
#include "dgdatgen.h"
#include "iniu.h"
#include "obra.h"
#include "obramat.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "rv.h"
#include "vdefobra.h"

void funcion_vacia(void) {}

BOOL opl_rehace_grupos(planta_uni_t *planta, planta_uni_t **actual)
{
    const uint16_t inicial = ope_nGrupoActual;
    planta_uni_t *pl = planta;
    for (uint32_t g = 0; g <= vdefObra.numGrupos && pl != NULL; g++) {
        planta_uni_t *sig = ope_cambia_grupo((uint16_t)g, pl, CIERTO, 0);
        if (sig == NULL || pl_nGrupo_planta(sig) != g) {   // not left (not saved) or not loaded
            if (actual != NULL) *actual = ope_GrupoActual;
            return FALSO;
        }
        pl = sig;
        rv_rehacer_vigas_con_alas(pl);
    }
    if (pl != NULL && inicial != USHRT_MAX) pl = ope_cambia_grupo(inicial, pl, CIERTO, 0);
    if (actual != NULL) *actual = ope_GrupoActual;
    return pl != NULL && pl_nGrupo_planta(pl) == inicial ? CIERTO : FALSO;
}

int opl_datos_generales(char, int opcion, void *planta)
{
    if (opcion == -1) return -1;
    obra_t *obra = &vdefObra;
    if (obra->nombre == NULL) return -1;   // no job open: nothing to edit
    gguardar();
    const double ancho = obra_ancho_bovedilla_rebajada(obra);
    if (dgdatgen_datos_generales(obra, NULL) == 1) {
        vdef_asigna_sep_min_barras(obra->normaHorm);
        if (fabs(obra_ancho_bovedilla_rebajada(obra) - ancho) > 0.00005 && planta != NULL)
            opl_rehace_grupos((planta_uni_t *)planta, NULL);
        armbasbi_libera_tablas();
        if (ope_GrupoActual != NULL) iniu_menus_planta(ope_GrupoActual);
    }
    greponer();
    return -1;
}

int opl_pasa_a_entrada_pilares(char, int opcion, void *)
{
    if (opcion == -1) return -1;
    armbasbi_libera_tablas();
    iniu_pasa_a_pilares(2, NULL, NULL, FALSO);
    return -1;
}
