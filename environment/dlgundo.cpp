// dlgundo.cpp - the undo settings dialog.
#define MODULO_FUENTE "dlgundo (ENTORNO)"
#include "dlgundo.h"

#include <cstdio>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "herram.h"
#include "recurgen.h"
#include "undoredo.h"
#include "veassert.h"

// Runs the undo settings dialog on the caller's two values and writes them back only on
// acceptance. The action count lives in this variable while the dialog runs: the item function
// updates it from the edit field, and dlgu_ejecuta seeds it before the loop and copies it out
// afterwards.
static uint16_t s_pendiente = UNRE_ACCIONES_DEFECTO;   // number of actions while the dialog runs

static void escribe_numero(qdlog q, qitem it)
{
    char t[8];
    snprintf(t, sizeof t, "%u", static_cast<unsigned>(s_pendiente));
    dlg_SetTextoItem(q, it, t);
}

static int16_t func_item(qdlog q, qitem it, qevt)
{
    if (it->id == 6) {
        double v = 0.0;
        if (h_LeeValorItem(it, 1.0, UNRE_MAX_ACCIONES, &v))
            s_pendiente = static_cast<uint16_t>(v);
        // Rewriting the field on both outcomes puts the last good number back after a bad entry,
        // and shows the whole number really stored, since the cast drops any fraction.
        escribe_numero(q, it);
    }
    return 1;
}

static void dibuja_marco(qdlog, qitem it) { dlg_DibujaMarco3D(&it->ritem); }

BOOL dlgu_ejecuta(BOOL *activado, uint16_t *num_acciones)
{
    ASERTO_PUNTERO(activado);
    ASERTO_PUNTERO(num_acciones);
    if (activado == NULL || num_acciones == NULL)
        return FALSO;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGU_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO_TEXTO(q != NULL, "(dlgundo) != NULL");
    if (q == NULL)
        return FALSO;
    for (qitem it = q->primerItem; it != NULL; it = it->siguiente)
        dlg_SetFuncItem(it, func_item);
    qitem marco = dlg_GetItem(q, 2);
    if (marco != NULL && marco->tipo == _UserItem)
        marco->datos = reinterpret_cast<void *>(dibuja_marco);
    // A count outside the range, such as 0, starts the dialog at the default.
    s_pendiente = *num_acciones >= 1 && *num_acciones <= UNRE_MAX_ACCIONES ? *num_acciones : UNRE_ACCIONES_DEFECTO;
    escribe_numero(q, dlg_GetItem(q, 6));
    dlg_MarcaRadioId(q, *activado ? 3 : 4);
    const int16_t r = dlg_EjecutaDlog(q);
    // The radio group has to be read before the dialog is freed.
    if (r == 1) {
        *activado = dlg_RadioMarcado(q, 0) == 3 ? CIERTO : FALSO;
        *num_acciones = s_pendiente;
    }
    dlg_LiberaDlog(q);
    return r == 1 ? CIERTO : FALSO;
}
