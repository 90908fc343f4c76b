// unidad_trabex.h - the drive of a TRABEX program test: the whole drive the
// build made (fonts, resources, catalogs, materials), as the program finds
// it installed.  The test process reads the job back with the program's own
// libraries; the materials it loads for that are freed at the end.
#pragma once

#include <filesystem>

#include "datmater.h"
#include "prueba_informes.h"

class UnidadTrabex : public PruebaRegistro {
protected:
    void SetUp() override
    {
        PruebaRegistro::SetUp();
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(VELK_UNIDAD_CONSTRUIDA) / "C", unidad.en(""),
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing, ec);
        ASSERT_FALSE(ec) << ec.message();
    }
    void TearDown() override
    {
        dmater_libera();
        PruebaRegistro::TearDown();
    }
};
