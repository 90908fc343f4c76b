// prueba_entorno.h - the fixture of the environment shell's tests.
//
// PruebaEntorno gives each test its own drive (with the suite's catalogs,
// the ENTORNO resources, COLORES.INI and RORO.FON), a fresh window system
// in virtual time on a 1024 x 768 screen, and every module of the engine and
// of the shell back at its start.  arranca() starts the full environment of
// a program named VELKENT as a floor program does; pasa() runs passes of the
// main loop (each message dispatched, then ent_evento) until nothing more
// is waiting.  Boxes are answered from a queue of keys (Enter accepts,
// Escape cancels), one key a box at its first event; failed checks are
// answered with Ignore (in the engine's box once the environment has
// installed its handler: counted in prueba_entorno::fallos()).
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "atrib.h"
#include "ayuda.h"
#include "bkteclado.h"
#include "bucledlg.h"
#include "ctrlmenu.h"
#include "cursores.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "entganch.h"
#include "entorno.h"
#include "entprox.h"
#include "escalas.h"
#include "final.h"
#include "fuentes.h"
#include "linestat.h"
#include "linmens.h"
#include "mensajes.h"
#include "menutext.h"
#include "micono.h"
#include "plat_caja.h"
#include "plat_entrada.h"
#include "plat_instancia.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "plat_ventana_sis.h"
#include "primitiv.h"
#include "prueba_informes.h"
#include "punto.h"
#include "recurgen.h"
#include "tableta.h"
#include "velkconf.h"
#include "velkdir.h"
#include "plat_unidad.h"
#include "velkmsg.h"
#include "winprog.h"
#include "zonas.h"

namespace prueba_entorno {
inline std::vector<uint16_t> &teclas()
{
    static std::vector<uint16_t> t;
    return t;
}
inline int &salidas()
{
    static int n = 0;
    return n;
}
// Failed checks reported in the engine's box (the environment installs its
// graphic handler) and answered IGNORAR, then yes to the box's question.
inline int &fallos()
{
    static int n = 0;
    return n;
}
inline int16_t responde(qdlog d, qevt)
{
    static qdlog ultima = nullptr;
    static int llamadas = 0;
    static bool pregunta = false;   // the question after an ignored failed check comes next
    if (++llamadas > 20000) dlg_TerminaDlog(0);   // a box nobody answers
    if (d == ultima) return 1;
    const char *t = di_TextoDeItem(dlg_GetItem(d, 1));
    if (di_CodigoPendiente() == 4 && t != nullptr && strncmp(t, "\x03\x0F", 2) == 0) {
        ultima = d;
        fallos()++;
        pregunta = true;
        plat_entrada_tecla(PLAT_VK_ESCAPE);
    } else if (pregunta) {
        ultima = d;
        pregunta = false;
        plat_entrada_tecla(PLAT_VK_RETURN);
    } else if (!teclas().empty()) {
        ultima = d;
        plat_entrada_tecla(teclas().front());
        teclas().erase(teclas().begin());
    }
    return 1;
}
inline BOOL sin_bloqueo() { return FALSO; }
// The program's exit function: asks the exit question, ends on yes.
inline void salir(void *)
{
    salidas()++;
    if (final_confirma(nullptr)) plat_ventana_destruye(s_WinProg.hWndMain);
}
}   // namespace prueba_entorno

class PruebaEntorno : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    int contexto = 0;

    void SetUp() override
    {
        plat_ventana_reinicia();
        plat_caja_reinicia();
        plat_pantalla_configura(1024, 768, 32);
        reinicia_todo();
        Internacional.idioma = 1;
        plat_ventana_pon_gancho_bloqueo(prueba_entorno::sin_bloqueo);
        prueba_entorno::teclas().clear();
        prueba_entorno::salidas() = 0;
        prueba_entorno::fallos() = 0;
        di_PonObservador(prueba_entorno::responde, nullptr);
        prueba_omite(50);
    }

    void TearDown() override
    {
        di_PonObservador(nullptr, nullptr);
        if (s_WinProg.hWndMain != nullptr) plat_ventana_destruye(s_WinProg.hWndMain);
        win_ejecuta_salidas();
        plat_instancia_suelta();
        plat_ventana_reinicia();
        reinicia_todo();
        plat_caja_reinicia();
    }

    static void reinicia_todo()
    {
        ent_reinicia();
        entx_reinicia();
        entg_reinicia();
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        bk_ReiniciaModulo();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
        atr_Reinicia();
        prm_Reinicia();
        zon_Reinicia();
        esc_Reinicia();
        cur_Reinicia();
        td_Reinicia();
        hlp_Reinicia();
        lm_Libera();
    }

    // Starts the full environment as a floor program does.
    void arranca(const opcion_menu_t *const menus_programa[2] = nullptr, int16_t con_undo = 1)
    {
        ASSERT_EQ(win_inicializa(1, "/programas/Velkent.exe"), 1);
        ent_inicializa("/usr/VELK/BRALDEN/UNIDIR", 0, 1, 1, 1, prueba_entorno::salir, con_undo, menus_programa);
        win_pon_dialogo_bucle(&contexto);
        pasa();
        EXPECT_EQ(plat_caja_num_mostradas() + prueba_entorno::fallos(), 0) << "a check failed while starting";
    }

    // Passes of the main loop while anything is waiting (input, posted
    // messages, paints); CIERTO while the main window lives.
    bool pasa(int maximo = 10000)
    {
        plat_msg_t m;
        for (int i = 0; i < maximo && plat_mensaje_mira(&m, nullptr, 0, 0, PLAT_PM_REMOVE); i++) {
            if (m.mensaje == PLAT_WM_QUIT) return false;
            plat_mensaje_traduce(&m);
            plat_mensaje_despacha(&m);
            ent_evento(&contexto, nullptr);
        }
        return s_WinProg.hWndMain != nullptr;
    }

    // One pass with the pointer at client pixel (x, y), rows from the top.
    void mueve(int x, int y)
    {
        plat_punto_t p = {x, y};
        plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &p);
        plat_entrada_mueve(p.x, p.y);
        pasa();
    }
    void clic(int x, int y, int boton = 0)
    {
        plat_punto_t p = {x, y};
        plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &p);
        plat_entrada_clic(p.x, p.y, boton);
        pasa();
    }
    // The centre of option i of menu m (client pixels, rows from the top).
    void centro_opcion(int m, int i, int *x, int *y)
    {
        int16_t bx = 0, by = 0, w = 0, h = 0;
        menu_caja_opcion(menus[m], i, &bx, &by, &w, &h);
        *x = d_MENUX() + bx + w / 2;
        *y = d_YSIZE() - (d_MENUY() + d_MENUYSIZE()) + by + h / 2;
    }
    void elige(int m, int i)
    {
        int x, y;
        centro_opcion(m, i, &x, &y);
        clic(x, y);
    }
    // The placement file's Linux path (its folder made).
    std::string tamvent()
    {
        vdir_crea_ruta(WINP_TAMVENT, FALSO);
        char sistema[1024] = "";
        plat_ruta_sistema(WINP_TAMVENT, sistema, sizeof sistema);
        return sistema;
    }
    plat_color_t pixel(int x, int y)
    {
        plat_imagen_t *img = plat_ventana_imagen(s_WinProg.hWndMain);
        plat_rect_t r, c;
        plat_ventana_rect(s_WinProg.hWndMain, &r);
        plat_punto_t o = {0, 0};
        plat_ventana_cliente_a_pantalla(s_WinProg.hWndMain, &o);
        (void)c;
        plat_color_t col = plat_imagen_color(img, o.x - r.izq + x, o.y - r.arr + y);
        plat_imagen_libera(img);
        return col;
    }
};
