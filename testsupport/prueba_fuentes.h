// prueba_fuentes.h - the plot fonts of the built drive for the tests that
// write texts through an output channel.  Header only.
#pragma once

#include <filesystem>
#include <system_error>

// The plot fonts of the built drive (\usr\VELK\PLANOS) into the test's drive
// folder raiz_c (its C folder): text lengths are measured in them.
inline void prueba_instala_fuentes(const std::filesystem::path &raiz_c)
{
    std::error_code ec;
    const std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "PLANOS";
    const std::filesystem::path dst = raiz_c / "usr" / "VELK" / "PLANOS";
    std::filesystem::create_directories(dst, ec);
    for (const auto &e : std::filesystem::directory_iterator(org, ec))
        std::filesystem::copy_file(e.path(), dst / e.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
}
