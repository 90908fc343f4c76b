// unidad_trabex.h - the drive of a TRABEX program test: the whole drive the
// build made (fonts, resources, catalogs, materials), as the program finds
// it installed.  The test process reads the job back with the program's own
// libraries; the materials it loads for that are freed at the end.
#pragma once

#include <filesystem>
#include <string>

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

// Records of a recorded session that put the pointer somewhere: on the
// menu column showing menu m (the next menu record picks a row of it), and
// away from the menus.
inline std::string en_menu(int m) { return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t3\t" + std::to_string(m) + "\t\n"; }
inline std::string fuera_de_menus() { return "V\t1\t0\t0\t0.0\t0.0\t0.0\t0.0\t9\t1\t\n"; }
