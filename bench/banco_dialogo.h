// The dialog engine started for a benchmark: the benchmark's drive with the
// build's \usr\VELK\BRALDEN (catalogs, resource sets, RORO.FON), a visible
// main window of 1024 x 768 with the drawing zone over its whole client
// area, the dialog records, the palette cache and, when the font file is
// there, the screen fonts.
#pragma once

#include <filesystem>
#include <system_error>

#include "banco_unidad.h"
#include "bucledlg.h"
#include "dialogos.h"
#include "dxcolor.h"
#include "fuentes.h"
#include "plat_ventana.h"
#include "velkconf.h"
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
