// cajas_obra.h - boxes and dialogs of the job module answered in its tests.
//
// ventanas_arranca() gives a fresh window system in virtual time with a
// visible main window the dialog engine knows, as the dialog engine's own
// tests have it; ventanas_para() takes it down.  Boxes and dialogs are
// answered from a queue of keys, one key a box at its first event (Enter
// accepts, Escape cancels); with the queue empty a box is left to
// cajas_funcion, when a test sets one.
#pragma once

#include <functional>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "recurgen.h"
#include "velkmsg.h"
#include "zonas.h"

inline std::vector<uint16_t> &cajas_teclas()
{
    static std::vector<uint16_t> t;
    return t;
}
inline int &cajas_vistas()
{
    static int n = 0;
    return n;
}
inline std::function<void(qdlog)> &cajas_funcion()
{
    static std::function<void(qdlog)> f;
    return f;
}
inline int16_t cajas_responde(qdlog d, qevt)
{
    static qdlog ultima = nullptr;
    static int llamadas = 0;
    if (++llamadas > 20000) dlg_TerminaDlog(0);   // a box nobody answers
    if (d != ultima) {
        ultima = d;
        cajas_vistas()++;
        if (!cajas_teclas().empty()) {
            plat_entrada_tecla(cajas_teclas().front());
            cajas_teclas().erase(cajas_teclas().begin());
        } else if (cajas_funcion()) {
            cajas_funcion()(d);
        }
    }
    return 1;
}
inline BOOL cajas_sin_bloqueo() { return FALSO; }
inline plat_lresult_t cajas_proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

inline void cajas_reinicia_motor()
{
    res_ReiniciaModulo();
    dlg_ReiniciaModulo();
    bucle_ReiniciaModulo();
    dlgevt_ReiniciaModulo();
    dx_Reinicia();
    bk_ReiniciaModulo();
    pal_ReiniciaModulo();
    fnt_ReiniciaModulo();
}

inline void ventanas_arranca()
{
    plat_ventana_reinicia();
    plat_pantalla_configura(1024, 768, 32);
    cajas_reinicia_motor();
    plat_clase_t c = {};
    c.nombre = "PruebaObraPrincipal";
    c.proc = cajas_proc_principal;
    plat_clase_registra(&c);
    plat_hwnd_t principal = plat_ventana_crea(0, "PruebaObraPrincipal", "Principal",
                                              PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 0, 0, 1024, 768,
                                              nullptr, 0, nullptr);
    plat_rect_t cli;
    plat_ventana_rect_cliente(principal, &cli);
    bucle_SetVentanaPrincipal(principal);
    d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
    d_DefineZonas(1, nullptr);
    dlg_InicDialogos();
    pal_CreaCache();
    res_InicRecursos(ENTORNO_RECURSOS, 1);
    plat_ventana_pon_gancho_bloqueo(cajas_sin_bloqueo);
    cajas_teclas().clear();
    cajas_vistas() = 0;
    cajas_funcion() = nullptr;
    di_PonObservador(cajas_responde, nullptr);
}

inline void ventanas_para()
{
    di_PonObservador(nullptr, nullptr);
    cajas_funcion() = nullptr;
    cajas_reinicia_motor();
    plat_ventana_reinicia();
}
