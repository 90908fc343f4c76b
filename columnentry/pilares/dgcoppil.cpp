// dgcoppil.cpp - the copy-columns dialog (dgcoppil.h).
#define MODULO_FUENTE "dgcoppil (ENTPIL2)"
#include "dgcoppil.h"

#include "bucledlg.h"
#include "dgedpil.h"
#include "dialogos.h"
#include "herram.h"
#include "recurgen.h"
#include "veassert.h"

namespace {

// IT_ANGULO to IT_PANDEO must stay consecutive (2 to 6): the code reaches the five boxes as
// IT_ANGULO + k, in step with sel[k], and the dependent ones as a range.
enum { IT_ANGULO = 2, IT_GRUPOS, IT_DIMENSION, IT_EMPOTRAMIENTO, IT_PANDEO, IT_MARCO, IT_SOLO_MARCAR, IT_REF };

void muestra_plantas(qdlog dlg, BOOL mostrar)
{
    dlg_MuestraItems(dlg, IT_DIMENSION, IT_PANDEO, mostrar);
}

int16_t item(qdlog dlg, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case IT_GRUPOS:
        // The dependent boxes are cleared as well as hidden, because the result is read from their
        // marks whether or not they can be seen.
        if (!dlg_ItemMarcado(it))
            for (int16_t k = IT_DIMENSION; k <= IT_PANDEO; k++) dlg_MarcaItem(dlg_GetItem(dlg, k), FALSO);
        muestra_plantas(dlg, dlg_ItemMarcado(it));
        break;
    case IT_SOLO_MARCAR: dlg_TerminaDlog(2); break;
    default: break;
    }
    return 1;
}

}  // namespace

int dgcoppil_dialogo(const char *ref, BOOL *s1, BOOL *m_sel_gpi, BOOL *sel_dimension, BOOL *sel_empotramiento,
                     BOOL *sel_pandeo)
{
    qdlog dlg = res_LeeDialogo(DGEDPIL_RECURSOS, DGCOPPIL_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) return 0;
    BOOL *sel[5] = {s1, m_sel_gpi, sel_dimension, sel_empotramiento, sel_pandeo};
    for (int16_t k = 0; k < 5; k++) dlg_MarcaItem(dlg_GetItem(dlg, (int16_t)(IT_ANGULO + k)), *sel[k]);
    // A caller may pass dependent selections set while *m_sel_gpi is off; they are dropped here,
    // so accepting without touching anything writes them back as FALSO and the assertion below
    // holds.
    if (!*m_sel_gpi)
        for (int16_t k = IT_DIMENSION; k <= IT_PANDEO; k++) dlg_MarcaItem(dlg_GetItem(dlg, k), FALSO);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_REF), ref != NULL ? ref : "");
    h_MarcoUserItem(dlg_GetItem(dlg, IT_MARCO), H_MARCO_HUNDIDO, 2);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_GRUPOS), item);
    dlg_SetFuncItem(dlg_GetItem(dlg, IT_SOLO_MARCAR), item);
    muestra_plantas(dlg, *m_sel_gpi);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, NULL);
    // A result of 0 leaves the caller's five values untouched. The marks are read before the
    // dialog is released.
    if (r != 0) {
        for (int16_t k = 0; k < 5; k++) *sel[k] = dlg_ItemMarcado(dlg_GetItem(dlg, (int16_t)(IT_ANGULO + k)));
        ASERTO_TEXTO(*m_sel_gpi || !(*sel_dimension || *sel_empotramiento || *sel_pandeo), "m_sel_gpi == CIERTO");
    }
    dlg_LiberaDlog(dlg);
    return r == 0 ? 0 : r == 2 ? 2 : 1;
}
