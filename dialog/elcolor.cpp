// elcolor.cpp - the colour picker dialog.
#define MODULO_FUENTE "elcolor (DIALOGOS)"

#include "elcolor.h"

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "dlgrect.h"
#include "recurgen.h"
#include "veassert.h"

// Shared by the callbacks as the current choice; the matching item has the id s_color + 1.
static int16_t s_color = 0;
static BOOL s_primero = FALSO;

static void dibuja(qdlog q)
{
    for (int16_t id = 1; id <= 16; id++) {
        qitem it = dlg_GetItem(q, id);
        if (it != NULL) dlg_DibujaRect(&it->ritem);
    }
}

static int16_t item_color(qdlog q, qitem it, qevt)
{
    // With s_color = 4, a click on item 5 accepts, while a click on item 8 only makes s_color 7
    // and leaves the dialog open.
    if (it->id == s_color + 1) {
        dlg_PulsaBoton(q, 17, NULL);
        dlg_TerminaDlog(1);   // refused harmlessly when the click ended it already
    } else {
        s_color = static_cast<int16_t>(it->id - 1);
    }
    return 1;
}

static int16_t primer_evento(qdlog q, qevt)
{
    // Runs once per call, on the first event, and moves the focus to the item of the starting
    // colour unless it is already there.
    if (s_primero) {
        qitem foco = dlg_GetItemFoco(q);
        if (foco == NULL || foco->id != s_color + 1) {
            qitem it = dlg_GetItem(q, static_cast<int16_t>(s_color + 1));
            if (it != NULL) dlg_SetFoco(q, it, 0);
        }
        s_primero = FALSO;
    }
    return 1;
}

int16_t dx_EligeColor(int16_t color)
{
    ASERTO_TEXTO(color >= 0 && color <= 16, "col >= 0 && col <= 16");
    if (color < 0 || color > 16) return -1;
    s_color = color;
    qdlog d = res_LeeDialogo(ENTORNO_RECURSOS, 3, res_IdiomaActual());
    ASERTO((d) != NULL);
    if (d == NULL) return -1;
    dlg_SetFuncDib(d, dibuja);
    for (int16_t id = 1; id <= 16; id++) {
        qitem it = dlg_GetItem(d, id);
        // All sixteen colours share one function, which tells them apart by id.
        if (it != NULL) it->func = item_color;
    }
    dlg_SetFuncDlog(d, primer_evento);
    s_primero = CIERTO;
    int16_t r = dlg_EjecutaDlog(d);
    dlg_LiberaDlog(d);
    // A cancel discards whatever colour was clicked meanwhile.
    return r != 0 ? s_color : -1;
}
