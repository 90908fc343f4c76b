// opeditor.cpp - what the frame editor's options share (opeditor.h).
#include "opeditor.h"

#include "bucledlg.h"
#include "dibport.h"
#include "dlgport.h"
#include "velkmsg.h"

// Gives the editor's options their running dialog, or NULL when another one is on top, their
// catalogue texts and the drawing's scale divisor.
qdlog opedit_dialogo(void)
{
    qdlog q = dlg_GetDlogPtr();
    return q != NULL && q->id == DLGP_DIALOGO ? q : NULL;
}

const char *opedit_texto(uint16_t n) { return msg_texto(DLGP_CATALOGO, n); }

int32_t opedit_divisor(const struct dib_portico_t *p)
{
    const opc_portico_t *o = p != NULL ? dibp_opciones(p) : NULL;
    // A missing or non-positive divisor becomes 1, so callers can divide by it.
    return o != NULL && o->div_escala > 0 ? o->div_escala : 1;
}
