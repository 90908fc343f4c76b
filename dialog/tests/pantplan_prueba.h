// pantplan_prueba.h - the fixture of the screen-output, panel and plan-view tests.
//
// PruebaPantalla lays out the zones of a 1024 x 768 main window (with a map
// zone), reads the colour set, makes the main window the drawing target
// painted white and starts the screen scales at one metre a pixel; the
// world point (x, y) of the drawing zone then lands at column d_PANTX + x,
// row from the bottom d_PANTY + y.  Helpers read pixels and rows.
#pragma once

#include <filesystem>
#include <set>

#include "atrib.h"
#include "dxcolor.h"
#include "escalas.h"
#include "genusfon.h"
#include "lsx.h"
#include "primitiv.h"
#include "vfont.h"
#include "vplan.h"
#include "vplpanta.h"
#include "zonas.h"
#include "prueba_dialogo.h"

class PruebaPantalla : public PruebaDialogo {
protected:
    plat_hwnd_t h_ = nullptr;
    plat_dc_t *dc_ = nullptr;
    void SetUp() override
    {
        PruebaDialogo::SetUp();
        d_DefineZonas(0, nullptr);
        col_LeeColores(CIERTO);
        bucle_ActivaVentana(principal, nullptr, &h_, &dc_);
        ginicializa();
        tinicializa();
        blanco();
        esc_Reinicia();
        esc_Inicializa();
        lsx_Inicia();
        vplpanta_Reinicia();
    }
    void TearDown() override
    {
        while (vplan_salida_actual() != nullptr) vplan_destruye_salida(vplan_salida_actual());
        esc_Reinicia();
        prm_Reinicia();
        atr_Reinicia();
        gen_Termina();
        bucle_RestauraVentana(principal, nullptr, h_, dc_);
        PruebaDialogo::TearDown();
    }
    void blanco()
    {
        plat_brocha_t b = plat_brocha_solida(0xFFFFFF);
        plat_rect_t r = {0, 0, d_XSIZE(), d_YSIZE()};
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        plat_dc_rellena_rect(bucle_GetHDC(), &r, &b);
    }
    // Fonts of the build for the texts.
    void fuentes()
    {
        std::filesystem::path planos = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
        std::filesystem::copy(planos, unidad.en("usr/VELK/PLANOS"), std::filesystem::copy_options::recursive);
        vfont_tabla_proporciones(0);
        gen_Termina();
    }
    plat_color_t px(int x, int y)
    {
        plat_dc_clip_rect(bucle_GetHDC(), nullptr);
        return plat_dc_lee_pixel(bucle_GetHDC(), x, y);
    }
    bool tinta(int x, int y) { return px(x, y) != 0xFFFFFFu; }
    // Window column and row of a world point of the drawing zone.
    int col(double x) const
    {
        double y = 0;
        esc_PuntoAPixels(&x, &y);
        return int(x);
    }
    int fila(double y) const
    {
        double x = 0;
        esc_PuntoAPixels(&x, &y);
        return d_YSIZE() - int(y) - 1;
    }
    // The window rows inked in column x.
    std::set<int> filas_con_tinta(int x)
    {
        std::set<int> r;
        for (int y = 0; y < d_YSIZE(); y++)
            if (tinta(x, y)) r.insert(y);
        return r;
    }
    int cuenta_tinta(int x0, int y0, int x1, int y1)
    {
        int n = 0;
        for (int y = y0; y <= y1; y++)
            for (int x = x0; x <= x1; x++) n += tinta(x, y);
        return n;
    }
};
