// dgtamtxt.cpp - the beam plans' text sizes dialog (see dgtamtxt.h).
#define MODULO_FUENTE "dgtamtxt (ENTORNO)"
#include "dgtamtxt.h"

#include <algorithm>

#include "bucledlg.h"
#include "defplano_opc.h"
#include "dlginfo.h"
#include "herram.h"
#include "popupitm.h"
#include "recurgen.h"
#include "veassert.h"

namespace {

// Runs the pop-up dialog over one static record: the option file is read into it at each opening,
// a choice writes its entry straight into it, and only an accepted dialog writes it back to the
// file. s_abierto marks the dialog as running, so a callback outside it changes nothing and a
// nested opening is refused.
defplano_vigas_t s_vigas = {};
bool s_abierto = false;

// Maps pop-up k (0 to 13) to its field, sizes first: item 27 gives k = 27 - 16 = 11, which is
// grosor[2].
int16_t *campo(int16_t k) { return k < 9 ? &s_vigas.tam[k] : &s_vigas.grosor[k - 9]; }

}   // namespace

int16_t dgtamtxt_func_item(qdlog q, qitem it, qevt)
{
    if (!s_abierto || it == nullptr) return 1;
    const int16_t k = (int16_t)(it->id - DGTAMTXT_PRIMER_TAM);
    if (k < 0 || k > 13) return 1;
    const int16_t sel = pop_GetSeleccion(q, it->id);
    if (sel >= 0 && sel <= 4) *campo(k) = sel;
    return 0;
}

int16_t dgtamtxt_dialogo(void)
{
    if (s_abierto) return 0;
    defplano_lee_vigas(&s_vigas);
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DGTAMTXT_DIALOGO, -2);
    ASERTO_TEXTO(q != nullptr, "dialogo != NULL");
    if (q == nullptr) return 0;
    s_abierto = true;
    for (qitem it = q->primerItem; it != nullptr; it = it->siguiente) dlg_SetFuncItem(it, dgtamtxt_func_item);
    h_MarcoUserItem(dlg_GetItem(q, DGTAMTXT_MARCO), 1, 2);
    for (int16_t k = 0; k < 14; k++)
        pop_SetSeleccion(q, (int16_t)(DGTAMTXT_PRIMER_TAM + k), std::clamp<int16_t>(*campo(k), 0, 4));
    const int16_t r = dlg_EjecutaDlog(q) == 1 ? 1 : 0;
    if (r == 1) defplano_graba_vigas(&s_vigas);
    dlg_LiberaDlog(q);
    s_abierto = false;
    return r;
}
