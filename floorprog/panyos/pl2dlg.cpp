// pl2dlg.cpp - the compact dialog of minimum moments (see pl2dlg.h).
//
// Module state: s_valores, the values the items show while the dialog is
// open.
#define MODULO_FUENTE "pl2dlg (UNIDIR)"

#include "pl2dlg.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "bucledlg.h"
#include "datosobr.h"
#include "dgmomin.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "vigincl.h"

// Runs the dialog of minimum-moment divisors as prepare, execute, finish. Preparing copies the
// current divisors into s_valores and shows them; each event on an editable item passes its text
// through lee, which stores a valid number or puts the old one back. Finishing reads the items
// again, writes them to the job's settings if the dialog was accepted, and frees the dialog. The
// values sit in module state, so one dialog can be open at a time.
#define PL2DLG_RECURSOS "/usr/VELK/BRALDEN/UNIDIR"
#define PL2DLG_NUM_VALORES 8

enum { IT_INFORMACION = 8, IT_ACEPTAR = 9 };

static int s_valores[PL2DLG_NUM_VALORES];

static qitem item(qdlog dlg, int16_t id) { return dlg_GetItem(dlg, id); }

static void muestra(qdlog dlg, int16_t id)
{
    char t[8];
    snprintf(t, sizeof t, "%2d", s_valores[id]);
    dlg_SetTextoItem(dlg, item(dlg, id), t);
}

// The item read in 8..99 without decimals; anything else restores it.
static void lee(qdlog dlg, int16_t id)
{
    // The range is tested before rounding: 8.4 is stored as 8, while 7.9 is refused and the old
    // value shown again. Text after a number is ignored, so "12x" gives 12.
    char b[16];
    const char *t = dlg_GetTextoItem(item(dlg, id));
    snprintf(b, sizeof b, "%s", t != NULL ? t : "");
    char *fin = NULL;
    const double v = strtod(b, &fin);
    if (fin != b && v >= 8.0 && v <= 99.0) s_valores[id] = (int)std::lround(v);
    muestra(dlg, id);
}

int16_t pl2dlg_item(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    const int16_t id = dlg_GetIdItem(it);
    // Items 4 and 5 are skipped because they are disabled and have no setting behind them.
    if (id >= 0 && id < PL2DLG_NUM_VALORES && id != 4 && id != 5) lee(dlg, id);
    else if (id == IT_INFORMACION) di_DlogInfo("#362#");
    return 1;
}

qdlog pl2dlg_prepara_dialogo(const opcPanyos_t *opciones)
{
    ASERTO_PUNTERO(opciones);
    if (opciones == NULL) return NULL;
    const momentos_minimos_t &m = opciones->momentos_minimos_obra;
    // 0 and 0 stand for no slab minimum moments. lee refuses a typed 0, so the pair stays 0 only
    // while it is left as shown.
    int neg = 0, pos = 0;
    if (m.comprobacion == MMIN_NO_HACER_COMPROBACION) {
        ASERTO_TEXTO(m.tramos_mom_min == NULL, "opcPanyos->momentos_minimos_obra.tramos_mom_min == NULL");
    } else if (m.tramos_mom_min != NULL) {
        neg = m.tramos_mom_min[2].neg_extremo;   // the intermediate span
        pos = m.tramos_mom_min[2].positivo;
    }
    qdlog dlg = res_LeeDialogo(PL2DLG_RECURSOS, PL2DLG_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return NULL;
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, pl2dlg_item);
    const int v[PL2DLG_NUM_VALORES] = {fvi_divisor_pl2(0), fvi_divisor_pl2(1), fvi_divisor_min(0), fvi_divisor_min(1),
                                       0, 0, neg, pos};
    for (int16_t id = 0; id < PL2DLG_NUM_VALORES; id++) {
        s_valores[id] = v[id];
        muestra(dlg, id);
    }
    dlg_HabilitaItem(item(dlg, 4), FALSO);
    dlg_HabilitaItem(item(dlg, 5), FALSO);
    return dlg;
}

void pl2dlg_termina_dialogo(qdlog dlg, BOOL aceptado, opcPanyos_t *opciones, opcPanyos_t *guardadas,
                            int16_t *cambiado)
{
    if (dlg != NULL && aceptado && opciones != NULL) {
        // Reading again takes in text that no item event has yet passed to lee. An invalid text
        // falls back to the last valid value, so acceptance is never refused here.
        for (int16_t id = 0; id < PL2DLG_NUM_VALORES; id++)
            if (id != 4 && id != 5) lee(dlg, id);
        fvi_asigna_divisor_pl2(0, (BYTE)s_valores[0]);
        fvi_asigna_divisor_pl2(1, (BYTE)s_valores[1]);
        fvi_asigna_divisor_min(0, (BYTE)s_valores[2]);
        fvi_asigna_divisor_min(1, (BYTE)s_valores[3]);
        momentos_minimos_t *m = &opciones->momentos_minimos_obra;
        mominpa_libera(m);
        mominpa_de_valores_obra(m, (uint16_t)s_valores[6], (uint16_t)s_valores[7]);
        vinc_asigna_cambios(CIERTO);   // DATOS.OBR, which holds the divisors, is written again
        // *cambiado follows the slab record alone, not the four beam divisors, and is never
        // cleared here, so the caller must set it to 0 first.
        if (guardadas != NULL && !dgmomin_iguales(m, &guardadas->momentos_minimos_obra, NULL)) {
            mominpa_libera(&guardadas->momentos_minimos_obra);
            mominpa_copia(&guardadas->momentos_minimos_obra, m);
            if (cambiado != NULL) *cambiado = 1;
        }
    }
    if (dlg != NULL) dlg_LiberaDlog(dlg);
}

int16_t pl2dlg_dialogo(opcPanyos_t *opciones, opcPanyos_t *opciones_guardadas, int16_t *cambiado)
{
    qdlog dlg = pl2dlg_prepara_dialogo(opciones);
    if (dlg == NULL) return 0;
    // A result other than 1 counts as a cancel; pl2dlg_termina_dialogo still runs then, to free
    // the dialog.
    const int16_t r = dlg_EjecutaDlog(dlg) == 1 ? 1 : 0;
    pl2dlg_termina_dialogo(dlg, r == 1, opciones, opciones_guardadas, cambiado);
    return r;
}
