// The dialog engine started for a benchmark: the benchmark's drive with the
// build's \usr\VELK\BRALDEN (catalogs, resource sets, RORO.FON), a visible
// main window of 1024 x 768 with the drawing zone over its whole client
// area, the dialog records, the palette cache and, when the font file is
// there, the screen fonts; for a drawing benchmark, a screen channel over
// the drawing zone with the build's plot fonts.
#pragma once

#include <filesystem>
#include <system_error>

#include "atrib.h"
#include "banco_unidad.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "escalas.h"
#include "fuentes.h"
#include "plat_ventana.h"
#include "velkconf.h"
#include "vfont.h"
#include "vplpanta.h"
#include "zonas.h"

// The drive's \usr\VELK\BRALDEN, holding the build's copy.
inline std::filesystem::path banco_bralden()
{
    std::filesystem::path bralden = banco_unidad().en("usr/VELK/BRALDEN");
    std::filesystem::create_directories(bralden);
#ifdef VELK_UNIDAD_BUILD_DIR
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_BUILD_DIR) / "C" / "usr" / "VELK" / "BRALDEN", bralden,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
#endif
    return bralden;
}

// Starts the engine on a new main window whose procedure is `proc`.
inline plat_hwnd_t banco_inicia_motor(plat_proc_t proc)
{
    std::filesystem::path bralden = banco_unidad().en("usr/VELK/BRALDEN");
    Internacional.idioma = 1;
    plat_clase_t c = {};
    c.nombre = "BancoPrincipal";
    c.proc = proc;
    plat_clase_registra(&c);
    plat_hwnd_t principal = plat_ventana_crea(0, "BancoPrincipal", "Principal",
                                              PLAT_WS_OVERLAPPED | PLAT_WS_CAPTION | PLAT_WS_VISIBLE, 0, 0, 1024, 768,
                                              nullptr, 0, nullptr);
    plat_rect_t cli;
    plat_ventana_rect_cliente(principal, &cli);
    bucle_SetVentanaPrincipal(principal);
    d_DefineTamanyo(static_cast<int16_t>(cli.der), static_cast<int16_t>(cli.abj));
    d_DefineZonas(1, nullptr);
    dlg_InicDialogos();
    pal_CreaCache();
    if (std::filesystem::exists(bralden / "RORO.FON")) fnt_CreaFuentesVentana(principal);
    return principal;
}

// A main window's procedure that leaves every message to the default.
inline plat_lresult_t banco_proc_principal(plat_hwnd_t h, uint32_t m, plat_wparam_t w, plat_lparam_t l)
{
    return plat_proc_defecto(h, m, w, l);
}

// The engine started on a new main window, made the active one, with the
// drawing and text layers, the scales and the proportions of the plot fonts
// (the build's \usr\VELK\PLANOS copied to the drive), and a screen channel
// opened over the drawing zone.  The main window and what its activation
// gives back (for bucle_RestauraVentana) go where asked.
inline vplan_salida_t *banco_abre_pantalla(plat_proc_t proc = banco_proc_principal, plat_hwnd_t *p_principal = nullptr,
                                          plat_hwnd_t *p_h = nullptr, plat_dc_t **p_dc = nullptr)
{
    banco_bralden();
#ifdef VELK_UNIDAD_BUILD_DIR
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_BUILD_DIR) / "C" / "usr" / "VELK" / "PLANOS",
                          banco_unidad().en("usr/VELK/PLANOS"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing, ec);
#endif
    plat_hwnd_t principal = banco_inicia_motor(proc);
    plat_hwnd_t h = nullptr;
    plat_dc_t *dc = nullptr;
    bucle_ActivaVentana(principal, nullptr, &h, &dc);
    if (p_principal != nullptr) *p_principal = principal;
    if (p_h != nullptr) *p_h = h;
    if (p_dc != nullptr) *p_dc = dc;
    ginicializa();
    tinicializa();
    esc_Inicializa();
    vfont_tabla_proporciones(0);
    return vplpanta_abre(1);
}
