// oparfle.cpp - the areas and deflection options of a span (oparfle.h).
#include "oparfle.h"

#include <cstdio>

#include "bucledlg.h"
#include "dibport.h"
#include "dginfar.h"
#include "dlginfo.h"
#include "dlgport.h"
#include "flj.h"
#include "obra.h"
#include "opcomun.h"
#include "opeditor.h"
#include "p_viga.h"
#include "portico.h"
#include "rcpselec.h"
#include "tramo.h"
#include "veassert.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "vigopc.h"
#include "vigtramo.h"

// Answers a click on a span with one of two reports, the reinforcement areas in a dialog or the
// deflections in a box. oparfle_Crear hangs the work on the shared span selection, whose click
// callback leads to oparfle_Seleccionar. That function brings the span's results up to date from
// the calculation options, reads them only if the span then counts as calculated, and drops the
// selected span at the end.
#define MODULO_FUENTE "oparfle (PORTICO)"

void oparfle_OpcionesFlecha(const struct opciones *o, BOOL cim, double *v)
{
    v[0] = 0;
    v[1] = o->CoefFluePP;
    v[2] = o->CoefFlueSCU;
    v[3] = o->secEqCelosia;
    v[4] = cim ? o->fck_cim : o->fck;
    v[5] = cim ? o->Ec_cim : o->Ec;
    // Both rec values are scaled by 100 on the way in, so an option of 0.03 is stored as 3; the
    // other values are copied unscaled.
    v[6] = (cim ? o->recMecSup_cim : o->recMecSup) * 100;
    v[7] = (cim ? o->recMecInf_cim : o->recMecInf) * 100;
    // The two constructor values cross over, index 1 into slot 8 and index 0 into slot 9, so a
    // plain loop over both would exchange them.
    v[8] = o->constructor[1];
    v[9] = o->constructor[0];
}

void oparfle_TextoFlecha(int32_t norma, double luz, double f1, double r1, double f2, double r2, char *t, size_t tam)
{
    // The ratios come in ready made and are only rounded to whole numbers: f1 = 1.25 with r1 = 400
    // prints "1.250 (cm) (L / 400)". snprintf cuts a text longer than tam and still terminates it.
    if (norma == 5)
        snprintf(t, tam, "%s\n%.3f (m) \n%s\n %.3f (cm) (L / %.0f)\n%s\n %.3f (cm) (L / %.0f)", opedit_texto(OPARFLE_TXT_LUZ),
                 luz, opedit_texto(OPARFLE_TXT_FLECHA_TOTAL), f1, r1, opedit_texto(OPARFLE_TXT_FLECHA_ACTIVA), f2, r2);
    else
        snprintf(t, tam, "%s\n%.3f (m) \n%s\n %.3f (cm) (L / %.0f)", opedit_texto(OPARFLE_TXT_LUZ), luz,
                 opedit_texto(OPARFLE_TXT_FLECHA_TOTAL), f1, r1);
}

void oparfle_Seleccionar(int16_t id, oparfle_datos_t *d)
{
    if (d == NULL || d->viga == NULL || d->portico == NULL) return;
    const struct opciones *oc = dlgp_opc_calc(d->dialogo);
    struct portico *vp = dibp_vig_port(d->portico);
    const struct tramo *t = vig_tramo_portico(vp, trn_GetIndPort(d->viga));
    if (oc == NULL || t == NULL) return;
    const BOOL con_flechas = flj_abierto();
    // A span that cannot be brought up to date has no results to show.
    BOOL sin_resultados = !t->calculado && vp->posFicheroFlechas != -1 && !con_flechas;
    // Passing the first test does not promise results: the calculation can still leave the span
    // uncalculated, so the flag is read again after it and the reports below rely on that second
    // reading.
    if (!sin_resultados) {
        double op[VIG_NUM_OPCIONES_FLECHA] = {};
        oparfle_OpcionesFlecha(oc, vp->esCimentacion, op);
        trn_CalculaFlecha(d->viga, op, con_flechas, FALSO);
        sin_resultados = !t->calculado;
    }
    if (sin_resultados) {
        di_DlogError("%s", 0, opedit_texto(OPARFLE_TXT_SIN_RESULTADOS));
    } else if (id == opc_INF_ARM) {
        double nS[3], rS[3], xS[3], nI[3], rI[3], xI[3];
        array_t *areas = trn_GetAreas(d->viga, nS, rS, xS, nI, rI, xI);
        array_t *vacia = areas == NULL ? arr_Crear(0, elem_PUNTERO, 0) : NULL;
        infar_dialogo(nS, rS, xS, nI, rI, xI, areas != NULL ? areas : vacia);
        if (vacia != NULL) arr_Destruir(vacia);
    } else if (id == opc_FLECHA) {
        double f1 = 0, f2 = 0, r1 = 0, r2 = 0;
        trn_GetFlechas(d->viga, &f1, &f2, &r1, &r2);
        const struct obra_t *obra = dibp_obra(d->portico);
        char t_caja[512];
        // Without an obra the code counts as 0, which gives the shorter text with the total
        // deflection alone.
        oparfle_TextoFlecha(obra != NULL ? obra->normaHorm : 0, trn_GetLuz(d->viga), f1, r1, f2, r2, t_caja,
                            sizeof t_caja);
        di_DlogInfo("%s", t_caja);
    } else {
        ERROR_INTERNO();
    }
    // Reached after a report and after the no-results message alike, so the next click needs a
    // newly selected span. The pointers are only cleared; nothing is freed here.
    d->objetos = NULL;
    d->viga = NULL;
}

/* ---------------------------------------------------------------- receiver */

static void accion(int16_t identificador, opselm_datos_t *d, vplan_salida_t *) { oparfle_Seleccionar(identificador, d); }

rcpOpc *oparfle_Crear(int16_t identificador, dlg_portico_t *dlgp)
{
    return opselm_CreaReceptor(identificador, dlgp, OPARFLE_TXT_PROMPT, NULL, accion);
}
