// prueba_fuentes_planos.h - the plot fonts the elevation's texts are
// measured with, copied from the built drive to a test's drive.
#pragma once

#include <filesystem>

#include "prueba_unidad.h"

inline void prueba_copia_fuentes_planos(UnidadPrueba &unidad)
{
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS",
                          unidad.en("usr/VELK/PLANOS"),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
}
