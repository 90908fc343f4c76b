// dopj.cpp - the torsion option dialogs of the job's beams (dopj.h).
#define MODULO_FUENTE "dopj (UNIDIR)"

#include "dopj.h"

#include "bucledlg.h"
#include "compasig.h"
#include "convers.h"
#include "herram.h"
#include "obra.h"
#include "recurgen.h"
#include "veassert.h"

#define DOPJ_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define PRECISION_TORSION 0.0000001

static opcVigas_t *s_opcVigas = NULL;                // the job's record while dialog 283 runs
static double s_torsion[DOPJ_NUM_COEFS_TORSION];     // its values being edited, by item
static int s_norma = 0;                              // the code the restore button takes
static double s_armado = 0.0;                        // the factor being edited in dialog 284

static qdlog lee_dialogo(int16_t numero, dlg_func_item_t f)
{
    qdlog dlg = res_LeeDialogo(DOPJ_RECURSOS, numero, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, f);
    return dlg;
}

static int16_t ejecuta(qdlog dlg) { return dlg != NULL && dlg_EjecutaDlog(dlg) == 1 ? 1 : 0; }

/* ---------------------------------------------------------------- dialog 283 */

// The fields of items 8 to 14, in the order of the items.
static double *campo_torsion(opcVigas_t *o, int k)
{
    double *c[DOPJ_NUM_COEFS_TORSION] = {&o->torsion_inclinadas, &o->torsion_viguetas, &o->torsion_largas,
                                         &o->torsion_losas,      &o->torsion_retis,    &o->longitudBarraTorsion,
                                         &o->torsion_cortas};
    return c[k];
}

static BOOL es_longitud(int k) { return k == 5; }

static void muestra_torsion(qdlog dlg, int k)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_COEF_TORSION + k)), s_torsion[k],
                   es_longitud(k) ? 2 : 6);
}

// The kept value of item k takes the item's text when it is in range.
static void toma_torsion(qitem it, int k)
{
    double v;
    if (h_LeeValorItem(it, es_longitud(k) ? 0.0 : 0.000001, es_longitud(k) ? 9.99 : 1.0, &v)) s_torsion[k] = v;
}

static int16_t regla_torsion(qdlog dlg, qitem it, qevt)
{
    ASERTO_TEXTO(it != NULL, "qitem != NULL");
    if (it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    if (id == B_RECUPERAR_DEFECTO) {
        ASERTO_TEXTO(s_opcVigas != NULL, "(s_opcVigas) != NULL");
        opcVigas_t def{};
        opccalc_torsion_defecto(s_norma, &def);
        for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
            s_torsion[k] = *campo_torsion(&def, k);
            muestra_torsion(dlg, k);
        }
        return 1;
    }
    const int k = id - DOPJ_PRIMER_COEF_TORSION;
    if (k < 0 || k >= DOPJ_NUM_COEFS_TORSION) return 1;
    ASERTO_TEXTO(it->tipo == _EditText, "qitem->tipo == _EditText");
    toma_torsion(it, k);
    muestra_torsion(dlg, k);
    return 1;
}

int16_t dopj_coeficientes_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado, const obra_t *obra)
{
    ASERTO_PUNTERO(opc);
    ASERTO_TEXTO(s_opcVigas == NULL, "s_opcVigas == NULL");
    if (opc == NULL || s_opcVigas != NULL) return 0;
    const double precision = prec_precision();
    prec_pon_precision(PRECISION_TORSION);
    s_opcVigas = opc;
    s_norma = obra != NULL ? obra->normaHorm : 1;
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_TORSION, regla_torsion);
    int16_t r = 0;
    if (dlg != NULL) {
        dlg_HabilitaItem(dlg_GetItem(dlg, 1), FALSO);
        for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
            s_torsion[k] = *campo_torsion(opc, k);
            muestra_torsion(dlg, k);
        }
        r = ejecuta(dlg);
        if (r == 1) {
            BOOL cambios = FALSO;
            for (int k = 0; k < DOPJ_NUM_COEFS_TORSION; k++) {
                toma_torsion(dlg_GetItem(dlg, (int16_t)(DOPJ_PRIMER_COEF_TORSION + k)), k);   // the item being typed
                *campo_torsion(opc, k) = s_torsion[k];
                if (copia != NULL) casig_double(s_torsion[k], campo_torsion(copia, k), &cambios);
            }
            if (cambios && cambiado != NULL) *cambiado = CIERTO;
        }
        dlg_LiberaDlog(dlg);
    }
    s_opcVigas = NULL;
    prec_pon_precision(precision);
    return r;
}

/* ---------------------------------------------------------------- dialog 284 */

static void toma_armado(qitem it)
{
    double v;
    if (h_LeeValorItem(it, 0.0, 1.0, &v)) s_armado = v;
}

static int16_t regla_armado(qdlog dlg, qitem it, qevt)
{
    if (it == NULL || dlg_GetIdItem(it) != DOPJ_ITEM_ARMADO_TORSION) return 1;
    toma_armado(it);
    h_SetValorItem(dlg, it, s_armado, 2);
    return 1;
}

int16_t dopj_armado_torsion(opcVigas_t *opc, opcVigas_t *copia, BOOL *cambiado)
{
    ASERTO_PUNTERO(opc);
    if (opc == NULL) return 0;
    qdlog dlg = lee_dialogo(DOPJ_DIALOGO_ARMADO_TORSION, regla_armado);
    if (dlg == NULL) return 0;
    dlg_HabilitaItem(dlg_GetItem(dlg, 1), FALSO);
    s_armado = opc->consideracion_torsion;
    h_SetValorItem(dlg, dlg_GetItem(dlg, DOPJ_ITEM_ARMADO_TORSION), s_armado, 2);
    const int16_t r = ejecuta(dlg);
    if (r == 1) {
        toma_armado(dlg_GetItem(dlg, DOPJ_ITEM_ARMADO_TORSION));
        opc->consideracion_torsion = s_armado;
        BOOL cambios = FALSO;
        if (copia != NULL) casig_double(s_armado, &copia->consideracion_torsion, &cambios);
        if (cambios && cambiado != NULL) *cambiado = CIERTO;
    }
    dlg_LiberaDlog(dlg);
    return r;
}
