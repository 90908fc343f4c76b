// opcflo.cpp - the general data and the switch to column entry (opcflo.h).
#define MODULO_FUENTE "opcflo (UNIDIR)"

#include "opcflo.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "atrib.h"
#include "bucledlg.h"
#include "compasig.h"
#include "dgdatgen.h"
#include "dibplant.h"
#include "iniu.h"
#include "obra.h"
#include "obramat.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "recurgen.h"
#include "rv.h"
#include "vdefobra.h"
#include "veassert.h"
#include "vigincl.h"

void funcion_vacia(void) {}

void opl_dibuja_extremos_inclinadas(const array_t *lista, int16_t extremos, planta_uni_t *planta)
{
    ASERTO(extremos >= 0 && extremos <= 2);
    if (lista == NULL || extremos < 0 || extremos > 2) return;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) {
        viga_incl_t *vii = (viga_incl_t *)arr_GetPuntero(lista, i);
        if (vii == NULL) continue;
        if (extremos != 2) dp_marca_extremo_inclinada(vii, 1, planta);
        if (extremos != 1) dp_marca_extremo_inclinada(vii, 2, planta);
    }
}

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

/* ---------------------------------------------------------------- beam lengths */

#define LONGITUD_MAXIMA 0.3

static double *longitud(opcVigas_t *o, int16_t id)
{
    coefs_redistribucion_t *r = &o->coefs_redistribucion_de_negativos;
    return id == 0 ? &r->coef_RedistribucionNegativosVigas : &r->coef_RedistribucionNegativosForjado;
}

static void pon_longitud(qdlog dlg, qitem it, double v)
{
    char t[32];
    snprintf(t, sizeof t, "%.2f", v);
    dlg_SetTextoItem(dlg, it, t);
}

// The item's value inside 0..0.3, else the item's default.
static double lee_longitud(qitem it)
{
    const char *t = dlg_GetTextoItem(it);
    const double v = t != NULL ? strtod(t, NULL) : 0.0;
    if (v >= 0.0 && v <= LONGITUD_MAXIMA) return v;
    return dlg_GetIdItem(it) == 0 ? 0.15 : 0.25;
}

int16_t opa_regla_longitud(qdlog dlg, qitem it, qevt)
{
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == 0 || id == 1) pon_longitud(dlg, it, lee_longitud(it));
    return 1;
}

int16_t opa_dialogo_longitudes_vigas(opcVigas_t *opciones, opcVigas_t *copia, BOOL *cambios)
{
    if (opciones == NULL) return 0;
    qdlog dlg = res_LeeDialogo("/usr/VELK/BRALDEN/UNIDIR", OPA_DIALOGO_LONGITUDES, -2);
    if (dlg == NULL) return 0;
    for (int16_t id = 0; id <= 1; id++) {
        qitem it = dlg_GetItem(dlg, id);
        dlg_SetFuncItem(it, opa_regla_longitud);
        pon_longitud(dlg, it, *longitud(opciones, id));
    }
    dlg_HabilitaItem(dlg_GetItem(dlg, 4), FALSO);
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    if (r == 1) {
        BOOL cambiado = FALSO;
        for (int16_t id = 0; id <= 1; id++) {
            const double v = lee_longitud(dlg_GetItem(dlg, id));
            *longitud(opciones, id) = v;
            if (copia != NULL) casig_double(v, longitud(copia, id), &cambiado);
        }
        if (cambiado && cambios != NULL) *cambios = CIERTO;
    }
    dlg_LiberaDlog(dlg);
    return r;
}
