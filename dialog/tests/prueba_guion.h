// prueba_guion.h - steps run one at a time while a modal dialog turns.
//
// A test lists what the user does as steps; a timer of the main window
// runs the next step at each tick, after every message and scripted input
// of the step before has been handled (timers are read last).  Steps reach
// the running dialog through dlg_GetDlogPtr.  When the steps run out the
// running dialog is cancelled at each tick, so a test never hangs.
#pragma once

#include <deque>
#include <functional>

#include "bucledlg.h"
#include "plat_entrada.h"
#include "plat_ventana.h"

class GuionPrueba {
public:
    static constexpr uintptr_t ID = 0x6A7;
    using paso_t = std::function<void()>;

    void instala(plat_hwnd_t principal)
    {
        principal_ = principal;
        anterior() = plat_ventana_pon_procedimiento(principal, proc);
        plat_temporizador_pon(principal, ID, 100);
        pasos().clear();
    }
    void quita()
    {
        if (principal_ == nullptr) return;
        plat_temporizador_quita(principal_, ID);
        plat_ventana_pon_procedimiento(principal_, anterior());
        pasos().clear();
        principal_ = nullptr;
    }
    ~GuionPrueba() { quita(); }
    void paso(paso_t p) { pasos().push_back(std::move(p)); }

    // Helpers for steps: a click in the middle of an item's window, a key.
    static void clic_item(qitem it, BOOL doble = FALSO)
    {
        plat_rect_t r;
        plat_ventana_rect(it->hWControl, &r);
        if (doble) plat_entrada_doble_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
        else plat_entrada_clic((r.izq + r.der) / 2, (r.arr + r.abj) / 2, 0);
    }
    static void clic_id(int16_t id) { clic_item(dlg_GetItem(dlg_GetDlogPtr(), id)); }

private:
    plat_hwnd_t principal_ = nullptr;
    static std::deque<paso_t> &pasos()
    {
        static std::deque<paso_t> p;
        return p;
    }
    static plat_proc_t &anterior()
    {
        static plat_proc_t a = nullptr;
        return a;
    }
    static plat_lresult_t proc(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
    {
        if (m == PLAT_WM_TIMER && w == ID) {
            if (!pasos().empty()) {
                paso_t p = std::move(pasos().front());
                pasos().pop_front();
                p();
            } else if (dlg_GetDlogPtr() != nullptr) {
                dlg_TerminaDlog(0);
            }
            return 0;
        }
        return anterior() != nullptr ? anterior()(h, m, w, l) : plat_proc_defecto(h, m, w, l);
    }
};
