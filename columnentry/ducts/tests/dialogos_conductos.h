// dialogos_conductos.h - the duct dialogs answered in their tests: a queue
// of actions, one a dialog, each run at the dialog's first event (with the
// queue empty a dialog is cancelled); typing into an item as a user
// commits it; a pixel of a running dialog's window and whether the last
// sketch has a line at a world point.
#pragma once

#include <deque>
#include <functional>

#include "bucledlg.h"
#include "dialogos.h"
#include "dibcond.h"
#include "dxcolor.h"
#include "plat_dibujo.h"
#include "prueba_pixel_dialogo.h"

namespace prueba_dialogos {

inline std::deque<std::function<void(qdlog)>> &acciones()
{
    static std::deque<std::function<void(qdlog)>> a;
    return a;
}
inline int16_t hecha(qdlog, qevt) { return 1; }
inline int16_t responde(qdlog d, qevt)
{
    static int llamadas = 0;
    if (++llamadas > 200000) dlg_TerminaDlog(0);
    if (d->func == hecha) return 1;
    dlg_SetFuncDlog(d, hecha);
    if (acciones().empty()) {
        dlg_TerminaDlog(0);
        return 1;
    }
    auto a = acciones().front();
    acciones().pop_front();
    a(d);
    return 1;
}

inline void teclea(qdlog d, int16_t id, const char *texto)
{
    qitem it = dlg_GetItem(d, id);
    dlg_SetTextoItem(d, it, texto);
    if (it->func != nullptr) it->func(d, it, nullptr);
}

inline plat_color_t pixel(qdlog d, int x, int y) { return prueba_pixel_dialogo(d, x, y); }

// Colour 7 within a pixel of the world point of the last sketch.
inline bool trazo(qdlog d, double x, double y)
{
    int16_t px, py;
    dibcond_a_pixel(dibcond_ultima_ventana(), x, y, &px, &py);
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            if (pixel(d, px + dx, py + dy) == pal_Color(7)) return true;
    return false;
}

}  // namespace prueba_dialogos

using namespace prueba_dialogos;
