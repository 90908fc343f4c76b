// prueba_intercambio.h - what the interchange tests share: the build's
// column-entry folder (catalog and resources of the mode) copied onto the
// test's drive.  Header only.
#pragma once

#include <filesystem>

// Copies the build's usr/VELK/Q8W into destino, the test drive's own.
inline void prueba_copia_carpeta_modo(const std::filesystem::path &destino)
{
    std::error_code ec;
    std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "Q8W", destino,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ec);
}
