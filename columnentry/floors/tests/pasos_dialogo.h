// pasos_dialogo.h - what a floors dialog test does at the dialog's events:
// one step an event, the dialog cancelled when nobody answers it.
#pragma once

#include <functional>
#include <vector>

#include "bucledlg.h"
#include "dialogos.h"

inline std::vector<std::function<void(qdlog)>> s_pasos;
inline int s_eventos = 0;
inline int16_t observador(qdlog d, qevt)
{
    if (++s_eventos > 20000) dlg_TerminaDlog(0);   // a dialog nobody answers
    if (!s_pasos.empty()) {
        auto paso = s_pasos.front();
        s_pasos.erase(s_pasos.begin());
        paso(d);
    }
    return 1;
}
