// dxffpl.cpp - fuzz target of the DXF import (plans/dxf): the input is a
// drawing file, converted into a plot file in both passes (tables, blocks,
// every entity measured, then drawn through the sink), at a fixed factor and
// fitted into a box.  Nothing it leaves behind may stay: the block files'
// folder is checked empty after each run.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "dxffpl.h"
#include "fz_gancho.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *datos, size_t tam)
{
    static bool listo = false;
    if (!listo) {
        fz_inicia();
        fz_copia_de_la_unidad("usr/VELK/PLANOS");
        listo = true;
    }
    if (!fz_escribe("usr/VELK/DXF/FUZZ.DXF", datos, tam)) return 0;
    fz_lee([] {
        dxffpl_reinicia_avisos();
        (void)dxffpl_convierte("/usr/VELK/DXF/FUZZ.DXF", NULL, "DXF", "FUZZ", 0.01, NULL, NULL, NULL, NULL, NULL);
        double ancho = 0.2, alto = 0.1;
        (void)dxffpl_convierte("/usr/VELK/DXF/FUZZ.DXF", NULL, "DXF", "AJUSTE", 0, &ancho, &alto, NULL, NULL, NULL);
        const std::filesystem::path t = std::filesystem::path(fz_unidad_c()) / "usr/VELK/TEMPORAL";
        std::error_code e;
        if (std::filesystem::exists(t, e) && !std::filesystem::is_empty(t, e)) abort();   // a block file left
    });
    return 0;
}
