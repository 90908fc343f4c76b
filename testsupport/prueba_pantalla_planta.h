// prueba_pantalla_planta.h - a headless main window (1024 x 768 unless given) laid out with
// the floor program's zones, for the tests that draw a floor (the plan
// drawing itself, and the operations that redraw what they change).
// pantalla_planta_abre() lays it out, activates it for drawing and opens
// the environment's screen channel on its drawing zone;
// pantalla_planta_cierra() gives the window back and puts every module of
// the display layer back at its start.  Header only.
#pragma once

#include <algorithm>
#include <cmath>
#include <utility>

#include "atrib.h"
#include "bucledlg.h"
#include "dlgevt.h"
#include "dxcolor.h"
#include "escalas.h"
#include "fuentes.h"
#include "lsx.h"
#include "plat_pantalla.h"
#include "plat_ventana.h"
#include "primitiv.h"
#include "recurgen.h"
#include "vplpanta.h"
#include "zonas.h"

struct pantalla_planta_t {
    plat_hwnd_t h = nullptr;
    plat_dc_t *dc = nullptr;
};

inline plat_lresult_t pantalla_planta_proc(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

// Every module of the display layer back at its start.
inline void pantalla_planta_reinicia(void)
{
    res_ReiniciaModulo();
    dlg_ReiniciaModulo();
    bucle_ReiniciaModulo();
    dlgevt_ReiniciaModulo();
    dx_Reinicia();
    pal_ReiniciaModulo();
    fnt_ReiniciaModulo();
    zon_Reinicia();
}

// The headless main window, 1024 x 768 unless given, with the zones of
// layout `zonas` (d_DefineZonas), the dialog engine started on it; the
// window's handle.
inline plat_hwnd_t pantalla_prueba_ventana(int16_t zonas, int32_t ancho = 1024, int32_t alto = 768)
{
    plat_ventana_reinicia();
    plat_pantalla_configura(ancho, alto, 32);
    pantalla_planta_reinicia();
    plat_clase_t c = {};
    c.nombre = "PruebaPrincipal";
    c.proc = pantalla_planta_proc;
    plat_clase_registra(&c);
    plat_hwnd_t v = plat_ventana_crea(0, "PruebaPrincipal", "Principal", PLAT_WS_VISIBLE, 0, 0, ancho, alto, nullptr, 0,
                                      nullptr);
    plat_rect_t cli;
    plat_ventana_rect_cliente(v, &cli);
    bucle_SetVentanaPrincipal(v);
    d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
    d_DefineZonas(zonas, nullptr);
    dlg_InicDialogos();
    pal_CreaCache();
    return v;
}

inline void pantalla_planta_abre(pantalla_planta_t *p, int32_t ancho = 1024, int32_t alto = 768)
{
    plat_hwnd_t v = pantalla_prueba_ventana(0, ancho, alto);
    col_LeeColores(CIERTO);
    bucle_ActivaVentana(v, nullptr, &p->h, &p->dc);
    ginicializa();
    tinicializa();
    esc_Reinicia();
    esc_Inicializa();
    lsx_Inicia();
    vplpanta_abre_entorno(1);
}

inline void pantalla_planta_cierra(pantalla_planta_t *p)
{
    vplpanta_cierra_entorno();
    esc_Reinicia();
    prm_Reinicia();
    atr_Reinicia();
    bucle_RestauraVentana(bucle_GetVentanaPrincipal(), nullptr, p->h, p->dc);
    plat_ventana_reinicia();
    pantalla_planta_reinicia();
    p->h = nullptr;
    p->dc = nullptr;
}

// The whole window painted white.
inline void pantalla_planta_blanco(void)
{
    plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
    plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
}

// Pixels other than white inside the model box (x0, y0) - (x1, y1) at the
// current screen scale.
inline int pantalla_planta_tinta(double x0, double y0, double x1, double y1)
{
    auto px = [](double x, double y) {
        esc_PuntoAPixels(&x, &y);
        return std::pair<int, int>{int(std::lround(x)), d_YSIZE() - 1 - int(std::lround(y))};
    };
    auto [c0, f0] = px(x0, y0);
    auto [c1, f1] = px(x1, y1);
    plat_dc_clip_rect(bucle_GetHDC(), nullptr);
    int n = 0;
    for (int y = std::max(f1, 0); y <= std::min(f0, d_YSIZE() - 1); y++)
        for (int x = std::max(c0, 0); x <= std::min(c1, d_XSIZE() - 1); x++)
            n += plat_dc_lee_pixel(bucle_GetHDC(), x, y) != 0xFFFFFFu;
    return n;
}
