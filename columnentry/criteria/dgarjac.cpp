// dgarjac.cpp - the two reference lengths of the stirrup reinforcement of beams (dgarjac.h).
#include "dgarjac.h"

#include <cmath>

#include "bucledlg.h"
#include "critdisp.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "ep2menu.h"
#include "herram.h"
#include "herrplan.h"
#include "recurgen.h"
#include "veassert.h"

// Lends two lengths to a modal dialog through file-level copies in centimetres. The entry function
// converts the caller's metres in, the item handlers check each new value against the other copy,
// and the closing callback checks the pair again. The copies are shared by these callbacks, so one
// run must end before another starts.
#define MODULO_FUENTE "dgarjac.cpp (ENTPIL2)"

#define IT_DESPRECIAR 6
#define IT_MINIMA 7
#define IT_SEPARADOR 8

static double m_long_ref_des, m_long_ref_min;   // centimetres

// Centimetres to the two decimals shown, so that what is compared is what
// the user sees (0.29 m is 29 cm, not 28.999...).
static double a_centimetros(double metros) { return std::round(metros * 10000.) / 100.; }

static int16_t item_despreciar(qdlog d, qitem it, qevt)
{
    double v;
    if (h_LeeValorItem(it, 0., DGARJAC_DESPRECIAR_MAX_CM, &v)) {
        // Equality is refused too: with a minimum of 20, an entry of 20 is rejected and 19.99 is
        // taken.
        if (v >= m_long_ref_min) di_DlogInfo("#711#");
        else m_long_ref_des = v;
    }
    // Reached on refusal as well, so rejected text gives way to the value still held.
    h_SetValorItem(d, it, m_long_ref_des, 2);
    return 1;
}

static int16_t item_minima(qdlog d, qitem it, qevt)
{
    double v;
    if (h_LeeValorItem(it, 0., DGARJAC_MINIMA_MAX_CM, &v)) {
        if (v > m_long_ref_des) m_long_ref_min = v;
        else di_DlogInfo("#712#");
    }
    h_SetValorItem(d, it, m_long_ref_min, 2);
    return 1;
}

static int16_t fin(qdlog, int16_t resultado)
{
    // Returning 1 lets the dialog close. A cancelled run skips the order check because its values
    // are dropped.
    if (resultado != 1 || m_long_ref_des < m_long_ref_min) return 1;
    di_DlogInfo("#711#");
    return 0;
}

int16_t dgarjac_longitudes_refuerzo(double *long_ref_des, double *long_ref_min)
{
    ASERTO(long_ref_des != NULL && long_ref_min != NULL);
    if (long_ref_des == NULL || long_ref_min == NULL) return 0;
    qdlog d = res_LeeDialogo(EP_RECURSOS, DGARJAC_DIALOGO, RES_IDIOMA_DEFECTO);
    if (d == NULL) return 0;
    m_long_ref_des = a_centimetros(*long_ref_des);
    m_long_ref_min = a_centimetros(*long_ref_min);
    qitem des = dlg_GetItem(d, IT_DESPRECIAR);
    qitem min = dlg_GetItem(d, IT_MINIMA);
    h_SetValorItem(d, des, m_long_ref_des, 2);
    h_SetValorItem(d, min, m_long_ref_min, 2);
    dlg_SetFuncItem(des, item_despreciar);
    dlg_SetFuncItem(min, item_minima);
    dlg_SetDibujoUserItem(dlg_GetItem(d, IT_SEPARADOR), dlg_DibujaSeparador, FALSO);
    if (critdisp_observador() != NULL) dlg_SetFuncDlog(d, critdisp_observador());
    const int16_t r = dlg_EjecutaDlogFunc(d, fin);
    dlg_LiberaDlog(d);
    if (r != 1) return 0;
    // a length left as it came keeps its stored metres exactly
    if (m_long_ref_des != a_centimetros(*long_ref_des)) *long_ref_des = m_long_ref_des / 100.;
    // A stored 0.12346 m shows as 12.35; untouched, both sides of the comparison are 12.35 and the
    // caller keeps 0.12346 rather than 0.1235.
    if (m_long_ref_min != a_centimetros(*long_ref_min)) *long_ref_min = m_long_ref_min / 100.;
    return 1;
}
