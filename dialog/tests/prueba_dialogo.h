// prueba_dialogo.h - the fixture of the dialog engine's tests.
//
// PruebaDialogo gives each test its own drive (with the suite's catalogs,
// ENTORNO resources, COLORES.INI and RORO.FON the build made), a fresh
// window system in virtual time and every module of the engine back at its
// start, then a visible main window of 1024 x 768 client pixels that the
// engine knows as its main window.  Boxes are answered with Ignore so that
// a failed check shows what the call does afterwards.  Helpers write
// resource sets and catalogs into the drive.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "bkteclado.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "dxenlace.h"
#include "fuentes.h"
#include "plat_caja.h"
#include "plat_desplaza.h"
#include "plat_combo.h"
#include "plat_entrada.h"
#include "plat_pantalla.h"
#include "plat_reloj.h"
#include "plat_ventana.h"
#include "prueba_informes.h"
#include "recurgen.h"
#include "rescomp.h"
#include "velkconf.h"
#include "velkmsg.h"
#include "velkspy.h"
#include "plat_edicion.h"

inline plat_lresult_t prueba_proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

class PruebaDialogo : public ::testing::Test {
protected:
    UnidadPrueba unidad;
    plat_hwnd_t principal = nullptr;

    void SetUp() override
    {
        plat_ventana_reinicia();
        plat_caja_reinicia();
        plat_pantalla_configura(1024, 768, 32);
        reinicia_motor();
        Internacional.idioma = 1;
        plat_clase_t c = {};
        c.nombre = "PruebaPrincipal";
        c.proc = prueba_proc_principal;
        plat_clase_registra(&c);
        plat_rect_t r = {0, 0, 1024, 768};
        plat_ventana_ajusta_rect(&r, PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION, 0);
        principal = plat_ventana_crea(0, "PruebaPrincipal", "Principal", PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_VISIBLE,
                                      0, 0, r.der - r.izq, r.abj - r.arr, nullptr, 0, nullptr);
        plat_rect_t cli;
        plat_ventana_rect_cliente(principal, &cli);
        bucle_SetVentanaPrincipal(principal);
        d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
        d_DefineZonas(1, nullptr);   // the drawing zone takes the whole client area
        dlg_InicDialogos();
        pal_CreaCache();
        prueba_omite(50);
    }

    void TearDown() override
    {
        res_ReiniciaModulo();
        plat_ventana_reinicia();
        reinicia_motor();
        plat_caja_reinicia();
    }

    static void reinicia_motor()
    {
        res_ReiniciaModulo();
        msg_selecciona_catalogo(nullptr, -1);
        dlg_ReiniciaModulo();
        bucle_ReiniciaModulo();
        dlgevt_ReiniciaModulo();
        dx_Reinicia();
        bk_ReiniciaModulo();
        pal_ReiniciaModulo();
        fnt_ReiniciaModulo();
    }

    // Compiles a source into the drive under /usr/VELK/<nombre> (extension included).
    void recursos(const std::string &nombre, const std::string &fuente)
    {
        std::vector<uint8_t> b;
        std::string e;
        ASSERT_TRUE(resc_compila(fuente, nombre, &b, &e)) << e;
        UnidadPrueba::escribe(unidad.en("usr/VELK/" + nombre), std::string(b.begin(), b.end()));
    }
    // Writes raw bytes into the drive under /usr/VELK/<nombre>.
    void bytes(const std::string &nombre, const std::string &contenido)
    {
        UnidadPrueba::escribe(unidad.en("usr/VELK/" + nombre), contenido);
    }
    // A catalog /usr/VELK/<base>.tNN whose text i is textos[i].
    void catalogo(const std::string &base, int idioma, const std::vector<std::string> &textos)
    {
        std::string f;
        uint32_t n = static_cast<uint32_t>(textos.size());
        for (int k = 0; k < 4; k++) f += static_cast<char>((n >> (8 * k)) & 0xFF);
        for (const auto &t : textos) {
            f += '\0';
            f += static_cast<char>(t.size() & 0xFF);
            f += static_cast<char>((t.size() >> 8) & 0xFF);
            f += t;
        }
        char ext[8];
        snprintf(ext, sizeof ext, ".t%02d", idioma);
        UnidadPrueba::escribe(unidad.en("usr/VELK/" + base + ext), f);
    }
};
