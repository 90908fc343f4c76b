// dlgedt.cpp - the numeric fields of a dialog read from a resource set.
#define MODULO_FUENTE "dlgedt (DIALOGOS)"

#include "dlgedt.h"

#include <vector>

#include "bucledlg.h"
#include "control.h"
#include "herram.h"
#include "recurgen.h"
#include "utilbmp.h"
#include "veassert.h"

// The run's state.
static std::vector<double> s_valores;
// These three point at the caller's own arrays and are not copied, so the arrays must stay valid
// until dlg_EjecutaDlog returns.
static const double *s_minimos, *s_maximos;
static const int16_t *s_decimales;
static int16_t s_idPrimero;

// Item callback for every item in the dialog; anything but an edit field in the range is let
// through. The index is the id's distance from s_idPrimero: with idPrimero 5, item 7 uses entry 2
// of values, limits and decimals.
static int16_t regla_campo(qdlog d, qitem it, qevt)
{
    if (it == NULL || it->tipo != _EditText) return 1;
    int32_t k = it->id - s_idPrimero;
    if (k < 0 || k >= static_cast<int32_t>(s_valores.size())) return 1;
    double v;
    const size_t i = static_cast<size_t>(k);
    if (h_LeeValorItem(it, s_minimos[k], s_maximos[k], &v)) {
        s_valores[i] = v;
        // Writing the value back shows it with the field's own number of decimals, however it was
        // typed.
        h_SetValorItem(d, it, s_valores[i], static_cast<uint16_t>(s_decimales[k]));
        return 1;
    }
    // refused with the range; the field shows its last value and keeps the focus
    h_SetValorItem(d, it, s_valores[i], static_cast<uint16_t>(s_decimales[k]));
    ctl_MensajeRango(s_minimos[k], s_maximos[k], CTL_SIN_UNIDAD, static_cast<uint16_t>(s_decimales[k]), NULL, "");
    dlg_SetFoco(d, it, 0);
    return 1;
}

int16_t edt_EditaValores(const char *fichRes, int16_t idDlog, int16_t idPrimero, int16_t numCampos, double valores[],
                         const double minimos[], const double maximos[], const int16_t decimales[],
                         const char *fichMMN, int16_t idBitmap, int16_t nImagen, int16_t conMarco)
{
    if (numCampos < 0 || (numCampos > 0 && (valores == NULL || minimos == NULL || maximos == NULL || decimales == NULL)))
        return 0;
    qdlog dialogo = res_LeeDialogo(fichRes, idDlog, res_GetIdiomaDefecto());
    ASERTO(dialogo != NULL);
    if (dialogo == NULL) return 0;
    // Every item gets the same callback, since regla_campo sorts out by type and id which ones
    // concern it.
    for (qitem it = dialogo->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, regla_campo);
    if (fichMMN != NULL) {
        ASERTO(idBitmap >= 0);
        qitem it = idBitmap >= 0 ? dlg_GetItem(dialogo, idBitmap) : NULL;
        ASERTO(it != NULL);
        if (it != NULL) {
            h_BotonImagen(dialogo, it, fichMMN, NULL, conMarco);
            if (bmc_ImagenDeItem(it) != NULL && nImagen != 0) bmc_ImagenItem(dialogo, it, nImagen);
        }
    }
    // one dialog at a time: a nested call keeps the outer one's state
    std::vector<double> antes = s_valores;
    const double *min0 = s_minimos, *max0 = s_maximos;
    const int16_t *dec0 = s_decimales;
    int16_t prim0 = s_idPrimero;
    s_valores.assign(valores, valores + numCampos);
    s_minimos = minimos;
    s_maximos = maximos;
    s_decimales = decimales;
    s_idPrimero = idPrimero;
    int16_t k = 0;
    BOOL desde = FALSO;
    // Values are dealt out in item order from idPrimero on, skipping items that are not edits,
    // while regla_campo finds its entry by id. The two agree when the edit fields have consecutive
    // ids starting at idPrimero.
    for (qitem it = dialogo->primerItem; it != NULL && k < numCampos; it = it->siguiente) {
        if (it->id == idPrimero) desde = CIERTO;
        if (!desde || it->tipo != _EditText) continue;
        h_SetValorItem(dialogo, it, s_valores[static_cast<size_t>(k)], static_cast<uint16_t>(decimales[k]));
        k++;
    }
    int16_t r = dlg_EjecutaDlog(dialogo);
    // The callbacks changed only s_valores, so an end of 0 leaves the caller's array as it was.
    if (r != 0)
        for (int16_t j = 0; j < numCampos; j++) valores[j] = s_valores[static_cast<size_t>(j)];
    dlg_LiberaDlog(dialogo);
    // Restored only after the run, because regla_campo reads this state while the dialog is
    // active.
    s_valores = antes;
    s_minimos = min0;
    s_maximos = max0;
    s_decimales = dec0;
    s_idPrimero = prim0;
    return r;
}
