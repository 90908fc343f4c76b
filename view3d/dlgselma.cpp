// dlgselma.cpp - the selection box typed by numbers (see dlgselma.h).
#include "dlgselma.h"

// Lets the user type the two corners of a selection box, axis by axis, within limits widened by a
// margin. A static record holds a copy of the limits and pointers to the caller's own box, so each
// accepted value changes that box at once. The range for one end is worked out from the other
// end's current value, and cancelling puts back the box saved at entry.
#define MODULO_FUENTE "dlgselma (VISTA3D)"

#include <cmath>

#include "bucledlg.h"
#include "control.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"

// A quarter of the largest extent, the same on all three axes, so a flat model still gets room
// across its thin side: extents 10, 4 and 0 give 2.5 on each. Starting from 0 keeps the margin
// from going negative when limits are inverted.
double dlgselma_margen(const double min_limites[3], const double max_limites[3])
{
    double m = 0.0;
    for (int k = 0; k < 3; k++) m = std::fmax(m, max_limites[k] - min_limites[k]);
    return 0.25 * m;
}

// Each end is bounded by the other, so the box cannot be turned inside out, though it may shrink
// to zero width. With limits 0 to 10 on the longest axis and a box from 2 to 6, the lower end may
// go from -2.5 to 6 and the upper from 2 to 12.5.
void dlgselma_rango(const double min_limites[3], const double max_limites[3], const double min_rect[3],
                    const double max_rect[3], int k, int superior, double *desde, double *hasta)
{
    const double margen = dlgselma_margen(min_limites, max_limites);
    if (superior) {
        *desde = min_rect[k];
        *hasta = max_limites[k] + margen;
    } else {
        *desde = min_limites[k] - margen;
        *hasta = max_rect[k];
    }
}

// The record of the running dialog: the extents shown and the box edited.
struct selma_t {
    double min_limites[3], max_limites[3];
    double *min_rect, *max_rect;
};
static selma_t s_sel;

static void muestra_eje(qdlog q, int k)
{
    const double margen = dlgselma_margen(s_sel.min_limites, s_sel.max_limites);
    // The outer two columns show the furthest values allowed, margin included, not the bare
    // limits; the inner two are the box itself.
    const double valores[4] = {s_sel.min_limites[k] - margen, s_sel.min_rect[k], s_sel.max_rect[k],
                               s_sel.max_limites[k] + margen};
    for (int c = 0; c < 4; c++)
        ctl_SetValorUnidades(q, dlg_GetItem(q, DLGSELMA_VALOR(k, c)), valores[c], CTL_SIN_UNIDAD, DLGSELMA_DECIMALES);
}

static void lee_valor(qdlog q, qitem it, int k, int superior)
{
    double desde = 0.0, hasta = 0.0;
    dlgselma_rango(s_sel.min_limites, s_sel.max_limites, s_sel.min_rect, s_sel.max_rect, k, superior, &desde, &hasta);
    // Points into the caller's array, so the next range computed already sees the new value.
    double *dato = superior ? &s_sel.max_rect[k] : &s_sel.min_rect[k];
    ctl_LeeValorRango(q, it, desde, hasta, dato, DLGSELMA_DECIMALES, CTL_SIN_UNIDAD, NULL, desde, hasta, NULL, NULL,
                      NULL);
}

static dlg_func_t s_observador = NULL;
void dlgselma_pon_observador(dlg_func_t func) { s_observador = func; }

static int16_t func_dialogo(qdlog q, qevt e)
{
    if (s_observador != NULL && s_observador(q, e) == 0) return 0;
    return 1;
}

static int16_t func_item(qdlog q, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case 0:
    case 1:
        break;
    case DLGSELMA_VALOR(0, 1): case DLGSELMA_VALOR(1, 1): case DLGSELMA_VALOR(2, 1):
        // The integer division recovers the axis from the id and drops the column. It relies on
        // ids laid out four per axis from 10, so it must change together with DLGSELMA_VALOR.
        lee_valor(q, it, (id - 10) / 4, 0);
        break;
    case DLGSELMA_VALOR(0, 2): case DLGSELMA_VALOR(1, 2): case DLGSELMA_VALOR(2, 2):
        lee_valor(q, it, (id - 10) / 4, 1);
        break;
    case DLGSELMA_AJUSTA(0): case DLGSELMA_AJUSTA(1): case DLGSELMA_AJUSTA(2): {
        const int k = id - DLGSELMA_AJUSTA(0);
        // Fits the axis to the limits without the margin; both ends change together, so the whole
        // row is redrawn.
        s_sel.min_rect[k] = s_sel.min_limites[k];
        s_sel.max_rect[k] = s_sel.max_limites[k];
        muestra_eje(q, k);
        break;
    }
    default:
        if (it->tipo != _TextoEstatico) ERROR_INTERNO();
        break;
    }
    return 1;
}

int16_t dlgselma_ejecuta(const double min_limites[3], const double max_limites[3], double min_rect[3],
                         double max_rect[3])
{
    ASERTO(min_limites != NULL && max_limites != NULL && min_rect != NULL && max_rect != NULL);
    if (min_limites == NULL || max_limites == NULL || min_rect == NULL || max_rect == NULL) return 0;
    // Saved before the dialog runs because edits go straight into the caller's arrays, and these
    // copies are the only way back.
    const double min_entrada[3] = {min_rect[0], min_rect[1], min_rect[2]};
    const double max_entrada[3] = {max_rect[0], max_rect[1], max_rect[2]};
    for (int k = 0; k < 3; k++) {
        s_sel.min_limites[k] = min_limites[k];
        s_sel.max_limites[k] = max_limites[k];
    }
    s_sel.min_rect = min_rect;
    s_sel.max_rect = max_rect;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGSELMA_DIALOGO, RES_IDIOMA_DEFECTO);
    if (q == NULL) return 0;
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_item);
    dlg_SetFuncDlog(q, func_dialogo);
    for (int k = 0; k < 3; k++) muestra_eje(q, k);
    const int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    if (r == 1) return 1;
    for (int k = 0; k < 3; k++) {   // cancelled: the box as it came
        min_rect[k] = min_entrada[k];
        max_rect[k] = max_entrada[k];
    }
    return 0;
}
