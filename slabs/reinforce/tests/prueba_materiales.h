// prueba_materiales.h - the installation's materials on a test's own drive:
// the built drive's CONFIG folder copied onto it and the program's language
// set to Spanish, so that dmater_lee_datmater reads the shipped steels,
// concretes and bar series.  Every fixture that designs with the materials
// derives from it; the language and the materials are given back at the end.
#pragma once

#include <gtest/gtest.h>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "datmater.h"
#include "prueba_informes.h"
#include "prueba_rutas.h"
#include "velkconf.h"

class PruebaMateriales : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        const std::filesystem::path org = std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C" / "usr" / "VELK" / "CONFIG";
        const std::filesystem::path dst = unidad.en("usr/VELK/CONFIG");
        std::filesystem::create_directories(dst, ec);
        std::filesystem::copy(org, dst,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        idioma_ = Internacional.idioma;
        Internacional.idioma = 1;
        dmater_libera();
    }
    void TearDown() override
    {
        dmater_libera();
        Internacional.idioma = idioma_;
        PruebaRegistro::TearDown();
    }
    int32_t idioma_ = 0;
};
