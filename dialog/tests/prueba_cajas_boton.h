// prueba_cajas_boton.h - the dialog engine's boxes answered by a click on a
// button, for the tests that script dialogs step by step (prueba_guion.h):
// each box shown records its texts in cajas_mostradas (cajas_dialogo.h) and
// is answered by its button of the next index queued in cajas_botones (0,
// the first, when none is queued).  Install with
// di_PonObservador(cajas_boton_responde, nullptr).  Header only.
#pragma once

#include <string>
#include <vector>

#include "../../floorprog/tests/cajas_dialogo.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "prueba_guion.h"

inline std::vector<int> cajas_botones;
inline int16_t cajas_boton_respondida(qdlog, qevt) { return 1; }
inline int16_t cajas_boton_responde(qdlog d, qevt)
{
    dlg_SetFuncDlog(d, cajas_boton_respondida);
    std::string texto;
    std::vector<qitem> botones;
    for (qitem it = d->primerItem; it != nullptr; it = it->siguiente) {
        const char *t = di_TextoDeItem(it);
        if (t != nullptr) texto += std::string(t) + "\n";
        if (it->tipo == _BotonOK || it->tipo == _BotonCancel || it->tipo == _Boton) botones.push_back(it);
    }
    cajas_mostradas.push_back(texto);
    size_t k = 0;
    if (!cajas_botones.empty()) {
        k = (size_t)cajas_botones.front();
        cajas_botones.erase(cajas_botones.begin());
    }
    if (k < botones.size()) GuionPrueba::clic_item(botones[k]);
    return 1;
}
